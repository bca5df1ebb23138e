#pragma once

// The side note (脇付) of the addressee layouts: its text centred on the side
// note block's centre, vertical or horizontal, with an optional frame 4 units
// outside the text's box.

#include "print/DrawItem.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

class LayoutTarget;

DrawItems layoutSideNote(const SideNoteInput& note, const LayoutTarget& target, int pageWidthPixels,
                         int pageLengthPixels);

} // namespace morvik
