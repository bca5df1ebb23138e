#pragma once

// A click as the X window system hands it to a window: the modifier keys held
// for it go down first (key presses to the window, as X sends them), then
// the button is pressed and released at the point through
// QWindowSystemInterface (Qt's qt_handleMouseEvent), so that what the
// application knows of the modifiers held follows the click as it does on X;
// then the modifiers go up. What each event starts runs before the next.

#include "tests/support/WindowKeys.h"

#include <QPointer>
#include <QWidget>
#include <QtTest/qtestmouse.h>

namespace morvik::test {

// `point` in `widget`'s coordinates.
inline void clickAt(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton)
{
    const QPointer<QWindow> window(widget->window()->windowHandle());
    const QPoint at = widget->mapTo(widget->window(), point);
    pressModifiers(window, modifiers);
    // A click may close the window: the rest goes nowhere.
    if (window) {
        QTest::mousePress(window, button, modifiers, at);
        QApplication::processEvents();
    }
    if (window) {
        QTest::mouseRelease(window, button, modifiers, at);
        QApplication::processEvents();
    }
    releaseModifiers(window, modifiers);
}

}  // namespace morvik::test
