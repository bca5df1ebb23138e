#include "app/MainWindowLock.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

namespace morvik {

MainWindowLock::MainWindowLock(QWidget* window) : window_(window)
{
    if (window_)
        window_->installEventFilter(this);
}

MainWindowLock::~MainWindowLock()
{
    if (window_)
        window_->removeEventFilter(this);
}

bool MainWindowLock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
        // The window system has already minimised it: undo that once the
        // state change is through.
        QTimer::singleShot(0, this, [this] {
            if (window_)
                window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        });
    }
    return false;
}

} // namespace morvik
