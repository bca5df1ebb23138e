/*
 * Tests the add, overwrite and delete commands against real data files in both Shift_JIS and
 * UTF-16, checking the result on disk. Bench stores its settings in its own Registry and points
 * the form at a file. It also intercepts modal dialogs to record confirmation notices and
 * new-entry hints, and runs pending timers through settle. For addressee files a command rewrites
 * the file and arms a refresh timer; the notice appears only once that timer has re-read the file.
 * The helpers read the file back through DataFileReader, so expectations reflect what was written
 * rather than the form's tables. Further cases cover insertion, the 3000-record limit, character
 * checks, backups, failed writes, remapped pages and the copy buffer.
 */
#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "tests/app/AddressFormFileBench.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgSosaOptionKakunin.h"
#include "dialogs/DlgSosaOptionShinki.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace morvik {
namespace {

namespace ids = AddressFormIds;
using namespace Qt::StringLiterals;

// Builds an address record whose Jusho1 is derived from the name, with honorific 様 and an optional
// check mark; every other field stays default.
AddressRecord person(const QString& name, const QString& check = QString())
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = name;
    r[AddressRecord::Jusho1] = name + u"の住所"_s;
    r[AddressRecord::Namae] = name;
    r[AddressRecord::Keisho] = u"様"_s;
    r[AddressRecord::CheckMark] = check;
    return r;
}

// Builds a sender record whose Sonota1 is derived from the name.
SenderRecord sender(const QString& name)
{
    SenderRecord r;
    r[SenderRecord::Torokumei] = name;
    r[SenderRecord::Namae] = name;
    r[SenderRecord::Sonota1] = name + u"の他"_s;
    return r;
}

// Returns the Torokumei of each record in the file, in file order, optionally copying the records
// out; a failed read yields an empty list, which callers cannot tell apart from an empty file.
QStringList namesIn(const QString& path, DataEncoding encoding, std::vector<AddressRecord>* records = nullptr)
{
    AddressRecordTable page, file;
    // The reader requires a page-to-row map; this helper never looks at it.
    PageToRowMap map{};
    const ReadResult r = DataFileReader::readAddressFile(path, encoding, page, file, map);
    QStringList out;
    if (!r.ok())
        return out;
    for (int i = 0; i < r.recordCount; ++i) {
        out << file[i][AddressRecord::Torokumei];
        if (records)
            records->push_back(file[i]);
    }
    return out;
}

QStringList senderNamesIn(const QString& path, DataEncoding encoding)
{
    SenderRecordTable page, file;
    const ReadResult r = DataFileReader::readSenderFile(path, encoding, page, file);
    QStringList out;
    // The loop condition also checks r.ok(), so a failed read gives an empty list.
    for (int i = 0; r.ok() && i < r.recordCount; ++i)
        out << file[i][SenderRecord::Torokumei];
    return out;
}

// A form on a store of its own, opened on a data file the way the program
// starts: the loader arms the refresh timer and the test runs it at once.
struct Bench {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    // Filled from each DlgSosaOptionKakunin shown, in order.
    QStringList notices;     // the texts of the add/overwrite/delete notices
    // Counts DlgSosaOptionShinki dialogs.
    int newEntryHints = 0;
    // When true, every confirmation dialog gets its no-show box ticked.
    bool tickNoShow = false;
    QString dir = test::scratchDir();

