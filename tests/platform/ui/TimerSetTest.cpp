#include "platform/ui/TimerSet.h"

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired.size() == 2; }, 20000));
    QTest::qWait(100);  // time for a second run, which must not come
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return count >= 3; }, 20000));
    EXPECT_TRUE(timers.kill(5));
    const int seen = count;
    QTest::qWait(50);
    EXPECT_EQ(count, seen);
    EXPECT_FALSE(timers.kill(5)) << "killing a stopped timer reports it was not running";
}

// Setting a running timer again replaces its arming: the delay counts anew
// from the second setting, longer or shorter. (Waiting a time between the
// two settings would make the test depend on the machine's speed.)
TEST(TimerSet, SetAgainRestartsTheDelay)
{
    int fired = 0;
    TimerSet* self = nullptr;
    TimerSet timers([&](int id) {
        self->kill(id);
        ++fired;
    });
    self = &timers;
    timers.set(2, 20);
    timers.set(2, 60000);  // a second file change before the first fired
    QTest::qWait(200);
    EXPECT_EQ(fired, 0) << "the first arming must not fire after a restart";
    EXPECT_EQ(timers.interval(2), 60000);
    timers.set(2, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 20000));
    EXPECT_EQ(fired, 1);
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
