#pragma once

// The express mark on the preview: the band with "速達" or the plain bar in
// preview pixels, and in a turned preview along the top of the turned page.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;
struct ExpressMarkShape;

// The mark as the window shows it, in window pixels, with the escapement of
// its text; nothing for a style or orientation that draws none.
bool screenExpressMark(const PreviewState& state, ExpressMarkShape& shape, int& escapement);

void PreviewExpressMark(PreviewState& state, platform::Dc& dc);

void installExpressMarkRenderer(PreviewRenderers& table);

} // namespace morvik
