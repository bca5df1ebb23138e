#include "platform/ui/AltKeyText.h"

#include "platform/ui/ComboListClose.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <utility>

QT_BEGIN_NAMESPACE
// Qt's own way of offering a key to the application's shortcuts, exported by
// Qt GUI for its tests: the shortcut override to `o` (a window hands it to its
// focus widget), then the shortcut map, as the window system's key path does
// before the window gets the key. True when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace platform {

namespace {

// The same key without its text: its time, native codes and device stay.
class TextlessKey final : public QKeyEvent {
public:
    explicit TextlessKey(const QKeyEvent& key) : QKeyEvent(key) { m_text.clear(); }
};

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// A key press with Alt held, not AltGr, other than a modifier key.
bool withAlt(const QKeyEvent& key)
{
    return key.type() == QEvent::KeyPress && heldWithAlt(key.modifiers()) && !isModifierKey(key.key());
}

// Alt+Down or Alt+Up, nothing else held.
bool opensOrClosesAList(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

// Shift+Alt with a character that no shortcut took, offered to the
// shortcuts once more as Alt with the character: true when one took it.
bool takenWithoutShift(QObject* window, const QKeyEvent& key)
{
    if (!key.modifiers().testFlag(Qt::ShiftModifier) || key.text().isEmpty())
        return false;
    return qt_sendShortcutOverrideEvent(window, ulong(key.timestamp()), key.key(),
                                        key.modifiers() & ~Qt::ShiftModifier, key.text().toLower(),
                                        key.isAutoRepeat(), ushort(key.count()));
}

// The combo box a key handed to `receiver` is meant for: the box, its edit,
// or its list, a popup window of its own whose parent is the box.
QComboBox* comboBoxOf(QWidget* receiver)
{
    if (auto* box = qobject_cast<QComboBox*>(receiver))
        return box;
    if (auto* box = qobject_cast<QComboBox*>(receiver->parentWidget()); box && box->lineEdit() == receiver)
        return box;
    return comboBoxOfList(*receiver);
}

void openOrCloseList(QComboBox& box, const QWidget& receiver)
{
    if (receiver.window() != box.view()->window())
        box.showPopup();
    else if (box.view()->isVisible())
        ComboListClose::closeAccepting(box);
    // The list whose window still gets the key after it closed on the key's
    // shortcut override stays closed.
}

} // namespace

bool heldWithAlt(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::GroupSwitchModifier);
}

// A filter of the control's own: Qt runs those after the application's, so
// the key paths have seen the key, and before the control's other filters
// and the control itself.
class AltKeyText::Stop final : public QObject {
public:
    explicit Stop(const QKeyEvent& key) : key_(key) {}
    ~Stop() override
    {
        if (control_)
            control_->removeEventFilter(this);
    }
    bool placed() const { return placed_; }
    bool stops(const QEvent* event) const { return event == &key_; }
    void placeOn(QWidget* control)
    {
        placed_ = true;
        control_ = control;
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != control_ || !stops(event))
            return false;
        if (opensOrClosesAList(key_))
            if (QComboBox* box = comboBoxOf(control_))
                openOrCloseList(*box, *control_);
        event->accept();  // taken: not handed on to the windows around it
        return true;
    }

private:
    const QKeyEvent& key_;
    bool placed_ = false;
    QPointer<QWidget> control_;
};

void AltKeyText::watch()
{
    // A child of the application: it goes with it, and a later application
    // is watched again.
    static QPointer<AltKeyText> watching;
    if (watching || !qApp)
        return;
    // Alt+Down and Alt+Up close an open list under the rule of every close.
    ComboListClose::watch();
    watching = new AltKeyText(qApp);
    qApp->installEventFilter(watching);
}

bool AltKeyText::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The window hands the key to its focus widget (or the open popup's):
    // the first widget that gets it is the control.
    if (stopping_ && stopping_->stops(event)) {
        if (!stopping_->placed() && watched->isWidgetType())
            stopping_->placeOn(static_cast<QWidget*>(watched));
        return false;
    }
    // A key from the window system goes to its window after the shortcuts
    // were offered it.
    if (!watched->isWindowType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!withAlt(*key))
        return false;
    if (takenWithoutShift(watched, *key)) {
        key->accept();
        return true;
    }
    TextlessKey textless(*key);
    Stop stop(textless);
    Stop* const outer = std::exchange(stopping_, &stop);
    QCoreApplication::sendEvent(watched, &textless);
    stopping_ = outer;
    key->setAccepted(textless.isAccepted());
    return true;
}

} // namespace platform
