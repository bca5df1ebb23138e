#include "platform/ui/KeyboardDispatcher.h"

#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/Ribbon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

KeyboardDispatcher::KeyboardDispatcher(QWidget* window, CommandRouter* router, QObject* parent)
    : QObject(parent ? parent : window), window_(window), router_(router)
{
    qApp->installEventFilter(this);
}

KeyboardDispatcher::~KeyboardDispatcher()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyboardDispatcher::setRibbon(Ribbon* ribbon) { ribbon_ = ribbon; }

bool KeyboardDispatcher::dispatchKey(QKeyEvent* event)
{
    CommandTarget* view = router_ ? router_->activeView() : nullptr;
    const bool down = event->type() == QEvent::KeyPress;

    if (!down) {
        if (view && view->preTranslateKeyEvent(event))
            return true;
        // Alt pressed and released with nothing between: key tips.
        if (event->key() == Qt::Key_Alt && altAlone_ && ribbon_) {
            altAlone_ = false;
            if (ribbon_->keyTipsShown())
                ribbon_->hideKeyTips();
            else
                ribbon_->showKeyTips();
            return true;
        }
        return false;
    }

    altAlone_ = event->key() == Qt::Key_Alt && !event->isAutoRepeat()
        && (event->modifiers() & ~Qt::AltModifier & ~Qt::KeypadModifier) == 0;

    if (view && view->preTranslateKeyEvent(event))
        return true;

    if (ribbon_ && ribbon_->keyTipsShown()) {
        // Alt pressed again ends the navigation: a mnemonic that comes with
        // it works as it does without the tips, and the release of this Alt
        // does not bring them back.
        if (event->key() == Qt::Key_Alt) {
            ribbon_->hideKeyTips();
            altAlone_ = false;
            return false;
        }
        if (event->key() == Qt::Key_Escape) {
            ribbon_->keyTipBack();
            return true;
        }
        const QString text = event->text();
        if (!text.isEmpty() && text[0].isPrint()) {
            ribbon_->keyTipPress(text[0]);
            return true;
        }
        ribbon_->hideKeyTips();
    }

    if (const int id = table_.commandFor(*event); id != 0 && router_) {
        // The key is taken even when the command shows disabled.
        router_->execute(id);
        return true;
    }
    return false;
}

bool KeyboardDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A key that runs a shortcut (Alt with a control's mnemonic) is offered
    // as a shortcut override and never arrives as a key press: Alt was not
    // pressed alone, and its release must not show the key tips.
    if (type == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) {
        altAlone_ = false;
        return false;
    }
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !window_
        || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_)
        return false;
    if (QApplication::activePopupWidget())
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_)
        return false;
    // A key event is offered to the focus widget first and then to each
    // parent in turn; look at it once, at its first receiver.
    QWidget* focus = QApplication::focusWidget();
    const bool first = focus ? widget == focus : widget == window_;
    if (!first)
        return false;
    return dispatchKey(static_cast<QKeyEvent*>(event));
}

} // namespace platform
