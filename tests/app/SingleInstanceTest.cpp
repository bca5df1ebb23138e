/*
 * Starts this test binary again as child processes that each run only the disabled child test,
 * with a shared folder and a fresh name passed through the environment. Each child reports on
 * stdout whether `SingleInstance::start` made it the first instance, found one already running, or
 * was unavailable. The fixture starts the children, waits for their lines and drops gtest's own
 * output. The tests check three cases: a second start raises the first and ends; of six starts at
 * once exactly one becomes first; and a killed first's lock is taken over by the next start.
 */
#include "platform/ui/SingleInstance.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The child side: this test binary started again runs only this test (it is
// disabled in ordinary runs). It prints what it became; a first instance then
// waits for MORVIK_SI_RAISES requests to come forward (or MORVIK_SI_HOLD_MS).
TEST(SingleInstanceChild, DISABLED_Run)
{
    const QString folder = qEnvironmentVariable("MORVIK_SI_FOLDER");
    const QString name = qEnvironmentVariable("MORVIK_SI_NAME");
    // Without both variables the test was run directly rather than as a child, so it skips.
    if (folder.isEmpty() || name.isEmpty())
        GTEST_SKIP();
    const int raisesWanted = qEnvironmentVariableIntValue("MORVIK_SI_RAISES");
    const int holdMs = qEnvironmentVariableIntValue("MORVIK_SI_HOLD_MS");

    platform::SingleInstance instance(name, folder);
    switch (instance.start()) {
    case platform::SingleInstance::Outcome::First: {
        std::printf("first\n");
        // Flushed at once because the parent polls this output while the child is still waiting in
        // its loop below.
        std::fflush(stdout);
        int raises = 0;
        QEventLoop loop;
        QObject::connect(&instance, &platform::SingleInstance::activationRequested, &loop, [&] {
            ++raises;
            std::printf("raised\n");
            std::fflush(stdout);
            if (raises >= raisesWanted)
                loop.quit();
        });
        // Ends the wait if too few raise requests come: after `holdMs`, or after 10000 ms when it
        // is 0.
        QTimer::singleShot(holdMs > 0 ? holdMs : 10000, &loop, &QEventLoop::quit);
        loop.exec();
        break;
    }
    case platform::SingleInstance::Outcome::AlreadyRunning:
        std::printf("second notified=%d\n", instance.notifiedRunning() ? 1 : 0);
        std::fflush(stdout);
        break;
    case platform::SingleInstance::Outcome::Unavailable:
        std::printf("unavailable\n");
        std::fflush(stdout);
        break;
    }
}

class SingleInstanceProcesses : public ::testing::Test {
protected:
    std::unique_ptr<QProcess> startChild(int raisesWanted, int holdMs = 0)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MORVIK_SI_FOLDER"), folder_);
        env.insert(QStringLiteral("MORVIK_SI_NAME"), name_);
        env.insert(QStringLiteral("MORVIK_SI_RAISES"), QString::number(raisesWanted));
        env.insert(QStringLiteral("MORVIK_SI_HOLD_MS"), QString::number(holdMs));
        process->setProcessEnvironment(env);
        // Runs this same executable, filtered to the child test; the second flag is needed because
        // the `DISABLED_` prefix otherwise skips it.
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=SingleInstanceChild.DISABLED_Run"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }

    // Lines the child printed that are its own (gtest's lines start with '[').
    static QStringList outcomeLines(QProcess& process)
    {
        QStringList lines;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            // Lines starting with "Note:" are gtest's filter notice, dropped like its bracketed
            // lines.
            if (!line.isEmpty() && !line.startsWith('[') && !line.startsWith("Note:"))
                lines << QString::fromUtf8(line);
        }
        return lines;
    }

    static bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            process.waitForReadyRead(100);
            // `peek` leaves the bytes in the buffer, so `outcomeLines` can still read them all
            // later; it looks at up to 65536 bytes.
            if (process.peek(1 << 16).contains(line))
                return true;
        }
        return false;
    }

    QString folder_ = morvik::test::scratchDir();
    // A new name for each test keeps its children apart from those of any other run sharing the
    // folder.
    QString name_ = QStringLiteral("MorvikTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(SingleInstanceProcesses, SecondStartRaisesTheFirstAndEnds)
{
    auto first = startChild(1);
    ASSERT_TRUE(waitForLine(*first, "first\n", 10000));

    auto second = startChild(1);
    // The second start must end by itself, without being stopped, once it has notified the first.
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(outcomeLines(*second), QStringList{QStringLiteral("second notified=1")});

    // The first was asked to come forward, and ends only because of it.
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(outcomeLines(*first), (QStringList{QStringLiteral("first"), QStringLiteral("raised")}));
}

TEST_F(SingleInstanceProcesses, StartsAtTheSameMomentNeverBothRun)
{
    constexpr int kStarts = 6;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < kStarts; ++i)
        children.push_back(startChild(kStarts - 1, 15000));
    int firsts = 0;
    int seconds = 0;
    int raised = 0;
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(30000));
        for (const QString& line : outcomeLines(*child)) {
            if (line == QStringLiteral("first"))
                ++firsts;
            else if (line == QStringLiteral("second notified=1"))
                ++seconds;
            else if (line == QStringLiteral("raised"))
                ++raised;
            else
                ADD_FAILURE() << line.toStdString();
        }
    }
    // Totals over all children: one "first", five seconds, and five "raised" lines, all printed by
    // the first.
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(seconds, kStarts - 1);
    EXPECT_EQ(raised, kStarts - 1);
}

TEST_F(SingleInstanceProcesses, LockOfACrashedInstanceIsTakenOver)
{
    auto crashed = startChild(1, 30000);
    ASSERT_TRUE(waitForLine(*crashed, "first\n", 10000));
    // Killing gives the child no chance to release its lock, which leaves it behind as a crash
    // would.
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished(5000));

    // A 200 ms hold lets this one end soon after it becomes first, since no other instance raises
    // it.
    auto next = startChild(1, 200);
    ASSERT_TRUE(next->waitForFinished(10000));
    EXPECT_EQ(outcomeLines(*next), QStringList{QStringLiteral("first")});
}

} // namespace