    std::unique_ptr<CMorvikView1> form(int mode, const QString& path, DataEncoding encoding)
    {
        // The encoding and mode are written before construction so the form reads them; mode 0
        // stores the path under FileAtesaki and any other mode under FileSashidas.
        store.writeInt(u"Common"_s, u"Unicode"_s, static_cast<int>(encoding));
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, mode);
        store.writeString(mode == 0 ? u"FileAtesaki"_s : u"FileSashidas"_s, u"Path"_s, path);
        AddressFormServices s = test::fileServices(dir);
        auto f = std::make_unique<CMorvikView1>(store, s);
        // Stands in for showing dialogs: every dialog returns Accepted, and confirmation messages
        // and hint counts are recorded along the way.
        f->RunModalDialog = [this](QDialog& d) {
            if (auto* k = qobject_cast<DlgSosaOptionKakunin*>(&d)) {
                notices << k->m_strMessage;
                k->m_nNoShow = tickNoShow ? 1 : 0;
            }
            if (qobject_cast<DlgSosaOptionShinki*>(&d))
                ++newEntryHints;
            return static_cast<int>(QDialog::Accepted);
        };
        f->onInitialUpdate();
        // onInitialUpdate leaves the file read to the refresh timer; settling here means each test
        // starts on a loaded file.
        settle(*f);
        return f;
    }

    static void settle(CMorvikView1& f) { test::settle(f); }

    QString file(const QString& name, const std::vector<AddressRecord>& records, DataEncoding encoding)
    {
        const QString path = dir + "/" + name;
        // A failed write is recorded as a test failure, but the path is still returned.
        EXPECT_TRUE(DataFileWriter::write(records, path, encoding, DataFileWriter::Mode::Replace, false).ok());
        return path;
    }
    QString senderFile(const QString& name, const std::vector<SenderRecord>& records, DataEncoding encoding)
    {
        const QString path = dir + "/" + name;
        EXPECT_TRUE(DataFileWriter::write(records, path, encoding, DataFileWriter::Mode::Replace, false).ok());
        return path;
    }
};

// updateData(true) pulls the controls into FormFields so the untouched fields keep their values;
// the edited fields are then pushed back with updateData(false), and the combo's edit text is set
// directly as well.
void type(CMorvikView1& f, const QString& name, const QString& address = u"東京都千代田区１－１"_s)
{
    f.updateData(true);
    f.FormFields.Torokumei = name;
    f.FormFields.Namae = name;
    f.FormFields.Jusho1 = address;
    f.updateData(false);
    f.FormControls.Torokumei->setEditText(name);
}

class RecordCommandsInBothEncodings : public ::testing::TestWithParam<DataEncoding> {};

TEST_P(RecordCommandsInBothEncodings, AddOverwriteDeleteRewriteTheFile)
{
    const DataEncoding enc = GetParam();
    Bench b;
    // Writes the value the form itself stores once it has shown the new-entry hint (see the
    // notices test below).
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file("book.csv", {person(u"赤井"_s), person(u"伊藤"_s), person(u"上田"_s)}, enc);
    auto f = b.form(0, path, enc);
    ASSERT_EQ(f->Pages.RecordCount, 3);
    EXPECT_EQ(f->FormFields.Torokumei, u"赤井"_s);

    type(*f, u"江藤"_s);
    f->onDataAdd();
    EXPECT_EQ(namesIn(path, enc), (QStringList{u"赤井"_s, u"伊藤"_s, u"上田"_s, u"江藤"_s}));
    // The add writes the file at once and moves to page 4, the new last record.
    EXPECT_EQ(f->Pages.AddressPage, 4);
    // The notice is held back until the refresh timer has re-read the file.
    EXPECT_TRUE(b.notices.isEmpty()) << "the notice waits for the read-back";
    Bench::settle(*f);
    EXPECT_EQ(b.notices, QStringList{u"追加しました。"_s});
    EXPECT_EQ(f->Pages.RecordCount, 4);
    EXPECT_EQ(f->FormFields.Torokumei, u"江藤"_s);

    // Overwrite page 2.
    f->Pages.AddressPage = 2;
    type(*f, u"伊東"_s);
    // Queues the answer for the next message box, here the overwrite confirmation.
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataOverwrite();
    EXPECT_EQ(namesIn(path, enc), (QStringList{u"赤井"_s, u"伊東"_s, u"上田"_s, u"江藤"_s}));
    EXPECT_EQ(b.notices.last(), u"上書きしました。"_s);

    // Delete page 1, first cancelled, then confirmed.
    f->Pages.AddressPage = 1;
    b.boxes.answer(platform::MbResult::Cancel);
    f->onDataDelete();
    EXPECT_EQ(namesIn(path, enc).size(), 4);
    // A cancelled delete neither changes the file nor arms the refresh timer.
    EXPECT_FALSE(f->timers().isActive(ids::RefreshTimer));
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataDelete();
    EXPECT_EQ(namesIn(path, enc), (QStringList{u"伊東"_s, u"上田"_s, u"江藤"_s}));
    Bench::settle(*f);
    EXPECT_EQ(b.notices.last(), u"削除しました。"_s);
    // Exactly one delete notice means the cancelled attempt produced none.
    EXPECT_EQ(b.notices.count(u"削除しました。"_s), 1) << "the cancelled delete told nothing";
    EXPECT_EQ(f->Pages.RecordCount, 3);
}

