/*
 * Finds which block and handle of the preview lie under the pointer, and picks the cursor for that
 * code. hitTest starts from the state's last HitCode. Each test the point passes then overwrites
 * it, frames first through testFrameZones and then the single-code blocks, so the last passing
 * test decides. Noshi pages go to noshiHitTest instead. cursorFor maps fixed codes straight to
 * cursors, and maps frame codes to edge and corner cursors by their offset from the frame base.
 */
#include "preview/HitTest.h"

#include "preview/LayoutType.h"
#include "preview/NoshiBlocks.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include <cstdlib>

namespace morvik {

namespace {

constexpr int kGrab = 5;

// True once the point reaches the margin ring or goes past it: with the left edge at 100, x = 95
// already counts as outside and x = 96 does not.
bool outsideOuterZone(const Polygon& f, QPoint p)
{
    const int x = p.x(), y = p.y();
    return x <= f.left() - kGrab || x >= f.right() + kGrab || y <= f.top() - kGrab
        || y >= f.bottom() + kGrab;
}


// A bounds test that includes all four borders.
bool inside(const Polygon& f, QPoint p)
{
    return f.left() <= p.x() && p.x() <= f.right() && f.top() <= p.y() && p.y() <= f.bottom();
}

} // namespace

// Inside uses inclusive bounds shrunk by the margin and the edges use strict bounds, so with L =
// 100 a point at x = 105 is inside and x = 104 is on the left edge. Corners are measured against
// the polygon's own corner points, not its bounding box, and are tested last, so they win. For L =
// T = 100, the point (103, 103) misses every edge zone but lies within 5 of the top-left corner.
void testFrameZones(const Polygon& f, int base, QPoint p, int& code)
{
    const int x = p.x(), y = p.y();
    const int L = f.left(), R = f.right(), T = f.top(), B = f.bottom();
    if (L + kGrab <= x && x <= R - kGrab && T + kGrab <= y && y <= B - kGrab)
        code = base + hit::Inside;
    if (L - kGrab < x && x < L + kGrab && T + kGrab < y && y < B - kGrab)
        code = base + hit::LeftEdge;
    if (R - kGrab < x && x < R + kGrab && T + kGrab < y && y < B - kGrab)
        code = base + hit::RightEdge;
    if (L + kGrab < x && x < R - kGrab && T - kGrab < y && y < T + kGrab)
        code = base + hit::TopEdge;
    if (L + kGrab < x && x < R - kGrab && B - kGrab < y && y < B + kGrab)
        code = base + hit::BottomEdge;
    // The array order matches handle offsets 5 to 8, so TopLeft + i gives each corner its own
    // code.
    const QPoint corners[] = {f.topLeft, f.topRight, f.bottomRight, f.bottomLeft};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(x - corners[i].x()) < kGrab && std::abs(y - corners[i].y()) < kGrab)
            code = base + hit::TopLeft + i;
    }
}

// With scale 1 this is 8 + 33 × 4 = 140; with scale 1.5 it is 12 + 33 × 6 = 210.
int barcodeHalfLength(double sc)
{
    return truncToInt(8 * sc) + 33 * truncToInt(4 * sc);
}

// The halving truncates: with scale 1 this is 8 + 15 / 2 = 8 + 7 = 15.
int barcodeHalfWidth(double sc)
{
    return truncToInt(8 * sc) + (3 * truncToInt(5 * sc)) / 2;
}

QPoint barcodeHalfSizes(const PreviewState& s)
{
    const int along = barcodeHalfLength(s.PreviewScale);
    const int across = barcodeHalfWidth(s.PreviewScale);
    const bool turned = s.PreviewTurned == 1 && s.EnvelopeOrientation > 0;
    // With scale 1 and neither yoko nor turn, the result is (15, 140): narrow along x and long
    // along y.
    if (s.BarcodeYoko == 1 || turned)
        return {along, across};
    return {across, along};
}

