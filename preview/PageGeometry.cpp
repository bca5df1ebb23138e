/*
 * Works out which quarter turn each envelope face takes in the preview, and carries points,
 * rectangles and frame percents between the upright page, the turned window and the stored values.
 * Callers build a PageFrame from the state and pass it with a Turn to each conversion. turnPoint
 * and unturnPoint undo each other, so a rectangle turned and turned back gets its edges again.
 * Each double-to-int step goes through truncToInt, which clamps instead of overflowing.
 */
#include "preview/PageGeometry.h"

#include "preview/PreviewState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvik {

PageFrame pageFrameOf(const PreviewState& s)
{
    return {s.PageWidthPx, s.PageHeightPx, s.CaptionBandPx};
}

bool isShownTurned(const PreviewState& s)
{
    return s.PreviewTurned == 1 && (s.EnvelopeOrientation == 1 || s.EnvelopeOrientation == 2)
        && s.LabelMode != 1;
}

bool senderOnBack(const PreviewState& s)
{
    const bool postcard = s.EnvelopeSize == 10 || s.EnvelopeSize == 11;
    if (s.BothSides != 0 || postcard)
        return false;
    // With one side printed and no postcard the sender lies on the back, except in an
    // orientation-1 international layout, which keeps it on the front.
    return s.EnvelopeOrientation != 1 || s.International == 0;
}

Turn frontTurn(const PreviewState& s)
{
    if (!isShownTurned(s))
        return Turn::None;
    return s.EnvelopeOrientation == 1 ? Turn::R1 : Turn::R2;
}

Turn senderTurn(const PreviewState& s)
{
    const Turn front = frontTurn(s);
    if (front == Turn::None || !senderOnBack(s))
        return front;
    return front == Turn::R1 ? Turn::R2 : Turn::R1;
}

QPoint turnPoint(Turn turn, QPoint p, const PageFrame& f)
{
    switch (turn) {
    // Example with W 200, H 400, B 30: the page point (10, 20) goes to (380, 40) under R1 and to
    // (20, 220) under R2, and unturnPoint maps both back to (10, 20).
    case Turn::R1: return {f.height - p.y(), p.x() + f.band};
    case Turn::R2: return {p.y(), f.width - p.x() + f.band};
    case Turn::None: break;
    }
    return p;
}

QPoint unturnPoint(Turn turn, QPoint w, const PageFrame& f)
{
    switch (turn) {
    case Turn::R1: return {w.y() - f.band, f.height - w.x()};
    case Turn::R2: return {f.width + f.band - w.y(), w.x()};
    case Turn::None: break;
    }
    return w;
}

namespace {

Polygon rectThrough(Turn turn, const Polygon& r, const PageFrame& f, bool back)
{
    // A quarter turn moves the page's top-left corner to another window corner, so both corners
    // are converted and their coordinates are sorted again into min and max.
    const QPoint a = back ? unturnPoint(turn, r.topLeft, f) : turnPoint(turn, r.topLeft, f);
    const QPoint b = back ? unturnPoint(turn, r.bottomRight, f) : turnPoint(turn, r.bottomRight, f);
    return Polygon::fromEdges(std::min(a.x(), b.x()), std::min(a.y(), b.y()),
                              std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

// Rounds a percent as the stored values are rounded: int(v + 0.7).
int roundPercent(double v)
{
    // Adding 0.7 rounds 49.3 and above up to 50. Negative values truncate toward zero, so −3.5
    // gives −2.
    return truncToInt(v + 0.7);
}

} // namespace

Polygon turnRect(Turn turn, const Polygon& page, const PageFrame& f)
{
    return turn == Turn::None ? page : rectThrough(turn, page, f, false);
}

Polygon unturnRect(Turn turn, const Polygon& window, const PageFrame& f)
{
    return turn == Turn::None ? window : rectThrough(turn, window, f, true);
}

int percentToPixels(long long percent, int size)
{
    // The product is worked in 64 bits and clamped, so a huge stored percent gives the int limit
    // instead of wrapping. For example, 150 % of 200 gives 300.
    const long long v = percent * static_cast<long long>(size) / 100;
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

Polygon percentToPolygon(const FramePercents& p, int width, int height)
{
    const long long cx = p.centreX, cy = p.centreY, hw = p.halfWidth, hl = p.halfLength;
    return Polygon::fromEdges(percentToPixels(cx - hw, width), percentToPixels(cy - hl, height),
                              percentToPixels(cx + hw, width), percentToPixels(cy + hl, height));
}

Polygon percentToWindowPolygon(const FramePercents& p, Turn turn, const PageFrame& f)
{
    return turnRect(turn, percentToPolygon(p, f.width, f.height), f);
}

FramePercents polygonToPercent(const Polygon& w, Turn turn, const PageFrame& f,
                               const FramePercents& previous)
{
    // Starting from previous lets an axis whose page size is 0 keep its old values.
    FramePercents out = previous;
    // The window's x and y edges, with the band taken off y where turned.
    const double x1 = w.left(), x2 = w.right();
    const double y1 = w.top(), y2 = w.bottom();
    const double band = turn == Turn::None ? 0.0 : f.band;
    const double W = f.width, H = f.height;
    auto centre = [](double e1, double e2, double size) { return roundPercent((e1 + e2) * 50.0 / size); };
    // Example, no turn, W 200: edges 60 and 140 give centre int(50 + 0.7) = 50 and half width
    // int(20 + 0.7) = 20.
    auto half = [](double e1, double e2, double size) { return roundPercent((e2 - e1) * 50.0 / size); };

    switch (turn) {
    case Turn::None:
        if (W > 0) {
            out.centreX = centre(x1, x2, W);
            out.halfWidth = half(x1, x2, W);
        }
        if (H > 0) {
            out.centreY = centre(y1, y2, H);
            out.halfLength = half(y1, y2, H);
        }
        break;
    case Turn::R1:
        // window y runs along the page's x; window x against the page's y
        if (W > 0) {
            out.centreX = centre(y1 - band, y2 - band, W);
            // The half size takes the raw edges because the band cancels out in their difference.
            out.halfWidth = half(y1, y2, W);
        }
        if (H > 0) {
            // Under R1 window x is H − page y, so the page centre is 100 minus the percent of the
            // window centre.
            out.centreY = 100 - centre(x1, x2, H);
            out.halfLength = half(x1, x2, H);
        }
        break;
    case Turn::R2:
        // window x runs along the page's y; window y against the page's x
        if (W > 0) {
            // Under R2 window y is W − x + B, so with the band taken off, the page centre is 100
            // minus that percent.
            out.centreX = 100 - centre(y1 - band, y2 - band, W);
            out.halfWidth = half(y1, y2, W);
        }
        if (H > 0) {
            out.centreY = centre(x1, x2, H);
            out.halfLength = half(x1, x2, H);
        }
        break;
    }
    return out;
}

int pointToPercent(int point, int size)
{
    // A size of 0 makes the quotient infinite or NaN, which truncToInt turns into an int limit or
    // 0.
    return roundPercent(static_cast<double>(point) / size * 100.0);
}

int PreviewToPageUnits(int pixels, int origin, double previewScale)
{
    // Example: pixels 130, origin 30 and scale 2 give 50.7, which truncates to 50.
    return truncToInt((static_cast<double>(pixels) - origin) / previewScale + 0.7);
}

int PreviewToPageUnits(const PreviewState& s, int pixels, int origin)
{
    return PreviewToPageUnits(pixels, origin, s.PreviewScale);
}

int truncToInt(double v)
{
    // NaN compares false against both limits, so it has to be caught first.
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace morvik
