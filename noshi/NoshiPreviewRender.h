#pragma once

// The preview's noshi renderer: the 5 mm grid while the user drags with
// Shift held, the centre guide, and the four frames' texts fitted to their
// outlines (the fitting the printout uses, on the window's pixels).

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void DrawNoshiPreview(PreviewState& state, platform::Dc& dc);

void installNoshiPreviewRenderer(PreviewRenderers& table);

} // namespace morvik
