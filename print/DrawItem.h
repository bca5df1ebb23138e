#pragma once

// What a block layout hands over to be drawn: one GDI text output, one
// DrawText into a box, one outlined rectangle or one straight line, in the
// target's logical units, in drawing order. A layout computes these without a
// device; the printer layouts and the preview renderers draw them with
// drawRuns.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/LogFont.h"

#include <QString>

#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

struct DrawItem {
    enum class Kind { Text, BoxText, Frame, Line };

    Kind kind = Kind::Text;
    QString text;
    platform::LogFont font;
    platform::COLORREF color = 0;
    platform::Point at;          // Text: the TextOut reference point
    unsigned align = 0;          // SetTextAlign value for the text
    platform::Rect rect;         // BoxText: the DrawText box; Frame: the rectangle;
                                 // Line: from (left, top) to (right, bottom)
    unsigned format = 0;         // BoxText: the DrawText format

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DrawItems = std::vector<DrawItem>;

// A line font of the layouts: CreateFont's values with CLIP_LH_ANGLES, the
// given escapement, weight 400 or 700, and an "@" before the face for
// vertical text.
platform::LogFont layoutFont(int height, int width, int escapement, int bold, int italic,
                             int charSet, const QString& face, bool vertical);

// Draws the items on dc with a transparent background: each text in its own
// colour, alignment and font (the previous font selected again after it), each
// frame with a solid pen one unit wide in its colour and the current brush,
// each line with such a pen; leaves the text colour black and the alignment
// left-top.
void drawRuns(platform::Dc& dc, const DrawItems& items);

} // namespace morvik
