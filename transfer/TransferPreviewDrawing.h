#pragma once

// The transfer form on the preview window: the blue pre-printed form (the
// payment part 払込取扱票 on the left, the receipt 振替払込請求書兼受領証 on
// the right of the perforation) and the entries in black where they print.
// Every redraw works the derived values out anew (TransferLayout.h) and
// leaves them in the state for the printout.

#include "transfer/TransferLayout.h"

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;

// The preview renderer of the transfer form's page.
void DrawTransferFormPreview(PreviewState& s, platform::Dc& dc);

// The pre-printed form alone, in blue, at the base scale; the perforation
// runs the page's height in pixels.
void drawPreprintedTransferForm(platform::Dc& dc, double baseScale, int pageHeightPx, int charSet);

// Widths of the entries' face as the preview measures them on `dc`.
TransferTextWidth transferTextWidthOn(platform::Dc& dc, const QString& face, int charSet);

// Works the derived values out from the state's copies and frames at once,
// without a window, measuring as the preview's screen does: for a step that
// changes the copies and must not wait for a deferred repaint (a requester
// job's page).
void refreshTransferDerived(PreviewState& s);

} // namespace morvik
