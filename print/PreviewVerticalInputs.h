#pragma once

// The inputs of the vertical block layouts: the frames, page size and
// copies of the settings from the preview window's state, and the texts
// given. The preview renderers give the preview's own copies of the print
// texts; the printer layouts give the texts of the page being printed, made
// from the form's print texts (PrinterPage::texts), never the preview's. The
// boxes measured per target (the side note's and the date's) are passed in
// the target's units.

#include "platform/gdi/GdiTypes.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

struct PreviewState;
struct PreviewTexts;

AddresseeVerticalInput addresseeVerticalInput(const PreviewState& state, const PreviewTexts& texts);
SenderVerticalInput senderVerticalInput(const PreviewState& state, const PreviewTexts& texts,
                                        const platform::Rect& dateBox);
SideNoteInput sideNoteInput(const PreviewState& state, int textHeight, const platform::Rect& box);

} // namespace morvik
