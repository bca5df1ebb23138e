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

FramedWindow& FramedWindow::made(QWidget& window)
{
    if (FramedWindow* framed = of(window))
        return *framed;
    return *new FramedWindow(window);  // owned by the window
}

QMargins FramedWindow::knownMargins(const QWidget& window)
{
    const QMargins known = reportedMargins(window);
    // Not framed yet: the manager that framed the main window frames this
    // one alike.
    if (known.isNull() && window.parentWidget())
        return reportedMargins(*window.parentWidget()->window());
    return known;
}

void FramedWindow::place(QWidget& window, const QRect& frame)
{
    FramedWindow& framed = made(window);
    window.setGeometry(framed.placement_.open(frame, knownMargins(window)));
    framed.watchWindowHandle();
}

void FramedWindow::centre(QWidget& window, const QRect& owner, const QRect& workArea)
{
    FramedWindow& framed = made(window);
    window.setGeometry(
        framed.placement_.openCentred(owner, window.size(), workArea, knownMargins(window)));
    framed.watchWindowHandle();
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
    if (const std::optional<QRect> client = placement_.framed(reportedMargins(window_))) {
        const bool moved = window_.testAttribute(Qt::WA_Moved);
        window_.setGeometry(*client);
        window_.setAttribute(Qt::WA_Moved, moved);
    }
}

bool FramedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        // The window handle is made as the window is first shown.
        if (event->type() == QEvent::Show)
            watchWindowHandle();
    } else if (watched == watched_) {
        // The manager frames the window as it maps it: the margins are
        // reported by the time the window is exposed, or moved into its frame
        // after that. Before it is exposed X may report margins off a frame
        // still being built around it (one pixel large, or with the window
        // still in its corner): no margins of the frame it ends with.
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            if (window_.isVisible() && watched_->isExposed())
                takeReportedMargins();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
