// The frame of a label cell: preview positions carried into every printed
// cell, the frame's edges and directions for each writing direction and
// turn on paper and on screen, the escapements, and the side note of an
// addressee cell with its frame margin.

#include "print/LabelCellFrame.h"
#include "print/LabelSideNote.h"
#include "tests/print/LabelCellFixtures.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::labelfixtures;

namespace {

// Printed distances follow trunc(pixels / scale + 0.7): 10 / 0.3 = 33.33, plus 0.7 gives 34.03, so
// 34; at 0.5 it gives 20.7, so 20.
TEST(LabelCellFrame, PreviewPositionsAreCarriedIntoEachPrintedCell)
{
    // A distance of 10 pixels: 20 units at 0.5, 34 at 0.3.
    EXPECT_EQ(LabelCellTarget::printer(0.5, 0, 0, {}, false).distance(10), 20);
    EXPECT_EQ(LabelCellTarget::printer(0.3, 0, 0, {}, false).distance(10), 34);
    // The screen target returns pixels unchanged whatever its scale.
    EXPECT_EQ(LabelCellTarget::screen(0.3, false).distance(10), 10);

    // The cell's corner lands on the grid origin less 4 x the left margin,
    // plus 4 x the top margin; another cell moves by its origin alone.
    const LabelCellTarget first = LabelCellTarget::printer(0.3, 10, 20, {300, -400, 2, 3}, false);
    // The point lies on the cell's own corner (10, 20), so only the origin and the margins count.
    EXPECT_EQ(first.x(10), 300 - 8);
    EXPECT_EQ(first.y(20), -400 + 12);
    const LabelCellTarget next = LabelCellTarget::printer(0.3, 10, 20, {694, -589, 2, 3}, false);
    // Between two cells the gap is the gap of their origins: 694 − 300 = 394 and −589 − (−400) =
    // −189, for any point.
    EXPECT_EQ(next.x(13) - first.x(13), 394);
    EXPECT_EQ(next.y(33) - first.y(33), -189);
    EXPECT_EQ(first.x(13), 300 - 8 + 10);   // trunc(3 / 0.3 + 0.7)
    // y subtracts the distance, so paper y falls as preview y grows: 33 − 20 = 13 pixels gives
    // trunc(43.33 + 0.7) = 44.
    EXPECT_EQ(first.y(33), -400 + 12 - 44); // trunc(13 / 0.3 + 0.7)
}

// One expected frame: its corner, unit steps along and across the text, the length W along it and
// the room C across it.
struct FrameCase {
    const char* what;
    bool printer;
    bool sideways;
    bool vertical;
    platform::Point origin;
    platform::Point along;
    platform::Point across;
    int W;
    double C;
};

TEST(LabelCellFrame, EdgesAndDirectionsFollowTheTurn)
{
    // The block (30, 40)-(130, 440) at scale 1; the printed cell's corner is
    // (10, 20) at (292, -388).
    const LabelBlockEdges block{30, 40, 130, 440};
    // At scale 1 the block's corners map to x 312 and 412, y −408 and −808. On paper y runs up, so
    // a step down the sheet is (0, −1). Vertical upright text runs along the 400-unit height; a
    // sideways turn or horizontal writing swaps length and room.
    const std::vector<FrameCase> cases = {
        {"printed vertical upright: down from the top, columns to the right", true, false, true, {312, -408},
         {0, -1}, {1, 0}, 400, 100},
        {"printed vertical sideways: right from the left, columns upwards", true, true, true, {312, -808}, {1, 0},
         {0, 1}, 100, 400},
        {"printed horizontal upright: right, rows upwards from the bottom", true, false, false, {312, -808},
         {1, 0}, {0, 1}, 100, 400},
        {"printed horizontal sideways: up from the bottom, rows leftwards from the right", true, true, false,
         {412, -808}, {0, 1}, {-1, 0}, 400, 100},
        {"preview vertical upright", false, false, true, {30, 40}, {0, 1}, {1, 0}, 400, 100},
        {"preview vertical sideways", false, true, true, {30, 440}, {1, 0}, {0, -1}, 100, 400},
        {"preview horizontal upright", false, false, false, {30, 440}, {1, 0}, {0, -1}, 100, 400},
        {"preview horizontal sideways", false, true, false, {130, 440}, {0, -1}, {-1, 0}, 400, 100},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelCellTarget t = c.printer ? LabelCellTarget::printer(1.0, 10, 20, cellOrigin(), c.sideways)
                                            : LabelCellTarget::screen(1.0, c.sideways);
        const LabelTextFrame f = labelTextFrame(block, t, c.vertical);
        EXPECT_EQ(f.origin, c.origin);
        EXPECT_EQ(f.alongStep, c.along);
        EXPECT_EQ(f.acrossStep, c.across);
        EXPECT_EQ(f.length, c.W);
        EXPECT_DOUBLE_EQ(f.room, c.C);
    }
}

// Printed and preview escapements are opposite in sign for the same turn: 900 and −900 are quarter
// turns in tenths of a degree, and the two devices' y axes run opposite ways.
TEST(LabelCellFrame, EscapementsOfEachTurn)
{
    struct Case {
        bool printer;
        bool sideways;
        int vertical;
        int horizontal;
    };
    for (const Case& c : {Case{true, false, 900, 0}, Case{true, true, 0, -900}, Case{false, false, -900, 0},
                          Case{false, true, 0, 900}}) {
        const LabelCellTarget t = c.printer ? LabelCellTarget::printer(1.0, 0, 0, {}, c.sideways)
                                            : LabelCellTarget::screen(1.0, c.sideways);
        EXPECT_EQ(t.verticalEscapement(), c.vertical);
        EXPECT_EQ(t.horizontalEscapement(), c.horizontal);
    }
}

// A side note that prints with a frame; muki 0 is the vertical note that takes an '@' face, 1 the
// horizontal one. The caller sets the box.
SideNoteInput note(int muki)
{
    SideNoteInput n;
    n.print = 1;
    n.text = QString::fromUtf8("親展");
    n.size = 20;
    n.face = QString::fromUtf8("ＭＳ 明朝");
    n.color = 0x0000ff;
    n.muki = muki;
    n.waku = 1;
    n.centre = QPoint(60, 100);
    n.textHeight = 16;
    return n;
}

TEST(LabelSideNote, FrameMarginAndReferencePointPerTurn)
{
    // Paper: the driver's box for the cell, y up.
    const platform::Rect paperBox{100, -200, 140, -280};
    struct Case {
        const char* what;
        bool printer;
        bool sideways;
        int muki;
        bool horizontalCell;
        platform::Point at;
        int margin;
        int escapement;
    };
    // The printed reference points sit on the paper box, at its top middle or right middle, or
    // left middle or top middle when sideways. The preview points lie 8 from the centre (60, 100).
    // Only the sideways printed horizontal cell takes a margin of 3.
    const std::vector<Case> cases = {
        {"printed upright, horizontal note", true, false, 1, true, {120, -200}, 4, 0},
        {"printed upright, vertical note", true, false, 0, false, {140, -240}, 4, 900},
        {"printed sideways, horizontal note, horizontal cell", true, true, 1, true, {100, -240}, 3, -900},
        {"printed sideways, vertical note, vertical cell", true, true, 0, false, {120, -200}, 4, 0},
        {"preview upright, horizontal note", false, false, 1, true, {60, 92}, 4, 0},
        {"preview upright, vertical note", false, false, 0, false, {68, 100}, 4, -900},
        {"preview sideways, horizontal note", false, true, 1, true, {52, 100}, 4, 900},
        {"preview sideways, vertical note", false, true, 0, false, {60, 92}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelCellTarget t = c.printer ? LabelCellTarget::printer(0.5, 0, 0, {}, c.sideways)
                                            : LabelCellTarget::screen(0.5, c.sideways);
        SideNoteInput n = note(c.muki);
        n.box = c.printer ? paperBox : platform::Rect{50, 84, 70, 116};
        const int margin = labelSideNoteMargin(t, c.horizontalCell);
        EXPECT_EQ(margin, c.margin);
        const DrawItems items = layoutLabelSideNote(n, t, margin);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].kind, DrawItem::Kind::Frame);
        const platform::Rect& r = n.box;
        // The margin's sign follows the box's y direction, so the frame always grows outward:
        // paper −200/−280 becomes −196/−284, preview 84/116 becomes 80/120.
        const int dy = r.top <= r.bottom ? margin : -margin;
        EXPECT_EQ(items[0].rect, (platform::Rect{r.left - margin, r.top - dy, r.right + margin, r.bottom + dy}));
        EXPECT_EQ(items[1].at, c.at);
        EXPECT_EQ(items[1].align, platform::TA_CENTER);
        EXPECT_EQ(items[1].font.escapement, c.escapement);
        // Size 20 keeps its height on paper; the preview scales it by 0.5 to 10.
        EXPECT_EQ(items[1].font.height, c.printer ? 20 : 10);
        EXPECT_EQ(items[1].font.faceName.startsWith(u'@'), c.muki == 0);
    }
}

// With print at 0 nothing is laid out, not even the frame, whatever the margin.
TEST(LabelSideNote, NothingWithoutTheSideNoteOption)
{
    SideNoteInput n = note(0);
    n.print = 0;
    EXPECT_TRUE(layoutLabelSideNote(n, LabelCellTarget::screen(1.0, false), 4).empty());
}

} // namespace
