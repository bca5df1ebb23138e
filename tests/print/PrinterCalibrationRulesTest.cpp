/*
 * Checks the morvik::calibration rules behind printer adjustment. parseOffset turns typed
 * millimetre text into whole quarter-millimetre steps, with flags for bad characters and cut
 * decimals. offsetText writes steps back as text, clampMargin bounds margins, and marginTitle and
 * positionTitle build titles from form, size, label and list flags and a Registry store. Each test
 * is table-driven and checks only return values; the locale test also changes process-wide locales
 * and sets them back afterwards.
 */
#include "platform/registry/Registry.h"
#include "print/PrinterCalibrationRules.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

namespace cal = morvik::calibration;

TEST(PrinterCalibrationRules, TypedOffsetsBecomeWholeQuarterMillimetres)
{
    struct Case {
        QString text;
        int quarters;
        bool bad, cut;
        QString cutText;
    };
    // Cases show the rules. Millimetres are multiplied by four and truncated toward zero (0.3
    // gives 1, -1.7 gives -6), and results are held to ±40 (12 and 10 both give 40). More than two
    // decimals are cut, with cutText holding the kept text (-0.759 reads as -0.75, so -3). Parsing
    // stops at the first bad character (1a gives 4), and empty, - and . read as 0 without a bad
    // flag.
    const Case cases[] = {
        {"0.3", 1, false, false, ""},   {"0.6", 2, false, false, ""},   {"-1.7", -6, false, false, ""},
        {"12", 40, false, false, ""},   {"-12", -40, false, false, ""}, {"10", 40, false, false, ""},
        {"1.234", 4, false, true, "1.23"}, {"-0.759", -3, false, true, "-0.75"},
        {".5", 2, false, false, ""},    {"2.", 8, false, false, ""},    {"0.05", 0, false, false, ""},
        {"", 0, false, false, ""},      {"-", 0, false, false, ""},     {".", 0, false, false, ""},
        {"1a", 4, true, false, ""},     {"1-", 4, true, false, ""},     {"a", 0, true, false, ""},
        {"99999999999999", 40, false, false, ""},
    };
    for (const Case& c : cases) {
        // Labels any failure with the text of the case.
        SCOPED_TRACE(c.text.toStdString());
        const cal::TypedOffset r = cal::parseOffset(c.text);
        EXPECT_EQ(r.quarters, c.quarters);
        EXPECT_EQ(r.badCharacter, c.bad);
        EXPECT_EQ(r.cut, c.cut);
        EXPECT_EQ(r.cutText, c.cutText);
    }
}

TEST(PrinterCalibrationRules, OffsetTextsUseADotInEveryLocale)
{
    // The default QLocale is saved and restored at the end, while LC_NUMERIC is reset to C rather
    // than to its earlier value.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German formats decimals with a comma. If that locale is not installed, setlocale leaves
    // LC_NUMERIC unchanged.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case {
        int quarters;
        QString text;
    };
    // Steps print with a dot and at least one decimal: 1 gives 0.25, 4 gives 1.0 and -40 gives
    // -10.0.
    for (const Case& c : {Case{1, "0.25"}, Case{2, "0.5"}, Case{4, "1.0"}, Case{-3, "-0.75"},
                          Case{-40, "-10.0"}, Case{0, "0.0"}, Case{39, "9.75"}}) {
        EXPECT_EQ(cal::offsetText(c.quarters), c.text) << c.quarters;
        // What the dialog writes reads back as the same offset.
        EXPECT_EQ(cal::parseOffset(cal::offsetText(c.quarters)).quarters, c.quarters);
    }
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
}

TEST(PrinterCalibrationRules, MarginsAreHeldWithinFiveHundredMillimetres)
{
    // Margins are held to -500 through 500, and values inside that range pass unchanged.
    EXPECT_EQ(cal::clampMargin(600), 500);
    EXPECT_EQ(cal::clampMargin(-501), -500);
    EXPECT_EQ(cal::clampMargin(13), 13);
}

TEST(PrinterCalibrationRules, TitlesNameWhatIsPrinted)
{
    platform::Registry store{QString()};
    // Size 19 takes its name from SizeName in section SizeFree3 of this store. Size 20 has no
    // stored name and gives an empty name after the separator.
    store.writeString("Common", "FreeSizeOrder", "!31");
    store.writeString("SizeFree3", "SizeName", "招待状");
    struct Case {
        int form, size;
        bool label, list;
        QString margin, position;
    };
    // Label and list change only the margin title, and with both set the list title is used. Forms
    // 1 and 2 give fixed names whatever the size and flags.
    const Case cases[] = {
        {0, 0, false, false, "始点マージン設定 - 長３号", "印刷位置調節 - 長３号"},
        {0, 12, false, false, "始点マージン設定 - 角２号", "印刷位置調節 - 角２号"},
        {0, 11, false, false, "始点マージン設定 - 往復ハガキ", "印刷位置調節 - 往復ハガキ"},
        {0, 19, false, false, "始点マージン設定 - 招待状", "印刷位置調節 - 招待状"},
        {0, 20, false, false, "始点マージン設定 - ", "印刷位置調節 - "},
        {0, 0, true, false, "始点マージン設定 - ラベルシート", "印刷位置調節 - 長３号"},
        {0, 0, true, true, "始点マージン設定 - 宛先一覧表", "印刷位置調節 - 長３号"},
        {1, 0, false, true, "始点マージン設定 - のし袋・のし紙", "印刷位置調節 - のし袋・のし紙"},
        {2, 5, true, false, "始点マージン設定 - 郵便振替用紙", "印刷位置調節 - 郵便振替用紙"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cal::marginTitle(c.form, c.size, c.label, c.list, store), c.margin);
        EXPECT_EQ(cal::positionTitle(c.form, c.size, store), c.position);
    }
}

} // namespace
