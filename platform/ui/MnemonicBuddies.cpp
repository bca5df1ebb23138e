#include "platform/ui/MnemonicBuddies.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

namespace platform {

bool hasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return true;
        ++i; // "&&" is a literal ampersand
    }
    return false;
}

namespace {

// The first control after `heading` in the tab order that takes the focus by
// Tab and lies inside `window`; labels are passed over.
QWidget* nextControl(QWidget* window, QWidget* heading)
{
    for (QWidget* w = heading->nextInFocusChain(); w && w != heading; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || qobject_cast<QLabel*>(w))
            continue;
        if (w->focusPolicy() & Qt::TabFocus)
            return w;
    }
    return nullptr;
}

// The checked button of the radio group `radio` belongs to, or `radio`.
QWidget* checkedChoice(QRadioButton* radio)
{
    QList<QAbstractButton*> group;
    if (radio->group()) {
        group = radio->group()->buttons();
    } else if (radio->autoExclusive() && radio->parentWidget()) {
        for (QAbstractButton* b :
             radio->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && !b->group())
                group.append(b);
    }
    for (QAbstractButton* b : group)
        if (b->isChecked())
            return b;
    return radio;
}

// Where the mnemonic of `heading` moves the focus: the next control, or the
// checked choice of the radio group it starts.
QWidget* mnemonicTarget(QWidget* heading)
{
    if (!heading)
        return nullptr;
    auto* label = qobject_cast<QLabel*>(heading);
    QWidget* next = label ? label->buddy() : nextControl(heading->window(), heading);
    auto* radio = qobject_cast<QRadioButton*>(next);
    return radio ? checkedChoice(radio) : next;
}

// Catches the mnemonic of the headings it watches before the heading's own
// handling.
class ChoiceMnemonics : public QObject {
public:
    static ChoiceMnemonics* instance()
    {
        // A child of the application: it goes with it, and a later
        // application gets one of its own.
        static QPointer<ChoiceMnemonics> one;
        if (!one && qApp)
            one = new ChoiceMnemonics(qApp);
        return one;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            if (!qobject_cast<QRadioButton*>(label->buddy()))
                return false;
        } else if (auto* box = qobject_cast<QGroupBox*>(watched)) {
            if (box->isCheckable())
                return false;
        } else {
            return false;
        }
        QWidget* target = mnemonicTarget(static_cast<QWidget*>(watched));
        if (target && target->isEnabled() && target->isVisible()) {
            target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            target->setFocus(Qt::ShortcutFocusReason);
            target->update();  // the mark, on a control that had the focus already
        }
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

void giveLabelsTheirBuddies(QWidget* window)
{
    if (!window)
        return;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() || label->textFormat() == Qt::RichText || !hasMnemonic(label->text()))
            continue;
        if (QWidget* next = nextControl(window, label))
            label->setBuddy(next);
    }
}

void leadMnemonicToChoice(QWidget* heading)
{
    if (!qobject_cast<QLabel*>(heading) && !qobject_cast<QGroupBox*>(heading))
        return;
    if (ChoiceMnemonics* filter = ChoiceMnemonics::instance())
        heading->installEventFilter(filter);
}

} // namespace platform
