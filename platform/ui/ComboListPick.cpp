#include "platform/ui/ComboListPick.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {

namespace {

// The rule on one box; a box without an edit keeps Qt's ways.
void apply(QComboBox* combo)
{
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    if (!edit)
        return;
    // The box's own handlers of its edit's end: the one that selects the
    // entry equal to the text and reports it, and the one that inserts the
    // text on Return. The list's picks and the arrow keys reach the box by
    // other ways and stay.
    QObject::disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, combo, nullptr);
    if (edit->completer())
        combo->setCompleter(nullptr);
}

} // namespace

void ComboListPick::watch(QComboBox* combo)
{
    if (!combo)
        return;
    // One filter for every box, a child of the application.
    static QPointer<ComboListPick> rule;
    if (!rule)
        rule = new ComboListPick(qApp);
    combo->installEventFilter(rule);  // once, however often it is called
}

bool ComboListPick::eventFilter(QObject* watched, QEvent* event)
{
    // A box's edit reports its first polish to the box, before it can be
    // shown: the edit the box has when it is first polished, and one it is
    // given later.
    if (event->type() == QEvent::ChildPolished)
        apply(qobject_cast<QComboBox*>(watched));
    return false;
}

} // namespace platform
