// The side note centred on its block, on paper (placed like every block,
// mirrored when turned) and on the preview.

#include "print/SideNoteLayout.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// Builds a blue note centred at (60, 100); muki 0 lays it out vertically in these tests, 1 and 2
// across, and waku 1 adds a frame item before the text.
SideNoteInput note(int muki, int waku)
{
    SideNoteInput n;
    n.print = 1;
    n.text = QString::fromUtf8("親展");
    n.size = 32;
    n.face = mincho();
    n.color = 0x0000ff;
    n.muki = muki;
    n.waku = waku;
    n.centre = QPoint(60, 100);
    return n;
}

// Gives paper measures in printer units, where y runs negative downward: the box's centre is (120,
// -200) and the text is 32 high.
SideNoteInput onPaper(SideNoteInput n)
{
    n.textHeight = 32;
    n.box = {104, -168, 136, -232};
    return n;
}

// Gives preview measures in pixels: the same centre as the note, (60, 100), and half the paper
// height, 16.
SideNoteInput onScreen(SideNoteInput n)
{
    n.textHeight = 16;
    n.box = {52, 84, 68, 116};
    return n;
}

DrawItems layout(const SideNoteInput& n, const LayoutTarget& t)
{
    return layoutSideNote(n, t, kPageWidthPixels, kPageLengthPixels);
}

TEST(SideNote, VerticalOnPaperIsCentredByHalfItsHeightAndFramedOutside)
{
    // The frame is the box grown by 4 on every side, so 104..136 becomes 100..140 and -168..-232
    // becomes -164..-236; the text's x is the centre 120 plus half of 32.
    const DrawItems items = layout(onPaper(note(0, 1)), printerTarget());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Frame);
    EXPECT_EQ(items[0].rect, (platform::Rect{100, -164, 140, -236}));
    EXPECT_EQ(items[0].color, 0x0000ffu);
    const DrawItem& text = items[1];
    EXPECT_EQ(text.at, (platform::Point{120 + 16, -200}));
    EXPECT_EQ(text.align, platform::TA_CENTER);
    EXPECT_EQ(text.font.escapement, 900);
    EXPECT_EQ(text.font.height, 32);
    EXPECT_EQ(text.font.width, 0);
    EXPECT_EQ(text.font.weight, 400);
    EXPECT_EQ(text.font.faceName, QString::fromUtf8("@ＭＳ 明朝"));
}

TEST(SideNote, PlacementValuesAndTheTurnMoveItOnPaper)
{
    PaperPlacement p = plainPaper();
    p.marginLeft = 2;
    p.marginTop = 3;
    p.futa = 5;
    p.adjustYoko = 7;
    p.adjustTate = 11;
    // Margins count four units each and the futa is taken off the top: x = 120 + 7 - 2·4 + 16 =
    // 135, y = (3 - 5)·4 - 200 - 11 = -219.
    EXPECT_EQ(layout(onPaper(note(0, 0)), LayoutTarget::printer(kScale, p))[0].at,
              (platform::Point{120 + 7 - 8 + 16, (3 - 5) * 4 - 200 - 11}));
    // Across, the half height moves y instead of x: -200 + 16 = -184, and the face keeps its plain
    // name.
    const DrawItems horizontal = layout(onPaper(note(1, 0)), printerTarget());
    EXPECT_EQ(horizontal[0].at, (platform::Point{120, -200 + 16}));
    EXPECT_EQ(horizontal[0].font.escapement, 0);
    EXPECT_EQ(horizontal[0].font.faceName, mincho());

    // Turned: mirrored against the preview page, the flap not counted.
    p.upsideDown = 1;
    // Turned, the centre 120 becomes 352 and -200 becomes -724; the adjustments and the half
    // height change sign, the margins keep theirs, and the futa drops out.
    const DrawItems turned = layout(onPaper(note(0, 0)), LayoutTarget::printer(kScale, p));
    EXPECT_EQ(turned[0].at, (platform::Point{352 - 8 - 7 - 16, 12 + 11 - 724}));
    EXPECT_EQ(turned[0].font.escapement, -900);
    // Turned and across, the half height is taken from y rather than added, and the escapement is
    // 1800.
    const DrawItems turnedAcross = layout(onPaper(note(1, 0)), printerTarget(1));
    EXPECT_EQ(turnedAcross[0].at, (platform::Point{352, -724 - 16}));
    EXPECT_EQ(turnedAcross[0].font.escapement, 1800);
}

TEST(SideNote, OnScreenItIsCentredInPixels)
{
    // On screen a vertical note turns the other way (-900) and sits half of its 16 pixels right of
    // the centre: 60 + 8 = 68.
    const DrawItems vertical = layout(onScreen(note(0, 1)), screenTarget());
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_EQ(vertical[0].rect, (platform::Rect{48, 80, 72, 120}));
    EXPECT_EQ(vertical[1].at, (platform::Point{68, 100}));
    EXPECT_EQ(vertical[1].font.height, 16);
    EXPECT_EQ(vertical[1].font.escapement, -900);
    // Across on screen, y is the centre less half the height, 100 - 8 = 92, and with waku 0 no
    // frame item comes first.
    const DrawItems horizontal = layout(onScreen(note(2, 0)), screenTarget());
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_EQ(horizontal[0].at, (platform::Point{60, 92}));
    EXPECT_EQ(horizontal[0].font.escapement, 0);
}

TEST(SideNote, NothingWhenItDoesNotPrint)
{
    // print 0 yields no items on either target, frame included.
    SideNoteInput n = onPaper(note(0, 1));
    n.print = 0;
    EXPECT_TRUE(layout(n, printerTarget()).empty());
    EXPECT_TRUE(layout(n, screenTarget()).empty());
}

} // namespace
