#pragma once

// What the postcode boxes, the sender's postcode line and the postcard
// heading hand over to be drawn: shapes with their own pen and brush, lines,
// and texts with their font, colour, alignment and background mode, in the
// target's logical units and in drawing order. The box layouts compute these
// without a device; the printer layout and the preview renderer draw them
// with drawPostcodeOps.

#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/Pen.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

struct PostcodeOp {
    enum class Kind { Rectangle, RoundRect, Ellipse, Line, Text };

    Kind kind = Kind::Rectangle;
    platform::Pen pen;                   // shapes and lines
    platform::Brush brush;               // shapes
    platform::Point from;                // Rectangle/RoundRect/Ellipse: one corner; Line: start
    platform::Point to;                  // the opposite corner; Line: end
    int corner = 0;                      // RoundRect: width and height of the corner ellipse

    QString text;                        // Text
    platform::LogFont font;
    platform::COLORREF color = 0;
    unsigned align = 0;
    int bkMode = platform::TRANSPARENT;  // OPAQUE puts white behind the letters

    friend bool operator==(const PostcodeOp&, const PostcodeOp&) = default;
};

using PostcodeOps = std::vector<PostcodeOp>;

// Draws the ops on dc, each with its own pen, brush or font selected for it
// alone (the previous ones selected again after it); leaves a transparent
// background, black text and left-top alignment.
void drawPostcodeOps(platform::Dc& dc, const PostcodeOps& ops);

// A text split into its characters (code points), at most `limit` of them.
QStringList postcodeCharacters(const QString& text, int limit);

} // namespace morvik
