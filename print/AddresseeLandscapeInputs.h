#pragma once

// The landscape addressee layout's input taken from the preview window's
// state and the texts given (the preview's copies on screen, the page's
// texts on paper; see PreviewVerticalInputs.h), for the printer layout and
// the preview renderer alike.

#include "print/AddresseeLandscapeLayout.h"

namespace morvik {

struct PreviewState;
struct PreviewTexts;

AddresseeLandscapeInput addresseeLandscapeInput(const PreviewState& state, const PreviewTexts& texts);

} // namespace morvik
