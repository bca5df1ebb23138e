/*
 * Default handlers answer from the target's own CommandMap. The destructor removes the target from
 * every router that still names it.
 */
#include "platform/ui/CommandTarget.h"

#include "platform/ui/CommandRouter.h"

namespace platform {

CommandTarget::~CommandTarget()
{
    // Leave every route that still names us.
    const auto routers = routers_;
    // This loop walks a copy, since each forget erases this router from routers_ through detach.
    for (CommandRouter* r : routers)
        r->forget(this);
}

bool CommandTarget::onCommand(int id) { return map_.dispatch(id); }

bool CommandTarget::onUpdateCommand(CommandUi& ui) { return map_.update(ui); }

bool CommandTarget::handlesCommand(int id) const { return map_.hasHandler(id); }

bool CommandTarget::preTranslateKeyEvent(QKeyEvent*) { return false; }

} // namespace platform
