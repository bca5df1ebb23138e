/*
 * Clamps the pointer during a block drag so the dragged edges stay within the page, the label cell
 * or the noshi or transfer page. limitPointer dispatches on preview mode, label mode and which
 * BlockDrag is dragging; only the first dragging block found is limited. Each limit is applied to
 * the pointer, not the block: Pointer turns a bound on an edge into a bound on x or y through the
 * grab offsets taken when the drag began. Frames go through limitFrame, with the handle derived
 * from HitCode and the bounds from a FrameRoom; blocks that only move go through limitMove. Within
 * each, later clamps override earlier ones, so the order of calls decides which limit wins when
 * two conflict.
 */
#include "preview/DragLimits.h"

#include "preview/NoshiBlocks.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include <algorithm>

namespace morvik {

namespace {

// A block's edges and the pointer's grab offsets to them.
struct Grip {
    // Edges of the block as it stands.
    int L, R, T, B;
    // Offsets from the pointer to each edge, as the Pointer methods use them: left = x − gL, right
    // = x + gR, top = y − gT, bottom = y + gB.
    int gL, gR, gT, gB;
};

Grip gripOf(const BlockDrag& d, int L, int T, int R, int B)
{
    return {L, R, T, B, d.grabLeft, d.grabRight, d.grabTop, d.grabBottom};
}

// The pointer moved so that an edge that follows it obeys a limit.
struct Pointer {
    int x, y;
    const Grip& g;
    // Example: with gL 30, leftAtLeast(50) makes x at least 80, so the left edge is at least 50.
    void leftAtLeast(int v) { x = std::max(x, v + g.gL); }
    void leftAtMost(int v) { x = std::min(x, v + g.gL); }
    void rightAtMost(int v) { x = std::min(x, v - g.gR); }
    void rightAtLeast(int v) { x = std::max(x, v - g.gR); }
    void topAtLeast(int v) { y = std::max(y, v + g.gT); }
    void topAtMost(int v) { y = std::min(y, v + g.gT); }
    void bottomAtMost(int v) { y = std::min(y, v - g.gB); }
    void bottomAtLeast(int v) { y = std::max(y, v - g.gB); }
    // An edge beyond `limit` is put back at `to`, further in.
    void rightBeyond(int limit, int to)
    {
        // Unlike rightAtMost, this does not stop at the limit: a right edge past it jumps back to
        // `to`. For a cell right of 300 the image's limit is 299 and it returns to 295.
        if (x + g.gR > limit)
            x = to - g.gR;
    }
    void bottomBeyond(int limit, int to)
    {
        if (y + g.gB > limit)
            y = to - g.gB;
    }
};

int frac(double f, int length)
{
    // Truncates the fraction of a length, for example 0.22 × 500 = 110.
    return truncToInt(f * length);
}

struct Page {
    // W and H are the page in pixels and c is the caption band's height, all from the state;
    // turned comes from isShownTurned.
    int W, H, c;
    bool turned;
    int f;             // envelope orientation
    bool dbl;          // double postcard
    bool cardBoxes;    // a postcard with the sender postcode in boxes or across
};

Page pageOf(const PreviewState& s)
{
    const bool card = s.EnvelopeSize == 10 || s.EnvelopeSize == 11;
    const int pos = s.Settings.SYubinIchi;
    // cardBoxes holds only for envelope sizes 10 and 11 with SYubinIchi 0 or 2; dbl only for size
    // 11.
    return {s.PageWidthPx, s.PageHeightPx, s.CaptionBandPx, isShownTurned(s), s.EnvelopeOrientation,
            s.EnvelopeSize == 11, card && (pos == 0 || pos == 2)};
}

struct FrameRoom {
    int left, right, top, bottom, minWidth, minHeight;
};

FrameRoom addressRoom(const PreviewState& s, const Page& p)
{
    // Turned pages run x up to H and y from the caption band down to c + W. Example: H 400, W 600,
    // c 20, orientation 2, single, no boxes gives left 1, right 398, top 50, bottom 613, min width
    // 80, min height 132.
    if (p.turned) {
        const bool fm1 = p.f == 1;
        return {fm1 && p.cardBoxes ? 46 : 1,
                fm1 ? p.H - 2 : (p.cardBoxes ? p.H - 46 : p.H - 2),
                fm1 ? p.c + 1 : (p.dbl ? p.W / 2 + 50 : 50),
                fm1 ? (p.dbl ? p.c + p.W / 2 - 7 : p.c + p.W - 7) : p.c + p.W - 7,
                frac(0.2, p.H),
                p.dbl ? frac(0.08, p.W) : frac(0.22, p.W)};
    }
    // Sender text written across on side 1 lowers the address frame's minimum height from 20 % to
    // 13 % of H.
    const bool senderAcross = s.Side == 1 && s.Settings.SMojiMuki == 1;
    return {1,
            p.dbl ? p.W / 2 - 2 : p.W - 2,
            1,
            p.cardBoxes ? p.H - 46 : p.H - 10,
            p.dbl ? frac(0.08, p.W) : frac(0.22, p.W),
            senderAcross ? frac(0.13, p.H) : frac(0.2, p.H)};
}

FrameRoom senderRoom(const Page& p)
{
    if (p.turned) {
        const bool fm1 = p.f == 1;
        return {fm1 && p.cardBoxes ? 46 : 1,
                fm1 ? p.H - 2 : (p.cardBoxes ? p.H - 46 : p.H - 2),
                !fm1 && p.dbl ? p.c + p.W / 2 + 1 : p.c + 1,
                fm1 ? (p.dbl ? p.c + p.W / 2 - 7 : p.c + p.W - 7) : p.c + p.W - 7,
                frac(0.1, p.H),
                p.dbl ? frac(0.08, p.W) : frac(0.16, p.W)};
    }
    return {1,
            p.dbl ? p.W / 2 - 2 : p.W - 2,
            1,
            p.cardBoxes ? p.H - 46 : p.H - 10,
            p.dbl ? frac(0.08, p.W) : frac(0.16, p.W),
            frac(0.1, p.H)};
}

bool oneOf(int h, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), h) != set.end();
}

