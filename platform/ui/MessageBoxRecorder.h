#pragma once

#include "platform/ui/MessageBox.h"

#include <deque>
#include <vector>

namespace platform {

// Answers message boxes without showing them and records what they said,
// while it lives (it restores the hooks set before it). Answers queued with
// answer() are used in order; when the queue is empty a box gets its first
// button. Beeps are recorded too.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answer(MbResult result) { answers_.push_back(result); }

    const std::vector<MessageBoxRequest>& boxes() const { return boxes_; }
    QStringList texts() const;
    const std::vector<BeepSound>& beeps() const { return beeps_; }
    int count() const { return static_cast<int>(boxes_.size()); }
    void clear();

private:
    std::deque<MbResult> answers_;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<BeepSound> beeps_;
    MessageBoxHook previousBox_;
    BeepHook previousBeep_;
};

} // namespace platform
