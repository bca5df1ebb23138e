#pragma once

// The small picture of the A4 label sheet in the label settings dialog: the
// sheet's upper left part of the client area, its cells as outlined white
// rectangles and a sample text turned as the label's writing and print
// direction turn it.

#include "labels/LabelGrid.h"

#include <QSize>

namespace platform {
class Dc;
}

namespace morvik::labelsettei {

// Draws on a Dc in MM_TEXT (pixels, y down) whose client area is `client`.
// The preset's values are used as they stand, so unregistered edits show.
void drawLabelMiniSheet(platform::Dc& dc, QSize client, const labels::LabelPreset& p);

} // namespace morvik::labelsettei
