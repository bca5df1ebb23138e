// The data-file reader on files at the edges: nothing at all, and more than
// the program takes into memory.

#include "data/AddressRecordTable.h"
#include "data/DataFileReader.h"
#include "data/SenderRecordTable.h"

#include "tests/data/DataFileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::AddressRecordTable;
using morvik::DataEncoding;
using morvik::DataFileReader;
using morvik::ReadStatus;

QString scratchFile(const QString& name) { return QDir(morvik::test::scratchDir()).filePath(name); }

// Highest resident size of this process so far, in bytes.
qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

struct Tables {
    AddressRecordTable pages;
    AddressRecordTable file;
    morvik::PageToRowMap map{};

    Tables()
    {
        pages[0][AddressRecord::Torokumei] = u"画面の記録"_s;
        file[0][AddressRecord::Torokumei] = u"画面の記録"_s;
        map[0] = 7;
    }
    bool untouched() const
    {
        return pages.count() == 1 && pages[0][AddressRecord::Torokumei] == u"画面の記録"_s && file.count() == 1
               && map[0] == 7;
    }
};

} // namespace

// A zero-byte file is the side's empty-file mark in either encoding; the
// UTF-16 decoder once copied from the null pointer such a file gives.
TEST(DataFileLimits, ZeroByteAndMarkOnlyFilesAreEmpty)
{
    const struct {
        const char* what;
        QByteArray bytes;
        DataEncoding encoding;
    } cases[] = {
        {"zero bytes, UTF-16", QByteArray(), DataEncoding::Utf16},
        {"zero bytes, Shift_JIS", QByteArray(), DataEncoding::ShiftJis},
        {"the mark alone, UTF-16", QByteArray("\xFF\xFE", 2), DataEncoding::Utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = scratchFile(u"empty.csv"_s);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        Tables t;
        const morvik::ReadResult r = DataFileReader::readAddressFile(path, c.encoding, t.pages, t.file, t.map);
        EXPECT_EQ(r.status, ReadStatus::Empty);
        EXPECT_EQ(r.recordCount, 0);
        EXPECT_TRUE(t.untouched());
        morvik::SenderRecordTable pages;
        morvik::SenderRecordTable file;
        EXPECT_EQ(DataFileReader::readSenderFile(path, c.encoding, pages, file).status, ReadStatus::Empty);
    }
}

// The reader takes the whole file into memory, a few times its size at the
// peak; the 256 MB cap keeps that bounded. A file over the cap is refused
// before a byte of it is read (a sparse file: no disk, no memory spent).
TEST(DataFileLimits, FilesOverThe256MBCapAreRefusedUnread)
{
    ASSERT_EQ(DataFileReader::MaxFileBytes, qint64(256) * 1024 * 1024);
    const QString path = scratchFile(u"huge.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(DataFileReader::MaxFileBytes + 1));
    f.close();

    const qint64 before = peakResidentBytes();
    for (const DataEncoding encoding : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        Tables t;
        const morvik::ReadResult r = DataFileReader::readAddressFile(path, encoding, t.pages, t.file, t.map);
        EXPECT_EQ(r.status, ReadStatus::OutOfMemory);
        EXPECT_TRUE(t.untouched());
    }
    EXPECT_LT(peakResidentBytes() - before, qint64(16) * 1024 * 1024);
}

TEST(DataFileLimits, MemoryOfAReadStaysProportionalToTheFile)
{
    // 3000 records with long fields: about 6 MB in either encoding.
    QString text;
    const QString tail = QString(1000, u'あ');
    for (int i = 0; i < morvik::MaxDataRecords; ++i)
        text += u"名%1,100-0001,"_s.arg(i) + tail + u"\r\n"_s;
    for (const DataEncoding encoding : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        SCOPED_TRACE(int(encoding));
        const QByteArray bytes = encoding == DataEncoding::Utf16 ? platform::Utf16Le::encode(text, true)
                                                                 : platform::Cp932::encode(text).bytes;
        ASSERT_GT(bytes.size(), 5 * 1024 * 1024);
        const QString path = scratchFile(u"long.csv"_s);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        const qint64 before = peakResidentBytes();
        Tables t;
        const morvik::ReadResult r = DataFileReader::readAddressFile(path, encoding, t.pages, t.file, t.map);
        ASSERT_EQ(r.status, ReadStatus::Ok);
        EXPECT_EQ(r.recordCount, morvik::MaxDataRecords);
        EXPECT_EQ(t.pages[2999][AddressRecord::Jusho1], tail);
        // The bytes, the text, the records and both tables: well under ten
        // times the file.
        EXPECT_LT(peakResidentBytes() - before, 10 * qint64(bytes.size()));
    }
}
