/*
 * Tests the form's data file commands: new, save as, close, open, recent files and the encoding
 * switch. Bench builds a form on a registry store in addressee (0) or sender (1) mode, answers its
 * file chooser with `chosen` and records the modal dialogs it runs. The helpers write CSV books
 * and read them back. The tests check the files on disk, the path and recent list in the registry,
 * the form's tables and the message boxes shown.
 */
#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "tests/app/AddressFormFileBench.h"
#include "app/RecentFileList.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgDeleteRecent.h"
#include "dialogs/DlgSosaOptionDirty.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace morvik {
namespace {

namespace ids = AddressFormIds;
using namespace Qt::StringLiterals;

// The addressee side's recent file list; the sender side uses Common\RecentSashi.
const QString RecentAte = u"Common\\RecentAte"_s;

// The registration name and the name are set to the same text; the check mark is optional.
AddressRecord person(const QString& name, const QString& check = QString())
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = name;
    r[AddressRecord::Namae] = name;
    r[AddressRecord::CheckMark] = check;
    return r;
}

// An empty vector when the read fails. Otherwise the first recordCount rows of the file table,
// with the page table and map left unused.
std::vector<AddressRecord> recordsIn(const QString& path, DataEncoding encoding)
{
    AddressRecordTable page, file;
    PageToRowMap map{};
    const ReadResult r = DataFileReader::readAddressFile(path, encoding, page, file, map);
    std::vector<AddressRecord> out;
    for (int i = 0; r.ok() && i < r.recordCount; ++i)
        out.push_back(file[i]);
    return out;
}

// A data file made anew with `records`; false when it could not be written.
template <class Record> bool writeBook(const std::vector<Record>& records, const QString& path, DataEncoding encoding)
{
    // Replace mode writes the file from `records` alone.
    return DataFileWriter::write(records, path, encoding, DataFileWriter::Mode::Replace, false).ok();
}

QStringList namesIn(const QString& path, DataEncoding encoding)
{
    QStringList out;
    for (const AddressRecord& r : recordsIn(path, encoding))
        out << r[AddressRecord::Torokumei];
    return out;
}

struct Bench {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QString dir = test::scratchDir();
    // An empty string makes the form's file choice come back empty, as in a cancelled dialog.
    QString chosen;                 // what the next file dialog answers
    QStringList dialogTitles;
    QStringList modalDialogs;       // class names of the dialogs run
    // The answer given to the unsaved edit question; every other modal dialog is accepted.
    int dirtyAnswer = QDialog::Accepted;
    // Counts the calls to the recent menu rebuild service.
    int menuRebuilds = 0;

    std::unique_ptr<CMorvikView1> form(int mode, const QString& path, DataEncoding encoding)
    {
        // Encoding, mode, SosaOptionShinki and the mode's file path are written before the form is
        // made, so its initial update finds them.
        store.writeInt(u"Common"_s, u"Unicode"_s, static_cast<int>(encoding));
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, mode);
        store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
        store.writeString(mode == 0 ? u"FileAtesaki"_s : u"FileSashidas"_s, u"Path"_s, path);
        AddressFormServices s = test::fileServices(dir);
        s.rebuildRecentFileMenu = [this] { ++menuRebuilds; };
        auto f = std::make_unique<CMorvikView1>(store, s);
        // Each file choice records its title and answers with `chosen`.
        f->ChooseDataFile = [this](const CMorvikView1::DataFileChoice& c) {
            dialogTitles << c.title;
            return chosen;
        };
        // Each modal dialog's class name is recorded.
        f->RunModalDialog = [this](QDialog& d) {
            modalDialogs << QString::fromLatin1(d.metaObject()->className());
            if (qobject_cast<DlgSosaOptionDirty*>(&d))
                return dirtyAnswer;
            return static_cast<int>(QDialog::Accepted);
        };
        f->onInitialUpdate();
        // The form is settled before it is returned, as it is after commands that read a file.
        settle(*f);
        return f;
    }

    static void settle(CMorvikView1& f) { test::settle(f); }

    QString path(const QString& name) const { return dir + "/" + name; }
};

