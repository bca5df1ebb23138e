/*
 * Checks hitTest, which turns a point and the previous HitCode into the code of the zone under the
 * pointer, and cursorFor, which turns a code into a cursor shape. Each case copies a base page,
 * sets the previous code and compares the result. Frame edges are zones four pixels either side of
 * the line, and corners win over edges. Blocks checked later win over earlier ones, and a block
 * counts only while it is printed and has a laid-out polygon.
 */
#include "preview/HitTest.h"
#include "preview/PreviewState.h"

#include <gtest/gtest.h>

using morvik::Polygon;
using morvik::PreviewCursor;
using morvik::PreviewState;

namespace {

// 長３号 at scale 1 with the address frame at (100, 200)–(400, 700).
PreviewState addresseePage()
{
    // The caption band is set, but these cases use page coordinates directly.
    PreviewState s;
    s.PageWidthPx = 472;
    s.PageHeightPx = 925;
    s.CaptionBandPx = 48;
    s.AddressPolygon = Polygon::fromEdges(100, 200, 400, 700);
    return s;
}

struct HitCase {
    QPoint p;
    int previous;
    int expected;
    const char* why;
};

void expectHits(const PreviewState& base, std::initializer_list<HitCase> cases)
{
    for (const auto& c : cases) {
        // Copying the base for each case keeps one case's previous code from reaching the next.
        PreviewState s = base;
        s.HitCode = c.previous;
        EXPECT_EQ(morvik::hitTest(s, c.p), c.expected) << c.why << " at " << c.p.x() << ", " << c.p.y();
    }
}

} // namespace

TEST(HitTest, AddressFrameZonesAtTheirBoundaries)
{
    // The codes are 0 inside, 1 to 4 for the left, right, top and bottom edges, 5 to 8 for the
    // corners clockwise from top-left, and 9 outside. A point exactly 5 pixels from a line lies on
    // a zone boundary there, so the previous code 20 stays.
    expectHits(addresseePage(), {
        {{95, 400}, 0, 9, "x = L − 5 is outside"},
        {{96, 400}, 9, 1, "x = L − 4 is the left edge"},
        {{104, 400}, 9, 1, "x = L + 4 is the left edge"},
        {{105, 400}, 9, 0, "x = L + 5 is inside"},
        {{395, 400}, 9, 0, "x = R − 5 is inside"},
        {{396, 400}, 9, 2, "right edge"},
        {{404, 400}, 9, 2, "right edge"},
        {{405, 400}, 2, 9, "x = R + 5 is outside"},
        {{250, 196}, 9, 3, "top edge"},
        {{250, 704}, 9, 4, "bottom edge"},
        {{250, 705}, 4, 9, "y = B + 5 is outside"},
        {{100, 200}, 9, 5, "the top-left corner point is a corner, not an edge"},
        {{400, 200}, 9, 6, "top-right"},
        {{400, 700}, 9, 7, "bottom-right"},
        {{100, 700}, 9, 8, "bottom-left"},
        {{104, 204}, 9, 5, "within 5 of the corner both ways"},
        {{104, 205}, 20, 20, "on a zone's boundary line: the previous code stays"},
        {{96, 696}, 9, 8, "corner zone over the left edge zone"},
    });
}

// The image (29) lies over the frame, the barcode (32) over the image, and the side note (30)
// counts with its borders included. The barcode's polygon is its centre ±15 across and ±140 along.
TEST(HitTest, LaterBlocksWin)
{
    PreviewState s = addresseePage();
    s.Settings.Picture.on = 1;
    s.ImagePolygon = Polygon::fromEdges(150, 300, 300, 500);
    s.Settings.ABarcode = 1;
    s.BarcodeCentre = {220, 400};
    // at scale 1 the vertical barcode reaches 8 + 15 / 2 = 15 across and 8 + 33 × 4 = 140 along
    s.BarcodePolygon = Polygon::fromEdges(205, 260, 235, 540);
    s.Settings.AWakiBanmen = 1;
    s.SideNoteBox = {300, 250, 340, 350};
    expectHits(s, {
        {{150, 300}, 9, 29, "the image over the address frame, borders included"},
        {{200, 400}, 9, 29, "the image beside the barcode"},
        {{235, 400}, 9, 32, "the barcode box inside the image, |x − cx| ≤ 15"},
        {{236, 400}, 9, 29, "one pixel beyond the barcode's half width"},
        {{220, 540}, 9, 32, "|y − cy| ≤ 140"},
        {{340, 350}, 9, 30, "the side note's box, borders included"},
        {{341, 350}, 9, 0, "beside the side note: the frame"},
    });

    // A barcode the renderer has not laid out yet cannot be grabbed.
    s.BarcodePolygon = {};
    // An empty polygon takes the block out of the test, and so does turning its print setting off.
    expectHits(s, {{{220, 400}, 9, 29, "no barcode polygon yet"}});
    // Nor an image without its polygon.
    s.ImagePolygon = {};
    expectHits(s, {{{200, 400}, 9, 0, "no image polygon yet"}});
    // Blocks whose printing is off take no part.
    s.Settings.AWakiBanmen = 0;
    s.Settings.Picture.on = 0;
    s.ImagePolygon = Polygon::fromEdges(150, 300, 300, 500);
    expectHits(s, {{{320, 300}, 9, 0, "side note off"}, {{200, 400}, 9, 0, "image off"}});
}

