// The program itself, started as a user starts it: its main sets the
// allocator up for print jobs before anything else runs.

#include "app/MainFrame.h"
#include "platform/ui/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib> // names the C library (__GLIBC__)
#include <utility>

#include <sys/un.h>

namespace
{

constexpr qint64 MiB = 1024 * 1024;

// The size of the heap sbrk grows (the [heap] mapping) of a running process,
// in bytes; -1 when it has none or cannot be read.
qint64 heapSize(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.endsWith("[heap]"))
            continue;
        const QList<QByteArray> ends = line.left(line.indexOf(' ')).split('-');
        bool startRead = false;
        bool endRead = false;
        const qulonglong start = ends.value(0).toULongLong(&startRead, 16);
        const qulonglong end = ends.value(1).toULongLong(&endRead, 16);
        return startRead && endRead && end > start ? qint64(end - start) : -1;
    }
    return -1;
}

} // namespace

// Set up for print jobs, the heap grows 16 MiB beyond each request and is
// never given back below that, so the program holds at least 16 MiB of heap
// once its window is up; with the C library's own settings it holds about
// 3 MiB there.
TEST(ProgramStart, SetsTheHeapUpForPrintJobs)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's allocator is not the one in use";
#endif
    // A home of its own: the program reads and writes no one's settings, and
    // its single-instance lock and socket are its own. It is made under /tmp,
    // whatever TMPDIR is: the socket's path must fit a socket address (108
    // bytes), or the program runs without its socket and never answers.
    QTemporaryDir home(QStringLiteral("/tmp/morvik-heap-XXXXXX"));
    ASSERT_TRUE(home.isValid()) << home.errorString().toStdString();
    const QDir root(home.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},      {"XDG_CACHE_HOME", "cache"},
        {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& [variable, folder] : folders) {
        ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
        env.insert(QString::fromLatin1(variable), root.filePath(QString::fromLatin1(folder)));
    }
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The C library's own ways to set the allocator from outside.
    for (const char* variable :
         {"GLIBC_TUNABLES", "MALLOC_TOP_PAD_", "MALLOC_TRIM_THRESHOLD_", "MALLOC_MMAP_THRESHOLD_"})
        env.remove(QString::fromLatin1(variable));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(MORVIK_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000)) << MORVIK_PROGRAM;

    // The program is up when it answers a second start, as it does from its
    // event loop once its window stands. The second start asks only once the
    // program's socket is there: the program holds the lock by then.
    platform::SingleInstance secondStart(morvik::CMainFrame::title(), runtime);
    ASSERT_LT(QFile::encodeName(secondStart.serverPath()).size(), qsizetype(sizeof(sockaddr_un::sun_path)))
        << "the program's socket path does not fit a socket address: " << secondStart.serverPath().toStdString();
    const QDeadlineTimer deadline(120000);
    while (!QFileInfo::exists(secondStart.serverPath()) && !deadline.hasExpired())
        ASSERT_FALSE(program.waitForFinished(20)) << "the program ended as it started";
    ASSERT_EQ(secondStart.start(int(qMax<qint64>(1, deadline.remainingTime()))),
              platform::SingleInstance::Outcome::AlreadyRunning);
    ASSERT_TRUE(secondStart.notifiedRunning()) << "the program did not answer a second start";

    const qint64 heap = heapSize(program.processId());
    EXPECT_GE(heap, 16 * MiB) << "the heap is " << heap / 1024 << " KiB";

    program.terminate();
    if (!program.waitForFinished(30000))
        program.kill();
}
