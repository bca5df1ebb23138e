/*
 * Lets one record show per frame: showNow compares the clock to the last shown time, and a skipped
 * record stays owed until a later show.
 */
#include "app/PreviewFrameGate.h"

namespace morvik {

PreviewFrameGate::PreviewFrameGate(std::chrono::nanoseconds frame, Clock clock)
    : frame_(frame), clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
}

bool PreviewFrameGate::showNow()
{
    const TimePoint now = clock_();
    if (lastShown_ && now - *lastShown_ < frame_) {
        owed_ = true;
        return false;
    }
    lastShown_ = now;
    owed_ = false;
    return true;
}

std::chrono::nanoseconds PreviewFrameGate::frameOf(double hertz)
{
    // At the 60 Hz default a frame is 16666666 ns.
    const double rate = hertz > 0 ? hertz : 60.0;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

} // namespace morvik
