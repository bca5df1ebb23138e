/*
 * Exercises DataFileWriter::write at its edges: backups, the guard that stops Rewrite from
 * replacing a file it cannot read, characters a file cannot hold, the 3000-row limit, and paths
 * that refuse writes. It also checks what a failed or short read does to the caller's tables and
 * map. Each test puts bytes in the scratch folder with putFile, calls write or readAddressFile,
 * and compares the file using fileBytes, which yields a marker instead of failing when the file is
 * absent. Rewrite checks that the existing file reads before replacing it and may keep a .bak
 * copy; Replace goes through regardless.
 */
#include "data/AddressRecordTable.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"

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
using morvik::ReadStatus;
using morvik::SenderRecord;
using morvik::WriteStatus;
using Mode = DataFileWriter::Mode;

// A record with only the name field set; a row with an empty name ends a table, so this always
// gives a row the writer outputs.
AddressRecord named(const QString& name)
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = name;
    return r;
}

// Returns "<missing>" rather than empty bytes when the file cannot be opened, so an absent file
// never equals an expected empty one.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString scratchFile(const QString& name) { return QDir(morvik::test::scratchDir()).filePath(name); }

TEST(DataFileWriter, BackupIsABytecopyOfTheOldFileWhenAsked)
{
    const QString path = scratchFile(u"a.csv"_s);
    const QByteArray old = "old,1\r\n";
    putFile(path, old);
    // A stale backup is put in place first, so the test sees it overwritten by the old file's
    // bytes rather than merely created.
    putFile(DataFileWriter::backupPath(path), "older\r\n");

    // Rewrite with backup true: the old bytes go to the .bak path and the new record is written in
    // Shift_JIS with CRLF.
    auto w = DataFileWriter::write(std::vector{named(u"new"_s)}, path, DataEncoding::ShiftJis, Mode::Rewrite, true);
    ASSERT_TRUE(w.ok());
    // The copy succeeded here; the read-only folder test shows the flag set.
    EXPECT_FALSE(w.backupFailed);
    EXPECT_EQ(fileBytes(path), "new\r\n");
    EXPECT_EQ(fileBytes(path + u".bak"_s), old);  // the name keeps its extension: a.csv.bak

    w = DataFileWriter::write(std::vector{named(u"newer"_s)}, path, DataEncoding::ShiftJis, Mode::Rewrite, false);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(fileBytes(path + u".bak"_s), old);  // untouched without the option
}

TEST(DataFileWriter, NoBackupOfAFileThatDidNotExist)
{
    const QString path = scratchFile(u"fresh.csv"_s);
    // A backup is asked for, but with no old file to copy no .bak may appear.
    ASSERT_TRUE(DataFileWriter::write(std::vector{named(u"a"_s)}, path, DataEncoding::Utf16, Mode::Rewrite, true).ok());
    EXPECT_FALSE(QFile::exists(DataFileWriter::backupPath(path)));
    // A UTF-16 file starts with the FF FE mark and ends its line with LF, as in the round-trip
    // fixture.
    EXPECT_EQ(fileBytes(path), QByteArray::fromHex("fffe61000a00"));
}

