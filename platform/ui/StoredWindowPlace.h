#pragma once

#include <QPoint>

#include <algorithm>

namespace platform {

// A window's place read from the settings store may be any 32-bit number,
// and the sums that place a window beside another or work out the room on
// a side add screen coordinates and window sizes to it. No desktop, and no
// window system's coordinates, reach this far from the origin; a place held
// within it keeps every such sum inside an int. A place nearer than this is
// used as it stands, a farther one as the nearest place at this distance:
// a window put there meets no screen either way.
inline constexpr int kFarthestWindowPlace = 1 << 24;

constexpr int boundedWindowPlace(int stored)
{
    return std::clamp(stored, -kFarthestWindowPlace, kFarthestWindowPlace);
}

constexpr QPoint boundedWindowPlace(QPoint stored)
{
    return {boundedWindowPlace(stored.x()), boundedWindowPlace(stored.y())};
}

// A main window's place as a form reads it: where the frame's top left goes,
// and the point as it was stored, whose screen (the one holding it, else the
// nearest) takes the frame. The two differ where Common's place was kept left
// of its limit: the limited place may lie on another screen, or on none, and
// the window still belongs on the screen the user left it on.
struct WindowPlace {
    QPoint at;
    QPoint stored;

    // A place used as it was stored.
    static constexpr WindowPlace asStored(QPoint stored) { return {stored, stored}; }
};

} // namespace platform
