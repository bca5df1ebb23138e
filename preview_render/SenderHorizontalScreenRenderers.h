#pragma once

// The preview's horizontal sender block: the screen twins of the printer
// layouts, alone and beside the addressee.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void PreviewSenderHorizontal(PreviewState& state, platform::Dc& dc);
void PreviewSenderHorizontalWithAddressee(PreviewState& state, platform::Dc& dc);

// Puts PreviewSenderHorizontal into a page composition's renderer table and
// the beside variant into the addressee renderers' entry.
void installSenderHorizontalRenderers(PreviewRenderers& renderers);

} // namespace morvik
