/*
 * Tests the pure rule functions in morvik::printoption that the print option dialog applies. They
 * coerce a date format for vertical sender text, set the era radios, clamp text size per side,
 * derive one picture dimension from the other within limits, and pick picture load messages. Each
 * test calls the functions directly over a table of cases, with no dialog or registry.
 */
#include "dialogs/DlgPrintOptionRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace morvik::printoption;

TEST(PrintOptionRules, AVerticalSenderKeepsOnlyTheFormatsItCanPrintUpright)
{
    //                         0  1  2  3  4  5  6  7  8  9 10 11
    const int vertical[12] = {0, 1, 1, 1, 4, 4, 4, 1, 4, 1, 4, 11};
    // With the second argument 0, format t becomes vertical[t], so 6 becomes 4 and 11 stays 11;
    // with 1, every format is kept.
    for (int t = 0; t < kDateFormatCount; ++t) {
        EXPECT_EQ(coerceDateType(t, 0), vertical[t]) << dateFormatCaption(t).toStdString();
        EXPECT_EQ(coerceDateType(t, 1), t);
    }
}

TEST(PrintOptionRules, TheFormatDecidesTheEraRadios)
{
    struct Case {
        int type, era;
        bool date;
        int wantEra;
        bool reiwa, western, enabled;
    };
    const Case cases[] = {
        {0, 1, true, 0, true, false, false},    // 令和 written out: era forced
        {1, 0, true, 0, true, false, true},     // the user chooses
        {2, 1, true, 1, false, true, true},
        {3, 1, false, 1, false, true, false},   // date off: no choice
        {4, 1, true, 1, false, false, false},   // no year: neither
        {6, 0, true, 0, false, false, false},
        {7, 0, true, 1, false, true, false},    // English: western forced
        {11, 0, true, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The returned era can override the one passed in: type 7 with era 0 comes back as 1, with
        // the western radio checked and the radios disabled.
        const EraRadios r = eraRule(c.type, c.era, c.date);
        EXPECT_EQ(r.era, c.wantEra);
        EXPECT_EQ(r.reiwaChecked, c.reiwa);
        EXPECT_EQ(r.westernChecked, c.western);
        EXPECT_EQ(r.enabled, c.enabled);
    }
}

TEST(PrintOptionRules, TextSizesAreHeldPerSide)
{
    // Side 0 holds sizes to 12..128 and side 1 to 8..64.
    EXPECT_EQ(clampTextSize(200, 0), 128);
    EXPECT_EQ(clampTextSize(5, 0), 12);
    EXPECT_EQ(clampTextSize(40, 0), 40);
    EXPECT_EQ(clampTextSize(100, 1), 64);
    EXPECT_EQ(clampTextSize(2, 1), 8);
}

TEST(PrintOptionRules, StarDerivesTheOtherDimensionInsideTheLimits)
{
    const PictureLimits envelope = pictureLimits(false, 120, 235, 0, 0);
    const PictureLimits cell = pictureLimits(true, 120, 235, 900, 423);
    EXPECT_EQ(cell.width, 88);
    EXPECT_EQ(cell.height, 40);
    struct Case {
        int px, py;
        PictureSize given;
        bool widthLast, heightLast;
        PictureLimits limits;
        PictureSize want;
    };
    // Traced: width 60 gives 60 * 200 / 400 = 30 high. Height 235 would need width 470, so width
    // stops at 120 and height becomes 60. For the tall picture, width 50 needs 500 high, so height
    // stops at 235 and width is 235 * 100 / 1000 = 23, truncated. In the cell, width 80 gives
    // height 40, the cell's limit.
    const Case cases[] = {
        {400, 200, {60, 0}, true, false, envelope, {60, 30}},
        // Height 300 was cut to 235 when typed; the width then exceeds 120.
        {400, 200, {0, 235}, false, true, envelope, {120, 60}},
        // A tall picture given a width runs into the height limit first.
        {100, 1000, {50, 0}, true, false, envelope, {23, 235}},
        // The label cell holds both.
        {400, 200, {80, 0}, true, false, cell, {80, 40}},
        {400, 200, {0, 40}, false, true, cell, {80, 40}},
        // Products that overflow 32 bits still come out right.
        {60000, 50000, {0, 230}, false, true, {100000, 100000}, {276, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        const auto got = derivePictureSize(c.px, c.py, c.given, c.widthLast, c.heightLast, c.limits);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->width, c.want.width);
        EXPECT_EQ(got->height, c.want.height);
    }
    // There is no result when neither dimension was typed last, or when the picture's width or
    // height is zero.
    EXPECT_FALSE(derivePictureSize(400, 200, {60, 0}, false, false, envelope));
    EXPECT_FALSE(derivePictureSize(0, 200, {60, 0}, true, false, envelope));
    EXPECT_FALSE(derivePictureSize(400, 0, {0, 60}, false, true, envelope));
}

TEST(PrintOptionRules, LargeGivenSizesDoNotOverflow)
{
    const int big = std::numeric_limits<int>::max();
    const auto got = derivePictureSize(3000, 2000, {big, 0}, true, false, {big, big});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->width, big);
    // 2000 * big overflows int, so the expected height is computed in 64 bits, and the result must
    // match it.
    EXPECT_EQ(got->height, int(qint64(2000) * big / 3000));
}

TEST(PrintOptionRules, PictureFailuresHaveTheirMessages)
{
    using platform::PictureError;
    EXPECT_EQ(pictureLoadMessage(PictureError::NotFound), QStringLiteral("画像ファイルが見つかりません"));
    EXPECT_EQ(pictureLoadMessage(PictureError::Unreadable),
              QStringLiteral("画像ロード失敗のため\n画像の表示・印刷を中止します"));
    EXPECT_EQ(pictureLoadMessage(PictureError::ReadFailed),
              QStringLiteral("読み込めないので\n画像の表示・印刷を中止します"));
    // PictureError::None, meaning no failure, has no message.
    EXPECT_TRUE(pictureLoadMessage(PictureError::None).isEmpty());
}

} // namespace
