#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Message boxes as the program's texts expect them: caption "Morvik" unless
// one is named; when no icon is named, OK and OK/Cancel boxes show the
// exclamation mark and Yes/No (and Yes/No/Cancel) boxes the question mark.
// Button texts are those of the Japanese system boxes.
enum class MbButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// Auto: the rule above. None: no icon at all.
enum class MbIcon { Auto, None, Exclamation, Question, Information, Error };

// 0-based position of the default button.
enum class MbDefault { First, Second, Third };

enum class MbResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class BeepSound { Plain, Information, Exclamation, Question, Error };

// What a box is asked to show, with the icon already resolved.
struct MessageBoxRequest {
    QString text;
    QString caption;
    MbButtons buttons = MbButtons::Ok;
    MbIcon icon = MbIcon::Exclamation;  // never Auto
    MbDefault defaultButton = MbDefault::First;
};

QString defaultMessageCaption();  // "Morvik"

// The icon shown for `icon` on a box with `buttons`.
MbIcon resolveMessageIcon(MbButtons buttons, MbIcon icon);
// The buttons of a box, left to right.
QList<MbResult> messageButtons(MbButtons buttons);
// "OK", "キャンセル", "はい(&Y)", "いいえ(&N)", ...
QString messageButtonText(MbResult button);
// Whether Esc or the close box can close a box with `buttons` (only a box
// with a Cancel button, or OK alone, can); `answer` gets what closing means.
bool messageBoxClosable(MbButtons buttons, MbResult* answer = nullptr);

MbResult messageBox(QWidget* parent, const QString& text, MbButtons buttons = MbButtons::Ok,
                    MbIcon icon = MbIcon::Auto, const QString& caption = QString(),
                    MbDefault defaultButton = MbDefault::First);

void beep(BeepSound sound = BeepSound::Plain);

// Process-wide hooks for headless runs: when set, boxes and beeps go to the
// hook instead of the screen and the speaker. See MessageBoxRecorder.
using MessageBoxHook = std::function<MbResult(const MessageBoxRequest&)>;
using BeepHook = std::function<void(BeepSound)>;
// Returns the hook that was set before.
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);
BeepHook setBeepHook(BeepHook hook);

} // namespace platform