void type(CMorvikView1& f, const QString& name)
{
    // Takes the controls into the fields first, so pushing the fields back changes only the name
    // and registration name. The combo's edit text is set as well, since it is a separate control.
    f.updateData(true);
    f.FormFields.Torokumei = name;
    f.FormFields.Namae = name;
    f.updateData(false);
    f.FormControls.Torokumei->setEditText(name);
}

TEST(DataFileCommands, NewSaveAsCloseAndReopenRoundTrip)
{
    // Each step runs in both encodings.
    for (DataEncoding enc : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        Bench b;
        auto f = b.form(0, QString(), enc);
        ASSERT_EQ(f->FormFields.FilePathText, CMorvikView1::noFileText());

        // An empty entry is saved into the new file as "***".
        type(*f, QString());
        b.chosen = b.path("new.csv");
        f->onFileNewData();
        EXPECT_EQ(b.dialogTitles.last(), u"宛先ファイルを作成する"_s);
        EXPECT_EQ(namesIn(b.chosen, enc), QStringList{u"***"_s});
        EXPECT_EQ(b.boxes.texts(), QStringList{u"新しいファイルを作成し、現在のデータを保存しました。"_s});
        EXPECT_EQ(f->FormFields.FilePathText, b.chosen);
        EXPECT_EQ(b.store.readString(u"FileAtesaki"_s, u"Path"_s), b.chosen);
        // The new file heads the addressee recent list.
        EXPECT_EQ(b.store.readString(RecentAte, u"FilePath0"_s), b.chosen);
        EXPECT_EQ(f->Pages.RecordCount, 1);
        EXPECT_EQ(f->FormControls.Torokumei->count(), 1);

        type(*f, u"伊藤"_s);
        // The add appends the typed record to the file in use.
        f->onDataAdd();
        Bench::settle(*f);
        EXPECT_EQ(namesIn(b.chosen, enc), (QStringList{u"***"_s, u"伊藤"_s}));

        // Save as takes the form's unsaved edit of the current record.
        type(*f, u"伊藤改"_s);
        const QString first = b.chosen;
        b.chosen = b.path("copy.csv");
        f->onFileSaveAsData();
        EXPECT_EQ(namesIn(b.chosen, enc), (QStringList{u"***"_s, u"伊藤改"_s}));
        // Save as leaves the first file as it was and moves to the copy; the copy heads the recent
        // list, with the first file below it.
        EXPECT_EQ(namesIn(first, enc), (QStringList{u"***"_s, u"伊藤"_s}));
        EXPECT_EQ(f->FormFields.FilePathText, b.chosen);
        EXPECT_EQ(b.store.readString(RecentAte, u"FilePath0"_s), b.chosen);
        EXPECT_EQ(b.store.readString(RecentAte, u"FilePath1"_s), first);

        f->onFileCloseData();
        // Close shows noFileText, writes the same text to the registry as the path, and empties
        // the record count, which turns the add command off.
        EXPECT_EQ(f->FormFields.FilePathText, CMorvikView1::noFileText());
        EXPECT_EQ(b.store.readString(u"FileAtesaki"_s, u"Path"_s), CMorvikView1::noFileText());
        EXPECT_EQ(f->Pages.RecordCount, 0);
        EXPECT_FALSE(f->dataAddAvailable());

        f->onRecentFile(3402);  // the first file, now second in the list
        Bench::settle(*f);
        EXPECT_EQ(f->FormFields.FilePathText, first);
        EXPECT_EQ(b.store.readString(RecentAte, u"FilePath0"_s), first);
        EXPECT_EQ(f->Pages.RecordCount, 2);
        EXPECT_EQ(f->FormFields.Torokumei, u"***"_s);

        b.chosen = b.path("copy.csv");
        // Opening the copy shows the edited record in row 1, column 0 (the registration name).
        f->onFileOpenData();
        Bench::settle(*f);
        EXPECT_EQ(f->Pages.RecordCount, 2);
        EXPECT_EQ(f->Tables.AddressTable[1][0], u"伊藤改"_s);
    }
}

