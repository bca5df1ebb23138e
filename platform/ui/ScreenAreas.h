#pragma once

// The desktop's screens as the window-placement code reads them. A place a
// window was stored at is measured on the screen that holds it, or on the
// nearest screen when none does. Plain functions over a list of screens, so
// every desktop the placement must handle can be written down in a test.

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

struct ScreenArea {
    QRect geometry;  // the whole screen
    QRect workArea;  // the screen less its panels
};

// The application's screens, the primary one first. Without any screen (no
// display at all) one 1024 x 768 screen at the origin stands in.
QList<ScreenArea> screenAreas();

// The work area of the screen `window` stands on; without a window, or a
// screen for it, the primary screen's (or the stand-in's).
QRect workAreaOf(const QWidget* window);

// The screen whose geometry holds `at`; else the one nearest to it (the
// shortest distance from the point to the screen's rectangle), the earlier
// in the list on a tie. An empty list gives an empty area.
ScreenArea screenAreaAt(QPoint at, const QList<ScreenArea>& screens);

// True when one of `screens` holds `at`; with none listed, when `workArea`
// (the one screen the caller knows) holds it. A place stored on a monitor
// that is gone lies on none: a window kept there is unusable, or not seen.
bool onAScreen(QPoint at, const QList<ScreenArea>& screens, const QRect& workArea = {});

// The x where a screen's full-screen width ends: its left edge plus the
// width of its work area. Places near the right of the desktop are counted
// back from it: from the primary screen's for a place made by default, from
// that of the screen holding a stored place for the stored one, so that
// either stays on its screen wherever that stands among the others.
int fullScreenRight(const ScreenArea& screen);

// Where `frame` stands moved the least way that puts it wholly within
// `workArea`; a frame wider or taller than the area starts at its left or top
// edge.
QPoint whollyWithin(const QRect& frame, const QRect& workArea);

// True when some row of pixels runs through both rectangles: a window can
// stand beside the other on the same rows. A screen above or below a window
// shares none of its rows.
bool sharesRows(const QRect& a, const QRect& b);

} // namespace platform
