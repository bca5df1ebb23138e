#include "noshi/NoshiPreviewRender.h"

#include "noshi/NoshiLayout.h"
#include "platform/gdi/Dc.h"
#include "preview/PreviewComposition.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"

#include <QtMath>

#include <vector>

namespace morvik {

namespace {

constexpr platform::COLORREF GridGrey = 0xBFBFBF;
constexpr platform::COLORREF GuideRed = 0xBFBFFF;   // light red: red in the low byte
constexpr int kArcSegments = 24;

void drawGrid(const PreviewState& s, platform::Dc& dc)
{
    const double sc = s.PreviewScale;
    const int step = gridStep(sc);
    const int W = s.PageWidthPx;
    const int H = s.PageHeightPx;
    const platform::Pen old = dc.selectObject(platform::Pen::solid(1, GridGrey));
    for (int i = 1; i <= H / step; ++i) {
        const int y = int(sc * 19.7 * i);
        dc.moveTo(1, y);
        dc.lineTo(W - 1, y);
    }
    for (int i = 1; i <= W / step; ++i) {
        const int x = int(sc * 19.7 * i);
        dc.moveTo(x, 1);
        dc.lineTo(x, H - 1);
    }
    dc.selectObject(old);
}

// Half a circle of radius r around (cx, cy), from the angle `from` to
// `from` + 180 degrees counter-clockwise as the window shows it (y down).
void halfCircle(platform::Dc& dc, double cx, double cy, double r, double from)
{
    std::vector<platform::Point> points;
    for (int i = 0; i <= kArcSegments; ++i) {
        const double a = qDegreesToRadians(from + 180.0 * i / kArcSegments);
        points.push_back({qRound(cx + r * std::cos(a)), qRound(cy - r * std::sin(a))});
    }
    dc.polyline(points);
}

// Two lines across the middle of the page and, where they meet the centre,
// two half circles of a twentieth of the page's height that touch there.
void drawCentreGuide(const PreviewState& s, platform::Dc& dc)
{
    const int W = s.PageWidthPx;
    const int H = s.PageHeightPx;
    const platform::Pen old = dc.selectObject(platform::Pen::solid(2, GuideRed));
    dc.moveTo(1, H / 2 - 2);
    dc.lineTo(W - 2, H / 2 - 2);
    dc.moveTo(1, H / 2 + 2);
    dc.lineTo(W - 2, H / 2 + 2);
    const double r = (H / 20) / 2.0;
    // The right half of a circle whose rightmost point is the centre, from
    // its bottom up; then the left half of its twin, from its top down.
    halfCircle(dc, W / 2 - r, H / 2, r, -90.0);
    halfCircle(dc, W / 2 + r, H / 2, r, 90.0);
    dc.selectObject(old);
}

NoshiFrames framesOf(const PreviewState& s)
{
    NoshiFrames frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const NoshiFrameCopy& copy = s.NoshiCopy[i];
        NoshiFrameDrawing& f = frames[i];
        f.face = copy.face;
        f.charSet = copy.charSet;
        f.color = copy.color;
        f.kotei = copy.kotei;
        const int n = std::clamp(copy.lineCount, 0, NoshiFrameCopy::kMaxLines);
        for (int k = 0; k < n; ++k)
            f.lines.append(copy.lines[std::size_t(k)]);
        f.polygon = s.NoshiPolygon[i];
    }
    return frames;
}

} // namespace

void DrawNoshiPreview(PreviewState& s, platform::Dc& dc)
{
    if (s.LeftButtonDown == 1 && s.ShiftHeld == 1)
        drawGrid(s, dc);
    drawCentreGuide(s, dc);
    drawNoshiFrames(dc, NoshiTarget::screen(), framesOf(s), s.NoshiRendoLeft);
    // The preview keeps drawing the linked blue frame in green's face and
    // colour until the form copies blue's own values in again.
    if (s.NoshiRendoLeft == 1) {
        NoshiFrameCopy& blue = s.NoshiCopy[2];
        const NoshiFrameCopy& green = s.NoshiCopy[0];
        blue.charSet = green.charSet;
        blue.face = green.face;
        blue.color = green.color;
    }
}

void installNoshiPreviewRenderer(PreviewRenderers& table)
{
    table.DrawNoshiPreview = [](PreviewState& s, platform::Dc& dc) { DrawNoshiPreview(s, dc); };
}

} // namespace morvik