TEST(DataFileCommands, SaveAsKeepsTheCheckMarkOfTheEditedRecord)
{
    Bench b;
    const QString path = b.path("book.csv");
    ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s, u"#C"_s), person(u"伊藤"_s)}, path, DataEncoding::ShiftJis));
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    type(*f, u"赤井改"_s);
    b.chosen = b.path("copy.csv");
    f->onFileSaveAsData();
    const auto records = recordsIn(b.chosen, DataEncoding::ShiftJis);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][AddressRecord::Torokumei], u"赤井改"_s);
    // The check mark of the record edited before save as is kept in the copy.
    EXPECT_EQ(records[0][AddressRecord::CheckMark], u"#C"_s);
    EXPECT_EQ(f->Tables.AddressTable[0][0], u"赤井改"_s);
    // Saving clears the unsaved edit flag.
    EXPECT_EQ(f->FormState.FormDirty, 0);
}

// A new entry being typed has no record of its own yet: save-as copies the
// records as they are instead of putting the typing over the page shown, and
// the typing stays in the form to be added.
TEST(DataFileCommands, SaveAsDuringANewEntryReplacesNoRecord)
{
    // Runs for the addressee (0) and sender (1) modes.
    for (const int mode : {0, 1}) {
        Bench b;
        const QString path = b.path("book.csv");
        if (mode == 0) {
            ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s), person(u"伊藤"_s)}, path, DataEncoding::ShiftJis));
        } else {
            SenderRecord s1, s2;
            s1[SenderRecord::Torokumei] = u"赤井"_s;
            s2[SenderRecord::Torokumei] = u"伊藤"_s;
            ASSERT_TRUE(writeBook(std::vector{s1, s2}, path, DataEncoding::ShiftJis));
        }
        auto f = b.form(mode, path, DataEncoding::ShiftJis);
        ASSERT_EQ(f->Pages.RecordCount, 2) << mode;
        f->FormControls.NewEntry->click();
        ASSERT_EQ(f->FormFields.NewEntry, 1) << mode;
        type(*f, u"上田"_s);
        // Marked dirty explicitly, to show that save as leaves the flag set for the entry not yet
        // added.
        f->FormState.FormDirty = 1;
        b.chosen = b.path("copy.csv");
        f->onFileSaveAsData();

        QStringList names;
        if (mode == 0) {
            names = namesIn(b.chosen, DataEncoding::ShiftJis);
        } else {
            SenderRecordTable page, file;
            // Sender files are read with their own reader; it takes no page map.
            const ReadResult r = DataFileReader::readSenderFile(b.chosen, DataEncoding::ShiftJis, page, file);
            for (int i = 0; r.ok() && i < r.recordCount; ++i)
                names << file[i][SenderRecord::Torokumei];
        }
        EXPECT_EQ(names, (QStringList{u"赤井"_s, u"伊藤"_s})) << mode;
        EXPECT_EQ(f->FormFields.FilePathText, b.chosen) << mode;
        const QString first = mode == 0 ? f->Tables.AddressTable[0][0] : f->Tables.SenderTable[0][0];
        EXPECT_EQ(first, u"赤井"_s) << mode;
        EXPECT_EQ(f->FormControls.Namae->text(), u"上田"_s) << mode;
        EXPECT_EQ(f->FormFields.NewEntry, 1) << mode;
        EXPECT_EQ(f->FormState.FormDirty, 1) << mode;
    }
}

