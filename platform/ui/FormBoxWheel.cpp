#include "platform/ui/FormBoxWheel.h"

#include "platform/ui/FormView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

namespace platform {

void FormBoxWheel::watch()
{
    // A child of the application: it goes with it, and a later application
    // is watched again.
    static QPointer<FormBoxWheel> watching;
    if (watching || !qApp)
        return;
    watching = new FormBoxWheel(qApp);
    qApp->installEventFilter(watching);
}

bool FormBoxWheel::isFormBox(const QWidget* widget)
{
    if (!qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QAbstractSpinBox*>(widget))
        return false;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const FormView*>(w))
            return true;
    return false;
}

bool FormBoxWheel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish)
        return false;
    auto* box = qobject_cast<QWidget*>(watched);
    if (!isFormBox(box))
        return false;
    if (type == QEvent::Polish) {
        // Qt gives the focus to the box under the wheel before any filter
        // sees the wheel: the box keeps the Tab and the click only.
        if ((box->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (box->hasFocus())
        return false;
    // Ignored, the wheel goes on to the box's parents.
    event->ignore();
    return true;
}

} // namespace platform
