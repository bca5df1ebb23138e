#pragma once

// The addressee and sender blocks of a label cell in vertical writing, one
// layout each for the printed cells and the preview cell, upright or
// sideways (the target says which). Columns are stacked from the frame's
// stacking edge with one common shrink, or centred across the frame when
// they fit; whole lines are condensed to their length, names are spread over
// theirs one character at a time.

#include "print/DrawItem.h"
#include "print/LabelCellFrame.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

struct LabelAddresseeVerticalInput {
    AddresseeVerticalTexts texts;
    LineAttributes attributes;   // the "A Tategaki" family, with its Clearance and Kotei
    int mibun = 0;               // "A Mibun": 0 above the name, any other a column right of it
    int keishoIkiSmall = 0;      // "Keisho Iki Small"
    LabelBlockEdges frame;       // the address frame, preview pixels
};

struct LabelSenderVerticalInput {
    SenderVerticalTexts texts;   // the name may hold "（連名）" markers
    LineAttributes attributes;   // the "S Tategaki" family
    LabelBlockEdges frame;       // the sender frame, preview pixels
};

DrawItems layoutAddresseeLabelVertical(const LabelAddresseeVerticalInput& input, const LabelCellTarget& target);
DrawItems layoutSenderLabelVertical(const LabelSenderVerticalInput& input, const LabelCellTarget& target);

} // namespace morvik
