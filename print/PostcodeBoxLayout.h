#pragma once

// The postcode boxes of both sides, the sender's postcode written as a line
// and the international postcode lines, laid out once for the paper and the
// preview over PostcodeBoxUnits. What differs between the two beyond the
// units is chosen here by the units' kind: the screen's guides where nothing
// prints, its small-digit insets, its bold (or, turned, three plain) reference
// characters, and the sender's rows built from the preview's own pixels.

#include "platform/gdi/GdiTypes.h"
#include "print/PostcodeBoxDrawing.h"
#include "print/PostcodeBoxUnits.h"
#include "settings/LayoutValues.h"
#include "settings/LineAttributes.h"

#include <QString>

#include <array>

namespace morvik {

using SevenBoxes = std::array<ReadBox, 7>;

// The colour of the screen's guide boxes where nothing prints.
inline constexpr platform::COLORREF kPostcodeGuideColour = 0xFFBFFF;

struct AddresseeBoxesInput {
    QString text;               // the addressee's box text: 123-4567, or 123-4567-1234
    int large = 0;              // "A YubinWakuLarge"
    int smallDigits = 0;        // "A ZipSmall"
    int framePrinted = 0;       // "A YubinWakuPrint"
    FrameDesign design;
    int referenceShown = 0;     // barcode type 6 or a reference number on the stamp
    LineAttribute line;         // the addressee postcode line
    int edge = 0;               // the page's right edge, or its middle on a double postcard
};

// The seven boxes (right-aligned against `edge`), their frame or the
// screen's guide, the connector, the digits and the reference characters.
void layoutAddresseeBoxes(PostcodeOps& ops, const AddresseeBoxesInput& in, const PostcodeBoxUnits& units);

// The seven addressee boxes as placed (box 1 first).
SevenBoxes addresseeBoxes(const AddresseeBoxesInput& in, const PostcodeBoxUnits& units);

struct SenderBoxesInput {
    QString text;               // the sender's box text: 123-4567
    int smallDigits = 0;        // "S ZipSmall"
    int framePrinted = 0;       // "S YubinWakuPrint"
    int solidLines = 0;         // "S ZipLine": 0 dotted hairlines
    FrameDesign design;
    LineAttribute line;         // the sender postcode line
};

// The paper's sender row: boxes 16 × 26 from the block's page corner, the
// pitches grown with the block's width (116 at the default).
SevenBoxes senderBoxesOnPaper(const PostcodeBoxUnits& units, int left, int top, double width);
// The screen's sender row or column inside the block's polygon (pixels);
// the pitches from the stored block width "SZipWidth".
SevenBoxes senderBoxesOnScreen(int left, int top, int right, int bottom, int zipWidth, double scale, BoxRun run);

void layoutSenderBoxes(PostcodeOps& ops, const SenderBoxesInput& in, const SevenBoxes& boxes,
                       const PostcodeBoxUnits& units);

// The sender's seven digits for its boxes and its line: at most eight
// characters, the fourth (the hyphen) left out.
QStringList senderDigits(const QString& text);

struct SenderLineInput {
    QStringList digits;         // seven, missing ones empty
    int style = 0;              // "S ZipYokoStyle" 0 to 6
    LineAttribute line;         // face, character set, bold, italic, colour
    int height = 0;             // the line's size in target units
    int centreX = 0;            // the block's centre and edges, page units
    int top = 0;                // on paper, pixels on the screen
    int bottom = 0;
};

// The sender's postcode written in one to three centred lines with the
// vertical bar of styles 4 to 6; on the screen on a white background.
void layoutSenderPostcodeLine(PostcodeOps& ops, const SenderLineInput& in, const PostcodeBoxUnits& units);

// The international card's postcode at the top right: its first eight
// characters, and the tenth to the thirteenth below them when a reference
// number is shown. `edge` is the page's right edge or a double postcard's
// middle.
void layoutInternationalPostcode(PostcodeOps& ops, const QString& text, bool secondLine, int colour, int edge,
                                 const PostcodeBoxUnits& units);

} // namespace morvik
