#include "preview/BlockDrag.h"
#include "preview/PreviewState.h"
#include "preview/TextBlockMoves.h"

#include <gtest/gtest.h>

using morvik::DateAlign;
using morvik::EdgeBox;
using morvik::PreviewState;

namespace {

PreviewState page(int turned, int orientation)
{
    PreviewState s;
    s.PageWidthPx = 472;
    s.PageHeightPx = 925;
    s.CaptionBandPx = 48;
    s.PreviewTurned = turned;
    s.EnvelopeOrientation = orientation;
    s.Settings.AWakiBanmen = 1;
    s.SideNoteExtent = {60, 20};   // along 60, across 20
    s.SideNoteCentre = {100, 200};
    return s;
}

// The same centre in the label cell of a window; the cell's left and bottom
// edges cut through the box.
PreviewState labelCell(int printMuki)
{
    PreviewState s = page(0, 0);
    s.LabelMode = 1;
    s.Settings.LabelPrintMuki = printMuki;
    s.PreviewLabelCell = morvik::LabelCell{900, 378, 255, 120, 95, 100, 350, 220};
    return s;
}

} // namespace

TEST(TextBlockMoves, SideNoteBoxByOrientationAndDirection)
{
    struct Case {
        int turned, orientation, direction;
        EdgeBox expected;
    };
    const Case cases[] = {
        {0, 0, 0, {90, 170, 110, 230}},    // upright vertical: tall
        {0, 0, 1, {70, 190, 130, 210}},    // upright horizontal: wide
        {0, 1, 0, {70, 190, 130, 210}},    // landscape vertical: wide
        {0, 2, 1, {90, 170, 110, 230}},    // landscape horizontal: tall
        // turned: centred on R1(100, 200) = (725, 148), tall for vertical text
        {1, 1, 0, {715, 118, 735, 178}},
        // R2(100, 200) = (200, 420), wide for horizontal text
        {1, 2, 1, {170, 410, 230, 430}},
    };
    for (const auto& c : cases) {
        PreviewState s = page(c.turned, c.orientation);
        s.Settings.SideNote.direction = c.direction;
        EXPECT_EQ(morvik::sideNoteBox(s), c.expected) << c.turned << c.orientation << c.direction;
    }

    // In the label cell: tall for vertical text in an upright cell and for
    // horizontal text in a turned one, then cut to the cell (left 95,
    // bottom 220); the centre stays where it is.
    struct LabelCase {
        int printMuki, direction;
        EdgeBox expected;
    };
    const LabelCase labelCases[] = {
        {0, 0, {95, 170, 110, 220}},
        {0, 1, {95, 190, 130, 210}},
        {1, 0, {95, 190, 130, 210}},
        {1, 1, {95, 170, 110, 220}},
    };
    for (const auto& c : labelCases) {
        PreviewState s = labelCell(c.printMuki);
        s.Settings.SideNote.direction = c.direction;
        EXPECT_EQ(morvik::sideNoteBox(s), c.expected) << "label " << c.printMuki << c.direction;
        EXPECT_EQ(s.SideNoteCentre, QPoint(100, 200));
    }
}

TEST(TextBlockMoves, ALabelSideNoteMovesWithThePointerAndItsBoxIsCutAtTheCell)
{
    PreviewState s = labelCell(0);
    s.Settings.SideNote.direction = 1;   // wide: along 60 across x
    s.SideNoteCentre = {200, 160};
    s.SideNoteBox = morvik::sideNoteBox(s);
    ASSERT_EQ(s.SideNoteBox, (EdgeBox{170, 150, 230, 170}));
    s.HitCode = 30;
    morvik::beginDrag(s, {200, 160});
    // The first step keeps the box's shape; the text is drawn again.
    morvik::DragPaint paint = morvik::mouseMove(s, {190, 165});
    EXPECT_TRUE(paint.redrawText);
    EXPECT_EQ(s.SideNoteCentre, QPoint(190, 165));
    EXPECT_EQ(s.SideNoteBox, (EdgeBox{160, 155, 220, 175}));
    EXPECT_EQ(morvik::sideNoteText(s).reference, QPoint(190, 155));
    // Far to the left: the box's left edge stops 4 pixels inside the cell.
    paint = morvik::mouseMove(s, {-500, 165});
    EXPECT_EQ(s.SideNoteBox.left, 95 + 4);
    EXPECT_EQ(s.SideNoteCentre, QPoint(95 + 4 + 30, 165));
    morvik::endDrag(s);

    // A box longer than the cell's room is cut at the cell while its centre
    // goes on with the pointer.
    s.SideNoteExtent = {400, 20};
    s.SideNoteCentre = {220, 160};
    s.SideNoteBox = morvik::sideNoteBox(s);
    EXPECT_EQ(s.SideNoteBox, (EdgeBox{95, 150, 350, 170}));
    morvik::moveSideNote(s, {7, 0});
    EXPECT_EQ(s.SideNoteCentre, QPoint(227, 160));
    EXPECT_EQ(s.SideNoteBox, (EdgeBox{95, 150, 350, 170}));
}

