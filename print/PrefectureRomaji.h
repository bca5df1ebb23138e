#pragma once

// The romanised prefecture of an addressee's postcode, for the business-reply
// line of the international form ("TOKYO" + " JAPAN").

#include <QString>
#include <QStringView>

namespace morvik {

// The prefecture whose postcode range holds the first three characters of the
// normalised postcode digits ("1000001" gives "TOKYO"). Anything but three
// leading digits, and a number in no range (908, 909), gives the empty name.
// The digits come from the normalised postcode rather than the print text: a
// print text may start with 〒, which would read as no number at all.
QString GetPrefectureRomaji(QStringView postcodeDigits);

} // namespace morvik
