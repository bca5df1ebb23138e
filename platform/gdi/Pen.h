#pragma once

#include "platform/gdi/GdiTypes.h"

namespace platform {

// A GDI pen: PS_SOLID of any width (width 0 or 1 is a one-pixel line),
// PS_DOT as a cosmetic dotted hairline whatever the width (as GDI draws a dotted
// pen), PS_NULL draws no outline. Width is in logical units.
struct Pen {
    int style = PS_SOLID;
    int width = 0;
    COLORREF color = 0;

    static Pen solid(int width, COLORREF color) { return Pen{PS_SOLID, width, color}; }
    static Pen dotted(COLORREF color) { return Pen{PS_DOT, 0, color}; }
    static Pen null() { return Pen{PS_NULL, 0, 0}; }
    // BLACK_PEN, WHITE_PEN or NULL_PEN; anything else gives the black pen.
    static Pen stock(int which);

    friend bool operator==(const Pen&, const Pen&) = default;
};

} // namespace platform
