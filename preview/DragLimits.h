#pragma once

// The room a dragged block has: every mouse point of a drag is limited
// before the step is taken, so that the block stays on the page, clear of
// the reserved parts of envelopes and postcards, and keeps its minimum size.
// A point beyond a limit is replaced by the nearest allowed one; the limits
// of one axis are applied one after another and a later one wins.

#include <QPoint>

namespace morvik {

struct PreviewState;

// The pointer limited for the block being dragged (the state's dragging
// flag, HitCode, grab offsets and the block's current edges): on the page of
// an envelope, a postcard, the noshi or the transfer form, or inside the
// label cell. With no drag under way the point is returned as it is.
QPoint limitPointer(const PreviewState& s, QPoint p);

} // namespace morvik