int hitTest(const PreviewState& s, QPoint p)
{
    // Starting from the previous code means a point that no zone claims keeps the earlier result.
    // An example is (L + 5, T + 3), which lies within the ring but in no zone.
    int code = s.HitCode;
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Noshi))
        return noshiHitTest(s, p);
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer)) {
        // The message column, then the requester block.
        testFrameZones(s.AddressPolygon, hit::AddressFrame, p, code);
        // This resets only points past the address ring; the sender test that follows may still
        // claim the point.
        if (outsideOuterZone(s.AddressPolygon, p))
            code = hit::Nothing;
        testFrameZones(s.SenderPolygon, hit::SenderFrame, p, code);
        // The point falls back to Nothing only when it is past both rings.
        if (outsideOuterZone(s.SenderPolygon, p) && outsideOuterZone(s.AddressPolygon, p))
            code = hit::Nothing;
        return code;
    }
    // Modes other than address, transfer and noshi get no hit test and keep the previous code.
    if (s.PreviewMode != static_cast<int>(PreviewModeKind::Address))
        return code;

    const bool addressee = addresseeShown(s);
    const bool sender = senderShown(s);
    const PreviewSettings& set = s.Settings;

    if (addressee) {
        testFrameZones(s.AddressPolygon, hit::AddressFrame, p, code);
        if (outsideOuterZone(s.AddressPolygon, p))
            code = hit::Nothing;
    }
    if (sender) {
        testFrameZones(s.SenderPolygon, hit::SenderFrame, p, code);
        // As in the transfer form, the reset also needs the point to be past the address frame's
        // ring, and that ring is checked even when the addressee is not shown.
        if (outsideOuterZone(s.SenderPolygon, p) && outsideOuterZone(s.AddressPolygon, p))
            code = hit::Nothing;
    }
    // The image and the barcode box are found only once their renderers have
    // laid out their polygons.
    if (set.Picture.on == 1 && !s.ImagePolygon.isEmpty() && inside(s.ImagePolygon, p))
        code = hit::Image;
    // The side note, date and barcode are tested only when their side is shown and their setting
    // is on.
    if (addressee && set.AWakiBanmen == 1 && s.SideNoteBox.contains(p))
        code = hit::SideNote;
    if (sender && set.SDate == 1 && s.DateBox.contains(p))
        code = hit::Date;
    if (addressee && set.ABarcode == 1 && !s.BarcodePolygon.isEmpty()) {
        const QPoint h = barcodeHalfSizes(s);
        // This is an inclusive box around the centre: with halves (15, 140), a point 15 pixels
        // right of the centre still hits and one 16 pixels right does not.
        if (std::abs(p.x() - s.BarcodeCentre.x()) <= h.x() && std::abs(p.y() - s.BarcodeCentre.y()) <= h.y())
            code = hit::Barcode;
    }
    // Only SYubinIchi values 0 and 2 make the sender postcode box a target.
    if (sender && (set.SYubinIchi == 0 || set.SYubinIchi == 2)) {
        const Polygon& z = s.SenderPostcodePolygon;
        const int x = p.x(), y = p.y();
        const int L = z.left(), R = z.right(), T = z.top(), B = z.bottom();
        // A turned page stands the box upright: its whole width is live, and the end zones sit at
        // its top and bottom instead of its left and right.
        if (s.PreviewTurned == 1 && s.EnvelopeOrientation != 0) {
            if (L <= x && x <= R) {
                if (T + kGrab <= y && y <= B - kGrab)
                    code = hit::SenderPostcode;
                if (T - kGrab < y && y < T + kGrab)
                    code = hit::SenderPostcodeStart;
                if (B - kGrab < y && y < B + kGrab)
                    code = hit::SenderPostcodeEnd;
            }
        } else if (T <= y && y <= B) {
            if (L + kGrab <= x && x <= R - kGrab)
                code = hit::SenderPostcode;
            if (L - kGrab < x && x < L + kGrab)
                code = hit::SenderPostcodeStart;
            if (R - kGrab < x && x < R + kGrab)
                code = hit::SenderPostcodeEnd;
        }
    }
    return code;
}

PreviewCursor cursorFor(const PreviewState& s, bool inMouseMove)
{
    const int code = s.HitCode;
    switch (code) {
    case hit::Nothing:
    case hit::NoshiNothing:
        return PreviewCursor::Arrow;
    case hit::Image:
    case hit::SideNote:
    case hit::Date:
    case hit::Barcode:
        return PreviewCursor::SizeAll;
    case hit::SenderPostcode:
    case hit::SenderPostcodeStart:
    case hit::SenderPostcodeEnd:
        if (inMouseMove && s.International != 0)
            return PreviewCursor::Unchanged;
        if (code == hit::SenderPostcode)
            return PreviewCursor::SizeAll;
        return s.PreviewTurned == 1 && s.EnvelopeOrientation != 0 ? PreviewCursor::SizeNS
                                                                   : PreviewCursor::SizeWE;
    default:
        break;
    }
    // Each frame code lies in only one base's range of nine, so at most one base matches. Any
    // other code, unknown ones included, falls through to Unchanged.
    for (int base : {hit::AddressFrame, hit::SenderFrame, hit::BlueNoshi, hit::GreenNoshi, hit::RedNoshi,
                     hit::YellowNoshi}) {
        switch (hit::handleOf(code, base)) {
        case hit::Inside: return PreviewCursor::SizeAll;
        case hit::LeftEdge:
        case hit::RightEdge: return PreviewCursor::SizeWE;
        case hit::TopEdge:
        case hit::BottomEdge: return PreviewCursor::SizeNS;
        case hit::TopLeft:
        case hit::BottomRight: return PreviewCursor::SizeNWSE;
        case hit::TopRight:
        case hit::BottomLeft: return PreviewCursor::SizeNESW;
        default: break;
        }
    }
    return PreviewCursor::Unchanged;
}

} // namespace morvik
