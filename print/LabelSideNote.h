#pragma once

// The side note (脇付) of an addressee label cell: its text centred on the
// side-note box, vertical or horizontal, turned with the cell, with an
// optional frame `frameMargin` units outside the box.
//
// On paper the box is the driver's for the cell (hundredths, y up); on
// screen it is the preview's side-note rectangle and the text hangs from the
// note's centre by half its measured height (note.textHeight).

#include "print/DrawItem.h"
#include "print/LabelCellFrame.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

DrawItems layoutLabelSideNote(const SideNoteInput& note, const LabelCellTarget& target, int frameMargin);

// The frame margin of a cell family: 3 units in the printed sideways
// horizontal addressee cell, 4 everywhere else.
int labelSideNoteMargin(const LabelCellTarget& target, bool horizontalWriting);

} // namespace morvik
