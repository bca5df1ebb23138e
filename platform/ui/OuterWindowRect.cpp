/*
 * Computes a window's outer rectangle as the window's corner plus its client size and a fixed
 * frame. A widget property can override the client size.
 */
#include "platform/ui/OuterWindowRect.h"

#include <QVariant>
#include <QWidget>

namespace platform {

QRect outerWindowRect(QPoint frameTopLeft, QSize clientSize)
{
    // For example, a 640×480 client at (10, 20) gives a rectangle 656×519 at (10, 20).
    return {frameTopLeft, clientSize + QSize(kStandardFrameWidth, kStandardFrameHeight)};
}

QRect outerWindowRect(const QWidget& window)
{
    // The frame's corner is where move() put the window, framed or not.
    return outerWindowRect(window.frameGeometry().topLeft(), window.geometry().size());
}

namespace {
// Name of the dynamic property on the window that stores the design client size as a QSize.
const char* const kDesignClientSize = "designClientSize";
} // namespace

void setDesignClientSize(QWidget& window, QSize size)
{
    window.setProperty(kDesignClientSize, size);
}

QRect designOuterWindowRect(const QWidget& window)
{
    // With no property set, the QVariant is invalid and the window's current client size is used.
    const QVariant design = window.property(kDesignClientSize);
    return outerWindowRect(window.frameGeometry().topLeft(),
                           design.isValid() ? design.toSize() : window.geometry().size());
}

} // namespace platform
