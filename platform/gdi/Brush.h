#pragma once

#include "platform/gdi/GdiTypes.h"

namespace platform {

// A GDI brush: solid, hatched (HS_DIAGCROSS and the other hatches; the gaps
// take the background colour in OPAQUE mode) or null. A new Dc holds the
// white stock brush, so shapes drawn without selecting a brush are filled white.
struct Brush {
    int style = BS_SOLID;
    COLORREF color = rgb(255, 255, 255);
    int hatch = HS_DIAGCROSS;

    static Brush solid(COLORREF color) { return Brush{BS_SOLID, color, HS_DIAGCROSS}; }
    static Brush hatched(int hatch, COLORREF color) { return Brush{BS_HATCHED, color, hatch}; }
    static Brush null() { return Brush{BS_NULL, 0, HS_DIAGCROSS}; }
    // WHITE_BRUSH … BLACK_BRUSH, NULL_BRUSH; anything else gives the white brush.
    static Brush stock(int which);

    friend bool operator==(const Brush&, const Brush&) = default;
};

} // namespace platform
