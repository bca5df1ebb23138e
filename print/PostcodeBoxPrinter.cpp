/*
 * Lays out the postcode fields of one printed page from the preview's state and the page's texts,
 * and draws them. DrawPostcodeFrame decides what prints from the side and the settings. It fills
 * one PostcodeOps list through the layout functions in paper units and hands that list to
 * drawPostcodeOps in a single call at the end. The sender's boxes and line are placed from the
 * preview's sender postcode polygon. senderPostcodeBlockOnPage turns that polygon from preview
 * pixels back into page units, undoing the preview's quarter turn when there is one.
 */
#include "print/PostcodeBoxPrinter.h"

#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "print/PostcardHeading.h"
#include "print/PostcodeBoxLayout.h"

namespace morvik {

namespace {

// Envelope sizes 10 and 11 are postcards, and 11 is the double postcard, whose addressee side ends
// at the page's middle.
bool isPostcard(const PreviewState& s) { return s.EnvelopeSize == 10 || s.EnvelopeSize == 11; }
bool isDoublePostcard(const PreviewState& s) { return s.EnvelopeSize == 11; }

// Gives 1 when the addressee uses barcode type 6 or the stamp shows a reference number; the
// layouts then add the reference characters or the international second line.
int referenceShown(const PreviewState& s)
{
    return s.Settings.ABarcodeType == 6 || s.Settings.Stamps.reference == 1 ? 1 : 0;
}

} // namespace

SenderPostcodeBlock senderPostcodeBlockOnPage(const PreviewState& state, const PaperPlacement& paper)
{
    const Polygon& p = state.SenderPostcodePolygon;
    const double s = state.PreviewScale;
    // P maps one pixel coordinate through pageUnitsOfPixels at the preview scale. span keeps the
    // width unrounded and gives 0 for a scale of zero or less, so it never divides by such a
    // scale. At scale 1.0, a polygon from x 40 to 156 gives a width of 116.
    const auto P = [s](double pixels) { return pageUnitsOfPixels(pixels, s); };
    const auto span = [s](int from, int to) { return s > 0 ? (to - from) / s : 0.0; };
    SenderPostcodeBlock block;
    const Turn turn = senderTurn(state);
    if (turn == Turn::None) {
        block.left = P(p.left());
        block.top = P(p.top());
        block.width = span(p.left(), p.right());
        block.centreX = P((p.left() + p.right()) / 2.0);
        block.bottom = P(p.bottom());
        return block;
    }
    // The preview shows the block a quarter turn round: its length runs
    // down the window below the band.
    const int b = state.CaptionBandPx;
    block.width = span(p.top(), p.bottom());
    const int middle = P((p.top() - b + p.bottom() - b) / 2.0);
    // R1 takes the block's x from the polygon's y and mirrors its page y through the paper length,
    // so the right pixel edge becomes the page top. The other turn mirrors x through the paper
    // width and takes y as it stands.
    if (turn == Turn::R1) {
        block.left = P(p.top() - b);
        block.top = paper.paperLength - P(p.right());
        block.bottom = paper.paperLength - P(p.left());
        block.centreX = middle;
    } else {
        block.left = paper.paperWidth - P(p.bottom() - b);
        block.top = P(p.left());
        block.bottom = P(p.right());
        block.centreX = paper.paperWidth - middle;
    }
    return block;
}

void DrawPostcodeFrame(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    const PreviewSettings& set = state.Settings;
    const PostcodeBoxUnits units = PostcodeBoxUnits::paper(page.paper);
    const int W = page.paper.paperWidth;
    // The double postcard's addressee boxes right-align against its middle, so a width of 1000
    // gives an edge of 500.
    const int edge = isDoublePostcard(state) ? W / 2 : W;
    const LineAttribute& addresseeLine = set.AddresseeLines.lines[kYubin];
    const LineAttribute& senderLine = set.SenderLines.lines[kYubin];
    PostcodeOps ops;

    // The international card gets only its postcode lines, drawn at once; no boxes, sender field
    // or heading follow.
    if (state.International != 0) {
        layoutInternationalPostcode(ops, page.texts.A.Yubin, referenceShown(state) != 0, addresseeLine.color, edge,
                                    units);
        drawPostcodeOps(dc, ops);
        return;
    }

    // BothSides 1 prints both parts whatever Side says. AYubinIchi 0 asks for addressee boxes, and
    // any other value leaves nothing drawn here.
    const bool addresseePrints = state.Side == 0 || state.BothSides == 1;
    const bool senderPrints = state.Side == 1 || state.BothSides == 1;
    if (addresseePrints && set.AYubinIchi == 0) {
        AddresseeBoxesInput in;
        in.text = page.texts.A.Yubin;
        in.large = set.AYubinWakuLarge;
        in.smallDigits = set.AZipSmall;
        in.framePrinted = set.AYubinWakuPrint;
        in.design = set.AFrameDesign;
        in.referenceShown = referenceShown(state);
        in.line = addresseeLine;
        in.edge = edge;
        layoutAddresseeBoxes(ops, in, units);
    }

    // The sender's postcode stands at its block; a preview that never laid
    // the block out gives it no place.
    if (senderPrints && !state.SenderPostcodePolygon.isEmpty()
        && (set.SYubinIchi == 0 || set.SYubinIchi == 2)) {
        const SenderPostcodeBlock block = senderPostcodeBlockOnPage(state, page.paper);
        // SYubinIchi 0 draws the boxes even for an empty postcode, so the frames still print.
        // Value 2 writes the line only when there is text, and value 1 never gets this far.
        if (set.SYubinIchi == 0) {
            SenderBoxesInput in;
            in.text = page.texts.S.Yubin;
            in.smallDigits = set.SZipSmall;
            in.framePrinted = set.SYubinWakuPrint;
            in.solidLines = set.SZipLine;
            in.design = set.SFrameDesign;
            in.line = senderLine;
            layoutSenderBoxes(ops, in, senderBoxesOnPaper(units, block.left, block.top, block.width), units);
        } else if (!page.texts.S.Yubin.isEmpty()) {
            SenderLineInput in;
            in.digits = senderDigits(page.texts.S.Yubin);
            in.style = set.SZipYokoStyle;
            in.line = senderLine;
            in.height = senderLine.size;
            in.centreX = block.centreX;
            in.top = block.top;
            in.bottom = block.bottom;
            layoutSenderPostcodeLine(ops, in, units);
        }
    }

    // The heading goes into the same list after the boxes. It is added only on the addressee side
    // of a postcard, in the frame design's colour.
    if (addresseePrints && isPostcard(state) && set.AYubinHagakiPrint == 1)
        layoutPostcardHeading(ops, isDoublePostcard(state), set.Stamps.face,
                              static_cast<platform::COLORREF>(set.AFrameDesign.color), units);
    drawPostcodeOps(dc, ops);
}

} // namespace morvik
