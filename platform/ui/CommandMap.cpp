/*
 * Each registration appends an entry to one of two lists, one for command handlers and one for
 * update handlers. A lookup scans its list in registration order and takes the first entry whose
 * inclusive range covers the id. Dispatch and update copy the found function before calling it, so
 * a handler may change the map while it runs.
 */
#include "platform/ui/CommandMap.h"

namespace platform {

void CommandMap::on(int id, std::function<void()> handler)
{
    // The handler takes no id, so it is wrapped to accept one and ignore it; this entry's update
    // function stays empty.
    handlers_.push_back({id, id, [h = std::move(handler)](int) { h(); }, {}});
}

void CommandMap::onRange(int first, int last, Handler handler)
{
    handlers_.push_back({first, last, std::move(handler), {}});
}

void CommandMap::onUpdate(int id, UpdateHandler update)
{
    updates_.push_back({id, id, {}, std::move(update)});
}

void CommandMap::onUpdateRange(int first, int last, UpdateHandler update)
{
    updates_.push_back({first, last, {}, std::move(update)});
}

const CommandMap::Entry* CommandMap::findHandler(int id) const
{
    // With 3405 registered alone before 3401..3421, id 3405 gets the single entry and 3406 gets
    // the range.
    for (const Entry& e : handlers_)
        if (id >= e.first && id <= e.last)
            return &e;
    return nullptr;
}

const CommandMap::Entry* CommandMap::findUpdate(int id) const
{
    for (const Entry& e : updates_)
        if (id >= e.first && id <= e.last)
            return &e;
    return nullptr;
}

bool CommandMap::dispatch(int id) const
{
    const Entry* e = findHandler(id);
    if (!e)
        return false;
    // Copy: a handler may change this map (a view replacing itself).
    Handler h = e->handler;
    // An entry with an empty handler still counts as handled: the id is matched, nothing runs, and
    // true is returned.
    if (h)
        h(id);
    return true;
}

bool CommandMap::update(CommandUi& ui) const
{
    const Entry* e = findUpdate(ui.id());
    if (!e)
        return false;
    // This is copied for the same reason as in dispatch.
    UpdateHandler u = e->update;
    if (u)
        u(ui);
    return true;
}

bool CommandMap::hasHandler(int id) const { return findHandler(id) != nullptr; }
bool CommandMap::hasUpdateHandler(int id) const { return findUpdate(id) != nullptr; }

void CommandMap::clear()
{
    handlers_.clear();
    updates_.clear();
}

} // namespace platform
