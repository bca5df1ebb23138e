/*
 * Checks the text and limit rules of the label settings dialog. It covers how margin text is
 * validated and read in tenths of a millimetre, and how tenths are shown back. It also checks
 * which margin limit keeps every cell at least 5 mm on the sheet, and when a gap can be edited.
 */
#include "labels/LabelSetteiRules.h"

#include <gtest/gtest.h>

namespace morvik::labelsettei {
namespace {

TEST(LabelSetteiRules, MarginTextsReadAsTenths)
{
    struct Case {
        const char* text;
        bool valid;
        int tenths;
    };
    // Reading takes the leading digits and at most one decimal digit: "12.34" gives 123, "12a"
    // gives 120 though it is invalid, and "1.2.3" gives 12 and is valid. An empty text is valid
    // and reads 0.
    const Case cases[] = {
        {"10.0", true, 100}, {"12.34", true, 123}, {".5", true, 5},   {"12a", false, 120},
        {"", true, 0},       {"7.", true, 70},     {"a3", false, 0},  {"1.2.3", true, 12},
        {"100.5", true, 1005}, {"-4", false, 0},   {"99999", true, 999990},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marginCharactersValid(QString::fromUtf8(c.text)), c.valid) << c.text;
        EXPECT_EQ(marginTenths(QString::fromUtf8(c.text)), c.tenths) << c.text;
    }
}

TEST(LabelSetteiRules, TextsWrittenBack)
{
    EXPECT_EQ(marginDisplayText(100), QStringLiteral("10.0"));
    EXPECT_EQ(marginDisplayText(5), QStringLiteral("0.5"));
    EXPECT_EQ(marginDisplayText(1000), QStringLiteral("100.0"));
    // limitText drops the zero before the point where marginDisplayText keeps it: 5 gives ".5"
    // against "0.5".
    EXPECT_EQ(limitText(1234), QStringLiteral("123.4"));
    EXPECT_EQ(limitText(5), QStringLiteral(".5"));
    EXPECT_EQ(limitText(1000), QStringLiteral("100.0"));
}

TEST(LabelSetteiRules, LimitsKeepEveryCellFiveMillimetres)
{
    labels::LabelPreset seven;
    seven.Retsusu = 7;
    seven.MarginCol = 291;
    seven.MarginLeft = 0;
    seven.MarginRight = 0;
    // Seven columns with 291 gaps use 6 × 291 = 1746 of 2100, leaving 354; seven 5 mm cells need
    // 350, so each side margin may take 4.
    EXPECT_EQ(marginLimit(seven, Left), 4);
    EXPECT_EQ(marginLimit(seven, Right), 4);
    // Column gap limit: (2100 − 7 × 50) / 6 = 291.67, truncated to 291.
    EXPECT_EQ(marginLimit(seven, ColumnGap), 291);

    labels::LabelPreset defaults; // 2 x 6, all 10.0 mm
    // Left: 2100 - 100 - 100 - 100 = 1800, but never past 100.0 mm.
    EXPECT_EQ(marginLimit(defaults, Left), 1000);
    // Row gap: (2970 - 300 - 200) / 5 = 494.
    EXPECT_EQ(marginLimit(defaults, RowGap), 494);
    // Top with 20 rows of gap 90: 2970 - 1000 - 1710 - 100 = 160.
    labels::LabelPreset twenty;
    twenty.Dansu = 20;
    twenty.MarginRow = 90;
    EXPECT_EQ(marginLimit(twenty, Top), 160);

    // Values beyond the sheet (written outside the dialog) never give a
    // negative limit, which would be refused again at every write-back.
    labels::LabelPreset broken;
    broken.Retsusu = 7;
    broken.MarginCol = 500;
    // With 500 gaps the sheet is already overrun, so the side limit is held at 0; the gap limit is
    // (2100 − 100 − 100 − 350) / 6 = 258.
    EXPECT_EQ(marginLimit(broken, Left), 0);
    EXPECT_EQ(marginLimit(broken, ColumnGap), 258);

    labels::LabelPreset one;
    one.Retsusu = 1;
    one.Dansu = 1;
    // A single column or row has no gap to set.
    EXPECT_FALSE(marginEditable(one, ColumnGap));
    EXPECT_FALSE(marginEditable(one, RowGap));
    EXPECT_TRUE(marginEditable(one, Left));
}

} // namespace
} // namespace morvik::labelsettei
