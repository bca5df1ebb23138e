#include "platform/ui/TimerSet.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using platform::TimerSet;

TEST(TimerSet, AHandlerThatKillsFirstRunsOncePerArming)
{
    std::vector<int> fired;
    TimerSet* self = nullptr;
    TimerSet timers([&](int id) {
        self->kill(id);
        fired.push_back(id);
    });
    self = &timers;
    timers.set(2, 20);
    timers.set(1, 60);
    EXPECT_TRUE(timers.isActive(1));
    EXPECT_EQ(timers.interval(2), 20);
    QTest::qWait(200);
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
    EXPECT_FALSE(timers.isActive(1));
    EXPECT_FALSE(timers.isActive(2));
    EXPECT_EQ(timers.interval(1), -1);
}

TEST(TimerSet, WithoutKillATimerKeepsFiring)
{
    int count = 0;
    TimerSet timers([&](int) { ++count; });
    timers.set(5, 10);
    QTest::qWait(120);
    EXPECT_GE(count, 3);
    EXPECT_TRUE(timers.kill(5));
    const int seen = count;
    QTest::qWait(50);
    EXPECT_EQ(count, seen);
    EXPECT_FALSE(timers.kill(5)) << "killing a stopped timer reports it was not running";
}

TEST(TimerSet, SetAgainRestartsTheDelay)
{
    QElapsedTimer clock;
    qint64 firedAt = -1;
    TimerSet* self = nullptr;
    TimerSet timers([&](int id) {
        self->kill(id);
        firedAt = clock.elapsed();
    });
    self = &timers;
    clock.start();
    timers.set(2, 100);
    QTest::qWait(60);
    timers.set(2, 100);  // a second file change before the first fired
    QTest::qWait(60);
    EXPECT_EQ(firedAt, -1) << "the first arming must not fire after a restart";
    ASSERT_TRUE(QTest::qWaitFor([&] { return firedAt >= 0; }, 500));
    EXPECT_GE(firedAt, 150);
}

TEST(TimerSet, KillBeforeItFiresAndKillAll)
{
    int count = 0;
    TimerSet timers([&](int) { ++count; });
    timers.set(1, 20);
    timers.set(2, 20);
    EXPECT_TRUE(timers.kill(1));
    timers.killAll();
    QTest::qWait(80);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(timers.kill(99));
}
