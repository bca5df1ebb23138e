#pragma once

// Where the preview window of the address form goes and how large its page
// is drawn: the page in hundredths of an inch from the envelope (or the label
// cell), scaled to preview pixels by the base scale, zoomed down (never up)
// to fit the room beside the main window (on the left, the room between the
// work area's left edge and the main window), and the window placed at the
// stored place or automatically beside the main window, top-aligned, 4
// pixels apart. Placed automatically, the preview stands on the stored
// side, or on the other side where its own leaves the page no room (it
// would be widened to its minimum) and the other side has more, and its
// room is measured in the main window's work area, below the main window's
// top where it stands (below the area's top when the main window is above
// it), so that it never runs past the area's bottom.
// A stored place is measured in the work area of the screen that holds its
// top left corner: a preview the user put on another screen stays there. On
// the left its room runs to the main window only where that screen shares
// rows with the main window; on a screen above or below it, it runs to the
// work area's right edge as on the right. A stored place that no screen
// holds (its monitor was taken away) counts as none: the preview is placed
// automatically, beside the main window, and its close stores that place.
// Plain arithmetic on rectangles: no window is touched.
//
// Rectangles follow the window system's convention of the numbers: right
// and bottom edges are exclusive (left + width), so "4 pixels apart" means
// a gap of 4 pixels between the two frames.

#include "platform/ui/ScreenAreas.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace morvik {

struct PreviewPlacementInput {
    double baseScale = 1.0;     // preview pixels per hundredth of an inch before zooming
    bool labelMode = false;
    int envelopeWidthMm = 120;
    int envelopeLengthMm = 235;
    int labelCellWidth = 0;     // tenths of a millimetre
    int labelCellHeight = 0;
    int orientation = 0;        // 0 upright, above 0 landscape
    int turnedFlag = 0;         // Common "PreviewYoko"
    int storedLeft = -1;        // -1, or a place on no screen: automatic
    int storedTop = -1;
    int rightSide = 0;          // "Right Side Preview"
    QRect mainWindow;           // the main window's frame on the screen
    QRect workArea;             // the work area of the main window's screen
    QList<platform::ScreenArea> screens; // every screen; none: the work area above stands alone
    int frameWidth = 0;         // a dialog's outer width minus its client width
    int frameHeight = 0;
    int captionButtonWidth = 0; // width of a caption button
    int captionHeight = 0;      // height of a caption
};

struct PreviewPlacement {
    int pageWidthPx = 0;        // the page as the preview shows it, after zooming
    int pageHeightPx = 0;
    double zoom = 1.0;          // at most 1
    double previewScale = 1.0;  // zoom × base scale
    int captionAllowance = 0;   // band above a turned page; set in envelope mode only
    bool captionAllowanceSet = false;
    bool turned = false;
    QRect window;               // outer frame of the preview window
    QRect workArea;             // the work area the window was placed in
    QSize client;               // its client area: the page (and the band when turned)
};

// The page size, zoom and the window's rectangle as stored or automatic.
PreviewPlacement computePreviewPlacement(const PreviewPlacementInput& in);

} // namespace morvik
