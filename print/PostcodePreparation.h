#pragma once

// The postcode texts of a side, from whatever the user typed: half-width or
// full-width digits, with or without 〒, hyphens, long vowel marks, minus
// signs or blanks between the groups, sometimes "JAPAN". The addressee and
// the sender are normalised by different rules (the addressee's may carry a
// customer-barcode reference after a second hyphen).

#include "print/PrintTexts.h"

#include <QString>
#include <QStringView>

namespace morvik {

// What decides the print text of a side's postcode.
struct PostcodeOptions {
    int kokusai = 0;          // "A Kokusai": the envelope is international
    bool businessReply = false;  // "StampPrint" 1 with "RyokinShurui" 0
    bool labelMode = false;
    int mojiMuki = 0;         // the side's "A/S MojiMuki", 0 vertical
    int labelMojiMuki = 0;    // the label preset's "Moji Muki"
    int yubinIchi = 0;        // "A YubinIchi" (0 boxes, 1 line) or "S YubinIchi" (… 2 horizontal)
    int kansuji = 1;          // "A/S Tategaki Yubin Kansuji"
};

// Addressee: full-width digits and letters to half-width, small letters to
// capitals; 〒, blanks, hyphens, minus signs and long vowel marks removed;
// every "JAPAN" removed.
QString normaliseAddresseePostcode(QStringView source);
// At most 11 characters of a normalised postcode with the program's hyphens
// after the third and the seventh ("123-4567-AB"); one to three characters
// stay as they are.
QString hyphenateAddresseePostcode(QStringView normalised);

// Sender: full-width digits to half-width; 〒, the full-width blank, the
// full-width hyphen and minus and the long vowel mark removed. Half-width
// "-" and blanks stay.
QString normaliseSenderPostcode(QStringView source);
// The first eight characters with a hyphen in the fourth place: a blank
// there becomes it, a digit there is moved on by one.
QString hyphenateSenderPostcode(QStringView normalised);

// The postcode slots of a side, all rebuilt from `source`.
void prepareAddresseePostcode(PostcodePrintTexts& texts, const QString& source, const PostcodeOptions& options);
void prepareSenderPostcode(PostcodePrintTexts& texts, const QString& source, const PostcodeOptions& options);

} // namespace morvik
