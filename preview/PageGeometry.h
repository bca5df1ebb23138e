#pragma once

// Conversions between the page's own coordinates, the preview window's
// pixels, the stored percents and page units (hundredths of an inch).
//
// A landscape envelope may be shown turned a quarter round below a caption
// band of B pixels. A point (x, y) of the upright page of W × H pixels is
// then drawn at
//   R1(x, y) = (H − y, x + B)      or      R2(x, y) = (y, W − x + B).
// The front face (address frame, side note, barcode) takes R1 for
// orientation 1 and R2 for orientation 2; the back face the other one.

#include "preview/BlockGeometry.h"

#include <QPoint>

namespace morvik {

struct PreviewState;

enum class Turn { None, R1, R2 };

// The page's sizes as the conversions need them.
struct PageFrame {
    int width = 0;    // W, pixels
    int height = 0;   // H, pixels
    int band = 0;     // B, pixels above a turned page
};

PageFrame pageFrameOf(const PreviewState& s);

// PreviewTurned on, a landscape envelope (orientation 1 or 2), not label mode.
bool isShownTurned(const PreviewState& s);
// The sender frame (and its postcode box and date) lies on the back face:
// one side alone, no postcard, and for orientation 1 a domestic layout.
bool senderOnBack(const PreviewState& s);
// The turn of each face; None when the page is not shown turned.
Turn frontTurn(const PreviewState& s);
Turn senderTurn(const PreviewState& s);

QPoint turnPoint(Turn turn, QPoint page, const PageFrame& page_);
QPoint unturnPoint(Turn turn, QPoint window, const PageFrame& page_);
// Rectangles keep their window corner order top-left, top-right,
// bottom-right, bottom-left after turning either way.
Polygon turnRect(Turn turn, const Polygon& page, const PageFrame& page_);
Polygon unturnRect(Turn turn, const Polygon& window, const PageFrame& page_);

// Percent of a page size to pixels: value × size / 100 truncated toward
// zero, worked in 64 bits so that no stored value can overflow.
int percentToPixels(long long percent, int size);
// The upright rectangle of a frame: left = (cx − hw) × W / 100 and so on.
Polygon percentToPolygon(const FramePercents& f, int width, int height);
// The frame's rectangle as the window shows it, turned by `turn`.
Polygon percentToWindowPolygon(const FramePercents& f, Turn turn, const PageFrame& page);

// A window polygon back to percent. Centre = int((e1 + e2) × 50 / size + 0.7),
// half size = int((e2 − e1) × 50 / size + 0.7); on an axis the turn reverses
// the centre is 100 minus the rounded percent of the mirrored position. An
// axis whose size is not above 0 keeps the values of `previous`.
FramePercents polygonToPercent(const Polygon& window, Turn turn, const PageFrame& page,
                               const FramePercents& previous);

// A point of the page in pixels to percent: int(point / size × 100 + 0.7).
// Only meaningful for size > 0.
int pointToPercent(int point, int size);

// Page units (hundredths of an inch) of a window position:
// int((pixels − origin) / scale + 0.7), truncated toward zero. A length
// between two edges is converted once, as a difference with origin 0.
int PreviewToPageUnits(int pixels, int origin, double previewScale);
int PreviewToPageUnits(const PreviewState& s, int pixels, int origin);

// A double to int, truncated toward zero and held inside the int range.
int truncToInt(double v);

} // namespace morvik
