// The express mark on the preview, in window pixels: the band and the plain
// bar for each orientation, unturned and turned, and the double postcard.

#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/ExpressMarkScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace morvik;

namespace {

// Shown holds what one renderer call left on the recording context: the filled rectangles, sorted
// by top and then left, and the text runs in drawing order.
struct Shown {
    std::vector<QRect> bars;
    std::vector<platform::TextRun> texts;
};

// QRect's two-point constructor takes inclusive corners, so 1 is taken off the exclusive right and
// bottom edges; edges(83, 11, 177, 26) is 94 wide and 15 tall.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Builds a state with only the page size, envelope size, orientation, turn, scale and mark style
// set, installs just the express mark renderer into a fresh table and calls it on a 96 dpi
// recording context.
Shown show(int style, int orientation, bool turned, int width = 394, int size = 0, double scale = 1.0)
{
    PreviewState s;
    s.PreviewScale = scale;
    s.PageWidthPx = width;
    s.PageHeightPx = 583;
    s.CaptionBandPx = 48;
    s.EnvelopeSize = size;
    s.EnvelopeOrientation = orientation;
    s.PreviewTurned = turned ? 1 : 0;
    s.Settings.ASokutatsuStamp = style;
    PreviewRenderers table;
    installExpressMarkRenderer(table);
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1000, 1000), {}));
    callRenderer(table.PreviewExpressMark, s, dc);
    Shown out;
    // Every shape drawn must be a FillRect with brush COLORREF(255), the same value the text runs
    // are checked against.
    for (const platform::ShapeCall& shape : dc.shapes()) {
        EXPECT_EQ(shape.kind, platform::ShapeCall::FillRect);
        EXPECT_EQ(shape.brush.color, platform::COLORREF(255));
        out.bars.push_back(shape.rect.toRect());
    }
    // Sorting makes the comparison with the expected list independent of the order the renderer
    // fills the bars in.
    std::sort(out.bars.begin(), out.bars.end(),
              [](const QRect& a, const QRect& b) { return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left()); });
    out.texts = dc.texts();
    // The runs are checked as TA_CENTER | TA_TOP, yet the context must report TA_LEFT | TA_TOP
    // once the renderer returns.
    EXPECT_EQ(dc.getTextAlign(), platform::TA_LEFT | platform::TA_TOP);
    return out;
}

} // namespace

TEST(ExpressMarkOnScreen, BandAndBarAtScaleOne)
{
    // At scale 1: bars 94, gap 39, plain bar 228, 15 thick, 11 from the edge.
    // The page is 394 × 583 pixels below a 48-pixel band when turned.
    struct Case {
        const char* name;
        int style;
        int orientation;
        bool turned;
        int width;
        int size;
        std::vector<QRect> bars;
        QPoint text;
        double angle;
    };
    // Upright at width 394: bars and gap span 94 + 39 + 94 = 227, so the band starts at (394 −
    // 227) / 2 = 83.5, truncated to 83; the text sits at 177 + 39 / 2 = 196. The plain bar ends 11
    // from the right edge, 394 − 11 = 383, and starts 228 before it at 155. Turned rows add the
    // 48-pixel band to the 11-pixel inset, giving 59; the turned double postcard moves a further
    // 394 down, to 453.
    const Case cases[] = {
        {"upright: band across the top", 0, 0, false, 394, 0,
         {edges(83, 11, 177, 26), edges(216, 11, 310, 26)}, {196, 11}, 0},
        {"〒 right: along the left edge", 0, 1, false, 394, 0,
         {edges(11, 178, 26, 272), edges(11, 311, 26, 405)}, {11, 291}, 270},
        {"〒 left: along the right edge", 0, 2, false, 394, 0,
         {edges(368, 178, 383, 272), edges(368, 311, 383, 405)}, {383, 291}, 90},
        {"〒 right, turned: across the top of the turned page", 0, 1, true, 394, 0,
         {edges(178, 59, 272, 74), edges(311, 59, 405, 74)}, {291, 59}, 0},
        {"〒 left, turned", 0, 2, true, 394, 0,
         {edges(178, 59, 272, 74), edges(311, 59, 405, 74)}, {291, 59}, 0},
        {"double postcard: band on the left half", 0, 0, false, 788, 11,
         {edges(83, 11, 177, 26), edges(216, 11, 310, 26)}, {196, 11}, 0},
        {"double postcard 〒 left, turned: half a width lower", 0, 2, true, 788, 11,
         {edges(178, 453, 272, 468), edges(311, 453, 405, 468)}, {291, 453}, 0},
        {"plain bar, upright", 1, 0, false, 394, 0, {edges(155, 11, 383, 26)}, {}, 0},
        {"plain bar, landscape unturned stays at the top right", 1, 1, false, 394, 0, {edges(155, 11, 383, 26)}, {}, 0},
        {"plain bar, 〒 right turned", 1, 1, true, 394, 0, {edges(557, 203, 572, 431)}, {}, 0},
        {"plain bar, 〒 left turned", 1, 2, true, 394, 0, {edges(11, 59, 26, 287)}, {}, 0},
        {"plain bar, double postcard: ends 11 left of the middle", 1, 0, false, 788, 11,
         {edges(155, 11, 383, 26)}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = show(c.style, c.orientation, c.turned, c.width, c.size);
        EXPECT_EQ(shown.bars, c.bars);
        // The plain bar (style 1) draws no text, so only the bars are checked for it.
        if (c.style == 1) {
            EXPECT_TRUE(shown.texts.empty());
            continue;
        }
        ASSERT_EQ(shown.texts.size(), 1u);
        const platform::TextRun& t = shown.texts.front();
        EXPECT_EQ(t.text, QString::fromUtf8("速達"));
        EXPECT_EQ(t.color, platform::COLORREF(255));
        EXPECT_EQ(t.align, platform::TA_CENTER | platform::TA_TOP);
        EXPECT_EQ(t.font.height, 16);
        EXPECT_EQ(t.deviceReference.toPoint(), c.text);
        // fmod after adding 360 maps a recorded angle of −90 to 270 before comparing.
        EXPECT_NEAR(std::fmod(t.deviceAngle + 360.0, 360.0), c.angle, 0.01);
    }
}

TEST(ExpressMarkOnScreen, SizesFollowTheScale)
{
    // At half scale every constant is truncated on its own: 47, 19, 7, 5.
    const Shown shown = show(0, 0, false, 197, 0, 0.5);
    EXPECT_EQ(shown.bars, (std::vector<QRect>{edges(42, 5, 89, 12), edges(108, 5, 155, 12)}));
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts.front().font.height, 8);
}

TEST(ExpressMarkOnScreen, OtherStylesAndOrientationsDrawNothing)
{
    // Style 2, orientation 3 and orientation −1 (with the plain bar) each leave the context with
    // no bars and no text.
    for (const auto& [style, orientation] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{1, -1}}) {
        const Shown shown = show(style, orientation, false);
        EXPECT_TRUE(shown.bars.empty());
        EXPECT_TRUE(shown.texts.empty());
    }
}
