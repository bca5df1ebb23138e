#pragma once

// The landscape sender block's input taken from the preview window's state,
// for the printer layouts and the preview renderers alike; the date box is
// passed in the target's units.

#include "platform/gdi/GdiTypes.h"
#include "print/SenderLandscapeLayout.h"

namespace morvik {

struct PreviewState;

SenderLandscapeInput senderLandscapeInput(const PreviewState& state, const platform::Rect& dateBox);

} // namespace morvik
