#pragma once

// The preview's horizontal addressee block on an upright envelope: the screen
// twin of the printer layout, the same layout in preview pixels, with the
// sender beside it and the side note.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void PreviewAddresseeHorizontal(PreviewState& state, platform::Dc& dc);

// Puts PreviewAddresseeHorizontal into a page composition's renderer table.
void installAddresseeHorizontalRenderer(PreviewRenderers& renderers);

} // namespace morvik
