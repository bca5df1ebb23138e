/*
 * Keeps one coarse QTimer per id. The timer is made on the first set() and reused after that, and
 * it is parented to this object, so it is destroyed with it. Each timeout calls the shared handler
 * with that timer's id. kill() and killAll() only stop timers and never remove them from the map.
 */
#include "platform/ui/TimerSet.h"

#include <QTimer>

namespace platform {

TimerSet::TimerSet(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler))
{
}

TimerSet::~TimerSet() = default;

void TimerSet::set(int id, int intervalMs)
{
    // For a new id, operator[] inserts a null pointer, and the check below turns it into a timer.
    QTimer*& t = timers_[id];
    if (!t) {
        t = new QTimer(this);  // owned by this object
        t->setTimerType(Qt::CoarseTimer);
        // The id is captured by value, so each timer always reports its own id. A handler that is
        // empty when the timer fires is skipped.
        connect(t, &QTimer::timeout, this, [this, id] {
            if (handler_)
                handler_(id);
        });
    }
    // A negative interval becomes 0. start() on a running timer restarts it with the new interval.
    t->start(qMax(0, intervalMs));
}

bool TimerSet::kill(int id)
{
    const auto it = timers_.find(id);
    if (it == timers_.end() || !it->second->isActive())
        return false;
    it->second->stop();
    return true;
}

void TimerSet::killAll()
{
    for (auto& [id, t] : timers_)
        t->stop();
}

bool TimerSet::isActive(int id) const
{
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

int TimerSet::interval(int id) const
{
    const auto it = timers_.find(id);
    return isActive(id) ? it->second->interval() : -1;
}

} // namespace platform
