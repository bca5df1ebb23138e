#pragma once

// The customer barcode on paper: a white box where the preview shows the
// barcode block, and 67 black bars as filled rectangles in tenths of a
// millimetre (MM_LOMETRIC, y up, origin at the printable area's top-left).
// Bars are 0.6 mm wide at a 1.1 mm pitch, 3.6 mm deep (long), 2.4 mm (semi-
// long) or 1.2 mm (timing), the first bar 2 mm inside the box.

#include "preview/BlockGeometry.h"
#include "print/CustomerBarcodeData.h"
#include "print/LayoutTarget.h"

#include <optional>
#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;
struct PrinterPage;

// Device rectangle, tenths of a millimetre, y up: top >= bottom.
struct PaperRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool white = false;   // the blanking box; bars are black

    bool operator==(const PaperRect&) const = default;
};

// Where a label cell lies, for a barcode printed on a label sheet.
struct BarcodeLabelPlacement {
    int cellX = 0;          // the cell's origin on the sheet, hundredths of an inch,
    int cellY = 0;          // x to the right, y negative downwards
    int cellLeftPx = 0;     // the preview's label cell, window pixels
    int cellTopPx = 0;
    int mojiMuki = 0;       // "Moji Muki": 0 vertical, 1 horizontal writing
    int printMuki = 0;      // "Print Muki": 0 upright, 1 turned 90 degrees
};

struct PaperBarcodeInput {
    Polygon box;            // the preview's box, window pixels
    int yoko = 0;           // BarcodeYoko
    double previewScale = 1.0;
    int pageWidthPx = 0;    // the page in its own orientation
    int pageHeightPx = 0;
    int captionBandPx = 0;  // above a turned page
    bool turned = false;    // a landscape envelope shown turned
    int envelopeOrientation = 0;
    PaperPlacement paper;
    std::optional<BarcodeLabelPlacement> label;
};

// Which way the bars run on the paper (before the 180-degree turn).
enum class PaperBarcodeRun {
    Across,     // left to right, upright
    Upward,     // from the bottom of the page up, the lower side to the right
    Leftward,   // right to left, the lower side towards the top of the sheet
};

PaperBarcodeRun paperBarcodeRun(const PaperBarcodeInput& in);

// The blanking box first, then one rectangle per bar (an empty bar place
// has none).
std::vector<PaperRect> paperBarcodeRects(const PaperBarcodeInput& in, const CustomerBarcodeBars& bars);

// The page's barcode. Nothing is drawn and the mapping mode is untouched
// when there is no barcode (see planCustomerBarcode); otherwise the context
// is left in MM_LOENGLISH with a black background colour.
void DrawCustomerBarcode(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

// The same on a label sheet, in the cell whose origin the label driver
// gives (hundredths of an inch, y negative downwards); the label's
// directions and the preview's cell come from the preview state.
void DrawLabelCustomerBarcode(const PreviewState& state, const PrinterPage& page, int cellX, int cellY,
                              platform::Dc& dc);

} // namespace morvik
