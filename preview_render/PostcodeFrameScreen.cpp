/*
 * Collects the preview's postcode drawing into one list of operations and paints it in one pass,
 * so later entries cover earlier ones. An international card takes an early path with only its own
 * boxes. Otherwise these are added in order, each under its own test of the side shown, the
 * both-sides flag and the postcode-position settings: the front's outline, the addressee boxes,
 * the sender boxes or sender line, the postcard ticks and the postcard heading. Positions are
 * given in hundredths and turned into pixels by the preview scale and the page frame.
 */
#include "preview_render/PostcodeFrameScreen.h"

#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/DrawItem.h"
#include "print/PostcardHeading.h"
#include "print/PostcodeBoxLayout.h"

#include <array>

namespace morvik {

namespace {

using platform::Point;

constexpr platform::COLORREF kFrontOutlineColour = 0x8F8FFF;
constexpr platform::COLORREF kHeadingGuideColour = 0xBFBFBF;

// Envelope sizes 10 and 11 are the postcards, and only 11 is the double one, whose fields use half
// the page width.
bool isPostcard(const PreviewState& s) { return s.EnvelopeSize == 10 || s.EnvelopeSize == 11; }
bool isDoublePostcard(const PreviewState& s) { return s.EnvelopeSize == 11; }

// Gives 1 when barcode type 6 is chosen or the stamps' reference setting is 1, and 0 otherwise;
// both callers use it as a flag.
int referenceShown(const PreviewState& s)
{
    return s.Settings.ABarcodeType == 6 || s.Settings.Stamps.reference == 1 ? 1 : 0;
}

// Truncates toward zero: at scale 0.5, 219 hundredths gives 109 pixels, not 110.
int px(double scale, int hundredths) { return static_cast<int>(hundredths * scale); }

// Where the front's boxes lie on an envelope's back: their outline and a
// caption naming them, on white.
void frontOutline(PostcodeOps& ops, const PreviewState& s)
{
    // Upright, the box runs from (32, 47) to (219, 79) hundredths. Turned, the axes swap and one
    // axis counts back from the far edge: R1 uses O + W − px as y, with O the caption band, and R2
    // uses H − px as x. With k = 1, W = 400 and O = 20, R1 puts the box between y = 201 and y =
    // 388.
    const double k = s.PreviewScale;
    const int W = s.PageWidthPx;
    const int H = s.PageHeightPx;
    const int O = s.CaptionBandPx;
    Point from;
    Point to;
    Point caption;
    int escapement = 0;
    QString face = QString::fromUtf8("ＭＳ Ｐゴシック");
    switch (frontTurn(s)) {
    case Turn::None:
        from = {px(k, 32), px(k, 47)};
        to = {px(k, 219), px(k, 79)};
        caption = {px(k, 125), px(k, 50)};
        break;
    case Turn::R1:
        from = {px(k, 47), O + W - px(k, 219)};
        to = {px(k, 79), O + W - px(k, 32)};
        caption = {px(k, 76), O + W - px(k, 125)};
        // Both turns rotate the caption a quarter turn (escapement is in tenths of a degree) and
        // use the '@' form of the face, the form GDI uses for glyphs that stand upright in turned
        // text.
        escapement = -900;
        face = u'@' + face;
        break;
    case Turn::R2:
        from = {H - px(k, 79), O + px(k, 32)};
        to = {H - px(k, 47), O + px(k, 219)};
        caption = {H - px(k, 50), O + px(k, 125)};
        escapement = -900;
        face = u'@' + face;
        break;
    }
    PostcodeOp box;
    box.kind = PostcodeOp::Kind::Rectangle;
    box.pen = platform::Pen::solid(1, kFrontOutlineColour);
    // Filled white so the outline hides what lies under it. It is pushed first, so the boxes are
    // drawn over it.
    box.brush = platform::Brush::stock(platform::WHITE_BRUSH);
    box.from = from;
    box.to = to;
    ops.push_back(box);

    PostcodeOp text;
    text.kind = PostcodeOp::Kind::Text;
    text.text = QString::fromUtf8("おもて面郵便番号枠の位置");
    text.from = caption;
    text.font = layoutFont(px(k, 24), px(k, 6), escapement, 0, 0, 128, face, false);
    text.color = kFrontOutlineColour;
    text.align = platform::TA_CENTER | platform::TA_TOP;
    // Opaque background keeps the caption readable over any lines it crosses.
    text.bkMode = platform::OPAQUE;
    ops.push_back(text);
}

// Three short ticks near a postcard's left edge, green, blue and red.
void postcardTicks(PostcodeOps& ops, const PreviewState& s)
{
    const double k = s.PreviewScale;
    const int H = s.PageHeightPx;
    const Turn turn = senderTurn(s);
    const PageFrame frame = pageFrameOf(s);
    constexpr std::array<platform::COLORREF, 3> colours{0x00FF00, 0xFF0000, 0x0000FF};
    constexpr std::array<double, 3> heights{0.947, 0.876, 0.855};
    // Ticks 0 and 2 stand 10 hundredths in and tick 1 stands 5 in. Each tick is 22 hundredths
    // long, centred on its fraction of H (0.947 × H for the first), laid out upright and then
    // turned by the sender side's turn.
    for (int i = 0; i < 3; ++i) {
        const int x = px(k, 10 - 5 * (i % 2));
        const int y = static_cast<int>(H * heights[static_cast<std::size_t>(i)]);
        const QPoint a = turnPoint(turn, QPoint(x, y - px(k, 11)), frame);
        const QPoint b = turnPoint(turn, QPoint(x, y + px(k, 11)), frame);
        PostcodeOp op;
        op.kind = PostcodeOp::Kind::Line;
        op.pen = platform::Pen::solid(3, colours[static_cast<std::size_t>(i)]);
        op.brush = platform::Brush::stock(platform::WHITE_BRUSH);
        op.from = {a.x(), a.y()};
        op.to = {b.x(), b.y()};
        ops.push_back(op);
    }
}

// The direction the sender boxes follow: a row when upright, down under R1, up under R2. Any other
// value falls through to a row.
BoxRun runOf(Turn turn)
{
    switch (turn) {
    case Turn::R1: return BoxRun::Down;
    case Turn::R2: return BoxRun::Up;
    case Turn::None: break;
    }
    return BoxRun::Row;
}

} // namespace

void PreviewPostcodeFrame(PreviewState& s, platform::Dc& dc)
{
    const PreviewSettings& set = s.Settings;
    const double scale = s.PreviewScale;
    const PageFrame frame = pageFrameOf(s);
    // A double postcard's fields lie in its first half, so the right edge they use is half the
    // page width.
    const int edge = isDoublePostcard(s) ? s.PageWidthPx / 2 : s.PageWidthPx;
    const LineAttribute& addresseeLine = set.AddresseeLines.lines[kYubin];
    const LineAttribute& senderLine = set.SenderLines.lines[kYubin];
    PostcodeOps ops;

    // The international card skips every part below, including the front outline and the heading.
    if (s.International != 0) {
        // A turned international card is shown as orientation 1 shows it.
        const PostcodeBoxUnits units
            = PostcodeBoxUnits::screen(scale, isShownTurned(s) ? Turn::R1 : Turn::None, frame);
        layoutInternationalPostcode(ops, s.Texts.A.Yubin, referenceShown(s) != 0, addresseeLine.color, edge, units);
        drawPostcodeOps(dc, ops);
        return;
    }

    const bool postcard = isPostcard(s);
    // Shown only on an envelope's back seen alone; when both sides show, the addressee boxes
    // themselves can be drawn instead.
    if (s.Side == 1 && s.BothSides == 0 && !postcard)
        frontOutline(ops, s);

    const Turn front = frontTurn(s);
    const bool addresseeShown = s.Side == 0 || s.BothSides == 1;
    const bool senderShown = s.Side == 1 || s.BothSides == 1;
    // The boxes are part of a postcard: its sender side shows them too.
    if ((set.AYubinIchi == 0 && addresseeShown) || (postcard && s.Side == 1)) {
        PostcodeBoxUnits units = PostcodeBoxUnits::screen(scale, front, frame);
        // Under R2 a double postcard's boxes are turned against the full width, twice edge, while
        // still laid out within edge.
        if (isDoublePostcard(s) && front == Turn::R2)
            units = units.withMappingWidth(2 * edge);
        AddresseeBoxesInput in;
        in.text = s.Texts.A.Yubin;
        in.large = set.AYubinWakuLarge;
        in.smallDigits = set.AZipSmall;
        in.framePrinted = set.AYubinWakuPrint;
        in.design = set.AFrameDesign;
        in.referenceShown = referenceShown(s);
        in.line = addresseeLine;
        in.edge = edge;
        layoutAddresseeBoxes(ops, in, units);
    }

    const PostcodeBoxUnits upright = PostcodeBoxUnits::screen(scale, Turn::None, frame);
    const Polygon& block = s.SenderPostcodePolygon;
    if (senderShown && set.SYubinIchi == 0) {
        SenderBoxesInput in;
        in.text = s.Texts.S.Yubin;
        in.smallDigits = set.SZipSmall;
        in.framePrinted = set.SYubinWakuPrint;
        in.solidLines = set.SZipLine;
        in.design = set.SFrameDesign;
        in.line = senderLine;
        layoutSenderBoxes(ops, in,
                          senderBoxesOnScreen(block.left(), block.top(), block.right(), block.bottom(),
                                              s.SenderPostcodeBox.width, scale, runOf(senderTurn(s))),
                          upright);
        // The ticks go with the sender boxes: a postcard with a sender postcode line, or with no
        // sender boxes, shows no ticks.
        if (postcard)
            postcardTicks(ops, s);
    }
    // Setting 2 centres one postcode line across the sender block, between its top and bottom. An
    // empty postcode draws nothing.
    if (senderShown && set.SYubinIchi == 2 && !s.Texts.S.Yubin.isEmpty()) {
        // Upright in every orientation of the preview.
        SenderLineInput in;
        in.digits = senderDigits(s.Texts.S.Yubin);
        in.style = set.SZipYokoStyle;
        in.line = senderLine;
        // Truncated to whole pixels: a size of 300 at scale 0.5 gives 150.
        in.height = static_cast<int>(senderLine.size * scale);
        in.centreX = (block.left() + block.right()) / 2;
        in.top = block.top();
        in.bottom = block.bottom();
        layoutSenderPostcodeLine(ops, in, upright);
    }

    if (postcard) {
        // The frame design's colour when the heading is set to print; otherwise the guide colour.
        const auto colour = set.AYubinHagakiPrint == 1 ? static_cast<platform::COLORREF>(set.AFrameDesign.color)
                                                       : kHeadingGuideColour;
        layoutPostcardHeading(ops, isDoublePostcard(s), set.Stamps.face, colour,
                              PostcodeBoxUnits::screen(scale, front, frame));
    }
    drawPostcodeOps(dc, ops);
}

void installPostcodeFrameRenderer(PreviewRenderers& renderers)
{
    // Only stores the function; the table's owner decides when it runs.
    renderers.PreviewPostcodeFrame = PreviewPostcodeFrame;
}

} // namespace morvik
