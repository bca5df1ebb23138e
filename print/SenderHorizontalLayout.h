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

// The block's frame seen the way its lines read, in the target's units and
// signs: lines run along, the block stacks across. The upright block reads
// it straight off the polygon; a landscape block works it out for its turn
// and then swaps the axes of every point (`swapAxes`).
struct SenderReadingFrame {
    int lineStart = 0;      // where a line with Head 0 starts
    int alongSign = 1;      // the target's direction of a line's run
    int length = 0;         // the frame's length along the lines
    double room = 0;        // the room across the lines, unrounded
    int bottomEdge = 0;     // the edge the block stacks up from
    int topEdge = 0;        // the edge a flush block hangs from
    int upSign = 1;         // the target's direction toward the characters' tops
    int centre = 0;         // the middle along the lines, for centred lines
    int separatorFrom = 0;  // the dividing line's ends along the lines
    int separatorTo = 0;
    int escapement = 0;     // of every line's font
    bool swapAxes = false;  // along is the target's y, across its x
};

// What the landscape and international blocks do differently from the
// upright one.
struct SenderBlockForm {
    // Name lines first, the postcode after address 2 with "S Kokusai Yubin
    // Gyokan" above it (never shrunk), no spacing between the name lines;
    // the postcode line is there whenever it has text, and is condensed.
    bool international = false;
    // A domestic postcode line keeps the face's own proportions (width 0)
    // instead of half its size.
    bool postcodeOwnWidth = false;
    // Hung from the top edge, no centring offset.
    bool flushFromTop = false;
    // A label cell: the postcode line is condensed like the others, a line
    // that measures 0 wide keeps half its size, the international postcode
    // gap is not counted in the block's height, and the centring offset
    // takes the room truncated.
    bool labelCell = false;
};

// The block's lines (and, beside the addressee, the dividing line) in a
// reading frame; no date.
DrawItems layoutSenderLines(const SenderHorizontalInput& input, const LayoutTarget& target,
                            const SenderReadingFrame& frame, const SenderBlockForm& form, bool besideAddressee);

} // namespace morvik
