/*
 * Builds the postage-paid stamp as a list of mark items placed about a centre that is fixed by its
 * half size r. Every place and size is a truncated multiple of r. The frame comes first, then the
 * dividing lines, then the posting office, then the inscription. The caller's extentOf measures
 * the office's text so that postingOfficeFit can shrink its font. The quarter-turned stamp reuses
 * the same offsets by swapping the axes in one lambda and turns every text a quarter.
 */
#include "print/PostageStampLayout.h"

#include "print/StampTexts.h"

#include <algorithm>

namespace morvik {

namespace {

using namespace Qt::StringLiterals;

// trunc(k × r) as the stamp's proportions are reckoned.
int part(double k, int r)
{
    // Truncation is toward zero: with r 100, part(1.6, r) is 160 and part(0.33, r) is 33.
    return static_cast<int>(k * r);
}

} // namespace

QPoint postageStampCentre(int r)
{
    // With this centre the circle's bounding box c ± r runs from (0.6r, 0.8r) to (2.6r, 2.8r), so
    // all its coordinates are positive.
    return QPoint(part(1.6, r), part(1.8, r));
}

StampOfficeFit postingOfficeFit(int r, int extentAt100, bool keepHeight)
{
    const int normal = part(0.3, r);
    StampOfficeFit fit{normal, 0, normal};
    if (extentAt100 <= 0)
        return fit;
    // The extent grows with the font height, so this is the height at which the office measures
    // 1.26r. With r 100 and an extent of 600 at height 100, it is 12600 / 600 = 21, below the
    // normal 30, so the text is squeezed. An extent of 300 gives 42, and the normal size stays.
    const int squeezed = part(1.26, r) * 100 / extentAt100;
    if (squeezed < normal) {
        fit.fontHeight = keepHeight ? normal : squeezed;
        fit.fontWidth = squeezed / 2;
        fit.placedHeight = squeezed;
    }
    return fit;
}

MarkItems layoutPostageStamp(const PostageStampInput& in, const MarkExtentOf& extentOf)
{
    const StampMarks& m = in.marks;
    const int r = in.r;
    const QPoint c = postageStampCentre(r);
    const bool q = in.quarterTurned;
    const bool square = m.shape != 0;
    // Escapement is in tenths of a degree, so 900 turns each text a quarter.
    const int escapement = q ? 900 : 0;
    MarkItems items;

    // A place given by its offset across the upright stamp (along, from the
    // centre line) and down it (offset); the quarter-turned stamp takes the
    // offset across the page and the along offset down it.
    const auto at = [&](int along, int offset) {
        return q ? QPoint(c.x() + offset, c.y() + along) : QPoint(c.x() + along, c.y() + offset);
    };

    // Frame.
    if (!square) {
        items.push_back(markShape(MarkItem::Kind::Ellipse, c - QPoint(r, r), c + QPoint(r, r), 2));
    } else {
        // The square frame is 1.6r across and 2r down when upright, and the other way round when
        // quarter-turned. Its dividing lines reuse the 0.8r half so that they span its width.
        const int shortHalf = part(0.8, r);
        items.push_back(markShape(MarkItem::Kind::Frame, at(-shortHalf, -r), at(shortHalf, r), 2));
    }

    // Dividing lines.
    const auto line = [&](int offset, int half) {
        items.push_back(markShape(MarkItem::Kind::Line, at(-half, offset), at(half, offset), 1));
    };
    if (q && in.international) {
        if (square)
            line(part(0.32, r), part(0.8, r));
        else
            line(part(0.25, r), part(0.94, r));
    } else {
        // Negative offsets lie above the centre on the upright stamp. Delivery margin 1 adds a
        // second, higher line, and margin 2 adds a third, higher still.
        line(-part(0.28, r), square ? part(0.8, r) : part(0.95, r));
        if (m.deliveryMargin == 1 || m.deliveryMargin == 2)
            line(-part(0.39, r), square ? part(0.8, r) : part(0.92, r));
        if (m.deliveryMargin == 2)
            line(-part(0.8, r), square ? part(0.8, r) : part(0.6, r));
    }

    const auto text = [&](QPoint point, const QString& s, int height, int width = 0) {
        MarkItem item = markText(point, s, markFont(height, width, escapement, platform::FW_NORMAL, 128, m.face));
        item.opaque = in.opaqueTexts;
        items.push_back(item);
    };

    // Posting office.
    if (!m.postingOffice.isEmpty()) {
        // The office is measured unturned in a 100-high font so that postingOfficeFit can scale
        // the result.
        const int extent = extentOf(m.postingOffice, markFont(100, 0, 0, platform::FW_NORMAL, 128, m.face));
        const StampOfficeFit fit = postingOfficeFit(r, extent, in.squeezedOfficeKeepsHeight);
        int offset = part(0.58, r);
        if (q && in.international)
            offset = square ? part(0.8, r) : part(0.5, r);
        else if (q && !in.turnedView)
            offset = part(0.62, r);
        // The office sits above the centre, its place moved up by half the height it is reckoned
        // with. With r 100 and no squeeze, that is at(0, -58 - 15).
        text(at(0, -offset - fit.placedHeight / 2), m.postingOffice, fit.fontHeight, fit.fontWidth);
    }

    // Without a mark, the stamp keeps only its frame, lines and office.
    if (m.mark.isEmpty())
        return items;

    QPoint p1 = at(0, -part(0.1, r));
    QPoint p2 = at(0, part(0.32, r));
    const QPoint p3 = at(0, part(1.2, r));
    if (in.international) {
        if (q) {
            const bool turnedCircle = in.turnedView && !square;
            // These places bypass at(): both words lie on the horizontal through the centre, left
            // of it in the square and right of it in the circle.
            p1 = QPoint(c.x() + (square ? -part(0.5, r) : part(turnedCircle ? 0.27 : 0.29, r)), c.y());
            p2 = QPoint(c.x() + (square ? -part(0.1, r) : part(turnedCircle ? 0.58 : 0.62, r)), c.y());
        }
        text(p1, u"Postage"_s, part(0.3, r));
        text(p2, u"Paid"_s, part(0.3, r));
        QPoint japan = p1;
        // JAPAN is set off from "Postage" along the preview's up direction in the turned view, and
        // sideways otherwise.
        if (in.turnedView)
            japan += in.viewUp * (square ? -part(0.92, r) : part(0.5, r));
        else
            japan += QPoint(square ? part(0.92, r) : -part(0.55, r), 0);
        text(japan, u"JAPAN"_s, part(0.4, r));
        return items;
    }

    const StampInscription words = stampInscription(m.mark, m.markOutside);
    // Free words shrink with the length of their first line, and max(1, …) keeps an empty line
    // from dividing by zero. With r 100 and six characters, 150 / 6 = 25, under the cap of 33.
    const int height = words.standard ? part(0.34, r)
                                      : std::min(part(0.33, r), part(1.5, r) / std::max(1, words.freeLine1Length));
    text(p1, words.line1, height);
    text(p2, words.line2, height);
    // The outside words go at 1.2r, beyond the frame's reach of r, and only when there are any.
    if (!words.outside.isEmpty())
        text(p3, words.outside, height);
    return items;
}

} // namespace morvik