QPoint limitFrame(const Grip& g, int handle, const FrameRoom& room, QPoint pt, int rightAtLeast)
{
    Pointer p{pt.x(), pt.y(), g};
    // From these sets: handle 0 moves the whole frame, 1 to 4 move the left, right, top or bottom
    // edge, and 5 to 8 move the corners top-left, top-right, bottom-right and bottom-left.
    const bool movesLeft = oneOf(handle, {0, 1, 5, 8});
    const bool movesRight = oneOf(handle, {0, 2, 6, 7});
    const bool movesTop = oneOf(handle, {0, 3, 5, 6});
    const bool movesBottom = oneOf(handle, {0, 4, 7, 8});
    // Handle 0 moves both axes but resizes neither, so minimum sizes are not applied to a whole
    // move.
    const bool sizesX = handle != 0 && handle != 3 && handle != 4;
    const bool sizesY = handle >= 3;

    // The minimum-size clamps come before the room clamps, so when the two conflict the frame
    // stays on the page and gives up size. Example: L 100 with min width 132 on handle 2 with gR 0
    // puts x at 232 or more.
    if (rightAtLeast >= 0 && movesRight)
        p.rightAtLeast(rightAtLeast);
    if (sizesX && movesRight)
        p.rightAtLeast(g.L + room.minWidth);
    if (movesLeft)
        p.leftAtLeast(room.left);
    if (sizesX && movesLeft)
        p.leftAtMost(g.R - room.minWidth);
    if (movesRight)
        p.rightAtMost(room.right);

    if (sizesY && movesBottom)
        p.bottomAtLeast(g.T + room.minHeight);
    if (movesTop)
        p.topAtLeast(room.top);
    if (sizesY && movesTop)
        p.topAtMost(g.B - room.minHeight);
    if (movesBottom)
        p.bottomAtMost(room.bottom);
    return {p.x, p.y};
}

