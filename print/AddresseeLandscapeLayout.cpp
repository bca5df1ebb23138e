#include "print/AddresseeLandscapeLayout.h"

#include "print/LayoutTarget.h"

namespace morvik {

namespace {

// Grows a box by d on every side, whichever way its edges run.
platform::Rect grown(platform::Rect r, int d)
{
    const int dx = r.left <= r.right ? d : -d;
    const int dy = r.top <= r.bottom ? d : -d;
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

// The reading frame and how one of its points reaches the target.
//
// Printer: the block is laid out on an unplaced paper target (page units, y
// up, never turned), whose points (x, y) are the reading frame's (x along
// the text, -y toward the characters' feet). 〒右 reads with the page's up
// as its right and the page's right as its down: page (px, py) = (-y, -x);
// 〒左 the other way round: (y, x). The page point is then placed on the
// paper (offsets, margins, flap, 180 degrees) as every printed block is.
//
// Screen: the reading frame is in pixels, y down; unturned 〒右 shows
// (x, y) at (y, -x), 〒左 at (-y, x); a turned preview as it is.
struct ReadingFrame {
    HorizontalFrame frame;
    int xx = 1, xy = 0, yx = 0, yy = 1;   // target-page = matrix x reading point

    platform::Point page(platform::Point p) const
    {
        return {xx * p.x + xy * p.y, yx * p.x + yy * p.y};
    }
};

ReadingFrame printerFrame(const AddresseeLandscapeInput& in, const LayoutTarget& t)
{
    const double scale = t.previewScale();
    const auto P = [&](double pixels) { return pageUnitsOfPixels(pixels, scale); };
    const BlockEdges& e = in.block.frame;
    const bool right = in.orientation != 2;   // 〒右
    const int L = in.pageLengthPixels;

    int start = 0;
    int middle = 0;
    int across = 0;
    ReadingFrame r;
    if (in.previewTurned == 0) {
        r.frame.length = P(e.bottom - e.top);
        r.frame.room = t.span(e.left, e.right);
        start = right ? P(e.bottom) : P(e.top);
        middle = P(e.top + e.bottom) / 2;
        across = right ? P(e.right) : P(e.left);
    } else {
        // The turned preview shows the page on its side, the envelope read
        // upright: its x runs against the page's y for 〒右, with it for 〒左,
        // and its y (less the band) is the page's x, from the right for 〒左.
        r.frame.length = P(e.right - e.left);
        r.frame.room = t.span(e.top, e.bottom);
        start = right ? P(L - e.left) : P(e.left);
        middle = right ? P(2.0 * L - e.left - e.right) / 2 : P(e.left + e.right) / 2;
        across = right ? P(e.bottom - in.captionBandPx) : t.paper().paperWidth - P(e.bottom - in.captionBandPx);
    }
    if (right) {
        r.frame.start = -start;
        r.frame.middle = -middle;
        r.frame.bottom = -across;
        r.xx = 0, r.xy = -1, r.yx = -1, r.yy = 0;
    } else {
        r.frame.start = start;
        r.frame.middle = middle;
        r.frame.bottom = across;
        r.xx = 0, r.xy = 1, r.yx = 1, r.yy = 0;
    }
    return r;
}

ReadingFrame screenFrame(const AddresseeLandscapeInput& in)
{
    const BlockEdges& e = in.block.frame;
    ReadingFrame r;
    if (in.previewTurned != 0) {
        r.frame = {e.left, (e.left + e.right) / 2, e.bottom, e.right - e.left, double(e.bottom - e.top)};
        return r;
    }
    r.frame.length = e.bottom - e.top;
    r.frame.room = e.right - e.left;
    if (in.orientation != 2) {
        r.frame.start = -e.bottom;
        r.frame.middle = -((e.top + e.bottom) / 2);
        r.frame.bottom = e.right;
        r.xx = 0, r.xy = 1, r.yx = -1, r.yy = 0;
    } else {
        r.frame.start = e.top;
        r.frame.middle = (e.top + e.bottom) / 2;
        r.frame.bottom = -e.left;
        r.xx = 0, r.xy = -1, r.yx = 1, r.yy = 0;
    }
    return r;
}

} // namespace

int landscapeLineEscapement(const LayoutTarget& t, int orientation, bool previewTurned)
{
    const bool right = orientation != 2;
    if (t.isPrinter()) {
        const int u = t.paper().upsideDown;
        return right ? -900 + 1800 * u : 900 - 1800 * u;
    }
    if (previewTurned)
        return 0;
    return right ? 900 : -900;
}

DrawItems layoutAddresseeLandscape(const AddresseeLandscapeInput& in, const LayoutTarget& t,
                                   const TextExtentOf& extentOf)
{
    const bool printer = t.isPrinter();
    const ReadingFrame r = printer ? printerFrame(in, t) : screenFrame(in);
    const LayoutTarget reading =
        printer ? LayoutTarget::printer(t.previewScale(), PaperPlacement{}) : LayoutTarget::screen(t.previewScale());

    AddresseeHorizontalInput block = in.block;
    block.ownFrame = r.frame;
    block.landscape.landscape = true;
    DrawItems items = layoutAddresseeHorizontal(block, reading, extentOf);

    const int escapement = landscapeLineEscapement(t, in.orientation, in.previewTurned != 0);
    for (DrawItem& item : items) {
        const platform::Point p = r.page(item.at);
        item.at = printer ? platform::Point{t.placeX(p.x), t.placeY(p.y)} : p;
        item.font.escapement = escapement;
    }
    return items;
}

DrawItems layoutLandscapeSideNote(const SideNoteInput& note, const LayoutTarget& t, int orientation,
                                  bool previewTurned, int pageWidthPixels, int pageLengthPixels,
                                  int captionBandPx)
{
    DrawItems out;
    if (note.print != 1)
        return out;
    if (note.waku == 1) {
        DrawItem frame;
        frame.kind = DrawItem::Kind::Frame;
        frame.color = static_cast<platform::COLORREF>(note.color);
        frame.rect = grown(note.box, 4);
        out.push_back(frame);
    }
    const bool vertical = note.muki == 0;
    const bool right = orientation != 2;
    const int half = note.textHeight / 2;
    const int cx = note.centre.x();
    const int cy = note.centre.y();
    platform::Point at;
    int escapement = 0;
    if (t.isPrinter()) {
        // k: the way the half height moves the note, with the text's feet.
        const int k = right ? 1 : -1;
        const PaperPlacement& p = t.paper();
        const double scale = t.previewScale();
        const int u = p.upsideDown;
        if (u == 0) {
            at.x = pageUnitsOfPixels(cx, scale) + p.adjustYoko - p.marginLeft * 4 - (vertical ? 0 : k * half);
            at.y = (p.marginTop - p.futa) * 4 - pageUnitsOfPixels(cy, scale) - p.adjustTate + (vertical ? k * half : 0);
        } else {
            at.x = pageUnitsOfPixels(pageWidthPixels - cx, scale) - p.marginLeft * 4 - p.adjustYoko
                + (vertical ? 0 : k * half);
            at.y = p.marginTop * 4 + p.adjustTate - pageUnitsOfPixels(pageLengthPixels - cy, scale)
                - (vertical ? k * half : 0);
        }
        escapement = vertical ? (right ? 1800 * u : 1800 - 1800 * u) : landscapeLineEscapement(t, orientation, false);
    } else if (!previewTurned) {
        if (right)
            at = vertical ? platform::Point{cx, cy - half} : platform::Point{cx - half, cy};
        else
            at = vertical ? platform::Point{cx, cy + half} : platform::Point{cx + half, cy};
        escapement = vertical ? (right ? 0 : -1800) : (right ? 900 : -900);
    } else {
        // The centre is held in page pixels; the turned preview shows the
        // page on its side below its band.
        const int M = captionBandPx;
        if (right)
            at = vertical ? platform::Point{pageLengthPixels - cy + half, M + cx}
                          : platform::Point{pageLengthPixels - cy, M + cx - half};
        else
            at = vertical ? platform::Point{cy + half, pageWidthPixels - cx + M}
                          : platform::Point{cy, pageWidthPixels - cx - half + M};
        escapement = vertical ? -900 : 0;
    }
    DrawItem text;
    text.text = note.text;
    text.font = layoutFont(t.size(note.size), 0, escapement, 0, 0, note.charSet, note.face, vertical);
    text.color = static_cast<platform::COLORREF>(note.color);
    text.align = platform::TA_CENTER;
    text.at = at;
    out.push_back(std::move(text));
    return out;
}

} // namespace morvik
