#pragma once

// The addressee block in vertical writing, laid out once for the paper and
// the preview. Columns run right to left: postcode, address lines 1 and 2
// hanging from the frame's right edge, then company lines, a title column of
// its own, the name on the page's centre line (right of it when joint names
// follow) and the joint names to its left. A title "above the name" shares
// the name column, and a title with "／" stands as two narrow columns there.

#include "print/DrawItem.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

class LayoutTarget;

DrawItems layoutAddresseeVertical(const AddresseeVerticalInput& input, const LayoutTarget& target);

} // namespace morvik
