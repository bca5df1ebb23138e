#pragma once

// The preview's sender block on a landscape envelope or postcard: the
// screen twins of the printer layouts, alone and beside the addressee.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void PreviewSenderLandscape(PreviewState& state, platform::Dc& dc);
void PreviewSenderLandscapeWithAddressee(PreviewState& state, platform::Dc& dc);

// Puts PreviewSenderLandscape into a page composition's renderer table and
// the beside variant into the landscape addressee renderer's entry.
void installSenderLandscapeRenderers(PreviewRenderers& renderers);

} // namespace morvik
