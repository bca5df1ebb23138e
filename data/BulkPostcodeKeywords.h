#pragma once

// What the bulk postcode lookup of the address list reads from address line 1
// of a record: the prefecture, the city part and the first character of the
// town part. These rules are the bulk lookup's own; the form's F4 search
// (PostcodeSearchKeywords.h) has a richer set with place-name corrections,
// which the bulk lookup does not apply.

#include <QString>
#include <QStringView>

namespace morvik {

struct BulkPostcodeKeywords {
    // The prefecture the line must contain; "全国" stands for any prefecture.
    QString prefecture = QStringLiteral("全国");
    // The city part: city, ward, or county and town; empty when the address
    // shows no end of it.
    QString city;
    // The one character (code point) behind the city part; empty when the
    // address ends with the city part or has none.
    QString town;
    // Where the city part starts in the address (behind the prefecture part).
    qsizetype cityStart = 0;

    bool anyPrefecture() const { return prefecture == u"全国"; }
    // Without a city part and a town character no table line can match.
    bool usable() const { return !city.isEmpty() && !town.isEmpty(); }

    static BulkPostcodeKeywords fromAddress(QStringView address);
};

} // namespace morvik
