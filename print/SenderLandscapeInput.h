#pragma once

// The landscape sender block's input taken from the preview window's state
// and the texts given (the preview's copies on screen, the page's texts on
// paper; see PreviewVerticalInputs.h), for the printer layouts and the
// preview renderers alike; the date box is passed in the target's units.

#include "platform/gdi/GdiTypes.h"
#include "print/SenderLandscapeLayout.h"

namespace morvik {

struct PreviewState;
struct PreviewTexts;

SenderLandscapeInput senderLandscapeInput(const PreviewState& state, const PreviewTexts& texts,
                                          const platform::Rect& dateBox);

} // namespace morvik