TEST(TextBlockMoves, TurnedSideNoteDraggedRightMovesTowardThePagesTop)
{
    PreviewState s = page(1, 1);
    s.SideNoteBox = morvik::sideNoteBox(s);
    const EdgeBox before = s.SideNoteBox;
    s.HitCode = 30;
    morvik::beginDrag(s, {725, 148});
    const morvik::DragPaint paint = morvik::mouseMove(s, {735, 148});
    EXPECT_TRUE(paint.redrawText);
    ASSERT_TRUE(paint.erase.has_value());
    EXPECT_EQ(*paint.erase, (EdgeBox{before.left - 4, before.top - 4, before.right + 4, before.bottom + 4}));
    EXPECT_EQ(s.SideNoteCentre, QPoint(100, 190));   // the page's y decreases by the step
    EXPECT_EQ(s.SideNoteBox.left, before.left + 10); // the box follows the pointer
    EXPECT_EQ(s.SideNoteBox.top, before.top);
    morvik::endDrag(s);

    // R2: a window step (dx, dy) moves the page point by (−dy, dx)
    s = page(1, 2);
    morvik::moveSideNote(s, {3, 7});
    EXPECT_EQ(s.SideNoteCentre, QPoint(93, 203));
}

TEST(TextBlockMoves, SideNoteTextPlacement)
{
    struct Case {
        int turned, orientation, direction;
        bool atFace;
        int escapement;
        QPoint reference;
    };
    // centre (100, 200), across t = 20
    const Case cases[] = {
        {0, 0, 0, true, -900, {110, 200}},
        {0, 0, 1, false, 0, {100, 190}},
        {0, 1, 0, true, 0, {100, 190}},       // k = t/2
        {0, 2, 0, true, -1800, {100, 210}},   // k = −t/2
        {0, 1, 1, false, 900, {90, 200}},
        {0, 2, 1, false, -900, {110, 200}},
        {1, 1, 0, true, -900, {925 - 200 + 10, 48 + 100}},
        {1, 1, 1, false, 0, {925 - 200, 48 + 100 - 10}},
        {1, 2, 0, true, -900, {200 + 10, 48 + 472 - 100}},
        {1, 2, 1, false, 0, {200, 48 + 472 - 100 - 10}},
    };
    for (const auto& c : cases) {
        PreviewState s = page(c.turned, c.orientation);
        s.Settings.SideNote.direction = c.direction;
        const morvik::SideNoteText t = morvik::sideNoteText(s);
        EXPECT_EQ(t.atFace, c.atFace) << c.turned << c.orientation << c.direction;
        EXPECT_EQ(t.escapement, c.escapement) << c.turned << c.orientation << c.direction;
        EXPECT_EQ(t.reference, c.reference) << c.turned << c.orientation << c.direction;
    }

    // In the label cell the text turns with the cell, whatever the envelope
    // and the turned window would do.
    struct LabelCase {
        int printMuki, direction;
        bool atFace;
        int escapement;
        QPoint reference;
    };
    const LabelCase labelCases[] = {
        {0, 0, true, -900, {110, 200}},
        {0, 1, false, 0, {100, 190}},
        {1, 0, true, 0, {100, 190}},
        {1, 1, false, 900, {90, 200}},
    };
    for (const auto& c : labelCases) {
        PreviewState s = labelCell(c.printMuki);
        s.PreviewTurned = 1;
        s.EnvelopeOrientation = 1;
        s.Settings.SideNote.direction = c.direction;
        const morvik::SideNoteText t = morvik::sideNoteText(s);
        EXPECT_EQ(t.atFace, c.atFace) << "label " << c.printMuki << c.direction;
        EXPECT_EQ(t.escapement, c.escapement) << "label " << c.printMuki << c.direction;
        EXPECT_EQ(t.reference, c.reference) << "label " << c.printMuki << c.direction;
    }
}

