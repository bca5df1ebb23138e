/*
 * Lays out and draws the red express-delivery mark. layoutExpressMark works on an upright page in
 * whichever units its size set uses: paper() in hundredths, or screen() scaled from preview
 * pixels. It returns the bars and, for the band, the text point and turn. drawExpressMarkShape
 * paints a shape that is already in device coordinates. DrawExpressMark connects the two for the
 * printer. It maps every bar corner and the text point through a printer LayoutTarget, then
 * derives the escapement from the text's turn and the paper's turn.
 */
#include "print/ExpressMark.h"

#include "platform/gdi/Dc.h"
#include "preview/PreviewState.h"
#include "print/DrawItem.h"
#include "print/VerticalPrinterLayouts.h"

namespace morvik {

namespace {

constexpr platform::COLORREF Red = 255;
constexpr platform::COLORREF White = 16777215;

int scaled(double n, double s)
{
    // Truncates toward zero: 94.5 at scale 1.5 is 141.75, which gives 141.
    return static_cast<int>(n * s);
}

} // namespace

ExpressMarkSizes ExpressMarkSizes::paper()
{
    // In field order: each bar 96, gap 40, plain bar 232, thickness 16, edge 12, text height 16.
    return ExpressMarkSizes{96, 40, 232, 16, 12, 16};
}

ExpressMarkSizes ExpressMarkSizes::screen(double s)
{
    return ExpressMarkSizes{scaled(94.5, s), scaled(39.4, s), scaled(228.4, s),
                            scaled(15.7, s), scaled(11.8, s), scaled(16, s)};
}

std::optional<ExpressMarkShape> layoutExpressMark(const ExpressMarkPage& page, const ExpressMarkSizes& z)
{
    // The orientation is checked before the style, so an orientation outside 0 to 2 draws nothing
    // even for the plain bar.
    if (page.orientation < 0 || page.orientation > 2)
        return std::nullopt;
    const int W = page.width;
    const int H = page.height;
    ExpressMarkShape shape;

    if (page.style == 1) {
        // The plain bar keeps to the top right in every orientation.
        shape.bars.push_back({W - z.edge - z.lineLength, z.edge, W - z.edge, z.edge + z.thickness});
        return shape;
    }
    if (page.style != 0)
        return std::nullopt;

    // On paper this is 2 × 96 + 40 = 232, the plain bar's length. On a page 400 wide and upright,
    // m = (400 − 232) / 2 = 84. The bars are 84..180 and 220..316, and the text point is x 200, y
    // 12.
    const int markLength = 2 * z.barLength + z.gap;
    shape.hasText = true;
    if (page.orientation == 0) {
        // Integer division puts an odd leftover unit on the far side of the mark.
        const int m = (W - markLength) / 2;
        const int top = z.edge;
        const int bottom = z.edge + z.thickness;
        shape.bars.push_back({m, top, m + z.barLength, bottom});
        shape.bars.push_back({m + z.barLength + z.gap, top, m + markLength, bottom});
        shape.textAt = {m + z.barLength + z.gap / 2, top};
        shape.textTurn = 0;
        return shape;
    }
    // Along the left (orientation 1) or right (2) edge, centred on the length.
    const int a = (H - markLength) / 2;
    // Orientation 1 keeps the bars edge units in from the left. Orientation 2 keeps them edge
    // units in from the right; with W 400 on paper that is left 372 and right 388.
    const int left = page.orientation == 1 ? z.edge : W - z.edge - z.thickness;
    const int right = left + z.thickness;
    shape.bars.push_back({left, a, right, a + z.barLength});
    shape.bars.push_back({left, a + z.barLength + z.gap, right, a + markLength});
    // The text point lies on the outer edge line (x edge, or W − edge) at the middle of the gap
    // along the length. The caller's escapement turns the text about that point.
    shape.textAt = {page.orientation == 1 ? z.edge : W - z.edge, a + z.barLength + z.gap / 2};
    shape.textTurn = page.orientation;
    return shape;
}

platform::LogFont expressMarkFont(int height, int escapement)
{
    return layoutFont(height, 0, escapement, 0, 0, 128, QStringLiteral("ＭＳ ゴシック"), false);
}

void drawExpressMarkShape(platform::Dc& dc, const ExpressMarkShape& shape, int textHeight, int escapement)
{
    for (const platform::Rect& bar : shape.bars)
        dc.fillRect(bar, platform::Brush::solid(Red));
    if (!shape.hasText)
        return;
    // The font carries the escapement, so the text turns with the font rather than with the
    // alignment.
    const platform::Font old = dc.selectObject(platform::Font(expressMarkFont(textHeight, escapement)));
    dc.setTextAlign(platform::TA_CENTER | platform::TA_TOP);
    dc.setTextColor(Red);
    dc.setBkMode(platform::TRANSPARENT);
    dc.setBkColor(White);
    dc.textOut(shape.textAt.x, shape.textAt.y, QStringLiteral("速達"));
    dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
    dc.setTextColor(0);
    dc.selectObject(old);
}

void DrawExpressMark(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    const PaperPlacement& paper = page.paper;
    ExpressMarkPage on;
    on.style = state.Settings.ASokutatsuStamp;
    on.orientation = state.EnvelopeOrientation;
    // The double postcard lays its face on the left half of the sheet.
    on.width = state.EnvelopeSize == 11 ? paper.paperWidth / 2 : paper.paperWidth;
    on.height = paper.paperLength;
    const ExpressMarkSizes sizes = ExpressMarkSizes::paper();
    const std::optional<ExpressMarkShape> mark = layoutExpressMark(on, sizes);
    if (!mark)
        return;

    // The layout above is in upright page coordinates. The target then carries it onto the paper
    // placement.
    const LayoutTarget target = LayoutTarget::printer(state.PreviewScale, paper);
    ExpressMarkShape placed = *mark;
    for (platform::Rect& r : placed.bars)
        r = {target.placeX(r.left), target.placeY(r.top), target.placeX(r.right), target.placeY(r.bottom)};
    placed.textAt = {target.placeX(mark->textAt.x), target.placeY(mark->textAt.y)};
    // With the paper's y upwards -900 runs up the left edge, 900 down the right.
    const int escapement = (mark->textTurn == 1 ? -900 : mark->textTurn == 2 ? 900 : 0) + 1800 * paper.upsideDown;
    // The text height comes from the paper sizes, which are already in hundredths, so it is not
    // mapped.
    drawExpressMarkShape(dc, placed, sizes.textHeight, escapement);
}

} // namespace morvik
