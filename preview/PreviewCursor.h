#pragma once

// The pointer's shape over the preview by the block and handle under it:
// the four-headed arrow over a block that moves, the sizing arrows over the
// edges and corners of a frame, the normal arrow over nothing.

#include <Qt>

#include <optional>

namespace morvik {

// Null for a code that leaves the pointer as it is. The sender postcode
// box's ends (34, 35) size across the page shown turned, else along it.
std::optional<Qt::CursorShape> previewCursor(int hitCode, bool shownTurned);

} // namespace morvik
