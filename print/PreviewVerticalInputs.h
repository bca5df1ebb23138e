#pragma once

// The inputs of the vertical block layouts taken from the preview window's
// state: its live frames, page size, copies of the settings and of the print
// texts. The printer layouts and the preview renderers both read them here;
// the boxes measured per target (the side note's and the date's) are passed
// in the target's units.

#include "platform/gdi/GdiTypes.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

struct PreviewState;

AddresseeVerticalInput addresseeVerticalInput(const PreviewState& state);
SenderVerticalInput senderVerticalInput(const PreviewState& state, const platform::Rect& dateBox);
SideNoteInput sideNoteInput(const PreviewState& state, int textHeight, const platform::Rect& box);

} // namespace morvik
