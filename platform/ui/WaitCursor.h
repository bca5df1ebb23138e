#pragma once

#include <QGuiApplication>

namespace platform {

// The hourglass over every window of the program while this object lives,
// for work that keeps the user waiting; nested ones stack.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
