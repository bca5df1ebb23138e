/*
 * Plays the device-free ops onto a device context one by one in their order. It also splits
 * postcode texts into code points for the layouts that fill boxes.
 */
#include "print/PostcodeBoxDrawing.h"

#include "platform/gdi/Dc.h"
#include "platform/gdi/Font.h"

namespace morvik {

void drawPostcodeOps(platform::Dc& dc, const PostcodeOps& ops)
{
    for (const PostcodeOp& op : ops) {
        if (op.kind == PostcodeOp::Kind::Text) {
            dc.setBkMode(op.bkMode);
            // The white background is set only for opaque texts; a transparent text leaves the
            // background colour as it was.
            if (op.bkMode == platform::OPAQUE)
                dc.setBkColor(platform::rgb(255, 255, 255));
            dc.setTextColor(op.color);
            dc.setTextAlign(op.align);
            // The font is selected only around this one textOut and the old one selected back, so
            // the next op starts from the previous font.
            const platform::Font old = dc.selectObject(platform::Font(op.font));
            dc.textOut(op.from.x, op.from.y, op.text);
            dc.selectObject(old);
            continue;
        }
        // Lines get a brush selected too, though only the shapes paint with it. The brush and pen
        // are selected back in reverse order after drawing.
        const platform::Pen oldPen = dc.selectObject(op.pen);
        const platform::Brush oldBrush = dc.selectObject(op.brush);
        switch (op.kind) {
        case PostcodeOp::Kind::Rectangle:
            dc.rectangle(op.from.x, op.from.y, op.to.x, op.to.y);
            break;
        case PostcodeOp::Kind::RoundRect:
            dc.roundRect(op.from.x, op.from.y, op.to.x, op.to.y, op.corner, op.corner);
            break;
        case PostcodeOp::Kind::Ellipse:
            dc.ellipse(op.from.x, op.from.y, op.to.x, op.to.y);
            break;
        case PostcodeOp::Kind::Line:
            dc.moveTo(op.from.x, op.from.y);
            dc.lineTo(op.to.x, op.to.y);
            break;
        case PostcodeOp::Kind::Text:
            break;
        }
        dc.selectObject(oldBrush);
        dc.selectObject(oldPen);
    }
    // Resetting here means a caller finds the same text state whatever the last op set.
    dc.setBkMode(platform::TRANSPARENT);
    dc.setTextColor(0);
    dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
}

QStringList postcodeCharacters(const QString& text, int limit)
{
    QStringList out;
    // Splitting by UCS-4 keeps a surrogate pair as one character. An empty text, or a limit of 0
    // or less, gives an empty list.
    for (const char32_t c : text.toUcs4()) {
        if (out.size() >= limit)
            break;
        out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

} // namespace morvik
