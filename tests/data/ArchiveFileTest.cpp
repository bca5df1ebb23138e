// Reading a .nos or .yf file whole: what the file holds when it is read, not
// what it measured a moment before.

#include "data/ArchiveFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

using morvik::ArchiveFile;
using morvik::ArchiveReadStatus;

TEST(ArchiveFile, AFileHoldingMoreThanItMeasuresIsReadWhole)
{
    // A file that grew after it was measured reads the same way as one that
    // measures less than it holds; the system's own files of a process
    // measure 0 bytes and hold their text.
    const QString path = QStringLiteral("/proc/self/cmdline");
    ASSERT_TRUE(QFileInfo(path).isFile());
    ASSERT_EQ(QFileInfo(path).size(), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray held = file.readAll();
    ASSERT_GT(held.size(), 1);

    const morvik::ArchiveFileBytes read = ArchiveFile::readBytes(path, QStringLiteral("none"));
    ASSERT_EQ(read.status, ArchiveReadStatus::Ok) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, held);
}

} // namespace
