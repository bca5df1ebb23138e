/*
 * Fixes a top-level window's size and removes its maximise and full-screen buttons. The object is
 * the window's child, so it lives as long as the window, and it filters the window's events,
 * undoing any maximised or full-screen state on a later turn of the event loop.
 */
#include "platform/ui/FixedSizeWindow.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

FixedSizeWindow::FixedSizeWindow(QWidget* window, QSize size) : QObject(window), window_(window)
{
    apply(window, size);
    window->installEventFilter(this);
}

void FixedSizeWindow::apply(QWidget* window, QSize size)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    // The flags are set before the size. Qt hides a visible widget whose flags change.
    window->setWindowFlags(flags);
    window->setFixedSize(size);
}

void FixedSizeWindow::setSize(QSize size) { window_->setFixedSize(size); }

bool FixedSizeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates s = window_->windowState();
        if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // Put it back after the state change has been delivered.
            QTimer::singleShot(0, window_, [w = window_] {
                w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
            });
        }
    }
    // The event is never consumed.
    return QObject::eventFilter(watched, event);
}

} // namespace platform
