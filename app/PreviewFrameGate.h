#pragma once

// How often the preview is drawn while a print job loads its records one
// after another. The screen shows at most one picture a frame: a record
// loaded within a frame of the last drawing is not drawn, only noted as
// owed, and the job's end draws the last record if it was such a one.
// Printing takes nothing from the drawing, so the pages stay the same.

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

    // A record was loaded: true when it is to be drawn now (the job's first
    // one, and any one a frame or more after the last drawing).
    bool drawNow();
    // The last record loaded was not drawn.
    bool drawOwed() const { return owed_; }

    // The refresh interval of a screen refreshing `hertz` times a second;
    // 60 Hz for a screen that does not tell (0 or less).
    static std::chrono::nanoseconds frameOf(double hertz);

private:
    std::chrono::nanoseconds frame_;
    Clock clock_;
    std::optional<TimePoint> lastDraw_;
    bool owed_ = false;
};

} // namespace morvik
