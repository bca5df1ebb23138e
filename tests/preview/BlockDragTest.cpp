/*
 * Exercises the preview's drag path on a PreviewState built by page(): a hit-testing mouseMove,
 * then beginDrag on the block the hit code names, then mouseMove calls that move or resize that
 * block's polygon within limits, then endDrag. The cases pin the page limits, such as edges held
 * to 1, W − 2 or H − 10, and the minimum sizes set by fractions of W and H. They also cover how
 * turned preview, envelope size, side and the AMojiMuki and SYubinIchi settings change those
 * limits. Separate tests cover the paint strokes, label cells, the barcode, the sender postcode
 * box and the image position. Each case starts from a fresh state, except where a test drags one
 * state several times.
 */
#include "preview/BlockDrag.h"
#include "preview/HitTest.h"
#include "preview/PreviewState.h"

#include <gtest/gtest.h>

using morvik::DragBlock;
using morvik::Polygon;
using morvik::PreviewState;

namespace {

// 長３号 at scale 1 (W 472, H 925, band 48), addressee side, vertical writing.
PreviewState page()
{
    // Fields not set here keep PreviewState's defaults. Each case then overrides size, side,
    // settings and frames before it drags.
    PreviewState s;
    s.PageWidthPx = 472;
    s.PageHeightPx = 925;
    s.CaptionBandPx = 48;
    // The frame is 300 wide and 500 high. Most upright cases press on it or on its edges.
    s.AddressPolygon = Polygon::fromEdges(100, 200, 400, 700);
    return s;
}

// Presses at `press` (hit test first, as the mouse move before it did),
// moves to `to` and releases.
morvik::DragPaint drag(PreviewState& s, QPoint press, QPoint to)
{
    // This move runs the hit test that sets HitCode, and beginDrag picks the block and handle from
    // that code. Tests that skip this move set HitCode by hand instead.
    morvik::mouseMove(s, press);
    morvik::beginDrag(s, press);
    // Only the paint of the last move is returned. Callers read the block's new edges from the
    // state after endDrag.
    const morvik::DragPaint paint = morvik::mouseMove(s, to);
    morvik::endDrag(s);
    return paint;
}

// Each edge is compared on its own, so a failure names the edge that is off.
struct Edges {
    int L, T, R, B;
};

Edges edgesOf(const Polygon& p)
{
    return {p.left(), p.top(), p.right(), p.bottom()};
}

} // namespace

