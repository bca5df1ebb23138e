/*
 * Drives mouse dragging of the preview's blocks. While nothing is dragged, mouseMove hit-tests and
 * stores the code in HitCode. beginDrag then maps that code to a block and handle, records how far
 * the press lies from the block's edges, and sets its dragging flag. dragTo moves the block by the
 * step since the last pointer position and returns the outlines to erase and draw. endDrag clears
 * every flag. The address and sender frames also keep their outline from the press in
 * StartOutline. In noshi mode, each entry point hands over to the noshi functions.
 */
#include "preview/BlockDrag.h"

#include "preview/DragLimits.h"
#include "preview/HitTest.h"
#include "preview/LayoutType.h"
#include "preview/NoshiBlocks.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "preview/TextBlockMoves.h"
#include "preview/TransferBlocks.h"

namespace morvik {

namespace {

bool isAddressForm(const PreviewState& s)
{
    return s.PreviewMode == static_cast<int>(PreviewModeKind::Address);
}

bool takesPart(const PreviewState& s, DragBlock b)
{
    // The transfer form's page has its two frames and nothing else.
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer))
        return b == DragBlock::Address || b == DragBlock::Sender;
    // Any mode other than transfer and address takes no part, so a drag there does nothing.
    if (!isAddressForm(s))
        return false;
    const PreviewSettings& set = s.Settings;
    switch (b) {
    case DragBlock::Address: return addresseeShown(s);
    case DragBlock::Sender: return senderShown(s);
    case DragBlock::Image: return set.Picture.on == 1;
    case DragBlock::SideNote: return addresseeShown(s) && set.AWakiBanmen == 1;
    case DragBlock::Date: return senderShown(s) && set.SDate == 1;
    case DragBlock::Barcode: return addresseeShown(s) && set.ABarcode == 1;
    case DragBlock::SenderPostcode:
        // The sender postcode moves only when SYubinIchi is 0 or 2.
        return senderShown(s) && (set.SYubinIchi == 0 || set.SYubinIchi == 2);
    case DragBlock::None:
    case DragBlock::NoshiFrame: break;
    }
    return false;
}

// A non-negative handleOf result marks the code as one of that frame's handles. The address frame
// is tried first, then the sender frame, then the single codes. All three postcode codes (box,
// start, end) map to one block.
DragBlock blockOfCode(int code)
{
    if (hit::handleOf(code, hit::AddressFrame) >= 0)
        return DragBlock::Address;
    if (hit::handleOf(code, hit::SenderFrame) >= 0)
        return DragBlock::Sender;
    switch (code) {
    case hit::Image: return DragBlock::Image;
    case hit::SideNote: return DragBlock::SideNote;
    case hit::Date: return DragBlock::Date;
    case hit::Barcode: return DragBlock::Barcode;
    case hit::SenderPostcode:
    case hit::SenderPostcodeStart:
    case hit::SenderPostcodeEnd: return DragBlock::SenderPostcode;
    default: return DragBlock::None;
    }
}

// Gives the BlockDrag slot in s.DragState, or null for None and NoshiFrame. Callers rule both out
// through takesPart before dereferencing.
BlockDrag* dragOf(PreviewState& s, DragBlock b)
{
    BlockDrags& d = s.DragState;
    switch (b) {
    case DragBlock::Address: return &d.address;
    case DragBlock::Sender: return &d.sender;
    case DragBlock::Image: return &d.image;
    case DragBlock::SideNote: return &d.sideNote;
    case DragBlock::Date: return &d.date;
    case DragBlock::Barcode: return &d.barcode;
    case DragBlock::SenderPostcode: return &d.senderPostcode;
    case DragBlock::None:
    case DragBlock::NoshiFrame: break;
    }
    return nullptr;
}

} // namespace

// Moves the corners in pairs for the grabbed handle. An edge handle moves the two corners of that
// edge along one axis, a corner handle moves two edges, and Inside moves all four corners.
// Example: a step of (5, -3) on TopRight adds 5 to the x of topRight and bottomRight, and -3 to
// the y of topLeft and topRight. An unknown handle leaves f unchanged.
void applyFrameStep(Polygon& f, int handle, QPoint step)
{
    const int dx = step.x(), dy = step.y();
    auto moveL = [&] { f.topLeft.rx() += dx; f.bottomLeft.rx() += dx; };
    auto moveR = [&] { f.topRight.rx() += dx; f.bottomRight.rx() += dx; };
    auto moveT = [&] { f.topLeft.ry() += dy; f.topRight.ry() += dy; };
    auto moveB = [&] { f.bottomRight.ry() += dy; f.bottomLeft.ry() += dy; };
    switch (handle) {
    case hit::Inside: moveL(); moveR(); moveT(); moveB(); break;
    case hit::LeftEdge: moveL(); break;
    case hit::RightEdge: moveR(); break;
    case hit::TopEdge: moveT(); break;
    case hit::BottomEdge: moveB(); break;
    case hit::TopLeft: moveL(); moveT(); break;
    case hit::TopRight: moveR(); moveT(); break;
    case hit::BottomRight: moveR(); moveB(); break;
    case hit::BottomLeft: moveL(); moveB(); break;
    default: break;
    }
}

