#pragma once

// The printer layout of the addressee block on a landscape envelope and on
// the international form: the block, the sender beside it when both sides
// print on one sheet (through its entry), then the side note.

#include "print/VerticalPrinterLayouts.h"

namespace morvik {

void DrawAddresseeLandscape(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

// The landscape sender beside the addressee, filled in by the program when
// that layout is part of it; skipped while empty.
PrinterBlockLayout& DrawSenderLandscapeWithAddresseeEntry();

} // namespace morvik
