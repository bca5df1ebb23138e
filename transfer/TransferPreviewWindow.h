#pragma once

// The transfer form's preview window: created once beside the main window
// (mode 2, page 180 × 114 mm at the base scale, no zoom), then moved to its
// place, shown and handed the form's texts whenever the form asks.

#include "platform/ui/ScreenAreas.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QWidget;

namespace platform {
class Registry;
}

namespace morvik {

class CDlgPreview;
struct PreviewState;
struct TransferFormState;

// The page in preview pixels: 708.66 × 448.818 hundredths of an inch.
QSize transferPreviewPage(double baseScale);

struct TransferPreviewPlaceInput {
    int storedLeft = -1;     // "PreviewLeft" of "YFurikae"; below 0: automatic
    int storedTop = -1;
    int rightSide = 0;       // "Right Side Preview"
    QRect mainWindow;        // the main window's frame
    QRect workArea;          // the work area of the main window's screen
    // The desktop's screens, which a stored place must lie on; none: the
    // work area stands for the one screen.
    QList<platform::ScreenArea> screens;
    int pageWidth = 0;       // pixels
    int frameBorderX = 0;    // a dialog's outer width minus its client width
};

// Where the preview window's frame goes: the stored place where a screen
// holds it, or beside the main window (right: 14 pixels off its right edge
// but inside the work area; left: against its left edge but not left of the
// work area), 6 pixels below its top. A window that does not fit whole on
// its side goes to the other side where it fits whole there. A place stored
// on a monitor that is gone is placed beside the main window, as if none
// were stored.
QPoint transferPreviewPlace(const TransferPreviewPlaceInput& in);

// The form's texts copied into the preview's copies, in the form's order.
void copyTransferFormIntoPreview(const TransferFormState& form, PreviewState& s);

// What the view hands over to place its preview.
struct TransferPreviewHost {
    platform::Registry* store = nullptr;
    QWidget* view = nullptr;         // the owner; its window is the main window
    double baseScale = 1.0;          // main window height / 603
    QSize frameBorder;               // m_nFrameBorderX, m_nFrameBorderY
};

// Creates the preview when `preview` holds none, places and shows it beside
// the main window, gives the main window the focus back and copies the
// form's texts into it. Returns the window.
CDlgPreview* ShowTransferFormPreview(std::unique_ptr<CDlgPreview>& preview, const TransferPreviewHost& host,
                                     const TransferFormState& form);

} // namespace morvik
