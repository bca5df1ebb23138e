#pragma once

// The postage marks in the preview: the postage-paid stamp, the business-reply
// marking and its international card, in pixels of the upright page at the
// preview's scale (millimetres × 3.94), shown through the turned preview's
// mapping when the landscape page is shown turned.

#include "print/PostageMarkItems.h"
#include "settings/StampMarks.h"

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

struct ScreenMarksPage {
    double scale = 1.0;       // pixels per hundredth
    int width = 0;            // W, the upright page in pixels
    int height = 0;           // H
    bool wideEnvelope = false; // wider than 99 mm
    bool turned = false;      // the landscape page shown turned
};

// Half the stamp's size on the screen: trunc(size × 3.94 × scale) / 2.
int screenStampHalf(int sizeMm, double scale);

// The domestic marking; turned, the validity lines stand 4 pixels further
// along their text.
MarkItems layoutBusinessReplyOnScreen(const StampMarks& marks, const ScreenMarksPage& page,
                                      const MarkExtentOf& extentOf);
// The international card on the upright page. On a turned page the reply
// block has its own places in the window (band: the strip above the turned
// page), so it comes back separately, already in window pixels.
struct InternationalScreenItems {
    MarkItems upright;        // shown through the page's mapping
    MarkItems window;         // already in window pixels (turned page only)
};
InternationalScreenItems layoutInternationalReplyOnScreen(const StampMarks& marks, const ScreenMarksPage& page,
                                                          int band, const MarkExtentOf& extentOf);

void PreviewPostageMarks(PreviewState& state, platform::Dc& dc);
void installPostageMarkRenderer(PreviewRenderers& renderers);

} // namespace morvik
