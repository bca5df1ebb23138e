#pragma once

// The printer layouts of the horizontal sender block on an upright envelope
// or postcard: alone, and beside the addressee with room for the dividing
// line (2 units lower than alone when the block fits).

#include "print/VerticalPrinterLayouts.h"

namespace morvik {

void DrawSenderHorizontal(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);
void DrawSenderHorizontalWithAddressee(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

} // namespace morvik
