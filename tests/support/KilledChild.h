#pragma once

// Runs a piece of work in a forked child and kills it with SIGKILL at a
// chosen moment, for tests that a writer killed at any moment leaves its file
// exactly old or exactly new.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace morvik::test {

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray fileBytesOrMissing(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void sleepMicroseconds(qint64 us)
{
    timespec ts{time_t(us / 1000000), long(us % 1000000) * 1000};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Runs `work` in a forked child, killed `killAfterUs` after the child starts
// it (< 0: never). The child says through a pipe when it starts, so the
// moments fall on the work rather than on the fork, and returns how long
// the work took (-1 when killed first, -2 when no child could be made). The
// child leaves without running any destructor or test code.
template <class Work>
qint64 runKilledChild(const Work& work, qint64 killAfterUs)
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
inline qint64 killMoment(std::mt19937& random, int trial, qint64 workUs)
{
    const qint64 from = trial % 2 == 0 ? 0 : workUs * 3 / 4;
    return std::uniform_int_distribution<qint64>(from, workUs * 11 / 10)(random);
}

} // namespace morvik::test
