#pragma once

#include <QObject>

#include <functional>
#include <map>

class QTimer;

namespace platform {

// Window timers by id. set(id, ms) starts the timer, or restarts it with the
// new interval when it runs; it then fires every `ms` until kill(id). The
// program's handlers kill their timer first, which makes each arming fire
// once even when the handler opens a dialog.
class TimerSet : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int id)>;

    explicit TimerSet(Handler handler, QObject* parent = nullptr);
    ~TimerSet() override;

    void set(int id, int intervalMs);
    // True when the timer was running.
    bool kill(int id);
    void killAll();

    bool isActive(int id) const;
    int interval(int id) const;  // -1 when not running

private:
    Handler handler_;
    std::map<int, QTimer*> timers_;  // children of this object
};

} // namespace platform
