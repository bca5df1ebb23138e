#pragma once

// Creating, placing and filling the noshi form's preview window.
//
// The page is the face alone, upright, at the base scale; beside the main
// window (right or left, or where the user last left it) it is zoomed down
// to the room there. Beside the main window the room is measured on the
// work area of the main window's screen, the room on the left from its left
// edge; a stored place is measured on the work area of the screen that holds
// it, and on a screen above or below the main window as on the right,
// whatever the side; one that no screen holds (its monitor gone) counts as
// none stored, and the preview goes beside the main window. Where there is
// no room at all, the page is fitted into that work area instead
// (overlapping the main window), so the zoom, and with it every printed
// position divided by it, stays positive. Placed automatically, a page laid
// over the main window goes to the other side when there is more room
// there; a page that the room on its side shrinks below five caption
// buttons less the frame goes to the other side only where that side, not
// over the main window, gives a wider page. Any other page keeps its side.

#include "platform/ui/ScreenAreas.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

namespace platform {
class Registry;
}

namespace morvik {

class CDlgPreview;
struct NoshiFormState;
struct PreviewState;

struct NoshiPreviewRoom {
    QRect mainWindow;          // the main window's frame, screen pixels
    QRect workArea;            // the work area of the main window's screen
    // The desktop's screens, where a stored place is measured; none: the
    // work area stands for the one screen.
    QList<platform::ScreenArea> screens;
    int storedLeft = -1;       // "PreviewLeft"; negative, or on no screen: beside the main window
    int storedTop = -1;        // "PreviewTop"
    int rightSide = 0;         // "Right Side Preview"
    int borderX = 0;           // the preview window's frame and caption, pixels
    int borderY = 0;
    int captionButtonWidth = 0; // a caption button's width, pixels
    int pageWidthPx = 0;       // the page at zoom 1
    int pageLengthPx = 0;
};

struct NoshiPreviewPlace {
    QPoint topLeft;            // the window frame's corner
    double zoom = 1.0;         // above 0, at most 1
    int pageWidthPx = 0;       // the zoomed page, at least 1 × 1
    int pageLengthPx = 0;
};

NoshiPreviewPlace placeNoshiPreview(const NoshiPreviewRoom& room);

// The form's page before zoom: width and length × 3.937 × base scale + 0.7.
int noshiPagePixels(int mm, double baseScale);

// Sizes and places the preview for the form's paper: the form's page size,
// zoom and scale are set, a window is created when `preview` is null (an
// existing one keeps the page it was made with), placed on top and shown,
// and the main window is made active again.
void ShowNoshiPreview(NoshiFormState& form, QPointer<CDlgPreview>& preview, QWidget& view,
                      platform::Registry& store);

// The frames' attributes, the blue frame's link, the picture's values and
// the frames' lines copied into the preview.
void copyNoshiToPreview(CDlgPreview& preview, const NoshiFormState& form);

// Splits frame `i`'s text (0 green … 3 red) into the preview's copy.
void SplitFrameText(const NoshiFormState& form, int i, PreviewState& preview);

} // namespace morvik