TEST_P(RecordCommandsInBothEncodings, SenderAddAndDeleteReadBackAtOnce)
{
    const DataEncoding enc = GetParam();
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.senderFile("senders.csv", {sender(u"本社"_s)}, enc);
    auto f = b.form(1, path, enc);
    ASSERT_EQ(f->Pages.RecordCount, 1);
    type(*f, u"支社"_s);
    f->onDataAdd();
    EXPECT_EQ(senderNamesIn(path, enc), (QStringList{u"本社"_s, u"支社"_s}));
    EXPECT_EQ(b.notices, QStringList{u"追加しました。"_s});
    EXPECT_EQ(f->Pages.RecordCount, 2);
    // For a sender file the notice, record count and registered-name list are already updated
    // without settling.
    EXPECT_EQ(f->FormControls.Torokumei->count(), 2);

    // Page 1 holds 本社; after it is deleted the form shows 支社.
    f->Pages.SenderPage = 1;
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataDelete();
    EXPECT_EQ(senderNamesIn(path, enc), QStringList{u"支社"_s});
    EXPECT_EQ(b.notices.last(), u"削除しました。"_s);
    EXPECT_EQ(f->FormFields.Torokumei, u"支社"_s);
}

// Names each instance after its encoding.
INSTANTIATE_TEST_SUITE_P(Encodings, RecordCommandsInBothEncodings,
                         ::testing::Values(DataEncoding::ShiftJis, DataEncoding::Utf16),
                         [](const auto& info) { return info.param == DataEncoding::ShiftJis ? "ShiftJis" : "Utf16"; });

TEST(RecordCommandsForm, SecondAddBeforeTheReadBackKeepsEveryRecord)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file("book.csv", {person(u"赤井"_s), person(u"伊藤"_s)}, DataEncoding::ShiftJis);
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    type(*f, u"上田"_s);
    f->onDataAdd();
    // The first add has armed the refresh timer, so the second add falls inside the window before
    // the re-read.
    ASSERT_TRUE(f->timers().isActive(ids::RefreshTimer));
    type(*f, u"江藤"_s);
    f->onDataAdd();  // within the 500 ms
    // Both added records must be on disk, so the second write cannot start from tables that lack
    // the first.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), (QStringList{u"赤井"_s, u"伊藤"_s, u"上田"_s, u"江藤"_s}));
    // and a delete in the same window works on the records the file holds
    f->Pages.AddressPage = 1;
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataDelete();
    // Page 1 in this window still maps to 赤井, the first file row.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), (QStringList{u"伊藤"_s, u"上田"_s, u"江藤"_s}));
}

TEST(RecordCommandsForm, NoWriteWhileAChosenFileWaitsForItsRead)
{
    Bench b;
    const QString path = b.file("book.csv", {person(u"赤井"_s), person(u"伊藤"_s)}, DataEncoding::ShiftJis);
    // The form starts with no path; the only recent-file entry stored is this file.
    b.store.writeString(u"Common\\RecentAte"_s, u"FilePath0"_s, path);
    auto f = b.form(0, QString(), DataEncoding::ShiftJis);
    f->onRecentFile(3401);  // the file is read 500 ms later
    ASSERT_TRUE(f->timers().isActive(ids::RefreshTimer));
    type(*f, u"上田"_s);
    f->onDataAdd();
    // While the chosen file waits for its read, add writes nothing.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), (QStringList{u"赤井"_s, u"伊藤"_s}));
    Bench::settle(*f);
    EXPECT_EQ(f->Pages.RecordCount, 2);
    // Once the read completes, the file's two records are loaded and add is available again.
    EXPECT_TRUE(f->dataAddAvailable());
}

