#pragma once

// The addressee block in horizontal writing on an upright envelope, laid out
// once for the paper and the preview. Lines run top to bottom: postcode,
// address lines 1 and 2, company lines 1 and 2, title, name, joint names 1 to
// 3; each starts at its own Head or, centred, on the block's middle. The
// block is stacked upwards from its bottom edge, each gap above its line, and
// centred in the frame when it fits.
//
// The block is a plain rectangle of preview pixels so that the same layout can
// serve any frame that holds horizontal addressee lines.

#include "print/DrawItem.h"
#include "print/VerticalBlockInput.h"
#include "settings/LineAttributes.h"

#include <functional>

namespace morvik {

class LayoutTarget;

// A block's edges in preview pixels from the page's top-left corner.
struct BlockEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct AddresseeHorizontalInput {
    AddresseeVerticalTexts texts;  // the same print texts as the vertical block
    LineAttributes attributes;     // the "A Yokogaki" family
    int yubinIchi = 1;             // "A YubinIchi": 1 a line of its own, 2 a band kept free
    int yokoCenter = 0;            // "A YokoCenter": every line centred
    int keishoIkiSmall = 0;        // "Keisho Iki Small"
    BlockEdges frame;              // the address frame
};

// The extent along the text of a name part in a font, in target units, as the
// target's own context measures it.
using TextExtentOf = std::function<int(const QString& text, const platform::LogFont& font)>;

DrawItems layoutAddresseeHorizontal(const AddresseeHorizontalInput& input, const LayoutTarget& target,
                                    const TextExtentOf& extentOf);

// The width of a name line of length L that must hold the name, its honorific
// and the clearance gap: min(size / 2, L x m / (L + m x Clearance x 2 / 10)),
// m the measure of the whole line. 0 with fixed sizes, for an empty text or
// when the line has no length.
int horizontalNameWidth(const QString& text, int size, int length, const LineAttribute& line, int clearance,
                        int kotei);

} // namespace morvik
