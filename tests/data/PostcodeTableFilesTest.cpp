#include "data/PostcodeTableFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

namespace pt = morvik::postcode_table;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeOld(const QString& path, const QByteArray& bytes, const QDateTime& time)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();  // else the close writes the bytes after the time is set
    f.setFileTime(time, QFileDevice::FileModificationTime);
}

TEST(PostcodeTableFiles, ReplacesBothTablesWholeAndLeavesNothingBeside)
{
    const QDir dir(morvik::test::scratchDir());
    // A fixed old time, not one counted back from the clock: the new file's time
    // is the file system's, which a faked clock does not move.
    const QDateTime old(QDate(2020, 6, 1), QTime(9, 0));
    writeOld(dir.filePath("MVUNIJUSHO.CSV"), QByteArray(5000, 'a'), old);

    ASSERT_EQ(pt::replaceTables(dir.path(), "new address", "new business"), pt::ReplaceResult::Ok);
    EXPECT_EQ(readFile(dir.filePath("MVUNIJUSHO.CSV")), "new address");
    EXPECT_EQ(readFile(dir.filePath("MVUNIJIGYO.CSV")), "new business");
    EXPECT_GT(QFileInfo(dir.filePath("MVUNIJUSHO.CSV")).lastModified(), old.addDays(1));
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"MVUNIJIGYO.CSV", "MVUNIJUSHO.CSV"}));
}

TEST(PostcodeTableFiles, ATableThatCannotBeWrittenChangesNeither)
{
    const QDateTime old(QDate(2020, 6, 1), QTime(9, 0, 17));
    for (const char* blocked : {"MVUNIJUSHO.CSV", "MVUNIJIGYO.CSV"}) {
        SCOPED_TRACE(blocked);
        const QDir dir(morvik::test::scratchDir());
        const bool addressBlocked = QByteArray(blocked) == "MVUNIJUSHO.CSV";
        // A folder where the table should be: nothing can be renamed over it.
        ASSERT_TRUE(dir.mkdir(QString::fromLatin1(blocked)));
        const QString other = dir.filePath(addressBlocked ? "MVUNIJIGYO.CSV" : "MVUNIJUSHO.CSV");
        writeOld(other, "old table", old);

        const pt::ReplaceResult result = pt::replaceTables(dir.path(), "new address", "new business");
        EXPECT_EQ(result, addressBlocked ? pt::ReplaceResult::AddressTableFailed : pt::ReplaceResult::BusinessTableFailed);
        EXPECT_EQ(readFile(other), "old table");
        EXPECT_EQ(QFileInfo(other).lastModified(), old);
        EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2)
            << "no temporary file left behind";
    }
    EXPECT_EQ(pt::replaceTables(QString(), "a", "b"), pt::ReplaceResult::AddressTableFailed);
}

} // namespace
