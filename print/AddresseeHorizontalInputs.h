#pragma once

// The horizontal addressee layout's input taken from the preview window's
// state, for the printer layout and the preview renderer alike.

#include "print/AddresseeHorizontalLayout.h"

namespace morvik {

struct PreviewState;

AddresseeHorizontalInput addresseeHorizontalInput(const PreviewState& state);

} // namespace morvik