// The sender frame uses codes from 20, with 22 for its right edge. The date is 31. The sender
// postcode box is 33 to move it, 34 for its start end and 35 for its far end. Point (360, 849)
// lies above the box and gets code 9.
TEST(HitTest, TheSenderFrameAndItsBlocks)
{
    PreviewState s = addresseePage();
    s.BothSides = 1;
    s.SenderPolygon = Polygon::fromEdges(20, 600, 90, 900);
    s.Settings.SDate = 1;
    s.DateBox = {30, 300, 60, 400};
    s.Settings.SYubinIchi = 0;
    s.SenderPostcodePolygon = Polygon::fromEdges(300, 850, 420, 876);
    expectHits(s, {
        {{50, 700}, 9, 20, "inside the sender frame"},
        {{92, 650}, 9, 22, "the sender frame's right edge"},
        {{10, 100}, 0, 9, "outside both frames"},
        {{250, 400}, 9, 0, "outside the sender frame, inside the address frame"},
        {{45, 350}, 9, 31, "the date"},
        {{360, 860}, 9, 33, "the sender postcode box"},
        {{302, 860}, 9, 34, "its start end"},
        {{418, 860}, 9, 35, "its far end"},
        {{360, 849}, 9, 9, "above it"},
    });
    // Sender alone: the address frame takes no part (and was never laid out).
    s.BothSides = 0;
    s.Side = 1;
    s.AddressPolygon = {};
    // With only the sender side shown and no address polygon, the address area gives 9.
    expectHits(s, {{{250, 400}, 0, 9, "the address frame is not shown"}});

    // Turned, the box's ends are its top and bottom.
    s.PreviewTurned = 1;
    s.EnvelopeOrientation = 1;
    s.SenderPostcodePolygon = Polygon::fromEdges(300, 100, 326, 220);
    expectHits(s, {
        {{310, 160}, 9, 33, "turned: move"},
        {{310, 102}, 9, 34, "turned: the top end"},
        {{310, 218}, 9, 35, "turned: the bottom end"},
    });
}

// Codes 9 and 59 give the arrow, move codes give SizeAll, and edge and corner codes give the
// matching sizing cursor. Code 35 on a turned international page leaves the cursor unchanged
// during mouse moves but gives SizeNS outside them. Code 42 maps to no cursor.
TEST(HitTest, CursorPerHitCode)
{
    struct Case {
        int code;
        int turned, international;
        bool inMouseMove;
        PreviewCursor expected;
    };
    const Case cases[] = {
        {9, 0, 0, true, PreviewCursor::Arrow},
        {59, 0, 0, true, PreviewCursor::Arrow},
        {0, 0, 0, true, PreviewCursor::SizeAll},
        {20, 0, 0, true, PreviewCursor::SizeAll},
        {29, 0, 0, true, PreviewCursor::SizeAll},
        {32, 0, 0, true, PreviewCursor::SizeAll},
        {1, 0, 0, true, PreviewCursor::SizeWE},
        {22, 0, 0, true, PreviewCursor::SizeWE},
        {3, 0, 0, true, PreviewCursor::SizeNS},
        {24, 0, 0, true, PreviewCursor::SizeNS},
        {5, 0, 0, true, PreviewCursor::SizeNWSE},
        {27, 0, 0, true, PreviewCursor::SizeNWSE},
        {6, 0, 0, true, PreviewCursor::SizeNESW},
        {28, 0, 0, true, PreviewCursor::SizeNESW},
        {33, 0, 0, true, PreviewCursor::SizeAll},
        {34, 0, 0, true, PreviewCursor::SizeWE},
        {35, 1, 0, true, PreviewCursor::SizeNS},
        {35, 1, 1, true, PreviewCursor::Unchanged},   // it does not move there
        {35, 1, 1, false, PreviewCursor::SizeNS},     // the button handlers show it
        {42, 0, 0, true, PreviewCursor::Unchanged},
    };
    for (const auto& c : cases) {
        PreviewState s;
        s.HitCode = c.code;
        s.PreviewTurned = c.turned;
        // Orientation is set to match the turned flag, so turned cases are landscape.
        s.EnvelopeOrientation = c.turned;
        s.International = c.international;
        EXPECT_EQ(morvik::cursorFor(s, c.inMouseMove), c.expected) << c.code;
    }
}