TEST(DataFileCommands, AFailedNewFileIsNotNamedAsTheFileInUse)
{
    Bench b;
    const QString path = b.path("book.csv");
    ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s)}, path, DataEncoding::ShiftJis));
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    type(*f, u"伊藤"_s);
    // A folder that does not exist makes the write fail.
    b.chosen = b.path("no-such-folder/new.csv");
    f->onFileNewData();
    ASSERT_EQ(b.boxes.count(), 1);
    // The one box shown is not the success message.
    EXPECT_NE(b.boxes.texts()[0], u"新しいファイルを作成し、現在のデータを保存しました。"_s);
    // The old file stays the one in use: in the form, in the registry path and at the head of the
    // recent list.
    EXPECT_EQ(f->FormFields.FilePathText, path);
    EXPECT_EQ(b.store.readString(u"FileAtesaki"_s, u"Path"_s), path);
    EXPECT_EQ(b.store.readString(RecentAte, u"FilePath0"_s), path);
    EXPECT_EQ(f->Tables.AddressTable[0][0], u"赤井"_s);
    EXPECT_EQ(f->Pages.RecordCount, 1);
}

TEST(DataFileCommands, ANewFileReplacesTheOldRecordsInTheTables)
{
    Bench b;
    const QString path = b.path("book.csv");
    ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s), person(u"伊藤"_s)}, path, DataEncoding::Utf16));
    auto f = b.form(0, path, DataEncoding::Utf16);
    type(*f, u"上田"_s);
    b.chosen = b.path("new.csv");
    f->onFileNewData();
    // Row 0 holds the typed entry and row 1 is cleared in both tables, so nothing of the old book
    // stays.
    EXPECT_EQ(f->Tables.AddressTable[0][0], u"上田"_s);
    EXPECT_TRUE(f->Tables.AddressTable[1][0].isEmpty());
    EXPECT_TRUE(f->Tables.AddressFileTable[1][0].isEmpty());
    // and the next add goes to the new file only
    type(*f, u"江藤"_s);
    f->onDataAdd();
    EXPECT_EQ(namesIn(b.chosen, DataEncoding::Utf16), (QStringList{u"上田"_s, u"江藤"_s}));
    // The old file keeps its two records.
    EXPECT_EQ(namesIn(path, DataEncoding::Utf16), (QStringList{u"赤井"_s, u"伊藤"_s}));
}

TEST(DataFileCommands, CancelledDialogChangesNothing)
{
    Bench b;
    auto f = b.form(0, QString(), DataEncoding::ShiftJis);
    // Open, new and save as all stop on an empty choice: no path, no recent entry, no message.
    b.chosen.clear();
    f->onFileOpenData();
    f->onFileNewData();
    f->onFileSaveAsData();
    EXPECT_EQ(f->FormFields.FilePathText, CMorvikView1::noFileText());
    EXPECT_FALSE(b.store.hasValue(RecentAte, u"FilePath0"_s));
    EXPECT_EQ(b.boxes.count(), 0);
}

TEST(DataFileCommands, UnsavedEditQuestionCanStopTheSwitch)
{
    Bench b;
    const QString path = b.path("book.csv");
    ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s)}, path, DataEncoding::ShiftJis));
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    // With the form dirty, close asks first. Rejecting keeps the file and the flag, and accepting
    // closes.
    f->FormState.FormDirty = 1;
    b.dirtyAnswer = QDialog::Rejected;
    f->onFileCloseData();
    EXPECT_EQ(b.modalDialogs, QStringList{u"morvik::DlgSosaOptionDirty"_s});
    EXPECT_EQ(f->FormFields.FilePathText, path);
    EXPECT_EQ(f->FormState.FormDirty, 1);
    b.dirtyAnswer = QDialog::Accepted;
    f->onFileCloseData();
    EXPECT_EQ(f->FormFields.FilePathText, CMorvikView1::noFileText());
}

