// The express mark on paper: where the bars and "速達" land on the sheet for
// each style, orientation and page, with the flap and the 180-degree turn.
// The recording Dc runs at 100 dpi, so a device pixel is a page unit and the
// device y runs down the sheet as fed.

#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "preview_render/ExpressMarkScreen.h"
#include "print/ExpressMark.h"
#include "print/VerticalPrinterLayouts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvik;

namespace {

struct Sheet {
    int widthMm;
    int lengthMm;
    int size;   // "FutoSize"
};

constexpr Sheet Cho3{120, 235, 0};
constexpr Sheet Postcard{100, 148, 10};
constexpr Sheet DoublePostcard{200, 148, 11};

int pageUnits(int mm)
{
    return static_cast<int>(mm * 3.937 + 0.7);
}

struct Printed {
    std::vector<QRect> bars;   // device pixels = page units from the sheet's top-left
    std::vector<platform::TextRun> texts;
};

Printed printMark(const Sheet& sheet, int style, int orientation, int upsideDown, int futa = 0,
                  PaperPlacement offsets = {})
{
    PreviewState s;
    s.PreviewScale = 1.0;
    s.EnvelopeSize = sheet.size;
    s.EnvelopeOrientation = orientation;
    s.Settings.ASokutatsuStamp = style;
    PrinterPage page;
    page.paper = offsets;
    page.paper.upsideDown = upsideDown;
    page.paper.futa = futa;
    page.paper.paperWidth = pageUnits(sheet.widthMm);
    page.paper.paperLength = pageUnits(sheet.lengthMm);

    platform::RecordingDc dc(platform::DeviceCaps::forPage(100, 100, QSize(2000, 2000), QRect(0, 0, 2000, 2000)));
    dc.setMapMode(platform::MM_LOENGLISH);
    DrawExpressMark(s, page, dc);
    Printed out;
    for (const platform::ShapeCall& shape : dc.shapes()) {
        EXPECT_EQ(shape.kind, platform::ShapeCall::FillRect);
        EXPECT_EQ(shape.brush.color, platform::COLORREF(255));
        out.bars.push_back(shape.rect.toRect());
    }
    out.texts = dc.texts();
    EXPECT_EQ(dc.getTextAlign(), platform::TA_LEFT | platform::TA_TOP);
    EXPECT_EQ(dc.getTextColor(), platform::COLORREF(0));
    return out;
}

QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

TEST(ExpressMarkOnPaper, BandAndBarStandWhereEachPageAsksForThem)
{
    // 長形3号 is 473 × 925 units, a postcard 394 × 583, a double postcard 788 × 583.
    struct Case {
        const char* name;
        Sheet sheet;
        int style;
        int orientation;
        int upsideDown;
        std::vector<QRect> bars;
        QPoint text;
    };
    const Case cases[] = {
        {"upright envelope, band centred across the top", Cho3, 0, 0, 0,
         {edges(120, 12, 216, 28), edges(256, 12, 352, 28)}, {236, 12}},
        {"landscape 〒 right, band along the left edge", Cho3, 0, 1, 0,
         {edges(12, 346, 28, 442), edges(12, 482, 28, 578)}, {12, 462}},
        {"landscape 〒 left, band along the right edge", Cho3, 0, 2, 0,
         {edges(445, 346, 461, 442), edges(445, 482, 461, 578)}, {461, 462}},
        {"double postcard, band centred on the left half", DoublePostcard, 0, 0, 0,
         {edges(81, 12, 177, 28), edges(217, 12, 313, 28)}, {197, 12}},
        {"postcard turned, the band at the bottom", Postcard, 0, 0, 1,
         {edges(217, 555, 313, 571), edges(81, 555, 177, 571)}, {197, 571}},
        {"plain bar at the top right", Cho3, 1, 0, 0, {edges(229, 12, 461, 28)}, {}},
        {"plain bar stays at the top right when landscape", Cho3, 1, 1, 0, {edges(229, 12, 461, 28)}, {}},
        {"plain bar stays at the top right, orientation 2", Cho3, 1, 2, 0, {edges(229, 12, 461, 28)}, {}},
        {"double postcard, plain bar ends 12 left of the middle", DoublePostcard, 1, 0, 0,
         {edges(150, 12, 382, 28)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed p = printMark(c.sheet, c.style, c.orientation, c.upsideDown);
        EXPECT_EQ(p.bars, c.bars);
        if (c.style == 1) {
            EXPECT_TRUE(p.texts.empty());
            continue;
        }
        ASSERT_EQ(p.texts.size(), 1u);
        const platform::TextRun& t = p.texts.front();
        EXPECT_EQ(t.text, QString::fromUtf8("速達"));
        EXPECT_EQ(t.color, platform::COLORREF(255));
        EXPECT_EQ(t.align, platform::TA_CENTER | platform::TA_TOP);
        EXPECT_EQ(t.font.height, 16);
        EXPECT_EQ(t.font.faceName, QString::fromUtf8("ＭＳ ゴシック"));
        EXPECT_EQ(t.bkMode, platform::TRANSPARENT);
        EXPECT_EQ(t.deviceReference.toPoint(), c.text);
    }
}

TEST(ExpressMarkOnPaper, TextReadsWithItsTopTowardThePageEdgeItStandsOn)
{
    // The text's top faces the edge the band lies on: up on an upright page,
    // left on the left edge, right on the right edge, down when turned. The
    // text box then lies inside the band's gap, not outside the paper.
    struct Case {
        int orientation;
        int upsideDown;
        double angle;   // device baseline direction, degrees clockwise
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 270}, {2, 0, 90}, {0, 1, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation * 10 + c.upsideDown);
        const Printed p = printMark(Cho3, 0, c.orientation, c.upsideDown);
        ASSERT_EQ(p.texts.size(), 1u);
        const platform::TextRun& t = p.texts.front();
        EXPECT_NEAR(std::fmod(t.deviceAngle + 360.0, 360.0), c.angle, 0.01);
        // Every corner of the text box lies within the gap's rectangle.
        QRectF gap = QRectF(p.bars[0]).united(QRectF(p.bars[1])).adjusted(-0.5, -0.5, 1.5, 1.5);
        for (const QPointF& corner : t.deviceBox)
            EXPECT_TRUE(gap.contains(corner)) << corner.x() << "," << corner.y();
    }
}

TEST(ExpressMarkOnPaper, FlapAndOffsetsMoveTheMarkOnTheUprightPageOnly)
{
    PaperPlacement offsets;
    offsets.adjustYoko = 5;
    offsets.adjustTate = 7;
    offsets.marginLeft = 2;
    offsets.marginTop = 3;
    const Printed plain = printMark(Cho3, 0, 0, 0);
    const Printed moved = printMark(Cho3, 0, 0, 0, 10, offsets);
    ASSERT_EQ(moved.bars.size(), 2u);
    // x: + adjustment − 4 × margin; y: + 4 × flap + adjustment − 4 × margin.
    EXPECT_EQ(moved.bars[0], plain.bars[0].translated(5 - 8, 40 + 7 - 12));

    const Printed turned = printMark(Cho3, 0, 0, 1);
    const Printed turnedWithFlap = printMark(Cho3, 0, 0, 1, 10);
    EXPECT_EQ(turnedWithFlap.bars, turned.bars);
}

TEST(ExpressMarkOnPaper, OtherStylesAndOrientationsDrawNothing)
{
    for (const auto& [style, orientation] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{1, 3}}) {
        const Printed p = printMark(Cho3, style, orientation, 0);
        EXPECT_TRUE(p.bars.empty()) << style << " " << orientation;
        EXPECT_TRUE(p.texts.empty());
    }
}

TEST(ExpressMarkOnPaper, TextTurnsAsOnTheUnturnedPreview)
{
    // The same orientation reads the same way on paper and on screen.
    for (int orientation : {0, 1, 2}) {
        SCOPED_TRACE(orientation);
        const Printed p = printMark(Cho3, 0, orientation, 0);
        PreviewState s;
        s.PreviewScale = 1.0;
        s.PageWidthPx = 473;
        s.PageHeightPx = 925;
        s.EnvelopeOrientation = orientation;
        platform::RecordingDc screen(platform::DeviceCaps::forPage(96, 96, QSize(473, 925), {}));
        PreviewExpressMark(s, screen);
        ASSERT_EQ(screen.texts().size(), 1u);
        ASSERT_EQ(p.texts.size(), 1u);
        EXPECT_NEAR(std::fmod(screen.texts().front().deviceAngle + 360.0, 360.0),
                    std::fmod(p.texts.front().deviceAngle + 360.0, 360.0), 0.01);
    }
}
