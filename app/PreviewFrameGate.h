#pragma once

// How often the form and its preview show the records a print job loads
// one after another. The screen shows at most one picture a frame: a record
// loaded within a frame of the last one shown is not shown, only noted as
// owed, and the job's end shows the last record if it was such a one.
// Printing takes nothing from what is shown, so the pages stay the same.

#include <chrono>
#include <functional>
#include <optional>

namespace morvik {

class PreviewFrameGate {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    // `frame`: the screen's refresh interval. `clock`: the time now; the
    // steady clock when empty.
    explicit PreviewFrameGate(std::chrono::nanoseconds frame, Clock clock = {});

    // A record was loaded: true when it is to be shown now (the job's first
    // one, and any one a frame or more after the last one shown).
    bool showNow();
    // The last record loaded was not shown.
    bool showOwed() const { return owed_; }

    // The refresh interval of a screen refreshing `hertz` times a second;
    // 60 Hz for a screen that does not tell (0 or less).
    static std::chrono::nanoseconds frameOf(double hertz);

private:
    std::chrono::nanoseconds frame_;
    Clock clock_;
    std::optional<TimePoint> lastShown_;
    bool owed_ = false;
};

} // namespace morvik
