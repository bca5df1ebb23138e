/*
 * Table-driven checks of prepareAddresseePostcode and prepareSenderPostcode, which fill a
 * PostcodePrintTexts from a typed postcode and PostcodeOptions. Each row carries the input, the
 * options and the expected PostcodeDigits and PrintText. The loops run every row on a fresh texts
 * object and tag any failure with the row's name. The option builders compose: boxes gives
 * defaults, line sets yubinIchi to 1 with a chosen kansuji, and with applies one more change to a
 * copy.
 */
#include "print/PostcodePreparation.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::PostcodeOptions;
using morvik::PostcodePrintTexts;

// One row: a name printed on failure, the raw source, the options, and the expected PostcodeDigits
// and PrintText; empty digits are expected whenever kokusai is set without businessReply.
struct Case {
    const char* name;
    QString source;
    PostcodeOptions options;
    QString digits;
    QString print;
};

PostcodeOptions boxes() { return PostcodeOptions{}; }  // vertical, in the boxes

// kansuji 1 expects kanji numerals with ー for the hyphen, 0 expects ASCII digits; a typed mark is
// kept in both, as line_kansuji and line_digits show.
PostcodeOptions line(int kansuji)
{
    PostcodeOptions o;
    o.yubinIchi = 1;
    o.kansuji = kansuji;
    return o;
}

// Takes the options by value so the base stays unchanged; the captureless lambdas in the table
// convert to this function pointer.
PostcodeOptions with(PostcodeOptions o, void (*f)(PostcodeOptions&))
{
    f(o);
    return o;
}

TEST(AddresseePostcode, NormalisesHyphenatesAndPrints)
{
    // Digits are grouped three, four, then the rest, and cut after eleven: 123456789012345 gives
    // 123-4567-8901, 1234 gives 123-4, and 12 stays without a hyphen; trailing letters are
    // upper-cased and added as a further group.
    const Case cases[] = {
        {"boxes", u"〒１２３－４５６７"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"line_kansuji", u"〒１２３－４５６７"_s, line(1), u"123-4567"_s, u"〒一二三ー四五六七"_s},
        {"line_digits", u"〒１２３－４５６７"_s, line(0), u"123-4567"_s, u"〒123-4567"_s},
        {"line_no_mark", u"１２３－４５６７"_s, line(1), u"123-4567"_s, u"一二三ー四五六七"_s},
        {"blank_and_japan", u"123 4567 JAPAN"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"long_vowel", u"１２３ー４５６７"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"small_japan_and_ideographic_blank", u"123\u30004567 japan"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"reference_letters", u"1234567ab"_s, boxes(), u"123-4567-AB"_s, u"123-4567-AB"_s},
        {"full_width_letters", u"1234567Ａｂ"_s, boxes(), u"123-4567-AB"_s, u"123-4567-AB"_s},
        {"fifteen_digits", u"123456789012345"_s, boxes(), u"123-4567-8901"_s, u"123-4567-8901"_s},
        {"two", u"12"_s, boxes(), u"12"_s, u"12"_s},
        {"four", u"1234"_s, boxes(), u"123-4"_s, u"123-4"_s},
        // Linux input types − U+2212 for －: removed alike.
        {"linux_minus", u"〒123−4567"_s, line(0), u"123-4567"_s, u"〒123-4567"_s},
        {"horizontal", u"〒123-4567"_s, with(line(1), [](PostcodeOptions& o) { o.mojiMuki = 1; }), u"123-4567"_s,
         u"〒123-4567"_s},
        {"mark_only_on_the_line", u"〒123-4567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"international", u"SW1A 1AA"_s, with(boxes(), [](PostcodeOptions& o) { o.kokusai = 1; }), QString(),
         u"SW1A 1AA"_s},
        {"international_business_reply", u"〒100-0001"_s, with(boxes(), [](PostcodeOptions& o) {
             o.kokusai = 1;
             o.businessReply = true;
         }),
         u"100-0001"_s, u"100-0001"_s},
        // Label sheets: the preset's direction alone decides; the mark comes back whenever typed.
        {"label_vertical", u"〒1234567"_s, with(boxes(), [](PostcodeOptions& o) {
             o.labelMode = true;
             o.mojiMuki = 1;
         }),
         u"123-4567"_s, u"〒一二三ー四五六七"_s},
        {"label_horizontal", u"〒1234567"_s, with(line(1), [](PostcodeOptions& o) {
             o.labelMode = true;
             o.labelMojiMuki = 1;
         }),
         u"123-4567"_s, u"〒123-4567"_s},
        {"empty", QString(), line(1), QString(), QString()},
    };
    for (const Case& c : cases) {
        PostcodePrintTexts t;
        // Set but never checked, so the rows pass only if a leftover VerticalText leaves the
        // checked fields as expected.
        t.VerticalText = u"stale"_s;
        morvik::prepareAddresseePostcode(t, c.source, c.options);
        // PostcodeSource keeps the input exactly, even when digits and print text are normalised.
        EXPECT_EQ(t.PostcodeSource, c.source) << c.name;
        EXPECT_EQ(t.PostcodeDigits, c.digits) << c.name;
        EXPECT_EQ(t.PrintText, c.print) << c.name;
    }
}

TEST(SenderPostcode, KeepsHalfWidthHyphensAndMovesTheFourthDigit)
{
    // The expected values fit a hyphen inserted after the third character, typed hyphens included,
    // and a cut at eight characters: 1-234567 becomes 1-2, a hyphen, then 3456.
    const Case cases[] = {
        {"plain", u"1234567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"blank", u"123 4567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"hyphen", u"123-4567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"mark_full_width_minus", u"〒123－4567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"linux_minus", u"〒123−4567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"eight", u"12345678"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"hyphen_kept", u"1-234567"_s, boxes(), u"1-2-3456"_s, u"1-2-3456"_s},
        {"tab", u"123\t4567"_s, boxes(), u"123-4567"_s, u"123-4567"_s},
        {"line_kansuji", u"〒1234567"_s, line(1), u"123-4567"_s, u"〒一二三ー四五六七"_s},
        {"horizontal_position", u"〒1234567"_s, with(line(1), [](PostcodeOptions& o) { o.yubinIchi = 2; }),
         u"123-4567"_s, u"123-4567"_s},
        {"international", u"〒 SW1A 1AA"_s, with(line(1), [](PostcodeOptions& o) { o.kokusai = 1; }), QString(),
         u"〒 SW1A 1AA"_s},
        {"empty", QString(), line(1), QString(), QString()},
    };
    for (const Case& c : cases) {
        PostcodePrintTexts t;
        // The empty row expects empty digits, so this leftover must be overwritten even for an
        // empty source.
        t.PostcodeDigits = u"stale"_s;
        morvik::prepareSenderPostcode(t, c.source, c.options);
        EXPECT_EQ(t.PostcodeDigits, c.digits) << c.name;
        EXPECT_EQ(t.PrintText, c.print) << c.name;
    }
}

} // namespace
