/*
 * Builds the side note's draw items: nothing unless print is 1, then an optional frame around the
 * measured box and one centred text item. On the printer, the preview-pixel centre is turned into
 * page units and moved by the paper's margins, flap and adjustments. Upside-down paper measures it
 * from the far page edges with those signs flipped. On the preview it stays in pixels.
 */
#include "print/SideNoteLayout.h"

#include "print/LayoutTarget.h"

namespace morvik {

namespace {

// Grows a box by d on every side, whichever way its edges run.
platform::Rect grown(platform::Rect r, int d)
{
    // For example, {10, 50, 30, 20} grown by 4 gives {6, 54, 34, 16}: x grows outward as usual and
    // y the other way, because top lies above bottom there.
    const int dx = r.left <= r.right ? d : -d;
    const int dy = r.top <= r.bottom ? d : -d;
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

} // namespace

DrawItems layoutSideNote(const SideNoteInput& note, const LayoutTarget& t, int pageWidthPixels,
                         int pageLengthPixels)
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
    const int half = note.textHeight / 2;
    platform::Point at;
    if (t.isPrinter()) {
        const PaperPlacement& p = t.paper();
        const double scale = t.previewScale();
        if (p.upsideDown == 0) {
            // Pixel y grows downward, so it is subtracted here where page y grows upward. A
            // vertical note shifts half its height across, a horizontal one half along.
            at.x = pageUnitsOfPixels(note.centre.x(), scale) + p.adjustYoko - p.marginLeft * 4 + (vertical ? half : 0);
            at.y = (p.marginTop - p.futa) * 4 - pageUnitsOfPixels(note.centre.y(), scale) - p.adjustTate
                + (vertical ? 0 : half);
        } else {
            at.x = pageUnitsOfPixels(pageWidthPixels - note.centre.x(), scale) - p.marginLeft * 4 - p.adjustYoko
                - (vertical ? half : 0);
            at.y = p.marginTop * 4 + p.adjustTate - pageUnitsOfPixels(pageLengthPixels - note.centre.y(), scale)
                - (vertical ? 0 : half);
        }
    } else {
        // On screen a vertical note moves half its height right and a horizontal one half up.
        at = vertical ? platform::Point{note.centre.x() + half, note.centre.y()}
                      : platform::Point{note.centre.x(), note.centre.y() - half};
    }
    DrawItem text;
    text.text = note.text;
    text.font = layoutFont(t.size(note.size), 0, vertical ? t.verticalEscapement() : t.horizontalEscapement(), 0,
                           0, note.charSet, note.face, vertical);
    text.color = static_cast<platform::COLORREF>(note.color);
    text.align = platform::TA_CENTER;
    text.at = at;
    out.push_back(std::move(text));
    return out;
}

} // namespace morvik
