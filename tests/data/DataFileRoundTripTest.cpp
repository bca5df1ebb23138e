/*
 * Checks that the writer produces exactly the bytes of fixed Shift_JIS and UTF-16 address files,
 * and that the reader turns those same bytes back into the records. It also covers a sender-file
 * round trip in both encodings and one with over-long fields. Each parameterised case pairs an
 * encoding, a record list and the expected file image. The test writes the records with
 * Mode::Replace and compares the file byte for byte, then overwrites the file with the fixture
 * bytes and reads it, so the read is checked against the fixture even when the written bytes
 * differ. Reading fills two tables and a page-to-row map, and all three are checked.
 */
#include "data/AddressRecordTable.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecordTable.h"

#include "tests/data/DataFileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::AddressRecordTable;
using morvik::DataEncoding;
using morvik::DataFileReader;
using morvik::DataFileWriter;
using morvik::SenderRecord;
using morvik::SenderRecordTable;

// Two addressee records as the Windows program stores them. The Japanese
// characters are ones whose Windows-31J codes are fixed points of the format:
// ㈱ 87 8A, 表 95 5C (a trail byte that is a backslash in ASCII), － 81 7C,
// ～ 81 60, ① 87 40, 髙 FB FC.
std::vector<AddressRecord> fixtureAddresses()
{
    // Record a mixes filled fields with empty ones between them, which the fixture shows as runs
    // of bare commas, and ends with CheckMark as its last filled field.
    AddressRecord a;
    a[AddressRecord::Torokumei] = u"㈱表"_s;
    a[AddressRecord::Yubin] = u"100-0001"_s;
    a[AddressRecord::Jusho1] = u"1－2～3"_s;
    a[AddressRecord::Kaisha1] = u"A,B"_s;
    a[AddressRecord::Namae] = u"髙"_s;
    a[AddressRecord::Keisho] = u"様"_s;
    a[AddressRecord::Bikou1] = u"①"_s;
    a[AddressRecord::CheckMark] = u"#C"_s;
    // Record b holds double quotes, which the fixture doubles inside a quoted field; its fields
    // after Yubin stay empty and are not written, so its line ends after two fields.
    AddressRecord b;
    b[AddressRecord::Torokumei] = u"x\"y"_s;
    b[AddressRecord::Yubin] = u"\""_s;
    return {a, b};
}

// 様 is 97 6C in Windows-31J.
const QByteArray kShiftJisFixture = QByteArray::fromHex(
    "878a955c"                  // ㈱表
    "2c3130302d30303031"        // ,100-0001
    "2c31817c32816033"          // ,1－2～3
    "2c"                        // , (address line 2 empty)
    "2c22412c4222"              // ,"A,B"
    "2c2c"                      // company 2, title empty
    "2cfbfc"                    // ,髙
    "2c976c"                    // ,様
    "2c2c2c2c2c2c"              // joint names and honorifics empty
    "2c8740"                    // ,①
    "2c"                        // remark 2 empty
    "2c2343"                    // ,#C
    "0d0a"
    "227822227922"              // "x""y"
    "2c22222222"                // ,""""
    "0d0a");

// UTF-16LE with FF FE and LF; 𠮷 (D842 DFB7) is one of the characters only
// this encoding can keep.
const QByteArray kUtf16Fixture = QByteArray::fromHex(
    "fffe"
    "42d8b7df3075"              // 𠮷田
    "2c003100"                  // ,1
    "0a00"
    "31326888"                  // ㈱表
    "2c000dff5eff"              // ,－～
    "0a00");

// Records matching kUtf16Fixture field for field: the first holds a character that QString stores
// as a surrogate pair, the second the same characters the Shift_JIS fixture stores as Windows
// codes.
std::vector<AddressRecord> utf16Addresses()
{
    AddressRecord a;
    a[AddressRecord::Torokumei] = u"\U00020BB7田"_s;
    a[AddressRecord::Yubin] = u"1"_s;
    AddressRecord b;
    b[AddressRecord::Torokumei] = u"㈱表"_s;
    b[AddressRecord::Yubin] = u"－～"_s;
    return {a, b};
}

// An open failure is recorded as a test failure, but the function still returns whatever readAll
// gives on the unopened file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// ASSERT_ macros in a void helper return only from the helper, so a failed write is reported but
// does not stop the calling test.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// One parameter set; bytes is both what the write must produce and what the read half puts on
// disk.
struct RoundTrip {
    const char* name;
    DataEncoding encoding;
    std::vector<AddressRecord> records;
    QByteArray bytes;
};

// Lets gtest print a parameter by its name instead of dumping its fields and bytes.
std::ostream& operator<<(std::ostream& os, const RoundTrip& c) { return os << c.name; }

class AddressFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(AddressFileRoundTrip, WritesTheWindowsBytesAndReadsThemBack)
{
    const RoundTrip& c = GetParam();
    // The file name is Japanese, so a non-ASCII path goes through both the writer and the reader.
    const QString path = QDir(morvik::test::scratchDir()).filePath(u"宛先.csv"_s);

