#pragma once

// Japan Post's customer barcode (カスタマバーコード) as data: the address
// part built from the addressee's address lines, the twenty characters the
// bars encode, their symbol values, the check digit and the 67 bar kinds.
// One computation for the printer and the preview: both draw from
// customerBarcodeBars() and differ only in how a bar kind becomes ink.
//
// The characters of the encoded text: the digits, "-", and the control
// codes CC1 to CC8 written "!", "@", "#", "$", "%", "&", "'", "(" ("$" is
// the filler; "!", "@" and "#" followed by a digit stand for a letter).

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace morvik {

struct PrintTexts;
struct PreviewState;

// The bar kinds, numbered as the postal standard numbers them.
enum class BarKind : std::uint8_t {
    None = 0,    // an empty bar place (a character that is not a symbol)
    Long = 1,    // full height
    Upper = 2,   // upper semi-long: from the middle to the upper side
    Lower = 3,   // lower semi-long: from the lower side to the middle
    Timing = 4,  // the middle third only
};

inline constexpr int kBarcodeDataLength = 20;
inline constexpr int kBarcodeAddressLength = 13;
inline constexpr int kBarcodeBarCount = 67;

// The value of one character of the encoded text (0 to 18), or 19 for a
// character that is not a symbol; a missing character counts as 19 too.
int barcodeSymbolValue(QChar c);

// The letter's control-code pair: A to J "!0" to "!9", K to T "@0" to "@9",
// U to Z "#0" to "#5". Any other character is returned alone.
QString barcodeLetterPair(QChar c);

// The thirteen characters of the address part for the barcode type: the
// filler alone for the types that carry no address (1, 2, 4, 5, 6 and
// above), else the digits, single letters and hyphens left of the address
// lines by the program's simplified rules (no kanji numeral counts as a
// digit, no word such as 丁目 is recognised; see the .cpp).
QString barcodeAddressPart(QStringView line1, QStringView line2, int barcodeType);

// Rebuilds texts.BarcodeAddressPart from the addressee's address lines as
// typed (their working texts) and copies it into the preview's texts when
// there is a preview. Callers test "A Barcode" first.
void BuildCustomerBarcode(PrintTexts& texts, int barcodeType, PreviewState* preview);

// Why the data of a barcode could not be composed.
enum class BarcodeRefusal {
    ShortPostcode,    // fewer than 8 characters: no complete postcode
    PostcodeNotDigits,  // one of the seven postcode characters is no digit
    BadReference,     // a reference character that is neither 0-9 nor A-Z
};

struct BarcodeData {
    std::optional<QString> text;   // at most 20 characters when composed
    BarcodeRefusal refusal = BarcodeRefusal::ShortPostcode;

    bool composed() const { return text.has_value(); }
};

// The text the bars encode, from the addressee's postcode digits P
// ("123-4567", optionally "-" and up to four reference characters), the
// address part and the barcode type. Types 6 and above put the reference
// (the four characters from position 9 when P has 13, three when P has 12,
// none when shorter, letters as pairs) between the postcode and the address
// part. Only the first 20 characters are kept.
//
// No barcode is composed unless the seven postcode characters are digits
// and each reference character that is encoded is a digit or a capital
// letter: anything else would print a barcode with holes, or a control code
// for a typed "!", "#" or "$".
BarcodeData composeCustomerBarcodeData(QStringView postcodeDigits, QStringView addressPart, int barcodeType);

struct CustomerBarcodeBars {
    std::array<BarKind, kBarcodeBarCount> bars{};
    int sum = 0;      // of the 20 data values, 19 for each non-symbol
    int check = 0;    // the check symbol's value, 0 to 18
};

// The 67 bars: start code, the 20 data characters (three bars each; a
// non-symbol leaves its three places empty), the check symbol and the stop
// code.
CustomerBarcodeBars customerBarcodeBars(QStringView data);

} // namespace morvik
