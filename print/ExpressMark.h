#pragma once

// The red express-delivery mark of an envelope or postcard: a band of two
// bars with "速達" in the gap between them, or a plain bar. The engine lays
// the mark out on the upright page in the target's units; the printer
// adapter puts it on the paper (hundredths of an inch, y up, the 180-degree
// turn), the screen renderer draws it in preview pixels and, in a turned
// preview, across the top of the turned page.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/LogFont.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;
struct PrinterPage;

// The mark's lengths in target units.
struct ExpressMarkSizes {
    int barLength = 0;   // each bar of the band
    int gap = 0;         // between the two bars, where the text stands
    int lineLength = 0;  // the plain bar
    int thickness = 0;   // of every bar
    int edge = 0;        // from the page edge
    int textHeight = 0;

    // Paper: hundredths of an inch.
    static ExpressMarkSizes paper();
    // Screen: 24 mm, 10 mm, 58 mm, 4 mm and 3 mm at 3.94 pixels a millimetre
    // and 16 hundredths of text, each trunc(n × scale).
    static ExpressMarkSizes screen(double previewScale);
};

// What the mark's style and the page ask for.
struct ExpressMarkPage {
    int style = 0;        // "A SokutatsuStamp": 0 band with "速達", 1 plain bar
    int orientation = 0;  // "A FutoMuki": 0 upright, 1 〒 right, 2 〒 left
    int width = 0;        // the page width the mark is laid on (half the sheet on a double postcard)
    int height = 0;
};

// The mark in page coordinates (x right, y down), or nothing for a style or
// orientation that draws none.
struct ExpressMarkShape {
    std::vector<platform::Rect> bars;   // left, top, right, bottom
    bool hasText = false;
    platform::Point textAt;             // the text's centre-top reference
    // Which way the text runs: 0 across, 1 up the left edge (tops toward
    // it), 2 down the right edge (tops toward it).
    int textTurn = 0;
};

std::optional<ExpressMarkShape> layoutExpressMark(const ExpressMarkPage& page, const ExpressMarkSizes& sizes);

// The font of "速達": "ＭＳ ゴシック", weight 400, character set 128.
platform::LogFont expressMarkFont(int height, int escapement);

// Draws the shape as it stands (already in the Dc's coordinates): the bars
// filled red without an outline, then "速達" red, centred on its point, on
// a transparent background; leaves the alignment left-top and the text black.
void drawExpressMarkShape(platform::Dc& dc, const ExpressMarkShape& shape, int textHeight, int escapement);

// On the printer: the mark of the preview's face through the paper placement
// (offsets, start margins, the flap on the upright page, the 180-degree
// turn). Nothing for a style other than 0 and 1 or an orientation beyond 2.
void DrawExpressMark(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

} // namespace morvik