namespace {

Polygon translated(const Polygon& p, QPoint step)
{
    return {p.topLeft + step, p.topRight + step, p.bottomRight + step, p.bottomLeft + step};
}

QPoint centreOf(const Polygon& p)
{
    // Integer halves truncate: edges 10 and 15 give 12.
    return {(p.left() + p.right()) / 2, (p.top() + p.bottom()) / 2};
}

// The strokes come in order: the outline at the press in the start colour, the current outline to
// erase, then the moved outline. frame itself is changed in place.
DragPaint moveFrame(Polygon& frame, const Polygon& start, int handle, QPoint step, DragBlock block, QRgb colour)
{
    DragPaint paint;
    paint.block = block;
    paint.strokes.push_back({start, outline_colour::Start});
    paint.strokes.push_back({frame, outline_colour::Erase});
    applyFrameStep(frame, handle, step);
    paint.strokes.push_back({frame, colour});
    return paint;
}

DragPaint moveSenderPostcode(PreviewState& s, QPoint step)
{
    DragPaint paint;
    paint.block = DragBlock::SenderPostcode;
    paint.strokes.push_back({s.SenderPostcodePolygon, outline_colour::Erase});
    Polygon& p = s.SenderPostcodePolygon;
    // When the preview is turned and the envelope orientation is not 0, the box runs top to
    // bottom. Its start and end handles then move the top and bottom edges, and its length is
    // measured vertically.
    const bool turned = s.PreviewTurned == 1 && s.EnvelopeOrientation != 0;
    switch (s.HitCode) {
    case hit::SenderPostcode: p = translated(p, step); break;
    case hit::SenderPostcodeStart:
        applyFrameStep(p, turned ? hit::TopEdge : hit::LeftEdge, step);
        break;
    case hit::SenderPostcodeEnd:
        applyFrameStep(p, turned ? hit::BottomEdge : hit::RightEdge, step);
        break;
    default: break;
    }
    // The centre is held in window pixels until saving works the stored
    // values out again from the polygon.
    s.SenderPostcodeBox.centreX = (p.left() + p.right()) / 2;
    s.SenderPostcodeBox.centreY = (p.top() + p.bottom()) / 2;
    const int length = turned ? p.bottom() - p.top() : p.right() - p.left();
    // A scale of 0 or less leaves the stored width unchanged, which avoids a division by zero.
    if (s.PreviewScale > 0)
        s.SenderPostcodeBox.width = truncToInt(length / s.PreviewScale);
    paint.strokes.push_back({p, outline_colour::SenderPostcode});
    return paint;
}

// Lays a vertical barcode across when it is dragged to the bottom of an
// upright, vertically written envelope, and stands it up again at the top.
void applyBarcodeOrientation(PreviewState& s)
{
    // A label's barcode lies as the preset's writing and turn say.
    if (s.LabelMode == 1 || s.EnvelopeOrientation != 0 || s.Settings.AMojiMuki != 0)
        return;
    // The polygon is rebuilt around the centre from the previous move, before this step is
    // applied.
    const QPoint c = s.BarcodeCentre;
    const int along = barcodeHalfLength(s.PreviewScale);
    const int across = barcodeHalfWidth(s.PreviewScale);
    // Example: on a page 500 px high, a bottom edge at 495 (past 490) lays the barcode across,
    // swapping its along and across extents. Crossing above y 30 stands it up again.
    if (s.BarcodeYoko == 0 && s.BarcodePolygon.bottom() > s.PageHeightPx - 10) {
        s.BarcodeYoko = 1;
        s.BarcodePolygon = Polygon::fromEdges(c.x() - along, c.y() - across, c.x() + along, c.y() + across);
    }
    if (s.BarcodeYoko == 1 && s.BarcodePolygon.top() < 30) {
        s.BarcodeYoko = 0;
        s.BarcodePolygon = Polygon::fromEdges(c.x() - across, c.y() - along, c.x() + across, c.y() + along);
    }
}

// Maps the image's window rectangle back to page coordinates for the turn in force. Example for
// R1: top 100, caption band 20, page height 600 and right 250 give (80, 350). With no turn, the
// left and top are kept.
QPoint imagePositionOf(const PreviewState& s)
{
    const Polygon& p = s.ImagePolygon;
    // The addressee side's turn applies whenever the addressee is shown. Otherwise the sender
    // side's turn applies.
    const Turn turn = addresseeShown(s) ? frontTurn(s) : senderTurn(s);
    const int c = s.CaptionBandPx;
    switch (turn) {
    case Turn::R1: return {p.top() - c, s.PageHeightPx - p.right()};
    case Turn::R2: return {s.PageWidthPx + c - p.bottom(), p.left()};
    case Turn::None: break;
    }
    return {p.left(), p.top()};
}

} // namespace

