#pragma once

// The addressee block of a landscape envelope (〒右, 〒左) and of the
// international form. The envelope read upright is an upright horizontal
// block: the horizontal layout stacks the lines in that reading frame, and
// each line is then put on the paper or the preview by the quarter turn of
// its orientation:
// - printer, y up: 〒右 lines run up the paper with their tops to the left,
//   the first line leftmost; 〒左 run down with their tops to the right;
// - screen, unturned: the same, 900 and -900; turned: the preview already
//   shows the envelope as it reads, so the lines stand as laid out.
// The block edges are read from the preview's frame polygon: on a turned
// preview through the turns that show the page on its side.

#include "print/AddresseeHorizontalLayout.h"
#include "print/DrawItem.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

class LayoutTarget;

struct AddresseeLandscapeInput {
    AddresseeHorizontalInput block;  // frame: the address frame's edges as the preview holds them
    int orientation = 1;             // "A FutoMuki": 1 〒右, 2 〒左
    int previewTurned = 0;           // "PreviewYoko"
    int captionBandPx = 0;           // the band a turned preview adds above the page
    int pageWidthPixels = 0;         // the page in its own (unturned) orientation
    int pageLengthPixels = 0;
};

// The escapement of the block's lines on the target.
int landscapeLineEscapement(const LayoutTarget& target, int orientation, bool previewTurned);

DrawItems layoutAddresseeLandscape(const AddresseeLandscapeInput& in, const LayoutTarget& target,
                                   const TextExtentOf& extentOf);

// The side note beside a landscape block, vertical or horizontal, with its
// frame: the half text height moves the note along the other axis than on an
// upright envelope, and a vertical note uses the "@" face at 0 or 180 degrees.
DrawItems layoutLandscapeSideNote(const SideNoteInput& note, const LayoutTarget& target, int orientation,
                                  bool previewTurned, int pageWidthPixels, int pageLengthPixels,
                                  int captionBandPx);

} // namespace morvik
