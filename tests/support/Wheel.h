#pragma once

// Notches of the wheel over a widget as the window system delivers them: a
// spontaneous wheel event in the widget's window with the pointer in the
// middle of what shows of the widget.
// The window finds the widget under the pointer, Qt gives the focus to the
// first widget up from it that takes the focus by the wheel, and the wheel
// goes on to the parents while each ignores it. (A wheel sent to the widget
// itself with sendEvent does neither.) Events are processed afterwards.

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace morvik::test {

// `notches` below zero roll the wheel toward the user: a list moves to its
// next entry and a form scrolls down.
inline void rollWheelOver(QWidget& widget, int notches)
{
    QWidget* top = widget.window();
    QWindow* window = top->windowHandle();
    const QPointF at = widget.mapTo(top, QPointF(widget.visibleRegion().boundingRect().center()));
    QWheelEvent wheel(at, top->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window, &wheel);
    QCoreApplication::processEvents();
}

} // namespace morvik::test