// A file the reader could not take records from must not be replaced by a
// table that never held them: the guard of the rewrite path.
TEST(DataFileWriter, RewriteRefusesAFileItCannotRead)
{
    // Each row pairs file contents with the encoding setting and the read status the guard must
    // report for them.
    struct Row {
        const char* name;
        QByteArray onDisk;
        DataEncoding setting;
        ReadStatus why;
    } rows[] = {
        {"utf16_file_under_shift_jis", morvik::test::utf16(u"a,b\nc\n"), DataEncoding::ShiftJis, ReadStatus::OtherEncoding},
        {"shift_jis_file_under_utf16", morvik::test::sjis(u"田中,1\r\n"), DataEncoding::Utf16, ReadStatus::OtherEncoding},
        {"damaged_shift_jis", QByteArray("a\r\nb\xA0\r\n"), DataEncoding::ShiftJis, ReadStatus::InvalidText},
        {"nul_inside", QByteArray("a\r\n\0b\r\n", 7), DataEncoding::ShiftJis, ReadStatus::InvalidText},
    };
    for (const Row& r : rows) {
        const QString path = scratchFile(u"guard.csv"_s);
        putFile(path, r.onDisk);
        // The backup flag is true as well, so the test can check that a refused rewrite makes no
        // .bak either.
        const auto w = DataFileWriter::write(std::vector{named(u"x"_s)}, path, r.setting, Mode::Rewrite, true);
        EXPECT_EQ(w.status, WriteStatus::ExistingFileUnreadable) << r.name;
        EXPECT_EQ(w.existingStatus, r.why) << r.name;
        // The guard refuses before writing anything: the file keeps the exact bytes it had.
        EXPECT_EQ(fileBytes(path), r.onDisk) << r.name;
        EXPECT_FALSE(QFile::exists(DataFileWriter::backupPath(path))) << r.name;

        // Replacing is what the user asked for in a save dialog: it goes through.
        EXPECT_TRUE(DataFileWriter::write(std::vector{named(u"x"_s)}, path, r.setting, Mode::Replace, false).ok()) << r.name;
    }
}

TEST(DataFileWriter, RewriteOfEmptyOrMarkOnlyFileIsAllowed)
{
    // Zero bytes under Shift_JIS and the bare mark under UTF-16 read as Empty rather than as a
    // failure, so Rewrite treats them as safe to replace.
    for (const auto& [bytes, enc] : {std::pair{QByteArray(), DataEncoding::ShiftJis},
                                     std::pair{QByteArray("\xFF\xFE"), DataEncoding::Utf16}}) {
        const QString path = scratchFile(u"empty.csv"_s);
        putFile(path, bytes);
        EXPECT_TRUE(DataFileWriter::write(std::vector{named(u"x"_s)}, path, enc, Mode::Rewrite, true).ok());
    }
}

TEST(DataFileWriter, FieldsThatCannotBeStoredAreRefusedAndTheFileKept)
{
    // Each row names the encoding, the field that gets the text, the status expected, and the
    // character the writer must report.
    struct Row {
        const char* name;
        DataEncoding encoding;
        int field;
        QString text;
        WriteStatus status;
        char32_t character;
    } rows[] = {
        {"kanji_outside_shift_jis", DataEncoding::ShiftJis, AddressRecord::Namae, u"吉\U00020BB7"_s, WriteStatus::Unencodable, 0x20BB7},
        {"yen_sign", DataEncoding::ShiftJis, AddressRecord::Jusho1, u"1\u00A53"_s, WriteStatus::Unencodable, 0xA5},
        {"line_feed", DataEncoding::Utf16, AddressRecord::Bikou2, u"a\nb"_s, WriteStatus::ForbiddenCharacter, 0x0A},
        {"carriage_return", DataEncoding::ShiftJis, AddressRecord::Yubin, u"a\rb"_s, WriteStatus::ForbiddenCharacter, 0x0D},
        {"nul", DataEncoding::Utf16, AddressRecord::CheckMark, QString(QChar(0)), WriteStatus::ForbiddenCharacter, 0},
    };
    for (const Row& r : rows) {
        const QString path = scratchFile(u"keep.csv"_s);
        const QByteArray before = r.encoding == DataEncoding::Utf16 ? morvik::test::utf16(u"keep\n") : QByteArray("keep\r\n");
        putFile(path, before);
        // The text goes into the second record, so the test sees row 1 and the field index
        // reported, and that not even record 0 reaches the file.
        std::vector rows2{named(u"first"_s), named(u"second"_s)};
        rows2[1][r.field] = r.text;
        // Rewrite with backup on an existing readable file: the refusal must come before anything
        // is written, since the file must still hold before.
        const auto w = DataFileWriter::write(rows2, path, r.encoding, Mode::Rewrite, true);
        EXPECT_EQ(w.status, r.status) << r.name;
        EXPECT_EQ(w.row, 1) << r.name;
        EXPECT_EQ(w.field, r.field) << r.name;
        EXPECT_EQ(w.character, r.character) << r.name;
        EXPECT_EQ(fileBytes(path), before) << r.name;
    }
    // UTF-16 keeps what Shift_JIS cannot.
    const QString path = scratchFile(u"u.csv"_s);
    // The same character Shift_JIS refused, and 〜, pass when the encoding is UTF-16.
    ASSERT_TRUE(DataFileWriter::write(std::vector{named(u"吉\U00020BB7〜"_s)}, path, DataEncoding::Utf16, Mode::Replace, false).ok());
}

