#pragma once

// A click as the X window system hands it to a window: the modifier keys held
// for it go down first (key presses to the window, as X sends them), then
// the button is pressed and released at the point through
// QWindowSystemInterface (Qt's qt_handleMouseEvent), so that what the
// application knows of the modifiers held follows the click as it does on X;
// then the modifiers go up. What each event starts runs before the next.
// The pointer moved with no button held is reported the same way, to the
// window that has the pointer (an open list or menu holds it while it is
// open).

#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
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

// The pointer moved to `point` in `widget`'s coordinates, with no button
// held. A move to where the pointer already is reaches no widget (Qt drops
// it, and X reports none). The window's own top-left corner cannot be
// reached: Qt's helper reads it as the window's middle.
inline void moveMouseTo(QWidget* widget, QPoint point)
{
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), point));
    QApplication::processEvents();
}

// The pointer moved onto entry `row` of the open list of `box`, near the
// entry's top edge or near its bottom edge: two places in one entry.
inline void pointAtListEntry(const QComboBox& box, int row, bool nearBottom = false)
{
    QAbstractItemView* list = box.view();
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    const int y = nearBottom ? entry.bottom() - 1 : entry.top() + 1;
    moveMouseTo(list->viewport(), {entry.center().x(), y});
}

}  // namespace morvik::test
