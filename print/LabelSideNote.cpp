/*
 * Builds the side note of an addressee label cell: an optional frame around its box and one
 * centred text item. Printed cells anchor the text on the box's edges. The preview anchors it on
 * the note's centre, offset by half the text height. Either way, vertical and horizontal notes
 * swap anchors when the cell is turned sideways.
 */
#include "print/LabelSideNote.h"

namespace morvik {

namespace {

// Grows a box by d on every side, whichever way its edges run.
platform::Rect grown(platform::Rect r, int d)
{
    // In a y-up context top exceeds bottom, so the sign flips: top 500 and bottom 100 grown by 4
    // become 504 and 96.
    const int dx = r.left <= r.right ? d : -d;
    const int dy = r.top <= r.bottom ? d : -d;
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

} // namespace

int labelSideNoteMargin(const LabelCellTarget& t, bool horizontalWriting)
{
    // The margin is 3 for horizontal writing on a sideways printed cell and 4 in every other case.
    return t.isPrinter() && t.sideways() && horizontalWriting ? 3 : 4;
}

DrawItems layoutLabelSideNote(const SideNoteInput& note, const LabelCellTarget& t, int frameMargin)
{
    DrawItems out;
    // Only print 1 gives output; any other value returns no items.
    if (note.print != 1)
        return out;
    if (note.waku == 1) {
        DrawItem frame;
        frame.kind = DrawItem::Kind::Frame;
        frame.color = static_cast<platform::COLORREF>(note.color);
        frame.rect = grown(note.box, frameMargin);
        out.push_back(frame);
    }
    const bool vertical = note.muki == 0;
    const bool sideways = t.sideways();
    platform::Point at;
    if (t.isPrinter()) {
        const platform::Rect& b = note.box;
        const int midX = (b.left + b.right) / 2;
        const int midY = (b.top + b.bottom) / 2;
        // Upright, a vertical note is anchored at the middle of the right edge and a horizontal
        // one at the middle of the top edge; sideways, those anchors turn with the cell.
        if (!sideways)
            at = vertical ? platform::Point{b.right, midY} : platform::Point{midX, b.top};
        else
            at = vertical ? platform::Point{midX, b.top} : platform::Point{b.left, midY};
    } else {
        const int cx = note.centre.x();
        const int cy = note.centre.y();
        // Example: centre (200, 300) and text height 40 put an upright vertical note at (220,
        // 300).
        const int h = note.textHeight / 2;
        if (!sideways)
            at = vertical ? platform::Point{cx + h, cy} : platform::Point{cx, cy - h};
        else
            at = vertical ? platform::Point{cx, cy - h} : platform::Point{cx - h, cy};
    }
    DrawItem text;
    text.text = note.text;
    text.font = layoutFont(t.size(note.size), 0, vertical ? t.verticalEscapement() : t.horizontalEscapement(), 0, 0,
                           note.charSet, note.face, vertical);
    text.color = static_cast<platform::COLORREF>(note.color);
    // Centre alignment lets each anchor mark the middle of the text.
    text.align = platform::TA_CENTER;
    text.at = at;
    out.push_back(std::move(text));
    return out;
}

} // namespace morvik
