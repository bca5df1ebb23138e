// A settings save killed at any moment (SIGKILL) leaves settings.reg exactly
// as it was or exactly as written, never in between.

#include "platform/registry/Registry.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using platform::Registry;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void sleepMicroseconds(qint64 us)
{
    timespec ts{time_t(us / 1000000), long(us % 1000000) * 1000};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Runs `work` in a forked child, killed `killAfterUs` after the child starts
// it (< 0: never). The child says through a pipe when it starts, so the
// moments fall on the work rather than on the fork, and returns how long
// the work took (-1 when killed first). The child leaves without running any
// destructor or test code.
template <class Work>
qint64 runChild(const Work& work, qint64 killAfterUs)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -2;
    const pid_t pid = fork();
    if (pid < 0)
        return -2;
    if (pid == 0) {
        close(fds[0]);
        const char start = 's';
        (void)!::write(fds[1], &start, 1);
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 us = timer.nsecsElapsed() / 1000;
        (void)!::write(fds[1], &us, sizeof us);
        _exit(0);
    }
    close(fds[1]);
    char start = 0;
    (void)!::read(fds[0], &start, 1);
    if (killAfterUs >= 0) {
        sleepMicroseconds(killAfterUs);
        kill(pid, SIGKILL);
    }
    qint64 us = -1;
    if (::read(fds[0], &us, sizeof us) != sizeof us)
        us = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return us;
}

// Moments to kill at: half of them anywhere in the work, half near its end,
// where the new file takes the old one's place.
qint64 killMoment(std::mt19937& random, int trial, qint64 workUs)
{
    const qint64 from = trial % 2 == 0 ? 0 : workUs * 3 / 4;
    return std::uniform_int_distribution<qint64>(from, workUs * 11 / 10)(random);
}

void fill(Registry& r, const QString& tag)
{
    for (int i = 0; i < 5000; ++i)
        r.writeString(QStringLiteral("Size%1\\Sub").arg(i % 50), QStringLiteral("Line%1").arg(i),
                      QStringLiteral("%1 ＭＳ ゴシック %2").arg(tag).arg(i));
}

} // namespace

TEST(KilledStoreWriter, SettingsFileIsAlwaysTheOldOrTheNewOne)
{
    const QString dir = morvik::test::scratchDir();
    const QString path = dir + "/settings.reg";
    QByteArray oldBytes;
    {
        Registry old(path);
        fill(old, "old");
        ASSERT_TRUE(old.flush());
        oldBytes = fileBytes(path);
    }
    // The parent's store holds the new settings unsaved; only the children
    // save them. Its own save at the end of the test comes after the checks.
    Registry store(path);
    fill(store, "new");
    store.writeInt("Common", "Version", 2203);
    QByteArray newBytes;

    auto reset = [&] {
        for (const QString& name : QDir(dir).entryList(QDir::Files))
            QFile::remove(QDir(dir).filePath(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(oldBytes);
    };

    qint64 saveUs = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        reset();
        const qint64 us = runChild([&] { store.flush(); }, -1);
        ASSERT_GE(us, 0);
        saveUs = std::min(saveUs, us);
        newBytes = fileBytes(path);
        ASSERT_NE(newBytes, oldBytes);
    }

    std::mt19937 random(20240617u);
    int keptOld = 0;
    int tornWrites = 0;  // killed with the new file half written beside the old one
    int becameNew = 0;
    for (int trial = 0; trial < 16; ++trial) {
        reset();
        const qint64 delay = killMoment(random, trial, saveUs);
        ASSERT_GE(runChild([&] { store.flush(); }, delay), -1);
        SCOPED_TRACE(trial);
        SCOPED_TRACE(delay);
        const QByteArray now = fileBytes(path);
        if (now == oldBytes) {
            ++keptOld;
            if (QDir(dir).entryList(QDir::Files).size() > 1)
                ++tornWrites;
        } else {
            ASSERT_EQ(now, newBytes) << "neither the old nor the new settings file";
            ++becameNew;
        }
    }
    std::cout << "[ killed   ] " << keptOld << " kept the old file (" << tornWrites << " of them mid-write), "
              << becameNew << " had the new one; a save takes " << saveUs << " us\n";
    reset();
}
