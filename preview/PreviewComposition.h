#pragma once

// The page of the preview window, composed from the window's own state on
// every redraw: the block positions on the first redraw, the side-note and
// date boxes, the first-use help or the white page with its guides (lottery
// strip, reply half, stamp and postmark area, 5 mm grid), then every block
// through the screen renderers in the order printing draws them.

class QImage;

namespace platform {
class Dc;
class Registry;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

// Draws on `dc` (the window's client area in pixels, y down). s.ClientRect
// must hold the client rectangle. `store` is where the first redraw loads the
// block positions from; without one they stay as they are.
void DrawPreview(PreviewState& s, platform::Dc& dc, const PreviewRenderers& renderers,
                 platform::Registry* store);

// The 5 mm grid's step in pixels at `scale`: int(19.7 × scale), never below
// one pixel (a tiny zoom would otherwise divide by zero).
int gridStep(double scale);

// Whether the page shows turned: a landscape envelope with the turned
// preview on, outside label mode.
bool pageTurned(const PreviewState& s);

} // namespace morvik
