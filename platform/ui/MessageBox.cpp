/*
 * Builds and shows the program's message boxes with Qt, or passes them to a process-wide hook
 * instead. messageBox fills in a MessageBoxRequest with the default caption and the resolved icon,
 * then either returns the hook's answer or builds a QMessageBox. The helper tables (button list,
 * button texts, icon, closability) decide the buttons, the default button, the Esc button and the
 * fallback answer. beep goes the same way through its own hook. The two hooks are function-local
 * statics, so each one is created on first use and is shared by every caller.
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

MessageBoxHook& boxHook()
{
    // Empty until setMessageBoxHook installs a function; messageBox and beep test it on every
    // call.
    static MessageBoxHook hook;
    return hook;
}

BeepHook& beepHook()
{
    static BeepHook hook;
    return hook;
}

// Auto and None both give NoIcon. messageBox only passes resolved icons, so Auto does not reach
// this function from there.
QMessageBox::Icon qtIcon(MbIcon icon)
{
    switch (icon) {
    case MbIcon::Exclamation: return QMessageBox::Warning;
    case MbIcon::Question: return QMessageBox::Question;
    case MbIcon::Information: return QMessageBox::Information;
    case MbIcon::Error: return QMessageBox::Critical;
    case MbIcon::Auto:
    case MbIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The role decides how QMessageBox treats each button: Ok, Yes and Retry accept, No answers no,
// Cancel and Abort reject, Ignore is a plain action.
QMessageBox::ButtonRole qtRole(MbResult r)
{
    switch (r) {
    case MbResult::Ok:
    case MbResult::Yes:
    case MbResult::Retry: return QMessageBox::AcceptRole;
    case MbResult::No: return QMessageBox::NoRole;
    case MbResult::Cancel:
    case MbResult::Abort: return QMessageBox::RejectRole;
    case MbResult::Ignore: return QMessageBox::ActionRole;
    }
    return QMessageBox::ActionRole;
}

} // namespace

QString defaultMessageCaption() { return QStringLiteral("Morvik"); }

// An icon that was named passes through unchanged. With Auto, for example, YesNoCancel resolves to
// Question and RetryCancel to None.
MbIcon resolveMessageIcon(MbButtons buttons, MbIcon icon)
{
    if (icon != MbIcon::Auto)
        return icon;
    switch (buttons) {
    case MbButtons::Ok:
    case MbButtons::OkCancel: return MbIcon::Exclamation;
    case MbButtons::YesNo:
    case MbButtons::YesNoCancel: return MbIcon::Question;
    case MbButtons::RetryCancel:
    case MbButtons::AbortRetryIgnore: break;
    }
    return MbIcon::None;
}

// The list order is the left-to-right order. It is also what MbDefault and the indexOf calls in
// messageBox count in.
QList<MbResult> messageButtons(MbButtons buttons)
{
    switch (buttons) {
    case MbButtons::Ok: return {MbResult::Ok};
    case MbButtons::OkCancel: return {MbResult::Ok, MbResult::Cancel};
    case MbButtons::YesNo: return {MbResult::Yes, MbResult::No};
    case MbButtons::YesNoCancel: return {MbResult::Yes, MbResult::No, MbResult::Cancel};
    case MbButtons::RetryCancel: return {MbResult::Retry, MbResult::Cancel};
    case MbButtons::AbortRetryIgnore: return {MbResult::Abort, MbResult::Retry, MbResult::Ignore};
    }
    return {MbResult::Ok};
}

QString messageButtonText(MbResult button)
{
    switch (button) {
    case MbResult::Ok: return QStringLiteral("OK");
    case MbResult::Cancel: return QStringLiteral("キャンセル");
    case MbResult::Yes: return QStringLiteral("はい(&Y)");
    case MbResult::No: return QStringLiteral("いいえ(&N)");
    case MbResult::Retry: return QStringLiteral("再試行(&R)");
    case MbResult::Abort: return QStringLiteral("中止(&A)");
    case MbResult::Ignore: return QStringLiteral("無視(&I)");
    }
    return QString();
}

// The answer starts as Cancel and changes only for the Ok-only box, which closes as Ok. When the
// box is not closable, *answer is left untouched.
bool messageBoxClosable(MbButtons buttons, MbResult* answer)
{
    MbResult r = MbResult::Cancel;
    bool closable = false;
    switch (buttons) {
    case MbButtons::Ok: r = MbResult::Ok; closable = true; break;
    case MbButtons::OkCancel:
    case MbButtons::YesNoCancel:
    case MbButtons::RetryCancel: closable = true; break;
    case MbButtons::YesNo:
    case MbButtons::AbortRetryIgnore: break;
    }
    if (closable && answer)
        *answer = r;
    return closable;
}

MbResult messageBox(QWidget* parent, const QString& text, MbButtons buttons, MbIcon icon,
                    const QString& caption, MbDefault defaultButton)
{
    MessageBoxRequest req;
    req.text = text;
    // An empty caption, whether passed in or left to its default argument, gets the default
    // caption.
    req.caption = caption.isEmpty() ? defaultMessageCaption() : caption;
    req.buttons = buttons;
    req.icon = resolveMessageIcon(buttons, icon);
    req.defaultButton = defaultButton;

    // With a hook set, nothing is shown. The hook sees the request with its icon already resolved,
    // and its result is returned as is.
    if (boxHook())
        return boxHook()(req);

    QMessageBox box(qtIcon(req.icon), req.caption, req.text, QMessageBox::NoButton, parent);
    // The text is shown literally, so any markup in it is not interpreted.
    box.setTextFormat(Qt::PlainText);
    const QList<MbResult> kinds = messageButtons(buttons);
    QList<QPushButton*> pushButtons;
    for (MbResult kind : kinds)
        pushButtons << box.addButton(messageButtonText(kind), qtRole(kind));
    // The default button is clamped to the buttons that exist. For example, MbDefault::Third (2)
    // on OkCancel gives qBound(0, 2, 1) = 1, which is Cancel.
    const int def = qBound(0, static_cast<int>(defaultButton), static_cast<int>(kinds.size()) - 1);
    box.setDefaultButton(pushButtons[def]);
    MbResult closeAnswer = MbResult::Cancel;
    if (messageBoxClosable(buttons, &closeAnswer))
        box.setEscapeButton(pushButtons[kinds.indexOf(closeAnswer)]);
    else
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);

    // A box that cannot be closed still returns through exec() if the window
    // manager closes it; take the default button then.
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A null or unknown clickedButton gives -1 here.
    const qsizetype at = pushButtons.indexOf(static_cast<QPushButton*>(clicked));
    if (at >= 0)
        return kinds[at];
    // With no button clicked, closable boxes answer what closing means, and the others answer
    // their default button.
    return messageBoxClosable(buttons, &closeAnswer) ? closeAnswer : kinds[def];
}

void beep(BeepSound sound)
{
    // With a hook set, the hook alone receives the sound. Without one, QApplication::beep plays
    // one sound whatever the kind.
    if (beepHook()) {
        beepHook()(sound);
        return;
    }
    QApplication::beep();
}

MessageBoxHook setMessageBoxHook(MessageBoxHook hook)
{
    // The current hook is moved out before the new one is stored, so the caller gets the previous
    // hook and can put it back later.
    MessageBoxHook old = std::move(boxHook());
    boxHook() = std::move(hook);
    return old;
}

BeepHook setBeepHook(BeepHook hook)
{
    BeepHook old = std::move(beepHook());
    beepHook() = std::move(hook);
    return old;
}

} // namespace platform