TEST(RecordCommandsForm, ShiftAddInsertsAtTheCurrentPage)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file(
        "book.csv", {person(u"赤井"_s, u"#C"_s), person(u"伊藤"_s), person(u"上田"_s)}, DataEncoding::Utf16);
    auto f = b.form(0, path, DataEncoding::Utf16);
    type(*f, u"新人"_s);
    // With ShiftDown set, add inserts before the current page (page 1) instead of appending.
    f->FormState.ShiftDown = 1;
    f->onDataAdd();
    std::vector<AddressRecord> records;
    EXPECT_EQ(namesIn(path, DataEncoding::Utf16, &records),
              (QStringList{u"新人"_s, u"赤井"_s, u"伊藤"_s, u"上田"_s}));
    EXPECT_EQ(records[0][AddressRecord::CheckMark], QString());
    // The check mark stays with 赤井, and the inserted record has none.
    EXPECT_EQ(records[1][AddressRecord::CheckMark], u"#C"_s);
    EXPECT_EQ(f->Pages.AddressPage, 1);
}

TEST(RecordCommandsForm, ShiftAddAfterTheLastRecordWasDeletedWritesRowZero)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataDelete();
    Bench::settle(*f);
    // Deleting the only record leaves a zero-byte file, page 0 and AddressFileEmpty 1, with
    // overwrite unavailable.
    EXPECT_EQ(QFile(path).size(), 0);
    EXPECT_EQ(f->Pages.AddressPage, 0);
    EXPECT_EQ(f->FormState.AddressFileEmpty, 1);
    EXPECT_FALSE(f->dataOverwriteAvailable());

    type(*f, u"伊藤"_s);
    f->FormState.ShiftDown = 1;
    f->onDataAdd();
    // A shift-add on the empty file writes the record as row zero, and after the re-read it is
    // page 1.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), QStringList{u"伊藤"_s});
    Bench::settle(*f);
    EXPECT_EQ(f->Pages.AddressPage, 1);
}

TEST(RecordCommandsForm, OverwriteAndDeleteFollowARenumberedPageOrder)
{
    Bench b;
    const QString path = b.file(
        "book.csv", {person(u"赤井"_s), person(u"伊藤"_s), person(u"上田"_s, u"#C"_s)}, DataEncoding::ShiftJis);
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    // The address list showed the pages backwards without rewriting the file.
    std::swap(f->Tables.AddressTable[0], f->Tables.AddressTable[2]);
    // The map holds 1-based file rows: page 1 now shows table row 0, which holds 上田, stored in
    // file row 3.
    f->Tables.PageToRowMap[0] = 3;
    f->Tables.PageToRowMap[2] = 1;
    f->Pages.AddressPage = 1;  // shows 上田, file row 3
    type(*f, u"上田改"_s);
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataOverwrite();
    std::vector<AddressRecord> records;
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis, &records), (QStringList{u"赤井"_s, u"伊藤"_s, u"上田改"_s}));
    // The overwrite lands on file row 3 and keeps that record's check mark.
    EXPECT_EQ(records[2][AddressRecord::CheckMark], u"#C"_s);

    // Page 3 maps to file row 1, so the delete removes 赤井 even though it is listed last.
    f->Pages.AddressPage = 3;  // 赤井, file row 1
    b.boxes.answer(platform::MbResult::Ok);
    f->onDataDelete();
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), (QStringList{u"伊藤"_s, u"上田改"_s}));
}

TEST(RecordCommandsForm, ShiftJisCheckNamesTheFirstFieldItCannotHold)
{
    struct Case {
        const char* name;
        QString address;
        QString title;
        bool saved;
    } cases[] = {
        {"circled digit, company sign, variant kanji", u"①㈱髙"_s, QString(), true},
        {"outside Shift_JIS in the address", u"\U00020BB7野家"_s, u"\U00020BB7"_s, false},
    };
    for (const Case& c : cases) {
        Bench b;
        b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
        const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
        auto f = b.form(0, path, DataEncoding::ShiftJis);
        f->updateData(true);
        f->FormFields.Mibun = c.title;
        // Mibun goes through the same pull-and-push round trip as type(); it is empty in the first
        // case.
        f->updateData(false);
        type(*f, u"伊藤"_s, c.address);
        f->onDataAdd();
        EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis).size(), c.saved ? 2 : 1) << c.name;
        if (!c.saved) {
            ASSERT_EQ(b.boxes.count(), 1) << c.name;
            // The message names the address field even though Mibun also fails, so the address is
            // checked first.
            EXPECT_TRUE(b.boxes.texts()[0].startsWith(u"「住所」欄に Shift_JIS 非対応文字が"_s)) << c.name;
            EXPECT_EQ(b.boxes.boxes()[0].caption, u"入力文字チェック"_s);
            // A refused add arms no refresh timer.
            EXPECT_FALSE(f->timers().isActive(ids::RefreshTimer)) << c.name;
        }
    }
}

