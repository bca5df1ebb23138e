#pragma once

// The preview's customer barcode: lays out the barcode box (the block the
// user drags and the printer reads) and draws the bars as lines at the
// preview scale, the screen twin of the printed rectangles.

#include "print/CustomerBarcodeData.h"

#include <QPoint>

#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;
struct Polygon;

// How the bars stand in the box: the upright form (left to right, bars
// rising from a base line near the bottom edge) turned as a whole.
enum class ScreenBarcodeForm {
    Upright,       // left to right
    HalfTurn,      // right to left, bars hanging from a base near the top
    QuarterLeft,   // bottom to top, bars reaching left from a base near the right
};

ScreenBarcodeForm screenBarcodeForm(const PreviewState& s);

struct ScreenBarLine {
    QPoint from;
    QPoint to;

    bool operator==(const ScreenBarLine&) const = default;
};

// One line per bar that is drawn, in bar order, for the box at scale s:
// bar place k at trunc(k × 4.3 × s) from the first place, trunc(8s) inside
// the box; lengths trunc(5s), trunc(10s), trunc(15s) from the base line.
std::vector<ScreenBarLine> screenBarcodeLines(const CustomerBarcodeBars& bars, const Polygon& box,
                                              ScreenBarcodeForm form, double previewScale);

void PreviewCustomerBarcode(PreviewState& state, platform::Dc& dc);

// Puts PreviewCustomerBarcode into a page composition's renderer table.
void installCustomerBarcodeRenderer(PreviewRenderers& renderers);

} // namespace morvik
