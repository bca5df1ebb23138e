#include "platform/ui/FramedWindow.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

FramedWindow::FramedWindow(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

FramedWindow* FramedWindow::of(const QWidget& window)
{
    return window.findChild<FramedWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

QMargins FramedWindow::reportedMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

void FramedWindow::place(QWidget& window, const QRect& frame)
{
    FramedWindow* framed = of(window);
    if (!framed)
        framed = new FramedWindow(window);  // owned by the window
    QMargins known = reportedMargins(window);
    // Not framed yet: the manager that framed the main window frames this
    // one alike.
    if (known.isNull() && window.parentWidget())
        known = reportedMargins(*window.parentWidget()->window());
    window.setGeometry(framed->placement_.open(frame, known));
    framed->watchWindowHandle();
}

QRect FramedWindow::frameOf(const QWidget& window)
{
    const QMargins reported = reportedMargins(window);
    if (const FramedWindow* framed = of(window))
        return framed->placement_.frameOf(window.geometry(), reported);
    return FramePlacement::frameAround(window.geometry(), reported);
}

void FramedWindow::watchWindowHandle()
{
    QWindow* handle = window_.windowHandle();
    if (!handle || handle == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = handle;
    watched_->installEventFilter(this);
}

void FramedWindow::takeReportedMargins()
{
    if (const std::optional<QRect> client = placement_.framed(reportedMargins(window_)))
        window_.setGeometry(*client);
}

bool FramedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        // The window handle is made as the window is first shown.
        if (event->type() == QEvent::Show)
            watchWindowHandle();
    } else if (watched == watched_) {
        // The manager frames the window as it maps it: the margins are
        // reported by the time the window is exposed or moved into its frame.
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            if (window_.isVisible())
                takeReportedMargins();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
