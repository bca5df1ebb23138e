#pragma once

#include "platform/ui/CommandMap.h"

#include <vector>

class QKeyEvent;

namespace platform {

class CommandRouter;

// Something that can take commands: a form view, the frame, the application.
// The default implementation answers from its own CommandMap, filled by the
// target's constructor; a target may override the two virtuals instead.
class CommandTarget {
public:
    CommandTarget() = default;
    virtual ~CommandTarget();
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;

    // Runs the command when this target handles it; false passes it on.
    virtual bool onCommand(int id);
    // Runs this target's update handler for `ui.id()`; false when it has none.
    virtual bool onUpdateCommand(CommandUi& ui);
    // True when this target has a command handler for `id` (without running
    // it). A command with a handler and no update handler shows enabled.
    virtual bool handlesCommand(int id) const;

    // Keys seen before the accelerators (key down and key up), for the
    // active view only. Return true to swallow the key.
    virtual bool preTranslateKeyEvent(QKeyEvent* event);

    CommandMap& commandMap() { return map_; }
    const CommandMap& commandMap() const { return map_; }

private:
    friend class CommandRouter;
    CommandMap map_;
    std::vector<CommandRouter*> routers_;  // routers that point at us
};

} // namespace platform