TEST(RecordCommandsForm, UnicodeFilesTakeWhatShiftJisCannot)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::Utf16);
    auto f = b.form(0, path, DataEncoding::Utf16);
    type(*f, u"\U00020BB7田"_s);
    f->onDataAdd();
    EXPECT_EQ(namesIn(path, DataEncoding::Utf16), (QStringList{u"赤井"_s, u"\U00020BB7田"_s}));
}

TEST(RecordCommandsForm, BlankRegisteredNameIsStoredAsStars)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    type(*f, QString());
    f->onDataAdd();
    // A blank registered name is saved as *** and shown in the form as ***.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), (QStringList{u"赤井"_s, u"***"_s}));
    EXPECT_EQ(f->FormFields.Torokumei, u"***"_s);
}

TEST(RecordCommandsForm, TheThreeThousandthRecordReachesTheLimit)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    std::vector<AddressRecord> many;
    // 2999 records let one more add through; that add reaches 3000.
    for (int i = 0; i < 2999; ++i)
        many.push_back(person(QString::number(i)));
    const QString path = b.file("book.csv", many, DataEncoding::ShiftJis);
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    ASSERT_EQ(f->Pages.RecordCount, 2999);
    EXPECT_TRUE(f->dataAddAvailable());
    type(*f, u"最後"_s);
    f->onDataAdd();
    // The 3000th record is still saved, and a box then reports the limit.
    EXPECT_EQ(b.boxes.texts(), QStringList{u"登録数が上限の 3000 に達しました。"_s});
    EXPECT_EQ(b.boxes.boxes()[0].caption, u"宛先データ"_s);
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis).size(), 3000);
    Bench::settle(*f);
    EXPECT_FALSE(f->dataAddAvailable());
    f->onDataAdd();
    // With add unavailable at 3000, a further add writes nothing.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis).size(), 3000);
}

TEST(RecordCommandsForm, BackupCopyHoldsThePreviousFile)
{
    for (int backup : {1, 0}) {
        Bench b;
        b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
        b.store.writeInt(u"Common"_s, u"FileBackup"_s, backup);
        const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
        // Removing any earlier .bak makes its presence depend only on this add.
        QFile::remove(path + ".bak");
        auto f = b.form(0, path, DataEncoding::ShiftJis);
        type(*f, u"伊藤"_s);
        f->onDataAdd();
        EXPECT_EQ(QFile::exists(path + ".bak"), backup == 1);
        if (backup == 1) {
            // The backup holds the file as it was before the add.
            EXPECT_EQ(namesIn(path + ".bak", DataEncoding::ShiftJis), QStringList{u"赤井"_s});
        }
    }
}

TEST(RecordCommandsForm, AFailedWriteLeavesTheFileAndTellsNoSuccess)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    // Someone replaced the file meanwhile with bytes that are no Shift_JIS
    // text: writing the form's tables over it would lose what it holds.
    const QByteArray foreign("\xff\xfe\x41\x00\x0d\x00\x0a\x00\x81", 9);
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(foreign);
    }
    type(*f, u"伊藤"_s);
    f->onDataAdd();
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), foreign);
    EXPECT_EQ(b.boxes.count(), 1);
    // The foreign bytes stay untouched, one box is shown, and no refresh is armed.
    EXPECT_FALSE(f->timers().isActive(ids::RefreshTimer));
    Bench::settle(*f);
    EXPECT_TRUE(b.notices.isEmpty());
    // No notice follows and the record count stays 1.
    EXPECT_EQ(f->Pages.RecordCount, 1);

    // A file whose folder has gone: the write fails and the tables keep
    // only what was saved.
    const QString gone = b.dir + "/gone";
    QDir().mkpath(gone);
    const QString lost = b.file("gone/book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
    auto g = b.form(0, lost, DataEncoding::ShiftJis);
    // The folder is removed after the form has loaded, so the add's write fails.
    QDir(gone).removeRecursively();
    b.boxes.clear();
    type(*g, u"伊藤"_s);
    g->onDataAdd();
    EXPECT_EQ(b.boxes.count(), 1);
    EXPECT_EQ(g->Pages.RecordCount, 1);
    // Table row 1 stays empty, so the unsaved record does not linger in the tables.
    EXPECT_TRUE(g->Tables.AddressTable[1][0].isEmpty());
    EXPECT_FALSE(g->timers().isActive(ids::RefreshTimer));
}