TEST(DataFileCommands, EncodingSwitch)
{
    // Without a file only the setting and the label change.
    {
        Bench b;
        auto f = b.form(0, QString(), DataEncoding::ShiftJis);
        type(*f, u"赤井"_s);
        // Without a file the setting flips from 0 to 1 and the Unicode label shows, while the
        // typed entry stays.
        f->onUnicodeFile();
        EXPECT_EQ(b.store.readInt(u"Common"_s, u"Unicode"_s, 0), 1);
        EXPECT_FALSE(f->FormControls.Unicode->isHidden());
        EXPECT_EQ(f->FormFields.Torokumei, u"赤井"_s);
    }
    // With an addressee file and a sender file printed together, both close.
    {
        Bench b;
        const QString address = b.path("a.csv");
        const QString sender = b.path("s.csv");
        ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s)}, address, DataEncoding::Utf16));
        SenderRecord s;
        s[SenderRecord::Torokumei] = u"本社"_s;
        ASSERT_TRUE(writeBook(std::vector{s}, sender, DataEncoding::Utf16));
        b.store.writeString(u"FileSashidas"_s, u"Path"_s, sender);
        b.store.writeInt(u"Common"_s, u"ASDojiPrint"_s, 1);
        auto f = b.form(0, address, DataEncoding::Utf16);
        // Both sides print, with the sender file also in use.
        f->FormFields.ASDojiPrint = 1;
        f->SenderPath = sender;
        f->onUnicodeFile();
        // The switch goes back from 1 to 0 and hides the label. Both files are closed, both
        // registry paths are set to noFileText and both tables are cleared.
        EXPECT_EQ(b.store.readInt(u"Common"_s, u"Unicode"_s, 1), 0);
        EXPECT_TRUE(f->FormControls.Unicode->isHidden());
        EXPECT_EQ(f->FormFields.FilePathText, CMorvikView1::noFileText());
        EXPECT_EQ(b.store.readString(u"FileAtesaki"_s, u"Path"_s), CMorvikView1::noFileText());
        EXPECT_EQ(b.store.readString(u"FileSashidas"_s, u"Path"_s), CMorvikView1::noFileText());
        EXPECT_TRUE(f->Tables.AddressTable[0][0].isEmpty());
        EXPECT_TRUE(f->Tables.SenderTable[0][0].isEmpty());
        EXPECT_EQ(f->Pages.RecordCount, 0);
    }
}

TEST(DataFileCommands, RecentItemsAndTheHistoryDeletion)
{
    Bench b;
    auto f = b.form(0, QString(), DataEncoding::ShiftJis);
    b.store.writeString(RecentAte, u"FilePath0"_s, b.path("a.csv"));
    b.store.writeString(RecentAte, u"FilePath1"_s, b.path("b.csv"));
    // With two paths, id 3403 is the history deletion item, which runs DlgDeleteRecent and opens
    // no file.
    f->onRecentFile(3403);  // the item after two paths: the deletion dialog
    EXPECT_EQ(b.modalDialogs, QStringList{u"morvik::DlgDeleteRecent"_s});
    EXPECT_EQ(f->FormFields.FilePathText, CMorvikView1::noFileText());

    f->onRecentFile(3402);  // a missing file still heads the list; the read reports it
    // The chosen path moves to the head of the list and the menu is rebuilt before the read.
    EXPECT_EQ(b.store.readString(RecentAte, u"FilePath0"_s), b.path("b.csv"));
    EXPECT_EQ(b.store.readString(RecentAte, u"FilePath1"_s), b.path("a.csv"));
    EXPECT_GE(b.menuRebuilds, 1);
    Bench::settle(*f);
    // The failed read shows one box with the addressee read caption.
    ASSERT_EQ(b.boxes.count(), 1);
    EXPECT_EQ(b.boxes.boxes()[0].caption, u"宛先ファイルの読み込み"_s);
}

