#pragma once

// Waits for what a step left to run later: the calls and events it queued,
// and the click a mnemonic starts on a button. Each wait is on the thing
// having run, never on a time, so a test passes on a loaded machine as on a
// quiet one; the patience is only how long a test goes on before it reports
// the thing as never coming.

#include <QAbstractButton>
#include <QApplication>
#include <QMetaObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace morvik::test {

// How long a condition may take on a slow or busy machine.
inline constexpr int kPatienceMs = 20000;

// Everything queued before this call has run: a call queued now comes
// after it.
inline bool queuedWorkRun(int timeoutMs = kPatienceMs)
{
    // Shared: the call may still come after a wait that gave up.
    const auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(qApp, [reached] { *reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&reached] { return *reached; }, timeoutMs);
}

// A button's mnemonic, or that of a label whose buddy it is, clicks it a
// moment after the key, holding it down meanwhile.
inline bool buttonClickPending(const QWidget& window)
{
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isDown())
            return true;
    return false;
}

inline bool buttonClicksDone(const QWidget& window, int timeoutMs = kPatienceMs)
{
    return QTest::qWaitFor([&window] { return !buttonClickPending(window); }, timeoutMs);
}

} // namespace morvik::test
