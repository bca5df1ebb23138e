#include "app/PreviewFrameGate.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvik {
namespace {

using namespace std::chrono_literals;

// Records loaded at the given times (ms into the job) under a 60 Hz screen:
// which are shown at once, and whether the job's end owes one.
TEST(PreviewFrameGate, ShowsTheFirstRecordThenAtMostOnceAFrame)
{
    struct Case {
        const char* what;
        std::vector<int> loadedAt;
        std::vector<bool> shown;
        bool owedAtTheEnd;
    };
    const Case cases[] = {
        {"one record", {0}, {true}, false},
        {"records a frame apart or more", {0, 17, 40, 100}, {true, true, true, true}, false},
        {"records within a frame of the last one shown", {0, 1, 2, 16}, {true, false, false, false}, true},
        {"a frame after the last one shown, not after the last record", {0, 10, 17, 20, 34}, {true, false, true, false, true},
         false},
        {"the last record within the frame", {0, 17, 18}, {true, true, false}, true},
    };
    for (const Case& c : cases) {
        auto now = std::chrono::steady_clock::time_point{} + 1h;
        const auto start = now;
        PreviewFrameGate gate(PreviewFrameGate::frameOf(60), [&now] { return now; });
        std::vector<bool> shown;
        for (const int at : c.loadedAt) {
            now = start + std::chrono::milliseconds(at);
            shown.push_back(gate.showNow());
        }
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(gate.showOwed(), c.owedAtTheEnd) << c.what;
    }
}

TEST(PreviewFrameGate, FrameOfTheScreensRate)
{
    EXPECT_EQ(PreviewFrameGate::frameOf(60), 16'666'666ns);
    EXPECT_EQ(PreviewFrameGate::frameOf(144), 6'944'444ns);
    // A screen that does not tell its rate is taken for 60 Hz.
    EXPECT_EQ(PreviewFrameGate::frameOf(0), PreviewFrameGate::frameOf(60));
    EXPECT_EQ(PreviewFrameGate::frameOf(-1), PreviewFrameGate::frameOf(60));
}

} // namespace
} // namespace morvik
