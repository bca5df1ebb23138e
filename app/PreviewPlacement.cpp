#include "app/PreviewPlacement.h"

#include "platform/ui/StoredWindowPlace.h"

#include <algorithm>

namespace morvik {

PreviewPlacement computePreviewPlacement(const PreviewPlacementInput& in)
{
    PreviewPlacement out;
    const bool turned = in.turnedFlag == 1 && in.orientation > 0 && !in.labelMode;
    out.turned = turned;

    // The page in hundredths of an inch. A label cell below 120 mm is shown
    // on a 120 mm page, with room for the preset's name above it.
    double width100 = 0;
    double height100 = 0;
    if (!in.labelMode) {
        width100 = in.envelopeWidthMm * 3.937;
        height100 = in.envelopeLengthMm * 3.937;
        out.captionAllowance = int(in.baseScale * 48 + 0.7);
        out.captionAllowanceSet = true;
    } else {
        width100 = std::max(1200, in.labelCellWidth) * 0.394 + 20;
        height100 = std::max(1200, in.labelCellHeight) * 0.394 + 48 + 24;
    }
    // Never a page of no pixels: every later step divides by it.
    const int fullWidth = std::max(1, int(width100 * in.baseScale + 0.7));
    const int fullHeight = std::max(1, int(height100 * in.baseScale + 0.7));

    const int f = in.frameWidth;
    const int h = in.frameHeight;
    const int c = turned ? out.captionAllowance : 0;
    const int mainLeft = in.mainWindow.x();
    const int mainRight = in.mainWindow.x() + in.mainWindow.width();
    bool right = in.rightSide == 1;
    int left = platform::boundedWindowPlace(in.storedLeft);
    int top = platform::boundedWindowPlace(in.storedTop);
    const bool stored =
        in.storedLeft != -1 && platform::onAScreen(QPoint(left, top), in.screens, in.workArea);
    // Beside the main window the page fits the main window's work area; a
    // stored place fits the work area of its own screen. Only a screen that
    // shares rows with the main window has the main window beside the place
    // on the left; on a screen above or below it the room runs to the work
    // area's right edge whatever the side.
    const bool onScreens = stored && !in.screens.isEmpty();
    const platform::ScreenArea holding =
        onScreens ? platform::screenAreaAt(QPoint(left, top), in.screens) : platform::ScreenArea{};
    const QRect area = onScreens ? holding.workArea : in.workArea;
    const bool besideMain = !onScreens || platform::sharesRows(holding.geometry, in.mainWindow);
    const int workLeft = area.x();
    const int workTop = area.y();
    const int workRight = area.x() + area.width();
    const int workBottom = area.y() + area.height();

    // The page zoomed to the room on one side; `widened` when the room made
    // it narrower than the minimum and it was widened again.
    struct Sized {
        int widthRoom = 0;
        int pageWidth = 0;
        int pageHeight = 0;
        double zoom = 1.0;
        bool widened = false;
    };
    const int minimum = std::max(1, 5 * in.captionButtonWidth - f);
    const auto sizeOn = [&](bool onRight) {
        Sized z;
        if (!stored)
            z.widthRoom = onRight ? workRight - f - mainRight - 4 : mainLeft - workLeft - f - 4;
        else
            z.widthRoom = onRight || !besideMain ? workRight - f - left - 4 : mainLeft - f - left - 4;
        // A stored window has the room below its top; one beside the main
        // window stands level with the main window's top (the work area's
        // top when the main window is above it) and has the room below that:
        // a main window lower on its screen does not push the page past the
        // work area's bottom.
        const int roomTop = stored ? top : std::max(workTop, in.mainWindow.y());
        const int heightRoom = workBottom - h - c - 4 - roomTop;
        z.zoom = turned ? std::min(double(z.widthRoom) / fullHeight, double(heightRoom) / fullWidth)
                        : std::min(double(z.widthRoom) / fullWidth, double(heightRoom) / fullHeight);
        z.pageWidth = fullWidth;
        z.pageHeight = fullHeight;
        if (z.zoom >= 1) {
            z.zoom = 1;
            return z;
        }
        // With no room at all (a negative zoom) the page is no pixels wide
        // and is widened below; the window never gets narrower than five
        // caption buttons, and the page is still at least a pixel.
        z.pageWidth = int(std::max(0.0, z.zoom) * fullWidth);
        z.pageHeight = int(std::max(0.0, z.zoom) * fullHeight);
        int& across = turned ? z.pageHeight : z.pageWidth;
        int& along = turned ? z.pageWidth : z.pageHeight;
        const int fullAcross = turned ? fullHeight : fullWidth;
        const int fullAlong = turned ? fullWidth : fullHeight;
        if (across < minimum) {
            across = minimum;
            along = int(qint64(minimum) * fullAlong / fullAcross);
            z.zoom = double(across) / fullAcross;
            z.widened = true;
        }
        return z;
    };

    Sized sized = sizeOn(right);
    // Placed automatically, a page that has no room on its side goes to the
    // other side of the main window when there is more room there (a main
    // window brought back to the screen's edge, a place kept from a wider
    // screen): it would otherwise stand over the main window.
    if (!stored && sized.widened) {
        const Sized other = sizeOn(!right);
        if (other.widthRoom > sized.widthRoom) {
            right = !right;
            sized = other;
        }
    }
    int pageWidth = sized.pageWidth;
    int pageHeight = sized.pageHeight;
    const double zoom = sized.zoom;
    if (sized.widened) {
        if (stored && left > workRight - minimum - f)
            left = workRight - minimum - f;
        const int vertical = turned ? pageWidth : pageHeight;
        const int lowestTop = workBottom - 3 * in.captionHeight / 2 - c - vertical;
        if (stored && top > lowestTop)
            top = lowestTop;
    }
    out.pageWidthPx = pageWidth;
    out.pageHeightPx = pageHeight;
    out.zoom = zoom;
    out.previewScale = zoom * in.baseScale;

    const int horizontal = turned ? pageHeight : pageWidth;
    if (!stored) {
        top = in.mainWindow.y();
        left = right ? mainRight + 4 : mainLeft - (f + horizontal) - 4;
    }
    out.client = turned ? QSize(pageHeight, c + pageWidth) : QSize(pageWidth, pageHeight);
    out.window = QRect(left, top, f + out.client.width(), h + out.client.height());
    out.workArea = area;
    return out;
}

} // namespace morvik