TEST(RecordCommandsForm, NoticesCanBeSwitchedOffAndTheNewEntryHintShowsOnce)
{
    Bench b;
    const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
    // No SosaOptionShinki is preset here, so the new-entry hint shows on the first add.
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    b.tickNoShow = true;
    type(*f, u"伊藤"_s);
    f->onDataAdd();
    Bench::settle(*f);
    EXPECT_EQ(b.notices, QStringList{u"追加しました。"_s});
    EXPECT_EQ(b.newEntryHints, 1);
    // Ticking no-show in the confirmation sets TsuikaMessage to 0, and the hint setting is stored
    // as 1.
    EXPECT_EQ(f->OperationOptions.TsuikaMessage, 0);
    EXPECT_EQ(b.store.readInt(u"Common"_s, u"SosaOptionShinki"_s, 0), 1);
    type(*f, u"上田"_s);
    f->onDataAdd();
    Bench::settle(*f);
    // The second add shows neither a notice nor a hint.
    EXPECT_EQ(b.notices.size(), 1);
    EXPECT_EQ(b.newEntryHints, 1);
}

TEST(RecordCommandsForm, AddFromTheCopyBuffer)
{
    struct Case {
        const char* name;
        QString registered;
        QString address;
        QStringList expected;
    } cases[] = {
        {"blank name", QString(), u"大阪市"_s, {u"赤井"_s, u"***"_s}},
        {"refused by the Shift_JIS check", u"伊藤"_s, u"\U00020BB7"_s, {u"赤井"_s}},
    };
    for (const Case& c : cases) {
        Bench b;
        b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
        const QString path = b.file("book.csv", {person(u"赤井"_s)}, DataEncoding::ShiftJis);
        auto f = b.form(0, path, DataEncoding::ShiftJis);
        f->Tables.CopyBuffer = {};
        f->Tables.CopyBuffer[AddressRecord::Torokumei] = c.registered;
        f->Tables.CopyBuffer[AddressRecord::Jusho1] = c.address;
        // CopyMode 1 makes add take its record from CopyBuffer rather than from the typed fields,
        // and overwrite is unavailable while it is set.
        f->FormState.CopyMode = 1;
        EXPECT_FALSE(f->dataOverwriteAvailable()) << c.name;
        type(*f, u"画面の記録"_s);
        f->onDataAdd();
        // CopyMode is cleared even when the buffer's record is refused; the typed record never
        // reaches the file.
        EXPECT_EQ(f->FormState.CopyMode, 0) << c.name;
        EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), c.expected) << c.name;
    }
}

TEST(RecordCommandsForm, AFileThatAppearedAfterAFailedReadIsNotOverwritten)
{
    Bench b;
    b.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString path = b.dir + "/later.csv";
    // The missing file makes the initial read fail with one box.
    auto f = b.form(0, path, DataEncoding::ShiftJis);  // not there: the read says so
    ASSERT_EQ(b.boxes.count(), 1);
    b.file("later.csv", {person(u"赤井"_s), person(u"伊藤"_s)}, DataEncoding::ShiftJis);
    b.boxes.clear();
    type(*f, u"上田"_s);
    f->onDataAdd();
    // The file created afterwards is not overwritten by the add; one box is shown instead and no
    // refresh is armed.
    EXPECT_EQ(namesIn(path, DataEncoding::ShiftJis), (QStringList{u"赤井"_s, u"伊藤"_s}));
    EXPECT_EQ(b.boxes.count(), 1);
    EXPECT_FALSE(f->timers().isActive(ids::RefreshTimer));

    // A file still missing is simply created by the add.
    Bench c;
    c.store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
    const QString fresh = c.dir + "/fresh.csv";
    auto g = c.form(0, fresh, DataEncoding::ShiftJis);
    type(*g, u"上田"_s);
    g->onDataAdd();
    // When the file is still missing, the add creates it holding just the new record.
    EXPECT_EQ(namesIn(fresh, DataEncoding::ShiftJis), QStringList{u"上田"_s});
}

} // namespace
} // namespace morvik