// A recent file that cannot be read leaves no count of the old file behind:
// nothing to overwrite or delete, and ">>" opens no empty page.
TEST(DataFileCommands, RecentFileThatCannotBeReadLeavesNoRecords)
{
    Bench b;
    const QString path = b.path("book.csv");
    ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s), person(u"伊藤"_s)}, path, DataEncoding::ShiftJis));
    auto f = b.form(0, path, DataEncoding::ShiftJis);
    ASSERT_EQ(f->Pages.RecordCount, 2);
    b.store.writeString(RecentAte, u"FilePath0"_s, path);
    b.store.writeString(RecentAte, u"FilePath1"_s, b.path("missing.csv"));

    f->onRecentFile(3402);
    // The count is already zero before settling, and stays zero after.
    EXPECT_EQ(f->Pages.RecordCount, 0);
    Bench::settle(*f);
    EXPECT_EQ(f->Pages.RecordCount, 0);
    EXPECT_FALSE(f->dataOverwriteAvailable());
    // The last page command on an empty book shows an empty form on page 1.
    f->onLastPage();
    EXPECT_TRUE(f->FormFields.Namae.isEmpty());
    EXPECT_EQ(f->FormControls.Page->text(), u"1"_s);
}

TEST(DataFileCommands, OverlongFieldsAreToldOnceAndShownCut)
{
    Bench b;
    const QString path = b.path("book.csv");
    AddressRecord r = person(u"赤井"_s);
    // 150 characters in Jusho1, more than the control shows.
    r[AddressRecord::Jusho1] = QString(150, QChar(u'あ'));
    ASSERT_TRUE(writeBook(std::vector{r}, path, DataEncoding::Utf16));
    auto f = b.form(0, path, DataEncoding::Utf16);
    // One box names the field 「住所」, and the control shows the first 100 characters.
    ASSERT_EQ(b.boxes.count(), 1);
    EXPECT_TRUE(b.boxes.texts()[0].contains(u"「住所」"_s));
    EXPECT_EQ(f->FormControls.Jusho1->text().size(), 100);
    // The file keeps the whole field until the user saves the record.
    EXPECT_EQ(f->Tables.AddressTable[0][AddressRecord::Jusho1].size(), 150);
    // Reading the file again shows no second box.
    f->readAddressFile();
    EXPECT_EQ(b.boxes.count(), 1);
}

TEST(DataFileCommands, SenderFileCommandsLeaveTheAddresseeSideAlone)
{
    Bench b;
    const QString address = b.path("a.csv");
    ASSERT_TRUE(writeBook(std::vector{person(u"赤井"_s)}, address, DataEncoding::ShiftJis));
    b.store.writeString(u"FileAtesaki"_s, u"Path"_s, address);
    // The form runs in sender mode while an addressee file is set in the registry.
    auto f = b.form(1, QString(), DataEncoding::ShiftJis);
    // An addressee row is put in by hand so the test can see it survive the sender commands.
    f->Tables.AddressTable[0][0] = u"赤井"_s;

    type(*f, u"本社"_s);
    b.chosen = b.path("s.csv");
    f->onFileNewData();
    // The sender side has its own dialog title, message caption, registry path and recent list;
    // the addressee recent list does not get the new file.
    EXPECT_EQ(b.dialogTitles.last(), u"差出人ファイルを作成する"_s);
    EXPECT_EQ(b.boxes.boxes().back().caption, u"差出人ファイル作成"_s);
    EXPECT_EQ(b.store.readString(u"FileSashidas"_s, u"Path"_s), b.chosen);
    EXPECT_EQ(b.store.readString(u"Common\\RecentSashi"_s, u"FilePath0"_s), b.chosen);
    EXPECT_NE(b.store.readString(RecentAte, u"FilePath0"_s), b.chosen);
    EXPECT_EQ(f->Tables.SenderTable[0][0], u"本社"_s);

    f->onFileCloseData();
    // Closing the sender file clears only the sender path and table; the addressee's path and row
    // stay.
    EXPECT_EQ(b.store.readString(u"FileSashidas"_s, u"Path"_s), CMorvikView1::noFileText());
    EXPECT_EQ(b.store.readString(u"FileAtesaki"_s, u"Path"_s), address);
    EXPECT_TRUE(f->Tables.SenderTable[0][0].isEmpty());
    EXPECT_EQ(f->Tables.AddressTable[0][0], u"赤井"_s);
}

} // namespace
} // namespace morvik
