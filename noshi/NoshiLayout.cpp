/*
 * Fits and draws the four frames' texts for the screen or printer target. fitNoshiFrames turns
 * each outline into a box in the target's units, derives each frame's line step and character
 * width, then applies the square and linked-blue rules. drawNoshiFrames centres each frame's block
 * of columns and takes the start point and per-line step from the target. It then writes the lines
 * in a vertical font and restores the DC's mode and colour.
 */
#include "noshi/NoshiLayout.h"

#include "platform/gdi/Dc.h"
#include "print/LayoutTarget.h"

#include <algorithm>

namespace morvik {

namespace {

constexpr int kBlue = 2;
constexpr int kGreen = 0;

int truncated(double v)
{
    return static_cast<int>(v);
}

platform::Font frameFont(int height, int width, int escapement, int charSet, const QString& face)
{
    return platform::Font(platform::createFont(height, width, escapement, 0, 400, false, false, false, charSet, 0,
                                               platform::CLIP_LH_ANGLES, 0, 0, face));
}

} // namespace

NoshiTarget NoshiTarget::printer(double previewScale, const NoshiPaper& paper)
{
    return NoshiTarget(true, previewScale, paper);
}

NoshiTarget NoshiTarget::screen()
{
    return NoshiTarget(false, 1.0, NoshiPaper{});
}

NoshiFrameBox NoshiTarget::box(const Polygon& q) const
{
    if (!printer_)
        return {q.topLeft.x(), q.topRight.x(), q.topLeft.y(), q.bottomLeft.y()};
    // The printer's box is the preview polygon converted to page units at the preview scale.
    return {pageUnitsOfPixels(q.topLeft.x(), scale_), pageUnitsOfPixels(q.topRight.x(), scale_),
            pageUnitsOfPixels(q.topLeft.y(), scale_), pageUnitsOfPixels(q.bottomLeft.y(), scale_)};
}

NoshiLinePlacement NoshiTarget::placement(int c, int top, int p) const
{
    if (!printer_)
        return {-900, {c + 1, top + 1}, {-p, 0}};
    const NoshiPaper& s = paper_;
    const int ML = s.marginLeftMm, MT = s.marginTopMm, F = s.futaMm;
    const int AY = s.adjustYoko, AT = s.adjustTate;
    // Face width and length go from millimetres into hundredths of an inch, truncated.
    const int PW = truncated(s.habaMm * 3.937);
    const int PL = truncated(s.nagasaMm * 3.937);
    switch (s.muki) {
    case 1: return {-900, {PW - c - 4 * ML - AY, 4 * MT - PL + AT + top}, {p, 0}};
    case 2: return {1800, {PL - 4 * MT - AT - top, 4 * ML - c - AY}, {0, p}};
    case 3: return {0, {4 * (F - MT) + AT + top, c - PW + 4 * ML + AY}, {0, -p}};
    // Orientation 0 and any value outside 1–3 land here.
    default: return {900, {c - 4 * ML + AY, 4 * (MT - F) - AT - top}, {-p, 0}};
    }
}

int noshiLineStep(const NoshiFrameBox& box, int lineCount, int emptyStep)
{
    // A box 300 wide with 4 lines gives p = 75; a frame with no lines takes the target's empty
    // step.
    return lineCount != 0 ? (box.x1 - box.x0) / lineCount : emptyStep;
}

int noshiCharWidth(const NoshiFrameBox& box, int longestExtent)
{
    if (longestExtent <= 0)
        return 10;
    // The reference font is 100 wide, so height × 100 / extent makes the longest line as long as
    // the box is high: height 600 and extent 1200 give w = 50.
    return static_cast<int>(static_cast<long long>(box.bottom - box.top) * 100 / longestExtent);
}

NoshiFit noshiKeepSquare(NoshiFit f)
{
    // With p 80 and w 50, w drops to 40; with p 120 and w 50, p drops to 100.
    if (f.p <= 2 * f.w)
        f.w = f.p / 2;
    else
        f.p = 2 * f.w;
    return f;
}

NoshiFit noshiLinkedBlue(NoshiFit green)
{
    // Truncated: green {100, 40} gives {93, 37}.
    return {green.p * 93 / 100, green.w * 93 / 100};
}

int noshiLongestExtent(platform::Dc& dc, const QString& face, int charSet, const QStringList& lines)
{
    const platform::Font old = dc.selectObject(frameFont(200, 100, 0, charSet, face));
    int longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, line.isEmpty() ? 0 : dc.getTextExtentPoint32(line).cx);
    dc.selectObject(old);
    return longest;
}

std::array<NoshiFit, 4> fitNoshiFrames(platform::Dc& dc, const NoshiTarget& target, const NoshiFrames& frames,
                                       int rendoLeft)
{
    std::array<NoshiFit, 4> fits;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const NoshiFrameDrawing& f = frames[i];
        // On paper a linked blue frame is measured in green's face and character set, though still
        // with its own lines.
        const bool follows = rendoLeft == 1 && i == kBlue && !target.linkedBlueMeasuredWithOwnFace();
        const NoshiFrameDrawing& measured = follows ? frames[kGreen] : f;
        const NoshiFrameBox box = target.box(f.polygon);
        fits[i].p = noshiLineStep(box, int(f.lines.size()), target.emptyLineStep());
        fits[i].w = noshiCharWidth(box, noshiLongestExtent(dc, measured.face, measured.charSet, f.lines));
    }
    // Squaring runs after every frame is measured, so the linked blue step below takes green's
    // squared fit and replaces blue's own.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].kotei == 1)
            fits[i] = noshiKeepSquare(fits[i]);
    if (rendoLeft == 1 && frames[kBlue].kotei == 1)
        fits[kBlue] = noshiLinkedBlue(fits[kGreen]);
    return fits;
}

void drawNoshiFrames(platform::Dc& dc, const NoshiTarget& target, const NoshiFrames& frames, int rendoLeft)
{
    const std::array<NoshiFit, 4> fits = fitNoshiFrames(dc, target, frames, rendoLeft);
    const int oldMode = dc.setBkMode(platform::TRANSPARENT);
    const platform::COLORREF oldColour = dc.getTextColor();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const NoshiFrameDrawing& f = frames[i];
        // A linked blue frame is drawn in green's face, character set and colour on both targets.
        const NoshiFrameDrawing& look = rendoLeft == 1 && i == kBlue ? frames[kGreen] : f;
        const NoshiFit fit = fits[i];
        if (fit.p <= 0 || fit.w <= 0)
            continue;
        const NoshiFrameBox box = target.box(f.polygon);
        const int n = int(f.lines.size());
        // This is the right edge of the n·p wide block centred between x0 and x1: n 3, p 50, x0
        // 100, x1 400 give 325.
        const int c = (n * fit.p + box.x0 + box.x1) / 2;
        const NoshiLinePlacement at = target.placement(c, box.top, fit.p);
        dc.setTextColor(platform::COLORREF(look.color));
        const platform::Font old =
            dc.selectObject(frameFont(fit.p, fit.w, at.escapement, look.charSet, QStringLiteral("@") + look.face));
        QPoint point = at.first;
        for (const QString& line : f.lines) {
            dc.textOut(point.x(), point.y(), line);
            point += at.step;
        }
        dc.selectObject(old);
    }
    // On screen the text colour is set to 0 rather than the colour held before.
    dc.setTextColor(target.isPrinter() ? oldColour : platform::COLORREF(0));
    dc.setBkMode(oldMode);
}

} // namespace morvik
