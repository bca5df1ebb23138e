/*
 * Stands in for the screen while an instance lives: the constructor installs box and beep hooks
 * that capture this, and the destructor puts back the hooks it replaced. Instances can therefore
 * be nested, as long as they are destroyed in reverse order.
 */
#include "platform/ui/MessageBoxRecorder.h"

#include <QStringList>

namespace platform {

MessageBoxRecorder::MessageBoxRecorder()
{
    previousBox_ = setMessageBoxHook([this](const MessageBoxRequest& request) {
        boxes_.push_back(request);
        if (!answers_.empty()) {
            const MbResult r = answers_.front();
            answers_.pop_front();
            return r;
        }
        // With no queued answer, the box answers its leftmost button, for example Yes on a YesNo
        // box.
        return messageButtons(request.buttons).front();
    });
    previousBeep_ = setBeepHook([this](BeepSound sound) { beeps_.push_back(sound); });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    setMessageBoxHook(std::move(previousBox_));
    setBeepHook(std::move(previousBeep_));
}

QStringList MessageBoxRecorder::texts() const
{
    QStringList out;
    for (const MessageBoxRequest& b : boxes_)
        out << b.text;
    return out;
}

void MessageBoxRecorder::clear()
{
    boxes_.clear();
    beeps_.clear();
    answers_.clear();
}

} // namespace platform
