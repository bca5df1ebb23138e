// 3315 through the address form as the program builds it: when it is offered,
// and what each way of closing the list does to the file on disk, the page
// map, the record the form shows and the messages — nothing changed, a cell
// edit, saved checks, a rewrite in the shown order, a renumbering and its
// undoing at the next opening, a double click, a range closed by the close
// box, and a file changed outside the program while the form had it open.

#include "addresslist/DlgAddressList.h"
#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/ProgramAddressForm.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// The command id that opens the address list; also used to ask the command map whether it is
// enabled.
constexpr int ShowList = 3315;

// Each test gets a temporary folder holding a Shift-JIS address file of six records. The registry
// store points FileAtesaki/Path at that file. The form is built by the program's own start-up
// path.
class AddressListCommand : public ::testing::Test {
protected:
    // Six records "R1" … "R6" named "名前1" …; R2 carries "#C".
    void SetUp() override
    {
        ASSERT_TRUE(books.isValid());
        path = books.filePath(u"宛先.csv"_s);
        const QString names[] = {u"田中"_s, u"安藤"_s, u"佐藤"_s, u"伊藤"_s, u"山田"_s, u"鈴木"_s};
        for (int i = 0; i < 6; ++i) {
            AddressRecord r{};
            r[AddressRecord::Torokumei] = names[i];
            // Postcodes 100-0001 to 100-0006, so every record's postcode differs.
            r[AddressRecord::Yubin] = u"100-000%1"_s.arg(i + 1);
            r[AddressRecord::Namae] = u"名前%1"_s.arg(i + 1);
            // Only the second record (i == 1) carries the mark, which is why the list opens with
            // SaveChecks at 1.
            if (i == 1)
                r[AddressRecord::CheckMark] = u"#C"_s;
            records.push_back(r);
        }
        writeFile(records);
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
    }
    void writeFile(const std::vector<AddressRecord>& rs)
    {
        // Also used in the middle of a test, to change the file behind the open form's back.
        ASSERT_TRUE(DataFileWriter::write(rs, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
    }
    std::vector<AddressRecord> onDisk() const
    {
        AddressRecordTable pages, file;
        PageToRowMap map{};
        const ReadResult r = DataFileReader::readAddressFile(path, DataEncoding::ShiftJis, pages, file, map);
        // Only the first recordCount rows are records; a failed read gives an empty vector, so the
        // size checks fail.
        return std::vector<AddressRecord>(file.rows().begin(), file.rows().begin() + (r.ok() ? r.recordCount : 0));
    }
    // Raw bytes, so a test can prove the file was not rewritten at all, not merely rewritten with
    // equal content.
    QByteArray bytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList names(const std::vector<AddressRecord>& rs)
    {
        QStringList out;
        for (const AddressRecord& r : rs)
            out << r[AddressRecord::Torokumei];
        return out;
    }
    static QStringList marks(const std::vector<AddressRecord>& rs)
    {
        QStringList out;
        for (const AddressRecord& r : rs)
            out << r[AddressRecord::CheckMark];
        return out;
    }

    // Starts the form; `scenario` then runs inside the open list each time
    // 3315 shows it. Other modal dialogs are answered with OK.
    std::unique_ptr<CMorvikView1> start(std::function<void(CDlgListView&)>* scenario)
    {
        auto form = test::startProgramAddressForm(frame, store);
        if (!form)
            return form;
        // Stands in for the modal loop. The list is shown and waited on until exposed, so
        // simulated clicks land on a real viewport. Ready is set to 1 before the scenario runs.
        // Any other dialog is answered Accepted without being shown.
        form->RunModalDialog = [scenario](QDialog& dialog) {
            auto* list = dynamic_cast<CDlgListView*>(&dialog);
            if (!list)
                return static_cast<int>(QDialog::Accepted);
            list->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
            list->Ready = 1;
            // The scenario is reached through a pointer, so a test can assign a new body between
            // two dispatches and the next opening runs it.
            if (*scenario)
                (*scenario)(*list);
            // A scenario may already have closed the list, for example by a double click or the
            // close box. done(0) runs only if the list is still up, and result() reports however
            // it ended.
            if (list->isVisible())
                list->done(0);
            return list->result();
        };
        return form;
    }
    static void clickRow(CDlgListView& list, int position, Qt::KeyboardModifiers modifiers = {})
    {
        // Clicks the centre of column 3 at a display position, which after sorting is not the file
        // row.
        const QPoint at = list.list()->visualRect(list.list()->model().index(position, 3)).center();
        QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, modifiers, at);
    }
    static void edit(CDlgListView& list, int position, int column, const QString& text)
    {
        // Alt+click opens the in-place cell editor; Editing must be 1 before the text is set and
        // committed.
        list.clickCell(position, column, Qt::AltModifier);
        ASSERT_EQ(list.Editing, 1);
        static_cast<QLineEdit*>(list.control(CDlgListView::CellEditorId))->setText(text);
        list.commitEdit();
    }
    static bool enabled(CMorvikView1& form)
    {
        platform::CommandUi ui(ShowList);
        // update returns false when no handler exists for the id; that counts as not enabled.
        return form.commandMap().update(ui) && ui.isEnabled();
    }
    static void goToPage(CMorvikView1& form, int page)
    {
        // The page is set before loading it, so the form's page number and the record shown agree.
        form.Pages.AddressPage = page;
        form.loadPage(page);
    }

    QTemporaryDir books;
    QString path;
    std::vector<AddressRecord> records;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(AddressListCommand, OfferedOnTheAddresseeSideWithAFile)
{
    std::function<void(CDlgListView&)> none;
    auto form = start(&none);
    ASSERT_TRUE(form);
    EXPECT_TRUE(enabled(*form));
    // The sender switch sets SwitchNumber to 1, which disables the list. Later, the no-file text
    // as path disables it too.
    form->FormControls.SwitchSender->click();
    ASSERT_EQ(form->FormFields.SwitchNumber, 1);
    EXPECT_FALSE(enabled(*form)) << "sender mode";
    form->FormControls.SwitchAddressee->click();
    EXPECT_TRUE(enabled(*form));
    form->AddressPath = CMorvikView1::noFileText();
    EXPECT_FALSE(enabled(*form)) << "no addressee file";
}

TEST_F(AddressListCommand, ClosingUnchangedOnTheSameRecordWritesNothing)
{
    bool opened = false;
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        opened = true;
        // GivenRow is the form's page 3 passed into the list, and all six records are listed.
        EXPECT_EQ(list.GivenRow, 3);
        EXPECT_EQ(list.ListRecordCount, 6);
        list.SaveChecks = 0;  // the stored mark of R2 opened the box ticked
        // As the bulk lookup leaves a postcode it found in the form's table.
        (*list.FormAddressFileTable)[2][AddressRecord::Yubin] = u"1000001"_s;
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    goToPage(*form, 3);
    const QByteArray before = bytes();
    form->FormState.FormDirty = 1;
    form->OperationOptions.DirtyWarning = 0;
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    EXPECT_TRUE(opened);
    // The file is byte-identical and no backup exists. Yet the postcode left in the table reaches
    // the form's field, and the dirty flag is cleared.
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(QFile::exists(path + u".bak"_s));
    EXPECT_EQ(form->Pages.AddressPage, 3);
    EXPECT_EQ(form->FormFields.Torokumei, u"佐藤"_s);
    EXPECT_EQ(form->FormControls.Yubin->text(), u"1000001"_s) << "only the postcode is refreshed";
    EXPECT_EQ(form->FormState.FormDirty, 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AddressListCommand, UnsavedEditWarningNoKeepsTheListClosed)
{
    bool opened = false;
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView&) { opened = true; };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    form->FormState.FormDirty = 1;
    form->OperationOptions.DirtyWarning = 1;
    // Keeps the fixture's runner, so the list itself still opens through it once the question is
    // answered.
    auto run = form->RunModalDialog;
    QString asked;
    form->RunModalDialog = [&](QDialog& d) {
        if (auto* question = dynamic_cast<DlgSosaOptionDirty*>(&d)) {
            asked = question->m_strQuestion;
            return static_cast<int>(QDialog::Rejected);  // いいえ
        }
        return run(d);
    };
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    EXPECT_TRUE(asked.startsWith(u"一覧表には、ファイルに保存されているデータが表示されます。"_s)) << asked.toStdString();
    EXPECT_FALSE(opened);

    // The same dirty form with the warning off opens the list straight away.
    form->OperationOptions.DirtyWarning = 0;
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    EXPECT_TRUE(opened) << "without the warning the list opens";
}

TEST_F(AddressListCommand, CellEditOnAnotherRecordIsWrittenAndShown)
{
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        list.SaveChecks = 0;
        edit(list, 4, 8, u"新しい名前"_s);  // R5's name
        clickRow(list, 4);                  // and show R5 afterwards
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    goToPage(*form, 2);
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    const auto disk = onDisk();
    ASSERT_EQ(disk.size(), 6u);
    // The list is unsorted, so position 4 is R5.
    EXPECT_EQ(disk[4][AddressRecord::Namae], u"新しい名前"_s);
    EXPECT_EQ(marks(disk), (QStringList{{}, u"#C"_s, {}, {}, {}, {}})) << "the save box was off";
    EXPECT_TRUE(QFile::exists(path + u".bak"_s)) << "FileBackup is on by default";
    // The shown page follows the last clicked row: position 4 gives page 5.
    EXPECT_EQ(form->Pages.AddressPage, 5);
    EXPECT_EQ(form->FormFields.Namae, u"新しい名前"_s);
    EXPECT_EQ(form->FormControls.Page->text(), u"5"_s);
    EXPECT_EQ(form->Tables.AddressTable[4][AddressRecord::Namae], u"新しい名前"_s);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AddressListCommand, SavedChecksMarkExactlyTheCheckedRecords)
{
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        EXPECT_EQ(list.SaveChecks, 1) << "R2's mark ticks the box";
        // After clearChecks, only positions 2 and 5 are checked. So R3 and R6 get "#C", and R2's
        // stored mark is dropped.
        list.clearChecks();
        clickRow(list, 2);
        clickRow(list, 5);
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    goToPage(*form, 1);
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    EXPECT_EQ(marks(onDisk()), (QStringList{{}, {}, u"#C"_s, {}, {}, u"#C"_s}));
    // AnyChecked records that at least one mark was saved; it returns to 0 when none is.
    EXPECT_EQ(form->AnyChecked, 1);
    EXPECT_EQ(form->Pages.AddressPage, 6) << "the last row clicked";

    // Unchecking all with the box on writes no mark at all.
    scenario = [&](CDlgListView& list) {
        list.clearChecks();
        // Setting ResultRow directly picks the record shown after closing, with no row click.
        list.ResultRow = 6;
    };
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    EXPECT_EQ(marks(onDisk()), QStringList(6, QString()));
    EXPECT_EQ(form->AnyChecked, 0);
}

TEST_F(AddressListCommand, RewriteInTheShownOrder)
{
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        list.sortByColumn(8);  // by name, descending after a second click
        list.sortByColumn(8);
        static_cast<QPushButton*>(list.control(CDlgListView::RewriteId))->click();
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    goToPage(*form, 2);
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    // Sorting the name column descending puts 名前6 first, which reverses the file: R6 to R1.
    EXPECT_EQ(names(onDisk()), (QStringList{u"鈴木"_s, u"山田"_s, u"伊藤"_s, u"佐藤"_s, u"安藤"_s, u"田中"_s}));
    EXPECT_EQ(marks(onDisk())[4], u"#C"_s) << "the mark travels with its record";
    EXPECT_TRUE(QFile::exists(path + u".bak"_s));
    EXPECT_EQ(boxes.texts(), QStringList{CMorvikView1::pagesChangedText(false)});
    // 安藤, R2, is fifth in the rewritten file, so page 5.
    EXPECT_EQ(form->Pages.AddressPage, 5) << "安藤 is shown under its new page";
    EXPECT_EQ(form->FormFields.Torokumei, u"安藤"_s);
    EXPECT_EQ(form->OperationOptions.PageRenumbered, 0);
    // After a rewrite the file order is the shown order, so the page map is 1 to 6 in order.
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(form->Tables.PageToRowMap[static_cast<size_t>(p)], p + 1);
    EXPECT_EQ(form->Tables.AddressFileTable[0][AddressRecord::Torokumei], u"鈴木"_s);
    EXPECT_EQ(form->FormControls.Torokumei->itemText(0), u"鈴木"_s);
}

TEST_F(AddressListCommand, RenumberKeepsTheFileAndReopeningRestoresFileOrder)
{
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        list.SaveChecks = 0;
        list.sortByColumn(8);
        list.sortByColumn(8);  // 6, 5, 4, 3, 2, 1
        static_cast<QPushButton*>(list.control(CDlgListView::RenumberId))->click();
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    goToPage(*form, 2);
    const QByteArray before = bytes();
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    // Renumbering writes nothing. Only the page map changes: page 1 shows file row 6, and page 5
    // shows row 2. AddressTable follows page order, while AddressFileTable keeps file order.
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(boxes.texts(), QStringList{CMorvikView1::pagesChangedText(true)});
    EXPECT_TRUE(boxes.texts()[0].contains(u"【この並びの解除】"_s));
    EXPECT_EQ(form->OperationOptions.PageRenumbered, 1);
    EXPECT_EQ(form->Pages.AddressPage, 5);
    EXPECT_EQ(form->FormFields.Torokumei, u"安藤"_s);
    EXPECT_EQ(form->Tables.PageToRowMap[0], 6);
    EXPECT_EQ(form->Tables.PageToRowMap[4], 2);
    EXPECT_EQ(form->Tables.AddressTable[0][AddressRecord::Torokumei], u"鈴木"_s);
    EXPECT_EQ(form->Tables.AddressFileTable[0][AddressRecord::Torokumei], u"田中"_s);

    // The next opening shows the file's order again, on the same record.
    boxes.clear();
    int given = 0;
    scenario = [&](CDlgListView& list) {
        given = list.GivenRow;
        list.SaveChecks = 0;
    };
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    // The list receives file row 2, the row of 安藤, not its renumbered page 5.
    EXPECT_EQ(given, 2);
    EXPECT_EQ(form->OperationOptions.PageRenumbered, 0);
    EXPECT_EQ(form->Pages.AddressPage, 2);
    EXPECT_EQ(form->FormFields.Torokumei, u"安藤"_s);
    EXPECT_EQ(form->Tables.PageToRowMap[0], 1);
    EXPECT_EQ(form->Tables.AddressTable[0][AddressRecord::Torokumei], u"田中"_s);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AddressListCommand, DoubleClickShowsThatRecordsFileRow)
{
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        list.SaveChecks = 0;
        list.sortByColumn(1);  // by registered name: position 0 is not row 1
        // positionOfRow maps file row 4 to its display position; the ASSERT proves the sort really
        // moved it.
        const int position = list.model().positionOfRow(4);
        ASSERT_NE(position, 3);
        const QPoint at = list.list()->visualRect(list.list()->model().index(position, 3)).center();
        QTest::mouseDClick(list.list()->viewport(), Qt::LeftButton, {}, at);
        // The double click closes the list itself, so the runner's done(0) is skipped.
        EXPECT_FALSE(list.isVisible());
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    goToPage(*form, 1);
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    EXPECT_EQ(form->Pages.AddressPage, 4);
    EXPECT_EQ(form->FormFields.Torokumei, u"伊藤"_s);
    EXPECT_EQ(form->OperationOptions.PageRenumbered, 0);
}

// A range chosen with Shift+click and the list closed by its close box: the
// form shows the record the range started from, whichever way it runs.
TEST_F(AddressListCommand, TheCloseBoxShowsTheRecordTheRangeStartedFrom)
{
    struct Case {
        int clicked;
        int shiftClicked;
        int page;
        QString name;
    };
    // Clicking 1 then Shift+4 starts at R2 (安藤, page 2). Clicking 4 then Shift+1 starts at R5 (山田,
    // page 5).
    const Case cases[] = {{1, 4, 2, u"安藤"_s}, {4, 1, 5, u"山田"_s}};
    for (const Case& c : cases) {
        std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
            clickRow(list, c.clicked);
            clickRow(list, c.shiftClicked, Qt::ShiftModifier);
            // close() takes the close-box path rather than done().
            list.close();
            EXPECT_FALSE(list.isVisible());
        };
        auto form = start(&scenario);
        ASSERT_TRUE(form);
        goToPage(*form, 1);
        ASSERT_TRUE(form->commandMap().dispatch(ShowList));
        EXPECT_EQ(form->Pages.AddressPage, c.page) << c.clicked << " then " << c.shiftClicked;
        EXPECT_EQ(form->FormFields.Torokumei, c.name) << c.clicked << " then " << c.shiftClicked;
    }
}

TEST_F(AddressListCommand, FileChangedOutsideIsReadBeforeTheListWritesIntoTheTables)
{
    std::function<void(CDlgListView&)> scenario = [&](CDlgListView& list) {
        list.clearChecks();
        clickRow(list, 0);  // the file's first record now: "新人"
    };
    auto form = start(&scenario);
    ASSERT_TRUE(form);
    // Another program puts a record in front of the others.
    AddressRecord newcomer{};
    newcomer[AddressRecord::Torokumei] = u"新人"_s;
    std::vector<AddressRecord> changed{newcomer};
    changed.insert(changed.end(), records.begin(), records.end());
    // The file now holds seven records, with a newcomer in front that the form never loaded.
    writeFile(changed);
    ASSERT_TRUE(form->commandMap().dispatch(ShowList));
    const auto disk = onDisk();
    ASSERT_EQ(disk.size(), 7u) << "no record lost";
    EXPECT_EQ(names(disk).front(), u"新人"_s);
    // Position 0 is the newcomer, so it gets the only mark. This shows the list worked on the
    // re-read file, not the form's old tables.
    EXPECT_EQ(marks(disk), (QStringList{u"#C"_s, {}, {}, {}, {}, {}, {}}));
    // Page 1 of the re-read file is the newcomer.
    EXPECT_EQ(form->Pages.AddressPage, 1);
    EXPECT_EQ(form->FormFields.Torokumei, u"新人"_s);
}

} // namespace
} // namespace morvik