DragBlock draggedBlock(const PreviewState& s)
{
    // The first flag set wins, in this fixed order. Noshi frames are checked last.
    const BlockDrags& d = s.DragState;
    if (d.address.dragging) return DragBlock::Address;
    if (d.sender.dragging) return DragBlock::Sender;
    if (d.image.dragging) return DragBlock::Image;
    if (d.sideNote.dragging) return DragBlock::SideNote;
    if (d.date.dragging) return DragBlock::Date;
    if (d.barcode.dragging) return DragBlock::Barcode;
    if (d.senderPostcode.dragging) return DragBlock::SenderPostcode;
    if (draggedNoshiFrame(s) >= 0) return DragBlock::NoshiFrame;
    return DragBlock::None;
}

DragPaint beginDrag(PreviewState& s, QPoint press)
{
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Noshi))
        return beginNoshiDrag(s, press);
    const DragBlock block = blockOfCode(s.HitCode);
    // A press starts nothing on a code without a block, on a block the form does not take part in,
    // or while another drag is running.
    if (block == DragBlock::None || !takesPart(s, block) || draggedBlock(s) != DragBlock::None)
        return {};
    BlockDrag& d = *dragOf(s, block);
    int L = 0, T = 0, R = 0, B = 0;
    auto edgesOf = [&](const Polygon& p) { L = p.left(); T = p.top(); R = p.right(); B = p.bottom(); };
    auto edgesOfBox = [&](const EdgeBox& b) { L = b.left; T = b.top; R = b.right; B = b.bottom; };
    switch (block) {
    case DragBlock::Address: edgesOf(s.AddressPolygon); break;
    case DragBlock::Sender: edgesOf(s.SenderPolygon); break;
    case DragBlock::Image: edgesOf(s.ImagePolygon); break;
    case DragBlock::SideNote: edgesOfBox(s.SideNoteBox); break;
    case DragBlock::Date: edgesOfBox(s.DateBox); break;
    case DragBlock::Barcode: edgesOf(s.BarcodePolygon); break;
    case DragBlock::SenderPostcode: edgesOf(s.SenderPostcodePolygon); break;
    case DragBlock::None:
    case DragBlock::NoshiFrame: break;
    }
    d.dragging = 1;
    // Example: a press at (120, 80) on edges L 100, T 70, R 200, B 90 gives grab distances of 20,
    // 80, 10 and 10 for left, right, top and bottom.
    d.grabLeft = press.x() - L;
    d.grabRight = R - press.x();
    d.grabTop = press.y() - T;
    d.grabBottom = B - press.y();
    d.last = press;
    d.step = QPoint(0, 0);

    // A frame draws at once with a zero step, so both the start outline and the frame appear.
    // HitCode minus the frame's base code gives the handle.
    if (block == DragBlock::Address) {
        s.StartOutline.address = s.AddressPolygon;
        return moveFrame(s.AddressPolygon, s.StartOutline.address, s.HitCode - hit::AddressFrame, {},
                         block, outline_colour::Address);
    }
    if (block == DragBlock::Sender) {
        s.StartOutline.sender = s.SenderPolygon;
        return moveFrame(s.SenderPolygon, s.StartOutline.sender, s.HitCode - hit::SenderFrame, {}, block,
                         outline_colour::Sender);
    }
    // Other blocks draw nothing until their first move.
    DragPaint paint;
    paint.block = block;
    return paint;
}

