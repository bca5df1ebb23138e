#pragma once

// The printer layouts of the sender block on a landscape envelope or
// postcard: alone (on the back of a domestic envelope turned against the
// addressee's side), and beside the addressee, turned like it, with room for
// the dividing line.

#include "print/VerticalPrinterLayouts.h"

namespace morvik {

void DrawSenderLandscape(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);
void DrawSenderLandscapeWithAddressee(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

} // namespace morvik
