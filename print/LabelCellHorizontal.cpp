#include "print/LabelCellHorizontal.h"

#include "print/LayoutTarget.h"

namespace morvik {

namespace {

// The block layouts work in a plain target of the cell's units, never
// placed or turned: hundredths with y up on paper, pixels with y down on
// screen. Their x is the distance along the text from the leading edge,
// their y the height above the stacking edge (below it on screen).
LayoutTarget readingTarget(const LabelCellTarget& t)
{
    return t.isPrinter() ? LayoutTarget::printer(t.previewScale(), PaperPlacement{})
                         : LayoutTarget::screen(t.previewScale());
}

} // namespace

DrawItems layoutAddresseeLabelHorizontal(AddresseeHorizontalInput in, const LabelBlockEdges& edges,
                                         const LabelCellTarget& t, const TextExtentOf& extentOf)
{
    const LabelTextFrame frame = labelTextFrame(edges, t, false);
    HorizontalFrame reading;
    reading.start = 0;
    reading.middle = frame.middle;
    reading.bottom = 0;
    reading.length = frame.length;
    reading.room = frame.room;
    in.ownFrame = reading;
    // No postcode boxes on a label: the postcode is a line whenever typed.
    in.yubinIchi = 1;
    in.landscape.landscape = false;
    in.landscape.businessReply = false;
    in.landscape.nameFirst = in.landscape.international;
    in.landscape.postcodeGap = in.attributes.kokusaiPostcodeSpacing;
    in.label.cell = true;

    DrawItems items = layoutAddresseeHorizontal(in, readingTarget(t), extentOf);
    const int across = t.isPrinter() ? 1 : -1;
    for (DrawItem& item : items) {
        item.at = frame.at(item.at.x, across * item.at.y);
        item.font.escapement = t.horizontalEscapement();
    }
    return items;
}

DrawItems layoutSenderLabelHorizontal(const SenderHorizontalInput& input, const LabelBlockEdges& edges,
                                      const LabelCellTarget& t, bool international)
{
    const LabelTextFrame frame = labelTextFrame(edges, t, false);
    SenderReadingFrame reading;
    reading.lineStart = 0;
    reading.alongSign = 1;
    reading.length = frame.length;
    reading.room = frame.room;
    reading.bottomEdge = 0;
    reading.topEdge = 0;
    reading.upSign = 1;
    reading.centre = frame.middle;
    reading.escapement = t.horizontalEscapement();

    SenderHorizontalInput in = input;
    in.yubinIchi = 1;
    in.shikirisen = 0;
    SenderBlockForm form;
    form.international = international;
    form.labelCell = true;
    DrawItems items = layoutSenderLines(in, readingTarget(t), reading, form, false);
    for (DrawItem& item : items)
        item.at = frame.at(item.at.x, item.at.y);
    return items;
}

} // namespace morvik
