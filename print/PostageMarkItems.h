#pragma once

// What the postage-mark layouts hand over to be drawn: texts, lines,
// polylines, outlined rectangles and circles with a pen of a given width, and
// filled black bars, on the upright page (x right, y down) in the target's own
// units, and a view that puts the upright page where the target draws it:
// on paper through the page placement (the 180-degree turn included), on the
// screen upright or through the turned preview's mapping.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/LogFont.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

struct MarkItem {
    enum class Kind { Text, Line, Polyline, Frame, Ellipse, Bar };

    Kind kind = Kind::Text;
    // Text: the reference point; Line and Frame, Ellipse, Bar: two corners;
    // Polyline: every point.
    std::vector<QPoint> points;
    int pen = 1;              // outline width, target units
    QString text;
    // The text's font; its escapement is that of the upright page, screen
    // sense (900 reads up the page), and the view turns it.
    platform::LogFont font;
    unsigned align = platform::TA_CENTER | platform::TA_TOP;
    bool opaque = false;      // a white background behind the text

    friend bool operator==(const MarkItem&, const MarkItem&) = default;
};

using MarkItems = std::vector<MarkItem>;

// Where the items of the upright page land on the target.
struct MarkView {
    std::function<platform::Point(QPoint)> place;
    std::function<int(int)> escapement;   // from the upright page's escapement
};

// The extent along the baseline of a text in a font, on the target.
using MarkExtentOf = std::function<int(const QString& text, const platform::LogFont& font)>;

// A mark font: CLIP_LH_ANGLES as every layout font, so that on the y-up paper
// the escapement turns clockwise and on the screen counterclockwise.
platform::LogFont markFont(int height, int width, int escapement, int weight, int charSet, const QString& face);

MarkItem markText(QPoint at, const QString& text, const platform::LogFont& font,
                  unsigned align = platform::TA_CENTER | platform::TA_TOP);
MarkItem markShape(MarkItem::Kind kind, QPoint from, QPoint to, int pen);

// Draws the items in order: black solid pens, texts in black, filled bars in
// black; the outlines of frames and circles are filled with the context's
// current brush. Leaves the alignment left-top and the background mode
// transparent; every pen and font is deselected again.
void drawMarkItems(platform::Dc& dc, const MarkItems& items, const MarkView& view);

} // namespace morvik
