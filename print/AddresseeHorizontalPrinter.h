#pragma once

// The printer layout of the horizontal addressee block on an upright
// envelope: the block, the sender beside it when both sides print on one
// sheet (horizontal through its entry, vertical with a vertical sender), then
// the side note.

#include "print/VerticalPrinterLayouts.h"

namespace morvik {

void DrawAddresseeHorizontal(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

} // namespace morvik
