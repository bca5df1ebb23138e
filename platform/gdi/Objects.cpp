// Stock objects of the drawing layer.
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

namespace platform {

// Every value other than WHITE_PEN and NULL_PEN, BLACK_PEN among them, gives the solid one-pixel
// black pen.
Pen Pen::stock(int which)
{
    switch (which) {
    case WHITE_PEN:
        return Pen{PS_SOLID, 0, rgb(255, 255, 255)};
    case NULL_PEN:
        return null();
    default:
        return Pen{PS_SOLID, 0, 0};
    }
}

// Any value not listed here gives a solid white brush.
Brush Brush::stock(int which)
{
    switch (which) {
    case LTGRAY_BRUSH:
        return solid(rgb(192, 192, 192));
    case GRAY_BRUSH:
        return solid(rgb(128, 128, 128));
    case DKGRAY_BRUSH:
        return solid(rgb(64, 64, 64));
    case BLACK_BRUSH:
        return solid(0);
    case NULL_BRUSH:
        return null();
    default:
        return solid(rgb(255, 255, 255));
    }
}

// A default-constructed Font, so the system default is whatever Font's own defaults are.
Font Font::systemDefault()
{
    return Font();
}

} // namespace platform
