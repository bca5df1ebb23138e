#pragma once

// The addressee and sender blocks of a label cell in horizontal writing:
// the horizontal block layouts of the envelopes, laid out in the cell's text
// frame (upright, or turned 90 degrees counterclockwise) and put into the
// printed cell or the preview cell.

#include "print/AddresseeHorizontalLayout.h"
#include "print/LabelCellFrame.h"
#include "print/SenderHorizontalLayout.h"

namespace morvik {

// The addressee block: domestic or, with input.landscape.international, the
// international order (names first, postcode last with the family's
// "Kokusai Yubin Gyokan" after it).
DrawItems layoutAddresseeLabelHorizontal(AddresseeHorizontalInput input, const LabelBlockEdges& frame,
                                         const LabelCellTarget& target, const TextExtentOf& extentOf);

// The sender block, domestic or international; no date, no dividing line.
DrawItems layoutSenderLabelHorizontal(const SenderHorizontalInput& input, const LabelBlockEdges& frame,
                                      const LabelCellTarget& target, bool international);

} // namespace morvik
