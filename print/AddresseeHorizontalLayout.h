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
#include <optional>

namespace morvik {

class LayoutTarget;

// A block's edges in preview pixels from the page's top-left corner.
struct BlockEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The block's edges already in the target's units, for a block laid out in a
// frame of its own (a landscape envelope read upright): where a line of Head
// 0 starts, the middle of centred lines, the bottom edge lines stack from,
// the length along the lines and the unrounded room across them.
struct HorizontalFrame {
    int start = 0;
    int middle = 0;
    int bottom = 0;
    int length = 0;
    double room = 0;
};

// What a landscape envelope and the international form change in the block.
struct HorizontalLandscapeLines {
    bool landscape = false;         // the domestic postcode line takes width 0
    bool international = false;     // "A Kokusai": postcode whenever typed, measured,
                                    // its own gap; no name gap, no small 行/宛
    bool nameFirst = false;         // the international order: names, title,
                                    // companies, addresses, postcode last
    int postcodeGap = 0;            // "A Kokusai Yubin Gyokan", hundredths
    bool businessReply = false;     // the postcode line gives way to the reply line
    QString businessReplyText;      // prefecture + " JAPAN"
    QString stampFace;              // the reply line's face and character set
    int stampCharSet = 128;
};

// What a label cell changes in the block: the postcode is fitted to its
// length like an address line (on the domestic form too), a line whose text
// measures 0 wide keeps half its size, and the international name line
// (honorific, blank, name) is split where the name begins.
struct HorizontalLabelLines {
    bool cell = false;
};

struct AddresseeHorizontalInput {
    AddresseeVerticalTexts texts;  // the same print texts as the vertical block
    LineAttributes attributes;     // the "A Yokogaki" family
    int yubinIchi = 1;             // "A YubinIchi": 1 a line of its own, 2 a band kept free
    int yokoCenter = 0;            // "A YokoCenter": every line centred
    int keishoIkiSmall = 0;        // "Keisho Iki Small"
    BlockEdges frame;              // the address frame
    // Set for a block laid out in a frame of its own; frame is then not read.
    std::optional<HorizontalFrame> ownFrame;
    HorizontalLandscapeLines landscape;
    HorizontalLabelLines label;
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
