#pragma once

// The text of one label cell, laid out from the preview window's state and
// the texts given (the preview's copies for the preview cell, the label's
// record as the form prepared it for a printed cell), for both alike: the block of the side
// shown, in the cell's writing direction, upright or turned 90 degrees
// counterclockwise (the target says which), and on the addressee side the
// side note after the lines.

#include "print/AddresseeHorizontalLayout.h"
#include "print/DrawItem.h"
#include "print/LabelCellFrame.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

struct PreviewState;
struct PreviewTexts;

enum class LabelFamily { AddresseeVertical, AddresseeHorizontal, SenderVertical, SenderHorizontal };

// The family of the cells: the side shown (addressee 0, sender 1) and the
// label set-up's writing direction ("Moji Muki").
LabelFamily labelFamilyOf(const PreviewState& state);

// The family's lines and, on the addressee side, the side note built from
// `note` (its box and text height in the target's units).
DrawItems layoutLabelCell(const PreviewState& state, const PreviewTexts& texts, LabelFamily family,
                          const LabelCellTarget& target, const TextExtentOf& extentOf,
                          const SideNoteInput& note);

} // namespace morvik
