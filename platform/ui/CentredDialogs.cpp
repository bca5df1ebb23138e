#include "platform/ui/CentredDialogs.h"

#include "platform/ui/FramedWindow.h"
#include "platform/ui/ScreenAreas.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {

QWidget* widgetOf(const QWindow& window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (widget->windowHandle() == &window)
            return widget;
    }
    return nullptr;
}

QWidget* ownerOf(const QWidget& dialog)
{
    if (QWidget* parent = dialog.parentWidget())
        return parent->window();
    const QWindow* handle = dialog.windowHandle();
    const QWindow* standsOver = handle ? handle->transientParent() : nullptr;
    return standsOver ? widgetOf(*standsOver) : nullptr;
}

// The work area of the owner's screen; without an owner, that of the screen
// Qt centres such a dialog on: the pointer's on a desktop of several
// screens, else the dialog's own.
QRect workAreaFor(const QWidget& dialog, const QWidget* owner)
{
    if (owner)
        return workAreaOf(owner);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QScreen* screen = primary && primary->virtualSiblings().size() > 1
                                ? QGuiApplication::screenAt(QCursor::pos())
                                : dialog.screen();
    return screen ? screen->availableGeometry() : workAreaOf(nullptr);
}

bool placesItself(const QWidget& window)
{
    return window.testAttribute(Qt::WA_Moved)
           || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

void CentredDialogs::watch()
{
    // A child of the application: it goes with it, and a later application
    // is watched again.
    static QPointer<CentredDialogs> watching;
    if (watching || !qApp)
        return;
    watching = new CentredDialogs(qApp);
    qApp->installEventFilter(watching);
}

bool CentredDialogs::eventFilter(QObject* watched, QEvent* event)
{
    // The show of a dialog's window: the dialog's own show event has been
    // handled (a message box has taken its size, Qt has put it where it
    // guesses), and the window system has not been asked to map it yet.
    if (event->type() != QEvent::Show || !watched->isWindowType())
        return false;
    const auto* window = static_cast<const QWindow*>(watched);
    if (window->type() != Qt::Dialog && window->type() != Qt::Sheet)
        return false;
    auto* dialog = qobject_cast<QDialog*>(widgetOf(*window));
    if (!dialog || placesItself(*dialog))
        return false;
    const QWidget* owner = ownerOf(*dialog);
    const QRect workArea = workAreaFor(*dialog, owner);
    const bool overOwner = owner && owner->isVisible() && !owner->isMinimized();
    FramedWindow::centre(*dialog, overOwner ? FramedWindow::frameOf(*owner) : workArea, workArea);
    // Centred, not placed by the program: shown again, it is centred again
    // over wherever its owner stands then.
    dialog->setAttribute(Qt::WA_Moved, false);
    return false;
}

} // namespace platform
