#include "platform/ui/ComboListClose.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

namespace {

// The one filter of the application.
QPointer<ComboListClose>& watching()
{
    static QPointer<ComboListClose> filter;
    return filter;
}

// True when `box` shows its choice's text as the entry has it: a box without
// an edit always does; an edit may have been typed over.
bool showsItsChoice(const QComboBox& box)
{
    const QLineEdit* edit = box.lineEdit();
    return !edit || edit->text() == box.itemText(box.currentIndex());
}

// True when taking `entry` from the list of `box` is a pick.
bool picks(const QComboBox& box, const QModelIndex& entry)
{
    if (!entry.isValid() || !entry.flags().testFlag(Qt::ItemIsEnabled))
        return false;
    return entry.row() != box.currentIndex() || !showsItsChoice(box);
}

// A key that closes the open list of `box` taking its highlighted entry.
bool closesAccepting(const QKeyEvent& key, const QComboBox& box)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    case Qt::Key_F4:
        // A form has F4 for a command of its own; Qt's list only closes.
        return key.modifiers() == Qt::NoModifier && qobject_cast<const QDialog*>(box.window());
    default:
        return false;
    }
}

} // namespace

QComboBox* comboBoxOfList(const QWidget& receiver)
{
    const QWidget* window = receiver.window();
    auto* box = qobject_cast<QComboBox*>(window->parentWidget());
    return box && box->view()->window() == window ? box : nullptr;
}

void ComboListClose::watch()
{
    // A child of the application: it goes with it, and a later application
    // is watched again.
    if (watching() || !qApp)
        return;
    watching() = new ComboListClose(qApp);
    qApp->installEventFilter(watching());
}

void ComboListClose::closeAccepting(QComboBox& box)
{
    if (ComboListClose* filter = watching())
        filter->close(box);
    else
        box.hidePopup();
}

QAbstractItemView* ComboListClose::openList(const QObject* receiver) const
{
    if (!receiver->isWidgetType())
        return nullptr;
    QComboBox* box = comboBoxOfList(*static_cast<const QWidget*>(receiver));
    QAbstractItemView* list = box ? box->view() : nullptr;
    return list && list->isVisible() ? list : nullptr;
}

void ComboListClose::opened(const QAbstractItemView* list)
{
    list_ = list;
    moved_ = false;
    inputPending_ = false;
}

void ComboListClose::settle(const QAbstractItemView& list)
{
    if (&list != list_) {
        // Opened before the application was watched: from here on.
        opened(&list);
        return;
    }
    if (inputPending_ && list.currentIndex() != beforeInput_)
        moved_ = true;
    inputPending_ = false;
}

void ComboListClose::inputCame(const QAbstractItemView& list)
{
    // Input comes one event after the other: what the one before did is done
    // by now.
    settle(list);
    inputPending_ = true;
    beforeInput_ = list.currentIndex();
}

bool ComboListClose::moved(const QAbstractItemView& list)
{
    settle(list);
    return moved_;
}

void ComboListClose::close(QComboBox& box)
{
    QAbstractItemView* list = box.view();
    if (!list->isVisible())
        return;
    if (const QModelIndex taken = moved(*list) ? list->currentIndex() : QModelIndex();
        picks(box, taken)) {
        // The list's own pick, as it makes one for Return: Return offered to
        // it the way the window system offers a key, as a shortcut override.
        picking_ = true;
        QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier,
                        QStringLiteral("\r"));
        QCoreApplication::sendEvent(list, &enter);
        picking_ = false;
    }
    if (list->isVisible())
        box.hidePopup();
}

// Qt's list takes the entry clicked as a choice also when it is the one the
// box shows. The click is handed on once more with the box's signals held:
// the list still closes as it would, and reports nothing.
bool ComboListClose::quietRelease(QObject* watched, QEvent* event, QComboBox& box)
{
    const QModelIndex clicked = box.view()->currentIndex();
    if (!clicked.isValid() || picks(box, clicked))
        return false;
    const QSignalBlocker quiet(&box);
    redelivered_ = event;
    QCoreApplication::sendEvent(watched, event);
    redelivered_ = nullptr;
    return true;
}

bool ComboListClose::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            if (QComboBox* box = comboBoxOfList(*static_cast<QWidget*>(watched)))
                opened(box->view());
        return false;
    case QEvent::ShortcutOverride: {
        // The window system offers every key as a shortcut first.
        QAbstractItemView* list = picking_ ? nullptr : openList(watched);
        if (!list)
            return false;
        settle(*list);
        QComboBox* box = comboBoxOfList(*list);
        if (!closesAccepting(*static_cast<QKeyEvent*>(event), *box))
            return false;
        close(*box);
        event->accept();  // the list's key: no shortcut takes it
        return true;
    }
    case QEvent::KeyPress:
        if (QAbstractItemView* list = openList(watched))
            inputCame(*list);
        return false;
    case QEvent::MouseMove:
        // The list moves its highlight to the entry under the pointer once
        // this filter has let the move go on.
        if (QAbstractItemView* list = openList(watched))
            inputCame(*list);
        return false;
    case QEvent::MouseButtonRelease:
        if (event != redelivered_)
            if (QAbstractItemView* list = openList(watched))
                return quietRelease(watched, event, *comboBoxOfList(*list));
        return false;
    default:
        return false;
    }
}

} // namespace platform