// Limits of a block that only moves: left, right, top, bottom (bottom
// before top where `bottomFirst`).
QPoint limitMove(const Grip& g, QPoint pt, int left, int right, int top, int bottom, bool bottomFirst = false)
{
    Pointer p{pt.x(), pt.y(), g};
    p.leftAtLeast(left);
    p.rightAtMost(right);
    // The later clamp wins: with bottomFirst the top limit prevails, otherwise the bottom one.
    if (bottomFirst) {
        p.bottomAtMost(bottom);
        p.topAtLeast(top);
    } else {
        p.topAtLeast(top);
        p.bottomAtMost(bottom);
    }
    return {p.x, p.y};
}

QPoint limitSenderPostcode(const PreviewState& s, const Grip& g, const Page& pg, QPoint pt)
{
    const double sc = s.PreviewScale;
    // The box length stays between 116 and 180 scaled by PreviewScale; at scale 0.5 that is 58 to
    // 90 pixels.
    const int shortest = truncToInt(116 * sc);
    const int longest = truncToInt(180 * sc);
    const bool fm1 = pg.f == 1, fm2 = pg.f == 2;
    Pointer p{pt.x(), pt.y(), g};
    switch (s.HitCode) {
    case hit::SenderPostcode:
        if (!pg.turned)
            return limitMove(g, pt, 1, pg.dbl ? pg.W / 2 - 5 : pg.W - 5, 1, pg.H - 6);
        return limitMove(g, pt, 1, pg.H - 5, fm2 && pg.dbl ? pg.c + pg.W / 2 + 1 : pg.c + 1,
                         fm1 && pg.dbl ? pg.c + pg.W / 2 - 6 : pg.c + pg.W - 6, fm2 && pg.dbl);
    case hit::SenderPostcodeStart:
        if (!pg.turned) {
            // The last clamp, the longest length, overrides the page edge and the shortest length
            // when they conflict.
            p.leftAtLeast(1);
            p.leftAtMost(g.R - shortest);
            p.leftAtLeast(g.R - longest);
        } else {
            p.topAtLeast(pg.c + 1);
            p.topAtMost(g.B - shortest);
            p.topAtLeast(g.B - longest);
        }
        break;
    case hit::SenderPostcodeEnd:
        if (!pg.turned) {
            p.rightAtMost(pg.dbl ? pg.W / 2 - 5 : pg.W - 5);
            p.rightAtLeast(g.L + shortest);
            p.rightAtMost(g.L + longest);
        } else {
            p.bottomAtMost(fm1 && pg.dbl ? pg.c + pg.W / 2 - 6 : pg.c + pg.W - 6);
            p.bottomAtLeast(g.T + shortest);
            p.bottomAtMost(g.T + longest);
        }
        break;
    default:
        break;
    }
    return {p.x, p.y};
}

