#pragma once

// The printer layout of the postcode fields of an envelope or postcard page:
// the addressee's boxes and digits, the reference characters, the sender's
// boxes or postcode line at the sender postcode block, the postcard heading;
// on the international card only the postcode lines at the top right.

#include "print/VerticalPrinterLayouts.h"

namespace morvik {

// The sender postcode block on the page, hundredths of an inch, y down,
// read from the preview's polygon; in a turned preview the polygon is turned
// back the way the preview turned the block.
struct SenderPostcodeBlock {
    int left = 0;
    int top = 0;
    double width = 0;   // unrounded, for the pitches
    int centreX = 0;    // where the postcode line centres
    int bottom = 0;
};

SenderPostcodeBlock senderPostcodeBlockOnPage(const PreviewState& state, const PaperPlacement& paper);

void DrawPostcodeFrame(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

} // namespace morvik
