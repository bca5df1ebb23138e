#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// What the probe saw the heap do in a fresh process, by name.
QMap<QString, long> heapSeen(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("GLIBC_TUNABLES"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(MORVIK_JOB_HEAP_PROBE), arguments);
    QMap<QString, long> seen;
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return seen;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u' ');
        if (parts.size() == 2)
            seen.insert(parts[0], parts[1] == QStringLiteral("other") ? -1 : parts[1].toLong());
    }
    return seen;
}

} // namespace

// Set up as the program starts, the heap keeps what a page frees for the
// next page: it grows in large steps, is not handed back when blocks at its
// top are freed, and serves blocks of a page buffer's size itself, while a
// process left with the C library's own settings does none of this (so the
// probe can tell them apart).
TEST(JobHeap, KeepsFreedMemoryForTheNextPageOnlyWhenSetUp)
{
    const QMap<QString, long> asStarted = heapSeen({});
    if (asStarted.contains(QStringLiteral("allocator")))
        GTEST_SKIP() << "the C library's allocator is not the one in use";
    const QMap<QString, long> setUp = heapSeen({QStringLiteral("set")});
    ASSERT_EQ(asStarted.size(), 4);
    ASSERT_EQ(setUp.keys(), asStarted.keys());

    EXPECT_GE(setUp["step_kib"], 16 * 1024);
    EXPECT_EQ(setUp["given_back_kib"], 0);
    EXPECT_EQ(setUp["in_heap_24mib"], 1);
    EXPECT_EQ(setUp["in_heap_40mib"], 0) << "blocks beyond 32 MiB still get a mapping of their own";

    EXPECT_LT(asStarted["step_kib"], 16 * 1024);
    EXPECT_GE(asStarted["given_back_kib"], 16 * 1024);
    EXPECT_EQ(asStarted["in_heap_24mib"], 0);
}