// Each row presses inside the frame (a move) or on an edge or corner (a resize) and drags far past
// a limit. For example, pressing at 250 inside the frame 100–400 and dragging to −1000 would put
// the right edge below 0.78 W = 368. With AMojiMuki 0 the frame therefore stops at 68–368. With
// AMojiMuki 1 only the left limit 1 applies, which gives 1–301.
TEST(BlockDrag, AddressFrameLimitsUpright)
{
    struct Case {
        const char* why;
        // size goes into EnvelopeSize. The case texts call 10 a postcard and 11 a double postcard.
        // The other ints go straight into the fields set in the loop.
        int size, aMoji, side, both, sMoji, sYubinIchi;
        Polygon frame;
        QPoint press, to;
        Edges expected;
    };
    // 0.78 W = 368, 0.22 W = 103, 0.2 H = 185, 0.13 H = 120, 0.39 W = 184, 0.08 W = 37
    const Case cases[] = {
        {"move far left: the right edge stays at 0.78 W with vertical writing", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 400}, {-1000, 400}, {68, 200, 368, 700}},
        {"move far left, horizontal writing: left edge at 1", 0, 1, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 400}, {-1000, 400}, {1, 200, 301, 700}},
        {"move far right: right edge at W − 2", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 400}, {2000, 400}, {170, 200, 470, 700}},
        {"move far up and down: top 1", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 400}, {250, -900}, {100, 1, 400, 501}},
        {"move far down: bottom H − 10", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 400}, {250, 5000}, {100, 415, 400, 915}},
        {"right edge left: 0.78 W", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {400, 400}, {0, 400}, {100, 200, 368, 700}},
        {"right edge left, horizontal: minimum width 0.22 W", 0, 1, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {400, 400}, {0, 400}, {100, 200, 203, 700}},
        {"left edge right: minimum width; 0.78 W does not hold the left edge", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {100, 400}, {1000, 400}, {297, 200, 400, 700}},
        {"left edge far left: 1", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {100, 400}, {-50, 400}, {1, 200, 400, 700}},
        {"bottom-right corner to the top left: 0.78 W and 0.2 H", 0, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {400, 700}, {0, 0}, {100, 200, 368, 385}},
        {"bottom edge up, sender edited across: 0.13 H", 0, 0, 1, 1, 1, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 700}, {250, 0}, {100, 200, 400, 320}},
        {"postcard with the sender postcode in boxes: bottom H − 46", 10, 0, 0, 0, 0, 0,
         Polygon::fromEdges(100, 200, 400, 700), {250, 700}, {250, 5000}, {100, 200, 400, 879}},
        {"postcard with the sender postcode before the address: H − 10", 10, 0, 0, 0, 0, 1,
         Polygon::fromEdges(100, 200, 400, 700), {250, 700}, {250, 5000}, {100, 200, 400, 915}},
        {"double postcard: right edge at W/2 − 2", 11, 0, 0, 0, 0, 1,
         Polygon::fromEdges(50, 200, 200, 700), {200, 400}, {2000, 400}, {50, 200, 234, 700}},
        {"double postcard: right edge not left of 0.39 W", 11, 0, 0, 0, 0, 1,
         Polygon::fromEdges(50, 200, 200, 700), {200, 400}, {0, 400}, {50, 200, 184, 700}},
        {"double postcard, horizontal: minimum width 0.08 W", 11, 1, 0, 0, 0, 1,
         Polygon::fromEdges(50, 200, 200, 700), {200, 400}, {0, 400}, {50, 200, 87, 700}},
        {"at a left edge the minimum size prevails over the page limit", 0, 1, 0, 0, 0, 1,
         Polygon::fromEdges(10, 200, 50, 700), {10, 400}, {11, 400}, {-53, 200, 50, 700}},
        {"at a right edge the page limit prevails", 0, 1, 0, 0, 0, 1,
         Polygon::fromEdges(430, 200, 465, 700), {465, 400}, {466, 400}, {430, 200, 470, 700}},
    };
    // In the last two rows the frame is 40 wide with AMojiMuki 1. Pressed on its left edge at 10
    // and moved one pixel, it is widened to the 103 minimum by moving the left edge to 50 − 103 =
    // −53, past the page. Pressed on its right edge at 465, the same minimum would reach 533, and
    // here the page limit 470 wins instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PreviewState s = page();
        // With size 10, the bottom limit depends on SYubinIchi: 925 − 46 = 879 when it is 0, and
        // 915 when it is 1. With size 11, the right edge is held between 0.39 W = 184 and 472 / 2
        // − 2 = 234.
        s.EnvelopeSize = c.size;
        s.Settings.AMojiMuki = c.aMoji;
        s.Side = c.side;
        s.BothSides = c.both;
        s.Settings.SMojiMuki = c.sMoji;
        s.Settings.SYubinIchi = c.sYubinIchi;
        // Double postcard rows start from the narrower frame 50–200, so their right edge lies in
        // the range those limits allow.
        s.AddressPolygon = c.frame;
        // The test checks only the frame left after endDrag, not the paint.
        drag(s, c.press, c.to);
        const Edges e = edgesOf(s.AddressPolygon);
        EXPECT_EQ(e.L, c.expected.L);
        EXPECT_EQ(e.T, c.expected.T);
        EXPECT_EQ(e.R, c.expected.R);
        EXPECT_EQ(e.B, c.expected.B);
    }
}