DragPaint dragTo(PreviewState& s, QPoint p)
{
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Noshi))
        return noshiDragTo(s, p);
    const DragBlock block = draggedBlock(s);
    if (block == DragBlock::None || !takesPart(s, block))
        return {};
    // The international layout finds the sender postcode box but never moves it.
    if (block == DragBlock::SenderPostcode && s.International != 0)
        return {};
    // Orientation is checked before the step, on the position left by the previous move.
    if (block == DragBlock::Barcode)
        applyBarcodeOrientation(s);

    BlockDrag& d = *dragOf(s, block);
    // The bounded pointer becomes both the step's end and the next reference, so any limit
    // limitPointer applies also limits the block.
    const QPoint limited = limitPointer(s, p);
    d.step = limited - d.last;
    d.last = limited;

    switch (block) {
    case DragBlock::Address:
    case DragBlock::Sender: {
        const bool address = block == DragBlock::Address;
        DragPaint paint = address ? moveFrame(s.AddressPolygon, s.StartOutline.address, s.HitCode - hit::AddressFrame,
                                              d.step, block, outline_colour::Address)
                                  : moveFrame(s.SenderPolygon, s.StartOutline.sender, s.HitCode - hit::SenderFrame,
                                              d.step, block, outline_colour::Sender);
        // The transfer form's percents follow the frame at every step.
        if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer))
            UpdateTransferPercents(s);
        return paint;
    }
    case DragBlock::SenderPostcode:
        return moveSenderPostcode(s, d.step);
    case DragBlock::Barcode: {
        DragPaint paint;
        paint.block = block;
        paint.strokes.push_back({s.BarcodePolygon, outline_colour::Erase});
        s.BarcodePolygon = translated(s.BarcodePolygon, d.step);
        // The centre is kept in step with the polygon, because the orientation change rebuilds the
        // polygon from it.
        s.BarcodeCentre = centreOf(s.BarcodePolygon);
        paint.strokes.push_back({s.BarcodePolygon, outline_colour::Barcode});
        return paint;
    }
    case DragBlock::Image: {
        DragPaint paint;
        paint.block = block;
        paint.strokes.push_back({s.ImagePolygon, outline_colour::Erase});
        s.ImagePolygon = translated(s.ImagePolygon, d.step);
        // ImagePosition is recomputed from the moved polygon at every step.
        s.ImagePosition = imagePositionOf(s);
        paint.strokes.push_back({s.ImagePolygon, outline_colour::Image});
        return paint;
    }
    case DragBlock::SideNote: {
        DragPaint paint;
        paint.block = block;
        const EdgeBox& b = s.SideNoteBox;
        // The text box is erased with a 4-pixel margin, and the text is redrawn at its new place
        // instead of being outlined. The date below uses a 2-pixel margin.
        paint.erase = EdgeBox{b.left - 4, b.top - 4, b.right + 4, b.bottom + 4};
        moveSideNote(s, d.step);
        paint.redrawText = true;
        return paint;
    }
    case DragBlock::Date: {
        DragPaint paint;
        paint.block = block;
        const EdgeBox& b = s.DateBox;
        paint.erase = EdgeBox{b.left - 2, b.top - 2, b.right + 2, b.bottom + 2};
        moveDate(s, d.step);
        paint.redrawText = true;
        return paint;
    }
    case DragBlock::None:
    case DragBlock::NoshiFrame: break;
    }
    // Not reached: the None and NoshiFrame cases were excluded above.
    return {};
}

DragPaint mouseMove(PreviewState& s, QPoint p)
{
    // Hovering only updates HitCode. beginDrag reads it, so a press grabs the block and handle
    // last hovered.
    if (draggedBlock(s) == DragBlock::None) {
        s.HitCode = hitTest(s, p);
        return {};
    }
    return dragTo(s, p);
}

void endDrag(PreviewState& s)
{
    // Clears all eleven flags, including green, yellow, blue and red, which draggedBlock does not
    // read directly. A release therefore ends whichever drag was running.
    for (BlockDrag* d : {&s.DragState.address, &s.DragState.sender, &s.DragState.image, &s.DragState.sideNote,
                         &s.DragState.date, &s.DragState.barcode, &s.DragState.senderPostcode,
                         &s.DragState.green, &s.DragState.yellow, &s.DragState.blue, &s.DragState.red})
        d->dragging = 0;
}

std::vector<OutlineStroke> releaseOutlines(const PreviewState& s)
{
    // After a release, the address and sender frames are outlined in their own colours when shown.
    // No other block gets an outline.
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Noshi))
        return noshiReleaseOutlines(s);
    std::vector<OutlineStroke> out;
    if (takesPart(s, DragBlock::Address))
        out.push_back({s.AddressPolygon, outline_colour::Address});
    if (takesPart(s, DragBlock::Sender))
        out.push_back({s.SenderPolygon, outline_colour::Sender});
    return out;
}

} // namespace morvik
