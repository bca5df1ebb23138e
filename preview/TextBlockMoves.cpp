/*
 * Keeps the side note and the date in step with drags. Each move converts the window step through
 * the page's turn, adds it to the stored centre, then rebuilds the window box from the new centre.
 * The text functions read the same centre and extents, so they must run after the move to place
 * the redrawn text. Label mode and a turned page each take their own branch before the
 * upright-page rules.
 */
#include "preview/TextBlockMoves.h"

#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include <algorithm>

namespace morvik {

namespace {

EdgeBox boxAround(QPoint c, int halfX, int halfY)
{
    // Edges are left, top, right, bottom; halfX spreads across the window and halfY down it.
    return {c.x() - halfX, c.y() - halfY, c.x() + halfX, c.y() + halfY};
}

// A window step as the move of a page point through a turn: R1 moves the
// page point by (dy, −dx), R2 by (−dy, dx).
QPoint pageStep(Turn turn, QPoint step)
{
    switch (turn) {
    case Turn::R1: return {step.y(), -step.x()};
    case Turn::R2: return {-step.y(), step.x()};
    case Turn::None: break;
    }
    return step;
}

bool isPostcard(const PreviewState& s)
{
    return s.EnvelopeSize == 10 || s.EnvelopeSize == 11;
}

} // namespace

EdgeBox sideNoteBox(const PreviewState& s)
{
    // Odd extents lose their half pixel: an extent of 31 gives a half of 15.
    const int t2 = s.SideNoteExtent.across / 2;
    const int l2 = s.SideNoteExtent.along / 2;
    const bool vertical = s.Settings.SideNote.direction == 0;
    if (s.LabelMode == 1) {
        // Vertical text stands in an upright cell, horizontal text in a
        // turned one; the box, never the centre, is cut to the cell.
        const bool cellTurned = s.Settings.LabelPrintMuki == 1;
        // The box is tall when vertical text sits in an upright cell or horizontal text in a
        // turned one.
        const bool tall = vertical != cellTurned;
        EdgeBox b = tall ? boxAround(s.SideNoteCentre, t2, l2) : boxAround(s.SideNoteCentre, l2, t2);
        const LabelCell& cell = s.PreviewLabelCell;
        b.left = std::max(b.left, cell.left);
        b.top = std::max(b.top, cell.top);
        b.right = std::min(b.right, cell.right);
        b.bottom = std::min(b.bottom, cell.bottom);
        return b;
    }
    const Turn turn = frontTurn(s);
    // Here the centre is in page pixels, so turnPoint maps it into the window before the box is
    // built.
    if (turn != Turn::None) {
        const QPoint c = turnPoint(turn, s.SideNoteCentre, pageFrameOf(s));
        return vertical ? boxAround(c, t2, l2) : boxAround(c, l2, t2);
    }
    const int f = s.EnvelopeOrientation;
    // On an unturned landscape envelope the tall and lying cases swap relative to the upright one.
    const bool tall = (f == 0 && vertical) || ((f == 1 || f == 2) && !vertical);
    return tall ? boxAround(s.SideNoteCentre, t2, l2) : boxAround(s.SideNoteCentre, l2, t2);
}

void moveSideNote(PreviewState& s, QPoint step)
{
    // Adding the raw window step would move the text the wrong way on a turned page; with
    // Turn::None the step passes unchanged.
    s.SideNoteCentre += pageStep(frontTurn(s), step);
    s.SideNoteBox = sideNoteBox(s);
}

EdgeBox dateBox(const PreviewState& s)
{
    const double d = s.Settings.SDateSize;
    const double sc = s.PreviewScale;
    // With SDateSize 16, scale 1 and 10 units, hl comes from 40.7 and ht from 8.7; the 0.7 lifts
    // fractions of 0.3 and more.
    const int hl = truncToInt(s.DateTextUnits * d * sc * 0.25 + 0.7);
    const int ht = truncToInt(sc * d * 0.5 + 0.7);
    const Turn turn = senderTurn(s);
    if (turn != Turn::None)
        return boxAround(turnPoint(turn, s.DateCentre, pageFrameOf(s)), hl, ht);
    // Only an upright envelope with horizontal sender text gets a lying box; every other unturned
    // case stands.
    const bool lying = s.EnvelopeOrientation == 0 && s.Settings.SMojiMuki == 1;
    return lying ? boxAround(s.DateCentre, hl, ht) : boxAround(s.DateCentre, ht, hl);
}

void moveDate(PreviewState& s, QPoint step)
{
    // The date follows the sender side's turn, not the front's.
    s.DateCentre += pageStep(senderTurn(s), step);
    s.DateBox = dateBox(s);
}

SideNoteText sideNoteText(const PreviewState& s)
{
    SideNoteText out;
    const bool vertical = s.Settings.SideNote.direction == 0;
    out.atFace = vertical;
    const int f = s.EnvelopeOrientation;
    const int t = s.SideNoteExtent.across;
    const int cx = s.SideNoteCentre.x(), cy = s.SideNoteCentre.y();
    if (s.LabelMode == 1) {
        // The text turns with the cell: down (vertical) or along (horizontal)
        // an upright cell, along or up a turned one.
        if (s.Settings.LabelPrintMuki == 1) {
            // A turned cell runs vertical text along it (0) and horizontal text up it (900).
            out.escapement = vertical ? 0 : 900;
            out.reference = vertical ? QPoint(cx, cy - t / 2) : QPoint(cx - t / 2, cy);
        } else {
            out.escapement = vertical ? -900 : 0;
            out.reference = vertical ? QPoint(cx + t / 2, cy) : QPoint(cx, cy - t / 2);
        }
        return out;
    }
    if (frontTurn(s) != Turn::None) {
        out.escapement = vertical ? -900 : 0;
        const int H = s.PageHeightPx, W = s.PageWidthPx, c = s.CaptionBandPx;
        // Maps the page centre by hand. With H 600, band 40, centre (100, 200), t 20, vertical and
        // f 1, the reference is (410, 140).
        if (f == 1)
            out.reference = vertical ? QPoint(H - cy + t / 2, c + cx) : QPoint(H - cy, c + cx - t / 2);
        else
            out.reference = vertical ? QPoint(cy + t / 2, c + W - cx) : QPoint(cy, c + W - cx - t / 2);
        return out;
    }
    if (f == 0) {
        out.escapement = vertical ? -900 : 0;
        out.reference = vertical ? QPoint(cx + t / 2, cy) : QPoint(cx, cy - t / 2);
        return out;
    }
    // For f 1, vertical text gets 0 and horizontal 900; for f 2, −1800 and −900.
    out.escapement = vertical ? 1800 - 1800 * f : 2700 - 1800 * f;
    // k is t/2 for f 1 and −t/2 for f 2, shifting the reference to the opposite side.
    const int k = ((3 - 2 * f) * t) / 2;
    out.reference = vertical ? QPoint(cx, cy - k) : QPoint(cx - k, cy);
    return out;
}

DateText dateText(const PreviewState& s)
{
    DateText out;
    const int f = s.EnvelopeOrientation;
    const bool turned = isShownTurned(s);
    if (f == 0) {
        // Horizontal sender text on an upright envelope keeps the default: no "@", no escapement,
        // LeftTop.
        if (s.Settings.SMojiMuki == 0)
            out = {true, -900, DateAlign::Bottom};
        return out;
    }
    // A turned landscape page draws the date with the defaults.
    if (turned)
        return out;
    if (f == 1 && (s.International != 0 || s.BothSides != 0))
        out = {false, 900, DateAlign::Right};
    else
        out = {false, -900, DateAlign::Bottom};
    // Postcards (sizes 10 and 11) depend on f alone, ignoring International and BothSides.
    if (isPostcard(s))
        out = f == 1 ? DateText{false, 900, DateAlign::Right} : DateText{false, -900, DateAlign::Bottom};
    return out;
}

} // namespace morvik
