/*
 * Builds the mark items the postage layouts emit and replays them on a device context. markText
 * and markShape each fill one MarkItem. drawMarkItems maps every point and text escapement through
 * the MarkView before drawing, so the layouts stay in upright page units.
 */
#include "print/PostageMarkItems.h"

#include "platform/gdi/Dc.h"

#include <algorithm>

namespace morvik {

platform::LogFont markFont(int height, int width, int escapement, int weight, int charSet, const QString& face)
{
    return platform::createFont(height, width, escapement, 0, weight, false, false, false, charSet,
                                platform::OUT_DEFAULT_PRECIS, platform::CLIP_LH_ANGLES,
                                platform::DEFAULT_QUALITY, platform::DEFAULT_PITCH | platform::FF_DONTCARE, face);
}

MarkItem markText(QPoint at, const QString& text, const platform::LogFont& font, unsigned align)
{
    MarkItem item;
    item.kind = MarkItem::Kind::Text;
    item.points = {at};
    item.text = text;
    item.font = font;
    item.align = align;
    return item;
}

MarkItem markShape(MarkItem::Kind kind, QPoint from, QPoint to, int pen)
{
    MarkItem item;
    item.kind = kind;
    item.points = {from, to};
    item.pen = pen;
    return item;
}

void drawMarkItems(platform::Dc& dc, const MarkItems& items, const MarkView& view)
{
    const platform::COLORREF oldColour = dc.setTextColor(0);
    for (const MarkItem& item : items) {
        // Items without points are skipped; a text uses only its first point, and a two-corner
        // shape uses its first and last.
        if (item.points.empty())
            continue;
        const platform::Point a = view.place(item.points.front());
        const platform::Point b = view.place(item.points.back());
        switch (item.kind) {
        case MarkItem::Kind::Text: {
            if (item.text.isEmpty())
                break;
            platform::LogFont font = item.font;
            // The view rewrites the escapement so the same item turns with the target.
            font.escapement = view.escapement(font.escapement);
            const platform::Font old = dc.selectObject(platform::Font(font));
            dc.setTextAlign(item.align);
            dc.setBkMode(item.opaque ? platform::OPAQUE : platform::TRANSPARENT);
            // Only opaque texts set a white background, and the background colour is not restored
            // afterwards.
            if (item.opaque)
                dc.setBkColor(platform::rgb(255, 255, 255));
            dc.textOut(a.x, a.y, item.text);
            dc.selectObject(old);
            break;
        }
        case MarkItem::Kind::Bar:
            // Corners are ordered after placement because a turned view can swap them.
            dc.fillRect(platform::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                       std::max(a.y, b.y)},
                        platform::Brush::solid(0));
            break;
        // Line, Polyline, Frame and Ellipse share this branch; any kind reaching the last else is
        // drawn as an ellipse.
        default: {
            const platform::Pen old = dc.selectObject(platform::Pen::solid(item.pen, 0));
            if (item.kind == MarkItem::Kind::Line) {
                dc.moveTo(a.x, a.y);
                dc.lineTo(b.x, b.y);
            } else if (item.kind == MarkItem::Kind::Polyline) {
                std::vector<platform::Point> points;
                // Every point is placed here, not just the two ends used by the other shapes.
                for (const QPoint& p : item.points)
                    points.push_back(view.place(p));
                dc.polyline(points);
            } else if (item.kind == MarkItem::Kind::Frame) {
                dc.rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            } else {
                dc.ellipse(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            }
            dc.selectObject(old);
            break;
        }
        }
    }
    // The text colour returns to its old value, while alignment and background mode are set to
    // fixed values rather than restored.
    dc.setTextColor(oldColour);
    dc.setBkMode(platform::TRANSPARENT);
    dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
}

} // namespace morvik
