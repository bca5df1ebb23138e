#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include <gtest/gtest.h>

#include <climits>

using morvik::FramePercents;
using morvik::PageFrame;
using morvik::Polygon;
using morvik::Turn;

namespace {

// 長３号 at base scale 1: 472 × 925 pixels, a band of 48 above a turned page.
constexpr PageFrame kPage{472, 925, 48};

} // namespace

TEST(PageGeometry, PreviewToPageUnitsTruncatesTowardZeroAfterAdding07)
{
    struct Case {
        int pixels, origin;
        double scale;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 1.0, 0},
        {100, 0, 1.0, 100},
        {100, 48, 1.0, 52},
        {100, 0, 0.8, 125},      // 125.0 + 0.7
        {99, 0, 0.8, 124},       // 123.75 + 0.7 = 124.45
        {1, 0, 3.0, 1},          // 0.333 + 0.7 = 1.03
        {0, 1, 1.0, 0},          // −1 + 0.7 = −0.3 → 0, not −1
        {0, 2, 1.0, -1},         // −1.3 → −1
        {10, 0, 0.75, 14},       // 13.33 + 0.7
        {INT_MAX, INT_MIN, 1.0, INT_MAX},  // held inside the int range
    };
    for (const auto& c : cases)
        EXPECT_EQ(morvik::PreviewToPageUnits(c.pixels, c.origin, c.scale), c.expected)
            << c.pixels << " " << c.origin << " " << c.scale;
}

TEST(PageGeometry, PercentToPolygonUprightAndTurned)
{
    const FramePercents frame{58, 49, 33, 37};
    // upright: left 25 % of 472, right 91 %, top 12 % of 925, bottom 86 %
    const Polygon upright = Polygon::fromEdges(118, 111, 429, 795);
    struct Case {
        Turn turn;
        Polygon expected;
    };
    const Case cases[] = {
        {Turn::None, upright},
        // R1(x, y) = (H − y, x + B): x from 925 − 795 to 925 − 111, y from 118 + 48 to 429 + 48
        {Turn::R1, Polygon::fromEdges(130, 166, 814, 477)},
        // R2(x, y) = (y, W − x + B): x from 111 to 795, y from 472 − 429 + 48 to 472 − 118 + 48
        {Turn::R2, Polygon::fromEdges(111, 91, 795, 402)},
    };
    for (const auto& c : cases) {
        const Polygon p = morvik::percentToWindowPolygon(frame, c.turn, kPage);
        EXPECT_EQ(p, c.expected) << static_cast<int>(c.turn);
        // corner order of the window: top-left, top-right, bottom-right, bottom-left
        EXPECT_LT(p.topLeft.x(), p.topRight.x());
        EXPECT_EQ(p.topRight.x(), p.bottomRight.x());
        EXPECT_LT(p.topLeft.y(), p.bottomLeft.y());
        EXPECT_EQ(morvik::polygonToPercent(p, c.turn, kPage, {}), frame) << static_cast<int>(c.turn);
    }
}

TEST(PageGeometry, PolygonToPercentMirrorsTheReversedAxisAsStored)
{
    // R1 reverses the page's y: centre Y = 100 − int((x1 + x2) × 50 / H + 0.7).
    const Polygon p = Polygon::fromEdges(100, 200, 300, 400);
    const FramePercents r1 = morvik::polygonToPercent(p, Turn::R1, kPage, {});
    EXPECT_EQ(r1.centreY, 100 - static_cast<int>(400 * 50.0 / 925 + 0.7));
    EXPECT_EQ(r1.centreX, static_cast<int>((152 + 352) * 50.0 / 472 + 0.7));
    // R2 reverses the page's x: centre X = 100 − int(((y1 + y2) − 2B) × 50 / W + 0.7).
    const FramePercents r2 = morvik::polygonToPercent(p, Turn::R2, kPage, {});
    EXPECT_EQ(r2.centreX, 100 - static_cast<int>((600 - 96) * 50.0 / 472 + 0.7));
    EXPECT_EQ(r2.centreY, static_cast<int>(400 * 50.0 / 925 + 0.7));
    EXPECT_EQ(r2.halfWidth, static_cast<int>(200 * 50.0 / 472 + 0.7));
}

