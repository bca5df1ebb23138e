#pragma once

// The landscape addressee layout's input taken from the preview window's
// state, for the printer layout and the preview renderer alike.

#include "print/AddresseeLandscapeLayout.h"

namespace morvik {

struct PreviewState;

AddresseeLandscapeInput addresseeLandscapeInput(const PreviewState& state);

} // namespace morvik
