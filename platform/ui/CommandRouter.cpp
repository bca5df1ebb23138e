/*
 * Keeps three unowned command targets (view, frame, application) and routes command ids through
 * them in that order, leaving out empty slots and repeats. Each target holds a back-list of
 * routers that name it; attach and detach keep that list in step with the slots, so a dying target
 * can call forget on each router. query asks update handlers first and plain handlers second.
 * execute runs a command only when query reports it enabled. Once started, a timer emits
 * updateRequested on each tick.
 */
#include "platform/ui/CommandRouter.h"

#include "platform/ui/CommandTarget.h"

#include <algorithm>

namespace platform {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent)
{
    // Each timeout goes through updateUi, so listeners query their commands again at the interval
    // given to startIdleUpdates.
    connect(&idleTimer_, &QTimer::timeout, this, &CommandRouter::updateUi);
}

CommandRouter::~CommandRouter()
{
    for (CommandTarget* t : {view_, frame_, app_})
        if (t)
            detach(t);
}

void CommandRouter::attach(CommandTarget* target)
{
    if (!target)
        return;
    auto& list = target->routers_;
    // The back-list holds this router once, however many slots name the target.
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void CommandRouter::detach(CommandTarget* target)
{
    if (!target)
        return;
    // Still named in another slot: keep the link.
    const int uses = (view_ == target) + (frame_ == target) + (app_ == target);
    // The count is taken after the caller has reassigned its slot. For example, setFrame(v) with v
    // already the view gives a count of 1 and keeps v's link.
    if (uses > 0)
        return;
    auto& list = target->routers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CommandRouter::forget(CommandTarget* target)
{
    if (view_ == target)
        view_ = nullptr;
    if (frame_ == target)
        frame_ = nullptr;
    if (app_ == target)
        app_ = nullptr;
    detach(target);
}

void CommandRouter::setActiveView(CommandTarget* view)
{
    CommandTarget* old = view_;
    // The slot is changed before detach, so the count no longer includes it; detaching first would
    // always find the old target still named and keep its link.
    view_ = view;
    detach(old);
    attach(view);
}

void CommandRouter::setFrame(CommandTarget* frame)
{
    CommandTarget* old = frame_;
    frame_ = frame;
    detach(old);
    attach(frame);
}

void CommandRouter::setApplication(CommandTarget* app)
{
    CommandTarget* old = app_;
    app_ = app;
    detach(old);
    attach(app);
}

std::vector<CommandTarget*> CommandRouter::route() const
{
    std::vector<CommandTarget*> r;
    // A target in two slots is asked once. With view equal to frame, the route has two entries,
    // not three.
    for (CommandTarget* t : {view_, frame_, app_})
        if (t && std::find(r.begin(), r.end(), t) == r.end())
            r.push_back(t);
    return r;
}

CommandUi CommandRouter::query(int id) const
{
    CommandUi ui(id);
    const auto targets = route();
    // First pass: an update handler anywhere on the route decides.
    for (CommandTarget* t : targets)
        if (t->onUpdateCommand(ui))
            return ui;
    // Second pass: a plain handler makes the command available.
    for (CommandTarget* t : targets)
        if (t->handlesCommand(id)) {
            ui.enable(true);
            return ui;
        }
    // No target on the route handles the id, so the command shows disabled.
    ui.enable(false);
    return ui;
}

bool CommandRouter::execute(int id)
{
    // This is the same state menus show, so a command that shows disabled never reaches onCommand.
    if (!query(id).isEnabled())
        return false;
    for (CommandTarget* t : route()) {
        if (t->onCommand(id)) {
            emit commandExecuted(id);
            return true;
        }
    }
    // No target took the command, so commandExecuted is not emitted.
    return false;
}

void CommandRouter::updateUi() { emit updateRequested(); }

void CommandRouter::startIdleUpdates(int intervalMs)
{
    idleTimer_.start(intervalMs);
}

void CommandRouter::stopIdleUpdates() { idleTimer_.stop(); }

} // namespace platform