    // Replace writes whatever is at the path without first checking it, and the final false asks
    // for no backup copy.
    const morvik::WriteResult w =
        DataFileWriter::write(c.records, path, c.encoding, DataFileWriter::Mode::Replace, false);
    ASSERT_TRUE(w.ok()) << static_cast<int>(w.status);
    EXPECT_EQ(w.recordsWritten, static_cast<int>(c.records.size()));
    // Comparing hex strings with spaces makes a mismatch readable byte by byte in the failure
    // message.
    EXPECT_EQ(fileBytes(path).toHex(' '), c.bytes.toHex(' '));

    // A file made by the other program reads as the same records.
    putFile(path, c.bytes);
    AddressRecordTable pages;
    AddressRecordTable file;
    morvik::PageToRowMap map{};
    const morvik::ReadResult r = DataFileReader::readAddressFile(path, c.encoding, pages, file, map);
    if (c.records.empty()) {  // an empty table makes a file that reads as the empty-file mark
        EXPECT_EQ(r.status, morvik::ReadStatus::Empty);
        return;
    }
    ASSERT_TRUE(r.ok()) << static_cast<int>(r.status);
    ASSERT_EQ(r.recordCount, static_cast<int>(c.records.size()));
    for (int i = 0; i < r.recordCount; ++i) {
        // Both tables receive the same records, in file order.
        EXPECT_EQ(pages[i], c.records[static_cast<size_t>(i)]) << "row " << i;
        EXPECT_EQ(file[i], c.records[static_cast<size_t>(i)]) << "row " << i;
        // The map is one-based: page i holds file row i + 1, so with two records map[0] is 1 and
        // map[1] is 2.
        EXPECT_EQ(map[static_cast<size_t>(i)], i + 1);
    }
    // The row after the last record must be the end-of-table row, and count() stops there.
    EXPECT_TRUE(pages[r.recordCount].isEndOfTable());
    EXPECT_EQ(pages.count(), r.recordCount);
}

// The empty cases show that zero records give a zero-byte Shift_JIS file but a UTF-16 file holding
// only the FF FE mark.
INSTANTIATE_TEST_SUITE_P(Encodings, AddressFileRoundTrip,
                         testing::Values(RoundTrip{"shift_jis", DataEncoding::ShiftJis, fixtureAddresses(), kShiftJisFixture},
                                         RoundTrip{"utf16", DataEncoding::Utf16, utf16Addresses(), kUtf16Fixture},
                                         RoundTrip{"shift_jis_empty", DataEncoding::ShiftJis, {}, QByteArray()},
                                         RoundTrip{"utf16_empty", DataEncoding::Utf16, {}, QByteArray("\xFF\xFE")}),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(SenderFileRoundTrip, TenFieldsBothEncodings)
{
    // Every field holds a comma and double quotes, so each must be quoted and escaped; arg(f)
    // makes the fields differ, so a field shifted by one would fail the comparison.
    SenderRecord s;
    for (int f = 0; f < SenderRecord::FieldCount; ++f)
        s[f] = u"差%1,\"x\""_s.arg(f);
    const QString dir = morvik::test::scratchDir();
    for (DataEncoding enc : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        const QString path = QDir(dir).filePath(enc == DataEncoding::Utf16 ? u"u.csv"_s : u"s.csv"_s);
        std::vector<SenderRecord> rows(3, s);
        // Changing the first field of row 1 makes the rows differ, so rows read back in the wrong
        // order would fail.
        rows[1][0] = u"二"_s;
        ASSERT_TRUE(DataFileWriter::write(rows, path, enc, DataFileWriter::Mode::Replace, false).ok());
        SenderRecordTable pages;
        SenderRecordTable file;
        const morvik::ReadResult r = DataFileReader::readSenderFile(path, enc, pages, file);
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r.recordCount, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pages[i], rows[static_cast<size_t>(i)]);
            EXPECT_EQ(file[i], rows[static_cast<size_t>(i)]);
        }
    }
}

// Fields longer than the form's limits go through a write and a read whole.
TEST(AddressFileRoundTrip, LongFieldsStayWhole)
{
    AddressRecord a;
    a[AddressRecord::Torokumei] = QString(250, u'名');
    a[AddressRecord::Keisho] = QString(40, u'様');
    const QString path = QDir(morvik::test::scratchDir()).filePath(u"long.csv"_s);
    ASSERT_TRUE(DataFileWriter::write(std::vector{a}, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
    AddressRecordTable pages;
    AddressRecordTable file;
    morvik::PageToRowMap map{};
    ASSERT_TRUE(DataFileReader::readAddressFile(path, DataEncoding::ShiftJis, pages, file, map).ok());
    // Only the page table is compared; an equal record shows that neither the 250-character name
    // nor the 40-character honorific was cut.
    EXPECT_EQ(pages[0], a);
}

} // namespace