TEST(TextBlockMoves, DateBoxAndText)
{
    // 10 half-width units at size 16, scale 1: half length 40, half thickness 8
    PreviewState s = page(0, 0);
    s.Side = 1;
    s.Settings.SDate = 1;
    s.Settings.SDateSize = 16;
    s.DateTextUnits = 10;
    s.DateCentre = {100, 300};
    EXPECT_EQ(morvik::dateBox(s), (EdgeBox{92, 260, 108, 340}));   // vertical sender: standing
    s.Settings.SMojiMuki = 1;
    EXPECT_EQ(morvik::dateBox(s), (EdgeBox{60, 292, 140, 308}));   // horizontal: lying
    s.EnvelopeOrientation = 1;
    EXPECT_EQ(morvik::dateBox(s), (EdgeBox{92, 260, 108, 340}));   // landscape: standing
    // turned, sender alone on an envelope: the back face R2 for orientation 1
    s.PreviewTurned = 1;
    EXPECT_EQ(morvik::dateBox(s), (EdgeBox{300 - 40, 472 - 100 + 48 - 8, 300 + 40, 472 - 100 + 48 + 8}));
    morvik::moveDate(s, {5, 0});   // R2 moves the page point by (−dy, dx)
    EXPECT_EQ(s.DateCentre, QPoint(100, 305));

    struct Case {
        int turned, orientation, mojiMuki, international, both, size;
        bool atFace;
        int escapement;
        DateAlign align;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, true, -900, DateAlign::Bottom},
        {0, 0, 1, 0, 0, 0, false, 0, DateAlign::LeftTop},
        {0, 1, 1, 0, 0, 0, false, -900, DateAlign::Bottom},
        {0, 1, 1, 1, 0, 0, false, 900, DateAlign::Right},
        {0, 1, 1, 0, 1, 0, false, 900, DateAlign::Right},
        {1, 1, 1, 0, 1, 0, false, 0, DateAlign::LeftTop},
        {0, 2, 1, 0, 1, 0, false, -900, DateAlign::Bottom},
        {1, 2, 1, 0, 0, 0, false, 0, DateAlign::LeftTop},
        {0, 1, 1, 0, 0, 10, false, 900, DateAlign::Right},   // a postcard upright, orientation 1
        {0, 2, 1, 1, 1, 11, false, -900, DateAlign::Bottom},
    };
    for (const auto& c : cases) {
        PreviewState t = page(c.turned, c.orientation);
        t.Settings.SMojiMuki = c.mojiMuki;
        t.International = c.international;
        t.BothSides = c.both;
        t.EnvelopeSize = c.size;
        const morvik::DateText d = morvik::dateText(t);
        EXPECT_EQ(d.atFace, c.atFace) << c.turned << c.orientation << c.international << c.both << c.size;
        EXPECT_EQ(d.escapement, c.escapement) << c.turned << c.orientation << c.international << c.both << c.size;
        EXPECT_EQ(d.align, c.align) << c.turned << c.orientation << c.international << c.both << c.size;
    }
}

TEST(TextBlockMoves, DateDraggedOnAnUprightPageKeepsToItsRoom)
{
    PreviewState s = page(0, 0);
    s.Side = 1;
    s.Settings.SDate = 1;
    s.Settings.SDateSize = 16;
    s.DateTextUnits = 10;
    s.DateCentre = {100, 300};
    s.DateBox = morvik::dateBox(s);
    s.HitCode = 31;
    morvik::beginDrag(s, {100, 300});
    const morvik::DragPaint paint = morvik::mouseMove(s, {-500, -500});
    ASSERT_TRUE(paint.erase.has_value());
    EXPECT_EQ(*paint.erase, (EdgeBox{90, 258, 110, 342}));
    EXPECT_EQ(s.DateBox.left, 5);
    EXPECT_EQ(s.DateBox.top, 5);
    EXPECT_EQ(s.DateCentre, QPoint(13, 45));
    morvik::endDrag(s);
}
