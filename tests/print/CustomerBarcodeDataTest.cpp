// The customer barcode's data: the address part taken from the address
// lines, the composed text, the check digit and the bars, compared with the
// bar rows a reference encoder prints for the same data.

#include "preview/PreviewState.h"
#include "print/CustomerBarcodeData.h"
#include "print/PrintTexts.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace morvik;
using namespace Qt::StringLiterals;

namespace {

// Builds n copies of '$', the filler character that pads the address part to 13 characters and the
// composed data to 20; for example "1-2-3" plus filler(8) is 13 long.
QString filler(int n)
{
    return QString(n, u'$');
}

// ---- address part -------------------------------------------------------------

struct AddressRow {
    // Printed with a failing expectation so the failing row can be told apart.
    const char* name;
    QString line1;
    QString line2;
    // May be written shorter than 13 characters; the test loop pads it with '$' before comparing.
    QString expected;
};

TEST(CustomerBarcodeAddressPart, TakesNumbersAndSingleLettersFromTheAddressLines)
{
    // The expected strings show letters becoming a control character plus a digit: A to J use '!'
    // (A→"!0", B→"!1", F→"!5"), K to T use '@' (K→"@0", O→"@4", T→"@9"), and U onward use '#'
    // (U→"#0"). Kanji, blanks and dots vanish, while the full-width blank and long vowel mark act
    // as hyphens.
    const AddressRow rows[] = {
        {"kanji words and numbers", u"東京都千代田区1丁目2番3号"_s, {}, u"1-2-3"_s + filler(8)},
        {"kanji numeral is no digit", u"三丁目4番"_s, {}, u"4"_s + filler(12)},
        {"full-width digits and minus", u"１２－３"_s, {}, u"12-3"_s + filler(9)},
        {"single letter joins its neighbours", u"2-3 Ａ棟101"_s, {}, u"2-3!0101"_s + filler(5)},
        {"word vanishes, floor F dropped", u"1-2-3 ABCビル5F"_s, {}, u"1-2-3-5"_s + filler(6)},
        {"F between digits separates", u"3F4"_s, {}, u"3-4"_s},
        {"lines joined by a hyphen", u"1-2"_s, u"3"_s, u"1-2-3"_s + filler(8)},
        {"pair cut at thirteen", u"123456789012Z"_s, {}, u"123456789012#"_s},
        {"both lines empty", {}, {}, filler(13)},
        {"vanishing characters join numbers", u"1/2・3.4"_s, {}, u"1234"_s + filler(9)},
        {"small letters count as capitals", u"b-12"_s, {}, u"!112"_s + filler(9)},
        {"F at the start stays a letter", u"F1"_s, {}, u"!51"_s + filler(10)},
        {"K opens the second control", u"2-3 K棟101"_s, {}, u"2-3@0101"_s},
        {"O in the middle of K to T", u"2-3 O棟101"_s, {}, u"2-3@4101"_s},
        {"T closes the second control", u"2-3 T棟101"_s, {}, u"2-3@9101"_s},
        {"U opens the third", u"2-3 U棟101"_s, {}, u"2-3#0101"_s},
        {"full-width blank and long vowel mark", u"1\u30002ー3"_s, {}, u"1-2-3"_s + filler(8)},
    };
    // Each row is checked for type 0 and type 3, with the same padded expectation for both.
    for (const AddressRow& r : rows) {
        QString expected = r.expected;
        // Pads to 13, so the row "3-4" is compared with "3-4" followed by ten '$'.
        while (expected.size() < 13)
            expected += u'$';
        EXPECT_EQ(barcodeAddressPart(r.line1, r.line2, 0), expected) << r.name;
        // Type 3 takes the address too.
        EXPECT_EQ(barcodeAddressPart(r.line1, r.line2, 3), expected) << r.name;
    }
}

TEST(CustomerBarcodeAddressPart, TypesWithoutAnAddressAreFillerAlone)
{
    // Even though the address lines here contain digits, these types give only 13 filler
    // characters.
    for (int type : {1, 2, 4, 5, 6, 7})
        EXPECT_EQ(barcodeAddressPart(u"東京都千代田区1丁目2番3号"_s, u"5F"_s, type), filler(13)) << type;
}

TEST(CustomerBarcodeAddressPart, BuildReadsTheWorkingTextsAndReachesThePreview)
{
    PrintTexts texts;
    // The address part is taken from WorkingText. The kanji-numeral PrintText on the next line
    // would otherwise yield no digits at all.
    texts.A.Jusho1.WorkingText = u"東京都千代田区1丁目2番3号"_s;
    texts.A.Jusho1.PrintText = u"東京都千代田区一丁目二番三号"_s;   // the vertical print text is not read
    texts.A.Jusho2.WorkingText = u"4F"_s;
    PreviewState preview;
    // Type 0 uses the address. With a non-null preview, the result is also copied into
    // preview.Texts.
    BuildCustomerBarcode(texts, 0, &preview);
    EXPECT_EQ(texts.BarcodeAddressPart, u"1-2-3-4"_s + filler(6));
    EXPECT_EQ(preview.Texts.BarcodeAddressPart, texts.BarcodeAddressPart);

    // Reuses the same texts with type 4 and a null preview. The stored part is overwritten with
    // filler rather than kept from the first call.
    BuildCustomerBarcode(texts, 4, nullptr);
    EXPECT_EQ(texts.BarcodeAddressPart, filler(13));
}

// ---- composition ---------------------------------------------------------------

TEST(CustomerBarcodeData, TypeSixPutsAThreeOrFourCharacterReferenceBeforeTheFiller)
{
    struct Row {
        QString postcode;
        QString expected;
    } rows[] = {
        {u"123-4567-12AB"_s, u"123456712!0!1"_s + filler(7)},
        {u"123-4567-12A"_s, u"123456712!0"_s + filler(9)},
        // One or two reference characters are not encoded.
        {u"123-4567-1"_s, u"1234567"_s + filler(13)},
        {u"123-4567-12"_s, u"1234567"_s + filler(13)},
        {u"123-4567"_s, u"1234567"_s + filler(13)},
    };
    for (const Row& r : rows) {
        // Passes an address part that is filler only, so everything before the '$' run comes from
        // the postcode and its reference. Each expected text is 20 characters, for example 13 + 7.
        const BarcodeData d = composeCustomerBarcodeData(r.postcode, filler(13), 6);
        ASSERT_TRUE(d.composed()) << r.postcode.toStdString();
        // Example: "123-4567-12AB" drops the hyphens to give "1234567", then the reference "12AB"
        // becomes "12!0!1". That is 13 characters, followed by 7 '$'.
        EXPECT_EQ(*d.text, r.expected) << r.postcode.toStdString();
    }
    // A reference of pairs is cut at twenty characters.
    const BarcodeData cut = composeCustomerBarcodeData(u"123-4567-ZZZZ"_s, filler(13), 6);
    ASSERT_TRUE(cut.composed());
    // Seven digits plus four "#5" pairs make 15 characters, and 5 filler characters fill up to 20.
    EXPECT_EQ(*cut.text, u"1234567#5#5#5#5"_s + filler(5));
}

TEST(CustomerBarcodeData, TypesBelowSixIgnoreTextAfterThePostcode)
{
    for (int type = 0; type <= 5; ++type) {
        // For types 0 to 5, the "-12AB" after the postcode is dropped. The 13-character address
        // part follows the seven digits directly, giving 20 characters.
        const BarcodeData d = composeCustomerBarcodeData(u"123-4567-12AB"_s, u"1-2-3"_s + filler(8), type);
        ASSERT_TRUE(d.composed()) << type;
        EXPECT_EQ(*d.text, u"12345671-2-3"_s + filler(8)) << type;
    }
}

TEST(CustomerBarcodeData, NoBarcodeUnlessPostcodeAndReferenceAreDigitsOrLetters)
{
    struct Row {
        const char* name;
        QString postcode;
        int type;
        // Which of the three refusal reasons composeCustomerBarcodeData must report when it
        // composes nothing.
        BarcodeRefusal refusal;
    } rows[] = {
        {"six digits", u"123-456"_s, 0, BarcodeRefusal::ShortPostcode},
        {"empty", QString(), 0, BarcodeRefusal::ShortPostcode},
        {"letter in the postcode", u"123-45A7"_s, 0, BarcodeRefusal::PostcodeNotDigits},
        {"pasted dash in the postcode", u"123-‐4567"_s, 0, BarcodeRefusal::PostcodeNotDigits},
        {"typed control code in the postcode", u"12!-4567"_s, 0, BarcodeRefusal::PostcodeNotDigits},
        {"filler typed in the postcode", u"123-456$"_s, 6, BarcodeRefusal::PostcodeNotDigits},
        {"control code in a four-character reference", u"123-4567-12#4"_s, 6, BarcodeRefusal::BadReference},
        {"dollar in a three-character reference", u"123-4567-1$2"_s, 6, BarcodeRefusal::BadReference},
        {"small letter in the reference", u"123-4567-12a4"_s, 7, BarcodeRefusal::BadReference},
    };
    for (const Row& r : rows) {
        // The filler address part keeps refusals down to the postcode and reference alone. For
        // "123-456$", the '$' makes seven characters, so the refusal is PostcodeNotDigits rather
        // than ShortPostcode.
        const BarcodeData d = composeCustomerBarcodeData(r.postcode, filler(13), r.type);
        EXPECT_FALSE(d.composed()) << r.name;
        EXPECT_EQ(d.refusal, r.refusal) << r.name;
    }
    // What is not encoded is not refused: text after a type-0 postcode, and a
    // reference too short to be encoded.
    EXPECT_TRUE(composeCustomerBarcodeData(u"123-4567-ビル"_s, filler(13), 0).composed());
    // "#" is a one-character reference. Such a reference is not encoded, so it is not checked
    // either.
    EXPECT_TRUE(composeCustomerBarcodeData(u"123-4567-#"_s, filler(13), 6).composed());
}

// ---- check digit and bars --------------------------------------------------------

TEST(CustomerBarcodeBars, CheckDigitMakesTheSumAMultipleOfNineteen)
{
    struct Row {
        QString data;
        int sum;
        int check;
        // The three bar kinds of the check digit, written as the enum's numeric values.
        const char* checkBars;
    } rows[] = {
        {u"12345671-2-3"_s + filler(8), 166, 5, "141"},
        {u"1234567"_s + filler(13), 210, 18, "111"},   // CC8: three long bars
        {u"1000007"_s + filler(13), 190, 0, "144"},    // 19 becomes 0
        // A pair split at the twentieth character: its control code counts
        // alone (the reference encoder refuses the data).
        {u"1234567123456789012#"_s, 28 + 48 + 13, 6, "321"},
    };
    // Turns three consecutive bars into digit characters. Bar 62 is where the check digit starts:
    // 2 start bars plus 20 characters of 3 bars each (bars 2 to 61) come before it, and 2 stop
    // bars follow at 65 and 66.
    auto kinds = [](const CustomerBarcodeBars& b, int first) {
        std::string s;
        for (int k = first; k < first + 3; ++k)
            s += char('0' + static_cast<int>(b.bars[static_cast<std::size_t>(k)]));
        return s;
    };
    for (const Row& r : rows) {
        // The sums and checks fit check = (19 − sum mod 19) mod 19. For 166: 166 mod 19 = 14, so
        // 19 − 14 = 5. For 210: 210 mod 19 = 1, giving 18. For 190: 190 mod 19 = 0, and 19 becomes
        // 0. For 89: 89 mod 19 = 13, giving 6. The first two sums also fit '-' counting 10 and '$'
        // counting 14: 28 + 26 + 8 × 14 = 166.
        const CustomerBarcodeBars b = customerBarcodeBars(r.data);
        EXPECT_EQ(b.sum, r.sum) << r.data.toStdString();
        EXPECT_EQ(b.check, r.check) << r.data.toStdString();
        EXPECT_EQ(kinds(b, 62), r.checkBars) << r.data.toStdString();
    }
}

TEST(CustomerBarcodeBars, ANonSymbolLeavesThreeEmptyPlacesAndKeepsTheCheckDigit)
{
    // Missing characters past a short text count 19 each.
    const CustomerBarcodeBars b = customerBarcodeBars(u"1234567"_s);
    // 28 for the digits 1 to 7, plus 19 for each of the 13 missing places, gives 275.
    EXPECT_EQ(b.sum, 28 + 13 * 19);
    // Each missing place counts 19, and 19 mod 19 equals the value of '0'. So padding with '0'
    // must give the same check digit.
    EXPECT_EQ(b.check, customerBarcodeBars(u"1234567"_s + QString(13, u'0')).check);
    // Bars 23 to 61 belong to characters 8 to 20, which are absent, so every one of them stays
    // None.
    for (int k = 23; k < 62; ++k)
        EXPECT_EQ(b.bars[static_cast<std::size_t>(k)], BarKind::None) << k;
    // The 7th character occupies bars 20 to 22.
    EXPECT_EQ(b.bars[22], BarKind::Lower);   // the last bar of the "7"
}

// The reference encoder's dump (`zint -b 76 --dump -d <data>`, the data
// written with letters where the text has control-code pairs): three rows
// (upper, middle, lower part of the bar field) of one bit per module, a bar
// then a gap, in hex. The rows reach every symbol, CC5 to CC8 and most
// digits as check digits.
struct ZintRow {
    // Written without its '$' filler; the test pads it to kBarcodeDataLength before encoding.
    QString data;   // the encoded text before its filler
    int check;
    // Each of the three rows is 17 bytes in upper-case hex separated by blanks, the form dumpRow
    // produces. The middle row is identical in every entry.
    const char* upper;
    const char* middle;
    const char* lower;
};

// The sample texts span the digits, '-', each control character and several check digits, so that
// the coverage test can require all 19 symbol values.
const ZintRow kZintRows[] = {
    {u"12345671-2-3"_s, 5, "8A 22 2A 88 8A A2 82 22 20 A0 82 08 20 82 08 28 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 82 28 22 82 08 20 82 08 20 88 A8"},
    {u"1234567"_s, 18, "8A 22 2A 88 8A A0 20 82 08 20 82 08 20 82 08 2A 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 28 82 08 20 82 08 20 82 08 20 8A A8"},
    {u"1000007"_s, 0, "8A 20 82 08 20 A0 20 82 08 20 82 08 20 82 08 28 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 20 82 08 20 28 82 08 20 82 08 20 82 08 20 88 28"},
    {u"01234567890-"_s, 4, "88 28 88 AA 22 2A 88 8A 80 80 82 08 20 82 08 2A 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "A8 28 A2 88 A2 88 A2 8A 80 82 08 20 82 08 20 88 A8"},
    {u"9876543!0@0#0"_s, 14, "82 A2 A0 A8 A8 28 88 02 82 08 02 08 20 82 08 20 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "A2 8A 2A 28 A2 A2 08 20 80 88 08 20 82 08 20 82 28"},
    {u"5300001!9-@9-#5"_s, 13, "88 8A 82 08 20 A0 82 88 08 A2 20 88 20 82 08 28 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "A8 A8 82 08 20 A2 02 88 80 A2 08 88 82 08 20 82 28"},
    {u"0600000@95-9-12"_s, 18, "88 0A 82 08 20 80 22 A2 20 A2 28 88 20 82 08 2A 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "A8 22 82 08 20 82 02 A2 20 A2 28 A0 82 08 20 8A A8"},
    {u"1008799!0!1!2!3"_s, 17, "8A 20 82 2A 0A 28 88 08 A0 88 88 28 20 82 08 20 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 20 80 A2 8A 2A 08 20 A2 0A 20 A0 82 08 20 80 A8"},
    {u"4000000#4-1-1"_s, 11, "8A 20 82 08 20 82 0A 08 A0 8A 02 08 20 82 08 22 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "A8 A0 82 08 20 80 88 88 A0 8A 08 20 82 08 20 88 28"},
    {u"2720000#3#2#1"_s, 17, "88 A8 8A 08 20 82 02 A0 8A 0A 02 08 20 82 08 20 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 0A A2 08 20 80 8A 08 A0 8A 08 20 82 08 20 80 A8"},
    {u"1111111---"_s, 13, "8A 28 A2 8A 28 A0 82 08 08 20 82 08 20 82 08 28 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 8A 28 A0 82 08 20 82 08 20 82 08 20 82 28"},
    {u"123456700"_s, 8, "8A 22 2A 88 8A A2 08 02 08 20 82 08 20 82 08 28 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 08 08 20 82 08 20 82 08 20 82 A8"},
    {u"123456701"_s, 7, "8A 22 2A 88 8A A2 0A 02 08 20 82 08 20 82 08 2A 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 0A 08 20 82 08 20 82 08 20 82 A8"},
    {u"123456702"_s, 6, "8A 22 2A 88 8A A2 08 82 08 20 82 08 20 82 08 22 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 0A 08 20 82 08 20 82 08 20 88 A8"},
    {u"123456705"_s, 3, "8A 22 2A 88 8A A2 08 82 08 20 82 08 20 82 08 22 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 08 88 20 82 08 20 82 08 20 8A 28"},
    {u"123456706"_s, 2, "8A 22 2A 88 8A A2 02 82 08 20 82 08 20 82 08 28 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 08 88 20 82 08 20 82 08 20 8A 28"},
    {u"123456707"_s, 1, "8A 22 2A 88 8A A2 0A 02 08 20 82 08 20 82 08 2A 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 02 88 20 82 08 20 82 08 20 8A 28"},
    {u"123456729"_s, 16, "8A 22 2A 88 8A A2 22 82 08 20 82 08 20 82 08 22 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 82 88 20 82 08 20 82 08 20 80 A8"},
    {u"123456739"_s, 15, "8A 22 2A 88 8A A0 A2 82 08 20 82 08 20 82 08 28 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 82 88 20 82 08 20 82 08 20 80 A8"},
    {u"123456769"_s, 12, "8A 22 2A 88 8A A0 A2 82 08 20 82 08 20 82 08 20 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 2A 22 88 20 82 08 20 82 08 20 88 28"},
    {u"123456789"_s, 10, "8A 22 2A 88 8A A2 22 82 08 20 82 08 20 82 08 22 08",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 28 A2 88 20 82 08 20 82 08 20 82 28"},
    {u"123456799"_s, 9, "8A 22 2A 88 8A A0 A2 82 08 20 82 08 20 82 08 22 88",
     "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA A8",
     "AA 28 A2 28 A2 28 A2 88 20 82 08 20 82 08 20 82 A8"},
};

QString dumpRow(const CustomerBarcodeBars& b, int row)
{
    // Bit 2k of the row is bar k; 67 bars fill 133 modules of 17 bytes.
    std::array<unsigned char, 17> bytes{};
    for (int k = 0; k < kBarcodeBarCount; ++k) {
        const BarKind kind = b.bars[static_cast<std::size_t>(k)];
        // Row 1 is the timing part, set by every bar except None. Row 0 is set by Long and Upper
        // bars, and row 2 by Long and Lower bars.
        const bool on = row == 1 ? kind != BarKind::None
                      : row == 0 ? kind == BarKind::Long || kind == BarKind::Upper
                                 : kind == BarKind::Long || kind == BarKind::Lower;
        if (on)
            bytes[static_cast<std::size_t>(2 * k / 8)] |= static_cast<unsigned char>(0x80 >> (2 * k % 8));
    }
    QStringList hex;
    for (unsigned char c : bytes)
        hex << u"%1"_s.arg(c, 2, 16, QChar(u'0')).toUpper();
    return hex.join(u' ');
}

TEST(CustomerBarcodeBars, BarRowsEqualTheReferenceEncodersForEverySymbol)
{
    // One flag per symbol value from 0 to 18. It is set from the padded data characters and from
    // the check digit.
    std::array<bool, 19> seen{};
    for (const ZintRow& r : kZintRows) {
        QString data = r.data;
        // Pads with '$' as the composer would, so the filler characters are part of both the sum
        // and the bars.
        while (data.size() < kBarcodeDataLength)
            data += u'$';
        const CustomerBarcodeBars b = customerBarcodeBars(data);
        EXPECT_EQ(b.check, r.check) << r.data.toStdString();
        EXPECT_EQ(dumpRow(b, 0), QString::fromLatin1(r.upper)) << r.data.toStdString();
        EXPECT_EQ(dumpRow(b, 1), QString::fromLatin1(r.middle)) << r.data.toStdString();
        EXPECT_EQ(dumpRow(b, 2), QString::fromLatin1(r.lower)) << r.data.toStdString();
        for (const QChar c : data)
            seen[static_cast<std::size_t>(barcodeSymbolValue(c))] = true;
        // Some values, such as 18, may appear only as a check digit, so the check digit is marked
        // too.
        seen[static_cast<std::size_t>(b.check)] = true;
    }
    for (int v = 0; v < 19; ++v)
        EXPECT_TRUE(seen[static_cast<std::size_t>(v)]) << "symbol " << v << " is not in the table";
}

TEST(CustomerBarcodeBars, AddressLinesToBarsAsTheReferenceEncoderDrawsThem)
{
    PrintTexts texts;
    texts.A.Jusho1.WorkingText = u"東京都千代田区1丁目2番3号"_s;
    BuildCustomerBarcode(texts, 0, nullptr);
    // Composes the address part from the first test row with the type-0 postcode. This should
    // produce the data of kZintRows[0], "12345671-2-3" followed by filler.
    const BarcodeData d = composeCustomerBarcodeData(u"123-4567"_s, texts.BarcodeAddressPart, 0);
    ASSERT_TRUE(d.composed());
    const CustomerBarcodeBars b = customerBarcodeBars(*d.text);
    // Only the upper and lower rows are compared, because the middle row is the same string for
    // every data in the table.
    EXPECT_EQ(dumpRow(b, 0), QString::fromLatin1(kZintRows[0].upper));
    EXPECT_EQ(dumpRow(b, 2), QString::fromLatin1(kZintRows[0].lower));
}

} // namespace
