#pragma once

// The sender block in horizontal writing, laid out once for the paper and
// the preview, alone or beside the addressee: its lines stacked upwards from
// the frame's bottom edge (postcode, address lines, company lines, title,
// names cut at "（連名）", other lines), the dividing line above the block
// beside the addressee, then the date in its box. The block is a plain
// rectangle of preview pixels, so label cells can lay the same block out.

#include "print/DrawItem.h"
#include "print/VerticalBlockInput.h"

namespace morvik {

class LayoutTarget;

struct SenderHorizontalInput {
    SenderVerticalTexts texts;   // the same nine print texts as the vertical block
    LineAttributes attributes;   // the "S Yokogaki" family
    int yubinIchi = 1;           // "S YubinIchi": 0 boxes, 1 first line, 2 reserved band
    int yokoCenter = 0;          // every line centred on the frame's middle
    int shikirisen = 0;          // beside the addressee: draw the dividing line
    BlockPolygon frame{};        // the sender frame; only x0, x1, y0, y3 are read
    DateBlock date;
};

DrawItems layoutSenderHorizontal(const SenderHorizontalInput& input, const LayoutTarget& target,
                                 bool besideAddressee);

} // namespace morvik