// An address typed with a Linux input method: the JIS code points are
// stored as the bytes Windows gives their twins, and come back as the twins.
TEST(DataFileWriter, LinuxInputTwinsAreWrittenAsWindowsBytes)
{
    const QString path = scratchFile(u"twins.csv"_s);
    AddressRecord r = named(u"t"_s);
    // This minus and the characters below are the twins the file's comment speaks of; the expected
    // bytes are the ones the round-trip fixtures give the Windows forms.
    r[AddressRecord::Yubin] = u"123−4567"_s;
    r[AddressRecord::Jusho1] = u"1〜3 ‖ ¢£¬ —"_s;
    ASSERT_TRUE(DataFileWriter::write(std::vector{r}, path, DataEncoding::ShiftJis, Mode::Replace, false).ok());
    const QByteArray bytes = fileBytes(path);
    // Fields after the last non-empty one are not written.
    EXPECT_EQ(bytes.toHex(' '), QByteArray::fromHex("74" "2c" "313233817c34353637" "2c"
                                                    "318160332081612081918192" "81ca20815c" "0d0a")
                                    .toHex(' '));

    AddressRecordTable pages;
    AddressRecordTable file;
    morvik::PageToRowMap map{};
    ASSERT_TRUE(DataFileReader::readAddressFile(path, DataEncoding::ShiftJis, pages, file, map).ok());
    // Reading back yields the Windows characters, not the typed ones, so a write and read changes
    // these fields' text.
    EXPECT_EQ(pages[0][AddressRecord::Yubin], u"123－4567"_s);
    EXPECT_EQ(pages[0][AddressRecord::Jusho1], u"1～3 ∥ ￠￡￢ ―"_s);
}

TEST(DataFileWriter, WritesRowsUpToTheEndRowAndAtMost3000)
{
    const QString path = scratchFile(u"many.csv"_s);
    std::vector<AddressRecord> rows;
    // 3001 rows, one past the limit: the writer stops at 3000 without reporting an error.
    for (int i = 0; i < 3001; ++i)
        rows.push_back(named(QString::number(i)));
    auto w = DataFileWriter::write(rows, path, DataEncoding::ShiftJis, Mode::Replace, false);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.recordsWritten, 3000);
    // Counting CRLF pairs counts lines, since every name is plain digits.
    EXPECT_EQ(fileBytes(path).count("\r\n"), 3000);

    rows[2] = AddressRecord{};  // the end row of a table
    w = DataFileWriter::write(rows, path, DataEncoding::ShiftJis, Mode::Replace, false);
    ASSERT_TRUE(w.ok());
    // Writing stops at the first empty row, so only rows 0 and 1 are written although the rows
    // after it are filled.
    EXPECT_EQ(fileBytes(path), "0\r\n1\r\n");

    AddressRecordTable table;  // a whole table: rows to the first empty name
    table[0] = named(u"t"_s);
    // Only row 0 has a name, so a single record is written.
    w = DataFileWriter::write(table.rows(), path, DataEncoding::Utf16, Mode::Replace, false);
    EXPECT_EQ(w.recordsWritten, 1);
}

