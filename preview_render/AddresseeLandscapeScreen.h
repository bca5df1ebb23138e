#pragma once

// The preview's addressee block on a landscape envelope and on the
// international form: the screen twin of the printer layout, the same layout
// in preview pixels, unturned running up (〒右) or down (〒左) the window,
// turned lying as it reads; then the sender beside it and the side note.

#include "preview_render/VerticalScreenRenderers.h"

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void PreviewAddresseeLandscape(PreviewState& state, platform::Dc& dc);

// The landscape sender beside the addressee, filled in by the program when
// that renderer is part of it; skipped while empty.
ScreenBlockRenderer& PreviewSenderLandscapeWithAddresseeEntry();

// Puts PreviewAddresseeLandscape into a page composition's renderer table.
void installAddresseeLandscapeRenderer(PreviewRenderers& renderers);

} // namespace morvik