TEST(PageGeometry, AnAxisOfSizeZeroKeepsThePreviousValues)
{
    const FramePercents previous{11, 22, 33, 44};
    const Polygon p = Polygon::fromEdges(10, 20, 30, 40);
    const FramePercents noWidth = morvik::polygonToPercent(p, Turn::None, {0, 925, 0}, previous);
    EXPECT_EQ(noWidth.centreX, 11);
    EXPECT_EQ(noWidth.halfWidth, 33);
    EXPECT_NE(noWidth.centreY, 22);
    const FramePercents nothing = morvik::polygonToPercent(p, Turn::R1, {0, 0, 48}, previous);
    EXPECT_EQ(nothing, previous);
}

TEST(PageGeometry, TurnAndBackGivesThePointAgain)
{
    const QPoint points[] = {{0, 0}, {471, 924}, {88, 601}, {-5, 1000}};
    for (Turn t : {Turn::None, Turn::R1, Turn::R2})
        for (QPoint p : points)
            EXPECT_EQ(morvik::unturnPoint(t, morvik::turnPoint(t, p, kPage), kPage), p);
    // The front face's barcode on orientation 1: window (x, y) is page (y − B, H − x).
    EXPECT_EQ(morvik::unturnPoint(Turn::R1, {300, 100}, kPage), QPoint(52, 625));
    EXPECT_EQ(morvik::unturnPoint(Turn::R2, {300, 100}, kPage), QPoint(420, 300));
    const Polygon r = Polygon::fromEdges(10, 20, 110, 220);
    for (Turn t : {Turn::R1, Turn::R2})
        EXPECT_EQ(morvik::unturnRect(t, morvik::turnRect(t, r, kPage), kPage), r);
}

TEST(PageGeometry, PercentsTimesPageSizeDoNotOverflow)
{
    EXPECT_EQ(morvik::percentToPixels(100, 925), 925);
    EXPECT_EQ(morvik::percentToPixels(-7, 100), -7);
    EXPECT_EQ(morvik::percentToPixels(INT_MAX, 925), INT_MAX);   // 2^31 × 925 / 100 held
    EXPECT_EQ(morvik::percentToPixels(3000000, 1000), 30000000); // 3e9 in between
}

TEST(PageGeometry, FacesOfTheTurnedPage)
{
    morvik::PreviewState s;
    s.PreviewTurned = 1;
    struct Case {
        int orientation, both, size, intl, label;
        Turn front, sender;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, Turn::R1, Turn::R2},
        {2, 0, 0, 0, 0, Turn::R2, Turn::R1},
        {2, 0, 0, 1, 0, Turn::R2, Turn::R1},   // international counts for orientation 1 only
        {1, 0, 0, 1, 0, Turn::R1, Turn::R1},
        {1, 1, 0, 0, 0, Turn::R1, Turn::R1},   // both sides: one face
        {1, 0, 10, 0, 0, Turn::R1, Turn::R1},  // postcards have one face
        {2, 0, 11, 0, 0, Turn::R2, Turn::R2},
        {0, 0, 0, 0, 0, Turn::None, Turn::None},
        {1, 0, 0, 0, 1, Turn::None, Turn::None},  // never in label mode
    };
    for (const auto& c : cases) {
        s.EnvelopeOrientation = c.orientation;
        s.BothSides = c.both;
        s.EnvelopeSize = c.size;
        s.International = c.intl;
        s.LabelMode = c.label;
        EXPECT_EQ(morvik::frontTurn(s), c.front) << c.orientation << c.both << c.size << c.intl << c.label;
        EXPECT_EQ(morvik::senderTurn(s), c.sender) << c.orientation << c.both << c.size << c.intl << c.label;
    }
}
