#include "platform/ui/OuterWindowRect.h"

#include <QWidget>

namespace platform {

QRect outerWindowRect(QPoint frameTopLeft, QSize clientSize)
{
    return {frameTopLeft, clientSize + QSize(kStandardFrameWidth, kStandardFrameHeight)};
}

QRect outerWindowRect(const QWidget& window)
{
    // The frame's corner is where move() put the window, framed or not.
    return outerWindowRect(window.frameGeometry().topLeft(), window.geometry().size());
}

} // namespace platform