// Upright minimums for the sender frame: a bottom edge dragged to y 0 stops at 200 + 92 = 292, a
// top edge dragged to 900 stops at 700 − 92 = 608, and a right edge dragged to x 0 stops at 100 +
// 75 = 175.
TEST(BlockDrag, SenderFrameKeepsItsMinimumSizeUpright)
{
    // Upright: 0.16 W = 75 wide and 0.1 H = 92 high at least.
    struct Case {
        const char* why;
        QPoint press, to;
        Edges expected;
    };
    const Case cases[] = {
        {"bottom edge far up: 0.1 H", {250, 700}, {250, 0}, {100, 200, 400, 292}},
        {"top edge far down: 0.1 H", {250, 200}, {250, 900}, {100, 608, 400, 700}},
        {"right edge far left: 0.16 W", {400, 400}, {0, 400}, {100, 200, 175, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PreviewState s = page();
        s.Side = 1;
        // The address frame is emptied so that the press on Side 1 can only hit the sender frame,
        // which uses the same rectangle.
        s.AddressPolygon = {};
        s.SenderPolygon = Polygon::fromEdges(100, 200, 400, 700);
        drag(s, c.press, c.to);
        const Edges e = edgesOf(s.SenderPolygon);
        EXPECT_EQ(e.L, c.expected.L);
        EXPECT_EQ(e.T, c.expected.T);
        EXPECT_EQ(e.R, c.expected.R);
        EXPECT_EQ(e.B, c.expected.B);
    }
}

// With the preview turned, the page lies across below the band c = 48. Horizontal limits therefore
// run up to H, and vertical ones lie between c and c + W. For example, an FM1 frame dragged down
// stops with its bottom at 48 + 472 − 7 = 513, so its top is at 213. FM2 moved up stops at 50, or
// at 236 + 50 = 286 for size 11. An FM1 frame narrowed from the left keeps 0.2 H = 185, so its
// left edge is at 800 − 185 = 615.
TEST(BlockDrag, FrameLimitsTurnedAndOfTheSenderFrame)
{
    struct Case {
        const char* why;
        int orientation, size, sender;
        Polygon frame;
        QPoint press, to;
        Edges expected;
    };
    // turned: c 48, H 925 across, W 472 down; 0.2 H = 185, 0.22 W = 103
    const Case cases[] = {
        {"FM1 address frame up: top c + 1", 1, 0, 0, Polygon::fromEdges(500, 100, 800, 400), {650, 250},
         {650, -500}, {500, 49, 800, 349}},
        {"FM1 address frame down: bottom c + W − 7", 1, 0, 0, Polygon::fromEdges(500, 100, 800, 400),
         {650, 250}, {650, 5000}, {500, 213, 800, 513}},
        {"FM1 address frame right: H − 2", 1, 0, 0, Polygon::fromEdges(500, 100, 800, 400), {650, 250},
         {5000, 250}, {623, 100, 923, 400}},
        {"FM2 address frame up: the fixed 50", 2, 0, 0, Polygon::fromEdges(500, 100, 800, 400), {650, 250},
         {650, -500}, {500, 50, 800, 350}},
        {"FM2 double postcard address frame up: W/2 + 50", 2, 11, 0, Polygon::fromEdges(500, 300, 800, 400),
         {650, 350}, {650, -500}, {500, 286, 800, 386}},
        {"FM2 sender frame up: c + 1", 2, 0, 1, Polygon::fromEdges(500, 100, 800, 400), {650, 250},
         {650, -500}, {500, 49, 800, 349}},
        {"FM1 address frame narrowed from the left: 0.2 H", 1, 0, 0, Polygon::fromEdges(500, 100, 800, 400),
         {500, 250}, {900, 250}, {615, 100, 800, 400}},
        {"FM1 sender frame shortened from the bottom: 0.16 W", 1, 0, 1, Polygon::fromEdges(500, 100, 800, 400),
         {650, 400}, {650, 0}, {500, 100, 800, 175}},
        {"FM1 postcard with boxes: left at 46", 1, 10, 0, Polygon::fromEdges(500, 100, 800, 400), {500, 250},
         {-100, 250}, {46, 100, 800, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PreviewState s = page();
        s.PreviewTurned = 1;
        s.EnvelopeOrientation = c.orientation;
        s.EnvelopeSize = c.size;
        // With SYubinIchi 0, the size-10 row holds the left edge at 46. This is the turned
        // counterpart of the 925 − 46 bottom limit in the upright table.
        s.Settings.SYubinIchi = 0;
        s.Settings.AMojiMuki = 1;   // keeps the 0.78 W rule out of these cases
        // A sender case moves to Side 1 and empties the address frame, so the hit test finds the
        // sender frame.
        if (c.sender) {
            s.Side = 1;
            s.AddressPolygon = {};
            s.SenderPolygon = c.frame;
        } else {
            s.AddressPolygon = c.frame;
        }
        drag(s, c.press, c.to);
        // The frame read back is the same one the case put its rectangle into.
        const Edges e = edgesOf(c.sender ? s.SenderPolygon : s.AddressPolygon);
        EXPECT_EQ(e.L, c.expected.L);
        EXPECT_EQ(e.T, c.expected.T);
        EXPECT_EQ(e.R, c.expected.R);
        EXPECT_EQ(e.B, c.expected.B);
    }
}

// The press is on the right edge of the frame 100–400. AMojiMuki 1 takes the 0.78 W limit out, so
// the edge can move left to 380.
TEST(BlockDrag, AFrameDragDrawsItsStartOutlineAndChangesOnlyItsHandle)
{
    PreviewState s = page();
    s.Settings.AMojiMuki = 1;
    morvik::mouseMove(s, {400, 400});
    // The checks below hold only if the move reports code 2 for this press.
    ASSERT_EQ(s.HitCode, 2);
    // beginDrag itself returns three strokes for the press.
    const morvik::DragPaint atPress = morvik::beginDrag(s, {400, 400});
    EXPECT_EQ(atPress.block, DragBlock::Address);
    ASSERT_EQ(atPress.strokes.size(), 3u);
    // The move goes 20 left and 50 down, yet the result has only the right edge at 380. The handle
    // grabbed is the right edge, so the vertical part is dropped.
    const morvik::DragPaint step = morvik::mouseMove(s, {380, 450});
    ASSERT_EQ(step.strokes.size(), 3u);
    // The strokes come in this order: the frame as it was at the press in the Start colour, then
    // an Erase stroke, then the new outline.
    EXPECT_EQ(step.strokes[0].polygon, Polygon::fromEdges(100, 200, 400, 700));
    EXPECT_EQ(step.strokes[0].colour, morvik::outline_colour::Start);
    EXPECT_EQ(step.strokes[1].colour, morvik::outline_colour::Erase);
    EXPECT_EQ(step.strokes[2].polygon, Polygon::fromEdges(100, 200, 380, 700));
    // The hit code is unchanged even though the move ends away from the edge.
    EXPECT_EQ(s.HitCode, 2);   // the hit test rests during a drag
    morvik::endDrag(s);
    // After endDrag, no block counts as dragged.
    EXPECT_EQ(morvik::draggedBlock(s), DragBlock::None);
    // the percents follow only when the window stores them
    EXPECT_EQ(s.AddressFrame, morvik::FramePercents{});
    // On release, one outline in the Address colour is left to draw.
    const auto outlines = morvik::releaseOutlines(s);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].colour, morvik::outline_colour::Address);
}

TEST(BlockDrag, SenderPostcodeBoxKeepsItsLengthBetween116And180)
{
    struct Case {
        const char* why;
        QPoint press, to;
        Edges expected;
        int width;
    };
    // The box is 300–420 on Side 1 with SYubinIchi 0, so it is 120 wide and centred at 360. A
    // press near an end resizes that end, and a press in the middle moves the whole box. For
    // example, the far end dragged to 2000 stops at W − 5 = 467, a width of 167. Dragged to 0 it
    // stops at the minimum 116, with its right edge at 416. The start end pressed at 302 and
    // dragged left stops at the maximum 180, with its left edge at 420 − 180 = 240.
    const Case cases[] = {
        {"far end right: the page limit W − 5", {418, 860}, {2000, 860}, {300, 850, 467, 876}, 167},
        {"far end left: 116", {418, 860}, {0, 860}, {300, 850, 416, 876}, 116},
        {"start end left: 180", {302, 860}, {0, 860}, {240, 850, 420, 876}, 180},
        {"move: the whole box", {360, 860}, {370, 840}, {310, 830, 430, 856}, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PreviewState s = page();
        s.Side = 1;
        s.AddressPolygon = {};
        s.Settings.SYubinIchi = 0;
        s.SenderPostcodePolygon = Polygon::fromEdges(300, 850, 420, 876);
        const auto paint = drag(s, c.press, c.to);
        EXPECT_EQ(paint.block, DragBlock::SenderPostcode);
        const Edges e = edgesOf(s.SenderPostcodePolygon);
        EXPECT_EQ(e.L, c.expected.L);
        EXPECT_EQ(e.T, c.expected.T);
        EXPECT_EQ(e.R, c.expected.R);
        EXPECT_EQ(e.B, c.expected.B);
        // SenderPostcodeBox is updated together with the polygon. Its width equals R − L, and
        // centreX is the integer midpoint, for example (310 + 430) / 2 = 370 in the move case.
        EXPECT_EQ(s.SenderPostcodeBox.width, c.width);
        EXPECT_EQ(s.SenderPostcodeBox.centreX, (e.L + e.R) / 2);
    }
    // The international layout finds the box but does not move it.
    PreviewState s = page();
    s.Side = 1;
    // The press is the same as in the move case. With International set, a drag of −160 and −260
    // leaves all four edges unchanged.
    s.International = 1;
    s.Settings.SYubinIchi = 0;
    s.SenderPostcodePolygon = Polygon::fromEdges(300, 850, 420, 876);
    drag(s, {360, 860}, {200, 600});
    EXPECT_EQ(s.SenderPostcodePolygon, Polygon::fromEdges(300, 850, 420, 876));
}

TEST(BlockDrag, ABarcodeDraggedToTheBottomLiesAcrossAndStandsUpAtTheTop)
{
    PreviewState s = page();
    s.Settings.ABarcode = 1;
    // The centre and the polygon describe the same standing box: 30 wide and 280 high, centred on
    // (300, 700).
    s.BarcodeCentre = {300, 700};
    s.BarcodePolygon = Polygon::fromEdges(285, 560, 315, 840);   // 15 across, 140 along at scale 1
    morvik::mouseMove(s, {300, 700});
    ASSERT_EQ(s.HitCode, 32);
    morvik::beginDrag(s, {300, 700});
    morvik::mouseMove(s, {300, 790});   // held at the bottom limit H − 6
    // A move of 90 down would put the bottom at 930. It is held at 925 − 6 = 919, and after this
    // first move the box still stands.
    EXPECT_EQ(s.BarcodePolygon.bottom(), 919);
    EXPECT_EQ(s.BarcodeYoko, 0);
    morvik::mouseMove(s, {300, 790});   // now below H − 10: it lies across
    EXPECT_EQ(s.BarcodeYoko, 1);
    // Lying across swaps the two sides, so the box is now 280 wide and 30 high.
    EXPECT_EQ(s.BarcodePolygon.right() - s.BarcodePolygon.left(), 280);
    EXPECT_EQ(s.BarcodePolygon.bottom() - s.BarcodePolygon.top(), 30);
    // The grab offsets of the press stay for the whole drag: held by them,
    // the lying box cannot reach the top in this drag.
    morvik::mouseMove(s, {300, -500});
    EXPECT_EQ(s.BarcodeYoko, 1);
    morvik::endDrag(s);
    // A new press on the lying box, dragged up: it stands again.
    const QPoint centre = s.BarcodeCentre;
    morvik::mouseMove(s, centre);
    ASSERT_EQ(s.HitCode, 32);
    morvik::beginDrag(s, centre);
    // Two moves to the top are needed, as at the bottom. After them the box stands again, 280 high
    // and 30 wide.
    morvik::mouseMove(s, {300, -500});
    morvik::mouseMove(s, {300, -500});
    EXPECT_EQ(s.BarcodeYoko, 0);
    EXPECT_EQ(s.BarcodePolygon.bottom() - s.BarcodePolygon.top(), 280);
    EXPECT_EQ(s.BarcodePolygon.right() - s.BarcodePolygon.left(), 30);
    morvik::endDrag(s);
}

// The image is 100 × 60 at (200, 300) and is pressed inside at (250, 330). Upright, it stays 5 in
// from the top and left edges and within W − 8 = 464 and H − 8 = 917. Turned with orientation 1,
// its top stays at c + 7 = 55, its right edge at H − 8 = 917 and its bottom at c + W − 8 = 512.
TEST(BlockDrag, MovingBlocksStayInsideTheirRoom)
{
    struct Case {
        const char* why;
        int turned, orientation;
        QPoint to;
        Edges expected;
    };
    const Case cases[] = {
        {"image far up-left: 5, 5", 0, 0, {-900, -900}, {5, 5, 105, 65}},
        {"image far down-right: W − 8, H − 8", 0, 0, {2000, 2000}, {364, 857, 464, 917}},
        {"turned image far up: c + 7", 1, 1, {-900, -900}, {5, 55, 105, 115}},
        {"turned image far down-right: H − 8, c + W − 8", 1, 1, {3000, 3000}, {817, 452, 917, 512}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PreviewState s = page();
        s.PreviewTurned = c.turned;
        s.EnvelopeOrientation = c.orientation;
        s.Settings.Picture.on = 1;
        s.ImagePolygon = Polygon::fromEdges(200, 300, 300, 360);
        drag(s, {250, 330}, c.to);
        const Edges e = edgesOf(s.ImagePolygon);
        EXPECT_EQ(e.L, c.expected.L);
        EXPECT_EQ(e.T, c.expected.T);
        EXPECT_EQ(e.R, c.expected.R);
        EXPECT_EQ(e.B, c.expected.B);
    }
}

TEST(BlockDrag, ImagePositionIsReadBackThroughTheTurn)
{
    PreviewState s = page();
    s.Settings.Picture.on = 1;
    s.ImagePolygon = Polygon::fromEdges(200, 300, 300, 360);
    drag(s, {250, 330}, {260, 340});
    // Upright, ImagePosition is the polygon's top-left corner, so a drag of 10 each way moves it
    // from (200, 300) to (210, 310).
    EXPECT_EQ(s.ImagePosition, QPoint(210, 310));

    s.PreviewTurned = 1;
    s.EnvelopeOrientation = 1;   // front face R1: (T − c, H − R)
    // This drag moves the polygon back to 200–300 by 300–360. R1 then gives (252, 625), and R2
    // below gives (160, 200).
    drag(s, {260, 340}, {250, 330});
    EXPECT_EQ(s.ImagePosition, QPoint(300 - 48, 925 - 300));
    s.EnvelopeOrientation = 2;   // front face R2: (W + c − B, L)
    // A drag of zero length still recomputes ImagePosition for the new orientation.
    drag(s, {250, 330}, {250, 330});
    EXPECT_EQ(s.ImagePosition, QPoint(472 + 48 - 360, 200));
}

// beginDrag runs without a hit-test move, so it acts on the HitCode set by hand. Each code here
// yields no block and leaves nothing dragged.
TEST(BlockDrag, NoDragStartsOnNothingOrOnABlockThatTakesNoPart)
{
    PreviewState s = page();
    s.HitCode = 9;
    EXPECT_EQ(morvik::beginDrag(s, {5, 5}).block, DragBlock::None);
    s.HitCode = 22;   // the sender frame, not shown on the addressee side alone
    EXPECT_EQ(morvik::beginDrag(s, {5, 5}).block, DragBlock::None);
    EXPECT_EQ(morvik::draggedBlock(s), DragBlock::None);
    s.HitCode = 31;   // the date, not printed
    // page() never sets Settings.SDate, which the label test sets to 1 to make the date draggable.
    s.BothSides = 1;
    EXPECT_EQ(morvik::beginDrag(s, {5, 5}).block, DragBlock::None);
}

// The blocks of a label cell keep inside it: the cell at (50, 100) to
// (350, 250), 300 × 150 pixels, in a window whose envelope page is 472 × 925.
TEST(BlockDrag, LabelCellBlocksStayInsideTheCell)
{
    // Block only tells the test which polygon or box to read back. The drag uses hitCode directly,
    // without a hit-test move.
    enum class Block { Address, Sender, Image, SideNote, Barcode, Date };
    struct Case {
        const char* why;
        Block block;
        int hitCode;
        QPoint press, to;
        Edges expected;
        int previewTurned = 0;  // the preview's own turned state
        int orientation = 0;
    };
    // Frames 3 pixels in, at least half the cell (150 × 75); the image 1 in,
    // put back 5 and 6 in past its right and bottom limits; the side note 4
    // in; the barcode 3 in at the left and top, 5 and 6 at the right and
    // bottom; the date keeps the page's limits (5 and W − 8 …), the turned
    // page's (top at the band + 7) while the preview is turned, which the
    // label page itself never is.
    const Case cases[] = {
        {"address frame far up-left", Block::Address, 0, {200, 175}, {-1000, -1000}, {53, 103, 253, 193}},
        {"address frame far down-right", Block::Address, 0, {200, 175}, {2000, 2000}, {147, 157, 347, 247}},
        {"left edge to the right: half the cell wide", Block::Address, 1, {100, 175}, {1000, 175},
         {150, 130, 300, 220}},
        {"left edge far out", Block::Address, 1, {100, 175}, {-1000, 175}, {53, 130, 300, 220}},
        {"bottom-right corner to the top left: half the cell each way", Block::Address, 7, {300, 220}, {0, 0},
         {100, 130, 250, 205}},
        {"bottom-right corner far out", Block::Address, 7, {300, 220}, {2000, 2000}, {100, 130, 347, 247}},
        {"top edge far up", Block::Address, 3, {200, 130}, {200, -500}, {100, 103, 300, 220}},
        {"sender frame far down-left", Block::Sender, 20, {200, 175}, {-1000, 2000}, {53, 157, 253, 247}},
        {"image far up-left", Block::Image, 29, {130, 150}, {-1000, -1000}, {51, 101, 111, 141}},
        {"image just inside its limits", Block::Image, 29, {130, 150}, {318, 228}, {288, 208, 348, 248}},
        {"image past its right and bottom limits: put back 5 and 6 in", Block::Image, 29, {130, 150},
         {2000, 2000}, {285, 204, 345, 244}},
        {"side note far up-left", Block::SideNote, 30, {200, 175}, {-1000, -1000}, {54, 104, 74, 164}},
        {"side note far down-right", Block::SideNote, 30, {200, 175}, {2000, 2000}, {326, 186, 346, 246}},
        {"barcode far up-left", Block::Barcode, 32, {215, 190}, {-1000, -1000}, {53, 103, 83, 183}},
        {"barcode far down-right", Block::Barcode, 32, {215, 190}, {2000, 2000}, {315, 164, 345, 244}},
        {"date far up-left: the page's limits", Block::Date, 31, {200, 175}, {-1000, -1000}, {5, 5, 21, 85}},
        {"date far up-left, the preview turned", Block::Date, 31, {200, 175}, {-1000, -1000}, {5, 55, 21, 135}, 1, 1},
        {"date far up-left, turned but upright envelope", Block::Date, 31, {200, 175}, {-1000, -1000},
         {5, 5, 21, 85}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PreviewState s = page();
        s.LabelMode = 1;
        s.PreviewTurned = c.previewTurned;
        s.EnvelopeOrientation = c.orientation;
        // The cell edges (50, 100)–(350, 250) set the limits of every block except the date.
        s.PreviewLabelCell = morvik::LabelCell{900, 378, 300, 150, 50, 100, 350, 250};
        // The sender frame and the date are on Side 1. The other blocks are on Side 0.
        s.Side = c.block == Block::Sender || c.block == Block::Date ? 1 : 0;
        s.Settings.Picture.on = 1;
        s.Settings.AWakiBanmen = 1;
        s.Settings.ABarcode = 1;
        s.Settings.SDate = 1;
        // The frame is 200 × 90. Moved far up-left, it stops 3 in, at 53–253 by 103–193. Its left
        // edge dragged right stops at half the cell width, 300 − 150 = 150. Its bottom-right
        // corner dragged up-left stops at 100 + 150 = 250 and 130 + 75 = 205.
        s.AddressPolygon = Polygon::fromEdges(100, 130, 300, 220);
        s.SenderPolygon = Polygon::fromEdges(100, 130, 300, 220);
        // The image is 60 × 40. Far up-left it stops 1 in, at 51 and 101. Just inside, it reaches
        // 348 and 248. Past the limit it is set back to 345 and 244.
        s.ImagePolygon = Polygon::fromEdges(100, 130, 160, 170);
        s.BarcodePolygon = Polygon::fromEdges(200, 150, 230, 230);
        // SideNoteExtent and SideNoteBox agree on a note 20 wide and 60 high around (200, 175).
        // Its 4-pixel inset gives 54 and 104 at one corner, and 346 and 246 at the other.
        s.SideNoteExtent = {60, 20};
        s.SideNoteCentre = {200, 175};
        s.SideNoteBox = morvik::EdgeBox{190, 145, 210, 205};
        // The date box is 16 wide and 80 high around (200, 175). Far up-left it reaches the page's
        // 5, 5, or 5, 55 when the preview is turned with orientation 1.
        s.Settings.SDateSize = 16;
        s.DateTextUnits = 10;
        s.DateCentre = {200, 175};
        s.DateBox = morvik::EdgeBox{192, 135, 208, 215};
        // A page no longer than the cell: an envelope's barcode would lie
        // across near the page's bottom, a label's keeps its preset's way.
        if (c.block == Block::Barcode)
            s.PageHeightPx = 235;
        s.HitCode = c.hitCode;
        morvik::beginDrag(s, c.press);
        morvik::mouseMove(s, c.to);
        morvik::endDrag(s);
        // No label case lays the barcode across, even with the page cut to 235 for the barcode
        // rows.
        EXPECT_EQ(s.BarcodeYoko, 0);
        Edges e{};
        // The side note and the date have no polygon here, so their EdgeBox is read instead.
        switch (c.block) {
        case Block::Address: e = edgesOf(s.AddressPolygon); break;
        case Block::Sender: e = edgesOf(s.SenderPolygon); break;
        case Block::Image: e = edgesOf(s.ImagePolygon); break;
        case Block::Barcode: e = edgesOf(s.BarcodePolygon); break;
        case Block::SideNote: e = {s.SideNoteBox.left, s.SideNoteBox.top, s.SideNoteBox.right, s.SideNoteBox.bottom}; break;
        case Block::Date: e = {s.DateBox.left, s.DateBox.top, s.DateBox.right, s.DateBox.bottom}; break;
        }
        EXPECT_EQ(e.L, c.expected.L);
        EXPECT_EQ(e.T, c.expected.T);
        EXPECT_EQ(e.R, c.expected.R);
        EXPECT_EQ(e.B, c.expected.B);
    }
}