// The noshi page: frames stay on the page (left ≥ 1, right ≤ W − 2,
// top ≥ 2, bottom ≤ H − 2) and keep 3 % of the page each way; the picture
// keeps the image's upright limits.
QPoint limitNoshiPointer(const PreviewState& s, QPoint pt)
{
    const int W = s.PageWidthPx;
    const int H = s.PageHeightPx;
    const BlockDrags& d = s.DragState;
    // A negative result means no noshi frame is dragged; 0 to 3 select the green, yellow, blue and
    // red drags in turn.
    const int frame = draggedNoshiFrame(s);
    if (frame >= 0) {
        const BlockDrag& drag = frame == 0 ? d.green : frame == 1 ? d.yellow : frame == 2 ? d.blue : d.red;
        const Polygon& f = s.NoshiPolygon[std::size_t(frame)];
        const FrameRoom room{1, W - 2, 2, H - 2, frac(0.03, W), frac(0.03, H)};
        // The handle is the hit code's offset from this frame's base, and -1 applies no right-edge
        // minimum.
        return limitFrame(gripOf(drag, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - noshiHitBase(frame), room, pt, -1);
    }
    if (d.image.dragging) {
        const Polygon& f = s.ImagePolygon;
        return limitMove(gripOf(d.image, f.left(), f.top(), f.right(), f.bottom()), pt, 5, W - 8, 5, H - 8);
    }
    return pt;
}

// The transfer form's two frames take the upright page's limits, with a
// minimum height of 0.1 H for both.
QPoint limitTransferPointer(const PreviewState& s, QPoint pt)
{
    const int W = s.PageWidthPx;
    const int H = s.PageHeightPx;
    const BlockDrags& d = s.DragState;
    // The address frame is checked before the sender frame.
    if (d.address.dragging) {
        const Polygon& f = s.AddressPolygon;
        const FrameRoom room{1, W - 2, 1, H - 10, frac(0.22, W), frac(0.1, H)};
        return limitFrame(gripOf(d.address, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - hit::AddressFrame, room, pt, -1);
    }
    if (d.sender.dragging) {
        const Polygon& f = s.SenderPolygon;
        const FrameRoom room{1, W - 2, 1, H - 10, frac(0.16, W), frac(0.1, H)};
        return limitFrame(gripOf(d.sender, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - hit::SenderFrame, room, pt, -1);
    }
    return pt;
}

// The blocks of one label cell stay inside it: the frames 3 pixels in and
// at least half the cell each way, the image 1 pixel in (past its right or
// bottom limit it is put back 5 or 6 pixels in), the side note 4, the
// barcode 3 at the left and top, 5 and 6 at the right and bottom.
QPoint limitLabelPointer(const PreviewState& s, QPoint pt)
{
    const LabelCell& cell = s.PreviewLabelCell;
    const BlockDrags& d = s.DragState;
    // Example: a cell 200 pixels wide keeps each frame at least 100 pixels wide.
    const FrameRoom frameRoom{cell.left + 3,           cell.right - 3,
                              cell.top + 3,            cell.bottom - 3,
                              frac(0.5, cell.widthPx), frac(0.5, cell.heightPx)};
    if (d.address.dragging) {
        const Polygon& f = s.AddressPolygon;
        return limitFrame(gripOf(d.address, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - hit::AddressFrame, frameRoom, pt, -1);
    }
    if (d.sender.dragging) {
        const Polygon& f = s.SenderPolygon;
        return limitFrame(gripOf(d.sender, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - hit::SenderFrame, frameRoom, pt, -1);
    }
    if (d.image.dragging) {
        const Polygon& f = s.ImagePolygon;
        const Grip g = gripOf(d.image, f.left(), f.top(), f.right(), f.bottom());
        Pointer p{pt.x(), pt.y(), g};
        p.leftAtLeast(cell.left + 1);
        p.rightBeyond(cell.right - 1, cell.right - 5);
        p.topAtLeast(cell.top + 1);
        p.bottomBeyond(cell.bottom - 1, cell.bottom - 6);
        return {p.x, p.y};
    }
    if (d.sideNote.dragging) {
        const EdgeBox& b = s.SideNoteBox;
        return limitMove(gripOf(d.sideNote, b.left, b.top, b.right, b.bottom), pt, cell.left + 4, cell.right - 4,
                         cell.top + 4, cell.bottom - 4);
    }
    if (d.barcode.dragging) {
        const Polygon& f = s.BarcodePolygon;
        return limitMove(gripOf(d.barcode, f.left(), f.top(), f.right(), f.bottom()), pt, cell.left + 3,
                         cell.right - 5, cell.top + 3, cell.bottom - 6);
    }
    return pt;
}

// The date keeps the page's limits, turned or upright.
QPoint limitDate(const PreviewState& s, const Page& pg, bool turned, QPoint pt)
{
    const EdgeBox& b = s.DateBox;
    const Grip g = gripOf(s.DragState.date, b.left, b.top, b.right, b.bottom);
    if (turned) {
        const bool fm1 = pg.f == 1, fm2 = pg.f == 2;
        return limitMove(g, pt, 5, pg.H - 12, fm2 && pg.dbl ? pg.c + pg.W / 2 + 7 : pg.c + 7,
                         fm1 && pg.dbl ? pg.W / 2 + 40 : pg.W + 40);
    }
    return limitMove(g, pt, 5, pg.dbl ? pg.W / 2 - 8 : pg.W - 8, 5, pg.H - 8);
}

} // namespace

QPoint limitPointer(const PreviewState& s, QPoint pt)
{
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer))
        return limitTransferPointer(s, pt);
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Noshi))
        return limitNoshiPointer(s, pt);
    if (s.PreviewMode != static_cast<int>(PreviewModeKind::Address))
        return pt;
    const Page pg = pageOf(s);
    const BlockDrags& d = s.DragState;
    if (s.LabelMode == 1) {
        // The date is no block of the cell: it keeps the page's limits,
        // turned where the window would turn the envelope.
        if (d.date.dragging)
            return limitDate(s, pg, s.PreviewTurned == 1 && s.EnvelopeOrientation != 0, pt);
        return limitLabelPointer(s, pt);
    }
    // fm1 and fm2 are envelope orientations 1 and 2, as in pageOf.
    const bool fm1 = pg.f == 1, fm2 = pg.f == 2;
    const bool dblFm2 = pg.dbl && fm2;

    if (d.address.dragging) {
        const Polygon& f = s.AddressPolygon;
        // Vertical addressee writing keeps the frame's right edge at the
        // page's right: the name column is laid out from it.
        const int rightAtLeast = s.Side == 0 && s.Settings.AMojiMuki == 0
                                     ? (pg.dbl ? frac(0.39, pg.W) : frac(0.78, pg.W))
                                     : -1;
        return limitFrame(gripOf(d.address, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - hit::AddressFrame, addressRoom(s, pg), pt, rightAtLeast);
    }
    if (d.sender.dragging) {
        const Polygon& f = s.SenderPolygon;
        return limitFrame(gripOf(d.sender, f.left(), f.top(), f.right(), f.bottom()),
                          s.HitCode - hit::SenderFrame, senderRoom(pg), pt, -1);
    }
    if (d.senderPostcode.dragging) {
        const Polygon& f = s.SenderPostcodePolygon;
        return limitSenderPostcode(s, gripOf(d.senderPostcode, f.left(), f.top(), f.right(), f.bottom()), pg, pt);
    }
    if (d.image.dragging) {
        const Polygon& f = s.ImagePolygon;
        const Grip g = gripOf(d.image, f.left(), f.top(), f.right(), f.bottom());
        // On a double page in orientation 2, the bottom limit is applied first so the top limit
        // wins.
        if (pg.turned)
            return limitMove(g, pt, 5, pg.H - 8, dblFm2 ? pg.c + pg.W / 2 + 7 : pg.c + 7,
                             fm1 && pg.dbl ? pg.c + pg.W / 2 - 8 : pg.c + pg.W - 8, dblFm2);
        return limitMove(g, pt, 5, pg.dbl ? pg.W / 2 - 8 : pg.W - 8, 5, pg.H - 8, dblFm2);
    }
    if (d.sideNote.dragging) {
        const EdgeBox& b = s.SideNoteBox;
        const Grip g = gripOf(d.sideNote, b.left, b.top, b.right, b.bottom);
        if (pg.turned)
            return limitMove(g, pt, 8, pg.H - 8, dblFm2 ? pg.W / 2 + 53 : pg.c + 7,
                             fm1 && pg.dbl ? pg.c + pg.W / 2 - 8 : pg.c + pg.W - 8, dblFm2);
        return limitMove(g, pt, 8, pg.dbl ? pg.W / 2 - 8 : pg.W - 8, 8, pg.H - 8, dblFm2);
    }
    if (d.date.dragging)
        return limitDate(s, pg, pg.turned, pt);
    if (d.barcode.dragging) {
        const Polygon& f = s.BarcodePolygon;
        const Grip g = gripOf(d.barcode, f.left(), f.top(), f.right(), f.bottom());
        if (pg.turned)
            return limitMove(g, pt, 3, pg.H - 5, dblFm2 ? pg.W / 2 + 51 : pg.c + 7,
                             fm1 && pg.dbl ? pg.W / 2 + 42 : pg.W + 42, dblFm2);
        return limitMove(g, pt, 3, pg.dbl ? pg.W / 2 - 5 : pg.W - 5, 3, pg.H - 6, dblFm2);
    }
    // No dragged block leaves the pointer unchanged.
    return pt;
}

} // namespace morvik