// Failures to write are reported and leave the old file as it was.
TEST(DataFileWriter, FolderThatCannotBeWrittenLeavesTheOldFile)
{
    const QString dir = morvik::test::scratchDir();
    const QString path = QDir(dir).filePath(u"ro.csv"_s);
    putFile(path, "old\r\n");
    // The folder loses write permission, so neither the new file nor the .bak copy can be created
    // in it.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        QFile probe(QDir(dir).filePath(u"probe"_s));
        if (probe.open(QIODevice::WriteOnly)) {  // root ignores folder permissions
            probe.remove();
            // Permissions are restored before skipping so later tests and cleanup can write to the
            // folder.
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "folder permissions are not enforced for this user";
        }
    }
    const auto w = DataFileWriter::write(std::vector{named(u"new"_s)}, path, DataEncoding::ShiftJis, Mode::Rewrite, true);
    // Restored right after the write, before the checks, so a failing expectation cannot leave the
    // folder read-only.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(w.status, WriteStatus::OpenFailed);
    EXPECT_FALSE(w.systemError.isEmpty());
    EXPECT_TRUE(w.backupFailed);
    EXPECT_EQ(fileBytes(path), "old\r\n");
}

TEST(DataFileWriter, PathInsideAFileIsReportedNotSaved)
{
    const QString notADir = scratchFile(u"plain"_s);
    putFile(notADir, "x");
    // The path's parent is a plain file, so opening must fail and that file must keep its byte.
    const auto w = DataFileWriter::write(std::vector{named(u"a"_s)}, notADir + u"/a.csv"_s, DataEncoding::ShiftJis,
                                         Mode::Replace, false);
    EXPECT_EQ(w.status, WriteStatus::OpenFailed);
    EXPECT_EQ(w.recordsWritten, 0);
    EXPECT_EQ(fileBytes(notADir), "x");
}

// The reader touches the caller's tables only when it read records.
TEST(DataFileReader, FailedReadsLeaveTablesAndMapAlone)
{
    AddressRecordTable pages;
    AddressRecordTable file;
    morvik::PageToRowMap map{};
    // The kept rows and a map filled with 7 are markers that any change to the caller's state
    // would disturb.
    pages[0] = named(u"kept"_s);
    file[0] = named(u"kept"_s);
    map.fill(7);

    const QString dir = morvik::test::scratchDir();
    const QString empty = QDir(dir).filePath(u"empty.csv"_s);
    putFile(empty, "");
    const QString other = QDir(dir).filePath(u"other.csv"_s);
    putFile(other, morvik::test::utf16(u"x\n"));

    const struct {
        QString path;
        ReadStatus status;
    } rows[] = {{QDir(dir).filePath(u"missing.csv"_s), ReadStatus::NotFound},
                {dir, ReadStatus::OpenFailed},
                {empty, ReadStatus::Empty},
                {other, ReadStatus::OtherEncoding}};
    // A missing file, a folder given as the path, a zero-byte file and a UTF-16 file under the
    // Shift_JIS setting each give a status other than Ok.
    for (const auto& r : rows) {
        const auto result = DataFileReader::readAddressFile(r.path, DataEncoding::ShiftJis, pages, file, map);
        EXPECT_EQ(result.status, r.status) << r.path.toStdString();
        // Field 0 is the name field that named sets.
        EXPECT_EQ(pages[0][0], u"kept"_s);
        EXPECT_EQ(file[0][0], u"kept"_s);
        EXPECT_EQ(map[0], 7);
    }
}

TEST(DataFileReader, ReadEmptiesOldRowsAndMapsOnlyPagesRead)
{
    AddressRecordTable pages;
    AddressRecordTable file;
    morvik::PageToRowMap map{};
    map.fill(9);
    // Five old rows and a map of 9s: a read of two records must clear every old row, not only
    // overwrite the first two.
    for (int i = 0; i < 5; ++i) {
        pages[i] = named(u"old"_s);
        file[i] = named(u"old"_s);
    }
    const QString path = scratchFile(u"two.csv"_s);
    putFile(path, "a\r\nb\r\n");
    const auto r = DataFileReader::readAddressFile(path, DataEncoding::ShiftJis, pages, file, map);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(file.count(), 2);
    EXPECT_TRUE(pages[2].isEndOfTable());
    EXPECT_TRUE(file[4].isEndOfTable());
    // Only the pages read are remapped; map[2] keeps its 9, so entries past the record count hold
    // whatever they held before.
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[1], 2);
    EXPECT_EQ(map[2], 9);
}

} // namespace
