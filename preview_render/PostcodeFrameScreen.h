#pragma once

// The preview's postcode fields: the addressee's boxes (in their design, or
// as light guides where they do not print), the sender's boxes or postcode
// line, the postcard heading, and two guides the paper never shows: the
// outline of the front's postcode boxes on an envelope's back, and the
// coloured ticks at a postcard's left edge. The screen twin of
// DrawPostcodeFrame.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void PreviewPostcodeFrame(PreviewState& state, platform::Dc& dc);

void installPostcodeFrameRenderer(PreviewRenderers& renderers);

} // namespace morvik
