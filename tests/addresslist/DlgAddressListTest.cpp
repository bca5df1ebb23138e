// The address list window offscreen: what it opens with, the check marks as
// clicks and the box change them, in-place cell edits (Alt+click or F2, Enter,
// Esc, the Shift_JIS refusal), Enter and Esc, Tab and the arrows, header clicks,
// the search button with and without Shift, and what each way of closing
// leaves in the form's tables.

#include "addresslist/DlgAddressList.h"

#include "data/DataFileWriter.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/OuterWindowRect.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QStringEncoder>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// Each test gets a fresh temporary folder holding six records written as Shift_JIS, plus the
// form's page table, file table and page-to-row map, which the dialog is pointed at. A registry
// holds the stored column widths, and a recorder catches message boxes and beeps, so every test
// can check what the dialog wrote and said.
class AddressListDialog : public ::testing::Test {
protected:
    // Rows 1…6; rows 2 and 5 checked; row 4 postcode in full-width digits.
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its file.
        ASSERT_TRUE(dir.isValid());
        // The file name is in Japanese, so every open goes through a non-ASCII path.
        path = dir.filePath(u"宛先.csv"_s);
        // Record i becomes file row i + 1, while the list's positions count from 0. Before any
        // sort, position p therefore shows file row p + 1.
        const char* const names[] = {"山田", "佐藤", "鈴木", "田中", "伊藤", "渡辺"};
        for (int i = 0; i < 6; ++i) {
            AddressRecord r{};
            r[AddressRecord::Torokumei] = QString::fromUtf8(names[i]);
            // The postcode is "100-000" followed by i, so i = 5 gives "100-0005". Only i = 3 (file
            // row 4) gets the full-width postcode, which the sort and search tests depend on.
            r[AddressRecord::Yubin] = i == 3 ? u"１２３－４５６７"_s : u"100-000%1"_s.arg(i);
            // Odd i (file rows 2, 4 and 6) gets the Tokyo address, so the search for 東京 hits
            // exactly those rows.
            r[AddressRecord::Jusho1] = i % 2 ? u"東京都千代田区"_s : u"大阪府大阪市"_s;
            // i = 1 and i = 4 are file rows 2 and 5, the two checked rows.
            if (i == 1 || i == 4)
                r[AddressRecord::CheckMark] = u"#C"_s;
            records.push_back(r);
        }
        write(records);
    }
    // Writes the file, then makes both form tables equal to the same records, so later edits can
    // be traced into each table separately.
    void write(const std::vector<AddressRecord>& rs)
    {
        ASSERT_TRUE(
            DataFileWriter::write(rs, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
        pages.assign(rs);
        file.assign(rs);
    }
    // The path, the registry, the given row and all three form tables are set before show(), and
    // the page map is reset on every open. Tests that compare map[0] with 1 rely on this reset.
    void open(CDlgListView& dlg)
    {
        dlg.setRegistry(&store);
        dlg.AddressPath = path;
        // With no click, this given row comes back unchanged as ResultRow.
        dlg.GivenRow = 3;
        dlg.FormAddressTable = &pages;
        dlg.FormAddressFileTable = &file;
        dlg.FormPageToRowMap = &map;
        resetPageToRowMap(map);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // Without this, clicks would check nothing until the readiness delay had passed, as
        // OpensOverTheWorkAreaAndGetsReadyAfterHalfASecond shows.
        dlg.Ready = 1;  // as the readiness timer sets it
    }
    // Takes a shown position, not a file row: after a sort the same position holds another record.
    static QPoint cellPoint(CDlgListView& dlg, int position, int column)
    {
        return dlg.list()->visualRect(dlg.list()->model().index(position, column)).center();
    }
    // Column 3 is the default: a plain click on a data cell, which checks the row.
    static void click(CDlgListView& dlg, int position, int column = 3, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, m, cellPoint(dlg, position, column));
    }
    // Clicks the centre of the row's own check box, which toggles the mark, unlike a click on the
    // row itself. The ASSERT only ends this helper, not the calling test.
    static void clickBox(CDlgListView& dlg, int position)
    {
        const QRect box = dlg.list()->checkBoxRect(position);
        ASSERT_TRUE(box.isValid());
        QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, {}, box.center());
    }
    // isHidden reports only whether the control itself was hidden, so the answer does not depend
    // on the window being on screen.
    static bool shown(CDlgListView& dlg, int id) { return !dlg.control(id)->isHidden(); }
    static bool enabled(CDlgListView& dlg, int id) { return dlg.control(id)->isEnabled(); }
    // A cell with no background set gives an invalid QColor, which the tests read as white.
    static QColor colour(CDlgListView& dlg, int position, int column)
    {
        return dlg.list()->model().data(dlg.list()->model().index(position, column), Qt::BackgroundRole).value<QColor>();
    }
    static QLineEdit* editor(CDlgListView& dlg)
    {
        return static_cast<QLineEdit*>(dlg.control(CDlgListView::CellEditorId));
    }
    // Delivers the key straight to the focused widget through QTest, or to the dialog when nothing
    // has the focus. press, by contrast, goes through the window.
    static void key(CDlgListView& dlg, Qt::Key k)
    {
        QWidget* target = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
        QTest::keyClick(target, k);
    }
    // Sorts by registered name, so that positions and file rows differ, and
    // returns where file row 4 shows.
    static int sortedPositionOfRow4(CDlgListView& dlg)
    {
        dlg.sortByColumn(1);
        return dlg.model().positionOfRow(4);
    }
    // Shown and active, for keys from the window system.
    void openActive(CDlgListView& dlg)
    {
        open(dlg);
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    // Goes through the window handle, so the key reaches whatever widget the application has
    // focused, including the cell editor. The tests that use it open the window active for that
    // reason.
    static void press(CDlgListView& dlg, Qt::Key k, const QString& text = {})
    {
        test::pressKey(dlg.windowHandle(), k, {}, text);
    }
    // Qt's letter and digit key codes equal the upper-case character's code, so "x" is sent as
    // Key_X with text "x", and "2" as Key_2 with text "2".
    static void type(CDlgListView& dlg, const QString& text)
    {
        for (QChar c : text)
            press(dlg, Qt::Key(c.toUpper().unicode()), QString(c));
    }
    // The edit open on the cell, as an Alt+click opens it: the editor over
    // the cell with the focus and the cell's whole text selected.
    static void expectEditorOn(CDlgListView& dlg, int position, int column, const char* what)
    {
        EXPECT_EQ(dlg.Editing, 1) << what;
        EXPECT_EQ(dlg.EditItem, position) << what;
        EXPECT_EQ(dlg.EditColumn, column) << what;
        QLineEdit* e = editor(dlg);
        EXPECT_TRUE(e->isVisible()) << what;
        EXPECT_TRUE(e->hasFocus()) << what;
        // cellRect is in the list's own coordinates. Adding the list's position gives the
        // coordinates of its parent, where the editor is placed.
        EXPECT_EQ(e->geometry(), dlg.list()->cellRect(position, column).translated(dlg.list()->pos())) << what;
        EXPECT_TRUE(dlg.list()->geometry().contains(e->geometry())) << what << ": in view";
        EXPECT_EQ(e->text(), dlg.model().cellText(position, column)) << what;
        // The whole text is selected, so the first typed character replaces it.
        EXPECT_EQ(e->selectedText(), e->text()) << what;
    }
    // Also checks, at every position, that the view's model and the dialog's model agree on the
    // mark. Positions come back in ascending order.
    std::vector<int> checkedPositions(CDlgListView& dlg) const
    {
        std::vector<int> checked;
        for (int p = 0; p < dlg.model().count(); ++p) {
            EXPECT_EQ(dlg.list()->model().isChecked(p), dlg.model().isChecked(p)) << p;
            if (dlg.model().isChecked(p))
                checked.push_back(p);
        }
        return checked;
    }

    // Declared first, so it is destroyed last and the temporary file outlives every other member.
    QTemporaryDir dir;
    QString path;
    std::vector<AddressRecord> records;
    AddressRecordTable pages;
    AddressRecordTable file;
    PageToRowMap map{};
    platform::Registry store{QString()};
    // Tests clear the recorder before the step whose boxes they count.
    platform::MessageBoxRecorder boxes;
};

TEST_F(AddressListDialog, OpensOnTheFileWithItsChecks)
{
    // Stored before the dialog exists, so the dialog reads this width when it opens.
    store.writeInt(CDlgListView::widthSection(), u"Col03"_s, 222);
    CDlgListView dlg;
    open(dlg);
    EXPECT_EQ(dlg.windowTitle(), u"宛先一覧表　-　"_s + path);
    ASSERT_EQ(dlg.list()->model().columnCount(), 19);
    // Column 18 is the check mark's column, and its header is empty.
    EXPECT_EQ(dlg.list()->model().headerData(18, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(dlg.list()->columnWidth(3), 222) << "stored width";
    EXPECT_EQ(dlg.list()->columnWidth(1), 90) << "default width";
    EXPECT_EQ(dlg.ListRecordCount, 6);
    // Nothing has been clicked, so ResultRow is the given row.
    EXPECT_EQ(dlg.ResultRow, 3);
    // Position 3 is file row 4, and its full-width postcode is shown exactly as stored.
    EXPECT_EQ(dlg.list()->model().data(dlg.list()->model().index(3, 2), Qt::DisplayRole).toString(),
              u"１２３－４５６７"_s);
    EXPECT_TRUE(dlg.list()->model().isChecked(1));
    EXPECT_TRUE(dlg.list()->model().isChecked(4));
    EXPECT_FALSE(dlg.list()->model().isChecked(0));
    EXPECT_EQ(colour(dlg, 1, 5), CDlgListView::checkedColour());
    // An invalid colour means no background was set.
    EXPECT_FALSE(colour(dlg, 0, 5).isValid()) << "white";
    auto* save = static_cast<QCheckBox*>(dlg.control(CDlgListView::SaveChecksId));
    EXPECT_TRUE(save->isChecked());
    EXPECT_EQ(dlg.SaveChecks, 1);
    for (int id : {CDlgListView::SortByCheckId, CDlgListView::ClearChecksId, CDlgListView::SaveChecksId})
        EXPECT_TRUE(enabled(dlg, id)) << id;
    EXPECT_FALSE(enabled(dlg, CDlgListView::PrintCheckedId)) << "no print callback given";
    EXPECT_TRUE(enabled(dlg, CDlgListView::BulkLookupId));
    EXPECT_FALSE(shown(dlg, CDlgListView::RewriteId));
    EXPECT_FALSE(shown(dlg, CDlgListView::RenumberId));
    // Closing stores the widths of every column, including the last one, which had none stored
    // before.
    dlg.done(0);
    EXPECT_EQ(store.readInt(CDlgListView::widthSection(), u"Col18"_s, -1), 32) << "widths kept";
}

TEST_F(AddressListDialog, MissingFileOpensEmptyWithoutAMessage)
{
    // SetUp's file stays in place; only the path the dialog reads now names a file that does not
    // exist.
    path = dir.filePath(u"nothing.csv"_s);
    CDlgListView dlg;
    open(dlg);
    EXPECT_EQ(dlg.ListRecordCount, 0);
    EXPECT_EQ(dlg.list()->rowCount(), 0);
    EXPECT_EQ(boxes.count(), 0);
    // With no records, the save box is disabled and unchecked even though SetUp's data had checks.
    EXPECT_FALSE(enabled(dlg, CDlgListView::SaveChecksId));
    EXPECT_FALSE(static_cast<QCheckBox*>(dlg.control(CDlgListView::SaveChecksId))->isChecked());
}

TEST_F(AddressListDialog, ShowsAtMost3000LinesOfEitherEncodingWithoutAWarning)
{
    struct Case {
        const char* what;
        int unicode;
        int lines;
        int shown;
    };
    // unicode selects the file encoding, lines is how many are written and shown is how many the
    // list may hold. One line over the limit is dropped in either encoding.
    const Case cases[] = {
        {"Shift_JIS, 3000 lines", 0, 3000, 3000},
        {"Shift_JIS, 3001 lines", 0, 3001, 3000},
        {"UTF-16LE, 3001 lines", 1, 3001, 3000},
    };
    for (const Case& c : cases) {
        QString text;
        for (int i = 1; i <= c.lines; ++i)
            text += u"名%1,100-0001,東京都\r\n"_s.arg(i);
        QByteArray bytes;
        // UTF-16LE is built by hand: the bytes FF FE, then each code unit low byte first. In this
        // case lines end in a bare LF.
        if (c.unicode) {
            bytes = QByteArray("\xFF\xFE", 2);
            // replace changes text in place before the loop reads it.
            for (QChar ch : text.replace(u"\r\n"_s, u"\n"_s))
                bytes.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
        } else {
            // The Shift_JIS file keeps CRLF line ends.
            bytes = QStringEncoder("Shift_JIS").encode(text);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        boxes.clear();
        CDlgListView dlg;
        // Must be set before open, since opening reads the file.
        dlg.UnicodeFile = c.unicode;
        open(dlg);
        EXPECT_EQ(dlg.ListRecordCount, c.shown) << c.what;
        EXPECT_EQ(dlg.list()->rowCount(), c.shown) << c.what;
        // Column 1 of a shown row is the registered name.
        EXPECT_EQ(dlg.list()->model().row(2999)[1], u"名3000"_s) << c.what;
        EXPECT_EQ(boxes.count(), 0) << c.what;
        dlg.done(0);
    }
}

TEST_F(AddressListDialog, ClicksCheckRowsAndTheBoxUnchecks)
{
    // Both SetUp checks are cleared, so the list opens with nothing checked and the
    // check-dependent controls start disabled.
    records[1][AddressRecord::CheckMark].clear();
    records[4][AddressRecord::CheckMark].clear();
    write(records);
    CDlgListView dlg;
    open(dlg);
    EXPECT_FALSE(enabled(dlg, CDlgListView::SortByCheckId));
    EXPECT_FALSE(enabled(dlg, CDlgListView::SaveChecksId));

    // Position 2 is file row 3, so ResultRow stays 3. The click on position 0 below turns it into
    // 1, so ResultRow follows the clicked file row, counted from 1.
    click(dlg, 2);
    EXPECT_TRUE(dlg.model().isChecked(2));
    EXPECT_TRUE(dlg.list()->model().isChecked(2));
    EXPECT_EQ(colour(dlg, 2, 7), CDlgListView::checkedColour());
    EXPECT_EQ(dlg.ResultRow, 3);
    EXPECT_TRUE(enabled(dlg, CDlgListView::SortByCheckId));
    EXPECT_TRUE(enabled(dlg, CDlgListView::ClearChecksId));
    EXPECT_TRUE(enabled(dlg, CDlgListView::SaveChecksId));

    click(dlg, 0);
    EXPECT_TRUE(dlg.model().isChecked(0));
    EXPECT_TRUE(dlg.model().isChecked(2)) << "another click keeps the first check";
    EXPECT_EQ(dlg.ResultRow, 1);

    clickBox(dlg, 0);
    EXPECT_FALSE(dlg.model().isChecked(0)) << "the box of a checked row unchecks it";
    click(dlg, 0);
    EXPECT_TRUE(dlg.model().isChecked(0)) << "and a click on the row checks it again";
    clickBox(dlg, 5);
    EXPECT_TRUE(dlg.model().isChecked(5)) << "the box of an unchecked row checks it";

    // Moving the selection with the keyboard checks the row it reaches.
    dlg.list()->setFocus();
    // Down from position 0 reaches position 1, which becomes checked.
    QTest::keyClick(dlg.list(), Qt::Key_Down);
    EXPECT_TRUE(dlg.model().isChecked(1));

    dlg.control(CDlgListView::ClearChecksId)->setFocus();
    static_cast<QPushButton*>(dlg.control(CDlgListView::ClearChecksId))->click();
    EXPECT_FALSE(dlg.model().anyChecked());
    EXPECT_FALSE(enabled(dlg, CDlgListView::SortByCheckId));
    // Clearing the marks leaves the save box enabled.
    EXPECT_TRUE(enabled(dlg, CDlgListView::SaveChecksId)) << "the save box keeps its state";

}

TEST_F(AddressListDialog, AltClickEditsACellIntoBothTables)
{
    CDlgListView dlg;
    open(dlg);
    // The ASSERT guarantees that file row 4 no longer shows at position 3, the place it held
    // before sorting.
    const int position = sortedPositionOfRow4(dlg);
    ASSERT_NE(position, 3);

    // Column 4 is the second address line (Jusho2).
    click(dlg, position, 4, Qt::AltModifier);
    ASSERT_EQ(dlg.Editing, 1);
    EXPECT_FALSE(dlg.model().isChecked(position)) << "Alt+click checks nothing";
    QLineEdit* e = editor(dlg);
    EXPECT_TRUE(e->isVisible());
    const QRect cell = dlg.list()->cellRect(position, 4).translated(dlg.list()->pos());
    EXPECT_EQ(e->geometry(), cell);
    e->setText(u"二丁目"_s);
    key(dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.Editing, 0);
    EXPECT_TRUE(dlg.isVisible()) << "Enter commits and never closes";
    EXPECT_EQ(dlg.CellEdited, 1);
    // record takes a file row counted from 1, while the form tables count from 0, so file row 4 is
    // index 3 in both.
    EXPECT_EQ(dlg.model().record(4)[AddressRecord::Jusho2], u"二丁目"_s);
    EXPECT_EQ(pages[3][AddressRecord::Jusho2], u"二丁目"_s);
    EXPECT_EQ(file[3][AddressRecord::Jusho2], u"二丁目"_s);
    EXPECT_EQ(dlg.list()->model().row(position)[4], u"二丁目"_s);

    // Esc cancels an edit and leaves the list open.
    click(dlg, position, 8, Qt::AltModifier);
    editor(dlg)->setText(u"消える"_s);
    key(dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.Editing, 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(file[3][AddressRecord::Namae], QString());

    // An emptied registered name is stored as "***".
    click(dlg, position, 1, Qt::AltModifier);
    editor(dlg)->clear();
    key(dlg, Qt::Key_Return);
    EXPECT_EQ(file[3][AddressRecord::Torokumei], u"***"_s);

    // A Shift_JIS file refuses what it cannot store, naming the column.
    boxes.clear();
    // Column 3 is the first address line, the 「住所１行目」 named in the message.
    click(dlg, position, 3, Qt::AltModifier);
    editor(dlg)->setText(u"髙橋😀"_s);
    key(dlg, Qt::Key_Return);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].caption, u"入力文字チェック"_s);
    EXPECT_TRUE(boxes.texts()[0].startsWith(u"「住所１行目」欄"_s)) << boxes.texts()[0].toStdString();
    EXPECT_EQ(dlg.Editing, 1) << "the edit stays open";
    // The refused text reaches neither table; the address written in SetUp stays.
    EXPECT_EQ(file[3][AddressRecord::Jusho1], u"東京都千代田区"_s);
    // Closes the refused edit, so the next Alt+click starts without one open.
    key(dlg, Qt::Key_Escape);

    // Column 0 and the check mark's column take no edit.
    for (int column : {0, 18}) {
        click(dlg, position, column, Qt::AltModifier);
        EXPECT_EQ(dlg.Editing, 0) << column;
    }
}

// Where the window manager takes Alt+click, F2 opens the same edit on the
// list's current cell: the row, and the column last clicked or moved to with
// Left and Right.
TEST_F(AddressListDialog, F2EditsTheListsCurrentCell)
{
    struct Case {
        const char* what;
        std::function<void(CDlgListView&)> before;
        // -1 marks the cases where F2 must open nothing.
        int position;  // the edit's cell; -1: no edit
        int column;
    };
    // Builds a case's opening steps: a plain click on the cell, then the given keys sent through
    // the window. [=] copies the key list into each closure, which lives on in the cases array.
    const auto clickThen = [](int position, int column, std::vector<Qt::Key> keys) {
        return [=](CDlgListView& dlg) {
            click(dlg, position, column);
            for (Qt::Key k : keys)
                press(dlg, k);
        };
    };
    // Seventeen presses from column 5 go past column 18, the last column, which takes no edit.
    const std::vector<Qt::Key> rights(17, Qt::Key_Right);
    // Column 3 plus 14 presses is column 17, the last column that takes an edit.
    const std::vector<Qt::Key> rightsTo17(14, Qt::Key_Right);  // from column 3, past the list's right edge
    const Case cases[] = {
        {"a click on column 5", clickThen(2, 5, {}), 2, 5},
        {"a click on column 1", clickThen(4, 1, {}), 4, 1},
        {"Right twice from column 3", clickThen(2, 3, {Qt::Key_Right, Qt::Key_Right}), 2, 5},
        {"Left from column 3", clickThen(2, 3, {Qt::Key_Left}), 2, 2},
        {"Right to column 17", clickThen(0, 3, rightsTo17), 0, 17},
        {"Down from column 4", clickThen(2, 4, {Qt::Key_Down}), 3, 4},
        {"End from column 6", clickThen(2, 6, {Qt::Key_End}), 5, 6},
        {"a row unchecked by its box", [](CDlgListView& dlg) {
             // The click checks position 3 and the box unchecks it again; F2 still edits the
             // current cell.
             click(dlg, 3, 4);
             clickBox(dlg, 3);
         }, 3, 4},
        {"a click on column 0", clickThen(2, 0, {}), -1, -1},
        {"Left from column 1 to column 0", clickThen(2, 1, {Qt::Key_Left}), -1, -1},
        {"Right to the last, empty column", clickThen(2, 5, rights), -1, -1},
        {"no current item after a header sort", [](CDlgListView& dlg) {
             click(dlg, 2, 5);
             QHeaderView* header = dlg.list()->horizontalHeader();
             const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
             // A header click on column 1 sorts by name and leaves the list with no current item.
             QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
             ASSERT_TRUE(dlg.model().reordered());
         }, -1, -1},
        {"the bulk lookup running", [](CDlgListView& dlg) {
             click(dlg, 2, 5);
             dlg.setBulkRunning(true);
         }, -1, -1},
        {"the focus in the keyword field", [](CDlgListView& dlg) {
             click(dlg, 2, 5);
             dlg.control(CDlgListView::KeywordId)->setFocus();
         }, -1, -1},
    };
    for (const Case& c : cases) {
        CDlgListView dlg;
        // Opened active, because press and F2 arrive through the window.
        openActive(dlg);
        c.before(dlg);
        // Taken after the opening steps, so only the effect of F2 itself is compared.
        const std::vector<int> checked = checkedPositions(dlg);
        press(dlg, Qt::Key_F2);
        if (c.position < 0) {
            EXPECT_EQ(dlg.Editing, 0) << c.what;
            EXPECT_FALSE(editor(dlg)->isVisible()) << c.what;
        } else {
            expectEditorOn(dlg, c.position, c.column, c.what);
        }
        EXPECT_EQ(checkedPositions(dlg), checked) << c.what << ": F2 checks nothing";
        // The edit must be the dialog's own editor, not one Qt opens inside the viewport.
        EXPECT_TRUE(dlg.list()->viewport()->findChildren<QLineEdit*>().isEmpty()) << c.what << ": no editor of Qt's";
        // Cleared before done, because a running bulk lookup refuses closing.
        dlg.setBulkRunning(false);
        dlg.done(0);
    }
}

// An edit opened by F2 ends as one opened by Alt+click: Return puts the text
// into the list and both of the form's tables, refusing what Shift_JIS cannot
// store; Esc and a click on another cell end it unchanged.
TEST_F(AddressListDialog, F2EditCommitsWithReturnAndEndsWithEscOrAClick)
{
    CDlgListView dlg;
    openActive(dlg);
    const int position = sortedPositionOfRow4(dlg);
    ASSERT_NE(position, 3);

    click(dlg, position, 3);
    // Right moves the current column from 3 to 4 without checking anything.
    press(dlg, Qt::Key_Right);
    press(dlg, Qt::Key_F2);
    expectEditorOn(dlg, position, 4, "F2 on column 4");
    // Typed through the window, so the selected cell text is replaced key by key.
    type(dlg, u"2-1"_s);
    press(dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.Editing, 0);
    EXPECT_TRUE(dlg.isVisible()) << "Return commits and never closes";
    // After Return the focus goes back to the list, so the next F2 acts on the same current cell.
    EXPECT_EQ(QApplication::focusWidget(), dlg.list()) << "the focus back in the list";
    EXPECT_EQ(dlg.CellEdited, 1);
    EXPECT_EQ(dlg.model().record(4)[AddressRecord::Jusho2], u"2-1"_s);
    EXPECT_EQ(pages[3][AddressRecord::Jusho2], u"2-1"_s);
    EXPECT_EQ(file[3][AddressRecord::Jusho2], u"2-1"_s);
    EXPECT_EQ(dlg.list()->model().row(position)[4], u"2-1"_s);

    press(dlg, Qt::Key_F2);
    expectEditorOn(dlg, position, 4, "F2 again on the same cell");
    editor(dlg)->setText(u"髙橋😀"_s);
    press(dlg, Qt::Key_Return);
    // No box was shown before in this test, so this single one is the refusal.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].caption, u"入力文字チェック"_s);
    EXPECT_EQ(dlg.Editing, 1) << "the edit stays open";
    // The file table still holds the last committed text, not the refused one.
    EXPECT_EQ(file[3][AddressRecord::Jusho2], u"2-1"_s);

    press(dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.Editing, 0);
    EXPECT_TRUE(dlg.isVisible()) << "Esc ends the edit, not the list";
    EXPECT_EQ(dlg.list()->model().row(position)[4], u"2-1"_s);
    EXPECT_EQ(file[3][AddressRecord::Jusho2], u"2-1"_s);

    press(dlg, Qt::Key_F2);
    ASSERT_EQ(dlg.Editing, 1);
    type(dlg, u"x"_s);
    // Clicking another cell ends the edit without the typed "x" reaching either table.
    click(dlg, 0, 5);
    EXPECT_EQ(dlg.Editing, 0) << "a click on another cell";
    EXPECT_FALSE(editor(dlg)->isVisible());
    EXPECT_EQ(file[3][AddressRecord::Jusho2], u"2-1"_s);
    EXPECT_EQ(pages[3][AddressRecord::Jusho2], u"2-1"_s);
}

// Left and Right move the current column and change no check mark; Up, Down,
// Page Up, Page Down, Home and End move the row and check it, as a row
// selected by the keyboard is checked. Each key starts on row 3, column 5,
// unchecked by a click on its box.
TEST_F(AddressListDialog, LeftAndRightCheckNothingTheOtherKeysCheckTheRowTheyReach)
{
    // Both SetUp checks are cleared, so the only mark any key leaves is the one it made.
    records[1][AddressRecord::CheckMark].clear();
    records[4][AddressRecord::CheckMark].clear();
    write(records);
    struct Key {
        const char* name;
        Qt::Key key;
        // row is a shown position counted from 0. With six rows, Page Down and End both reach
        // position 5, and Home and End keep column 5.
        int row;      // the current cell afterwards
        int column;
        std::vector<int> checked;
    };
    const Key keys[] = {
        {"Right", Qt::Key_Right, 2, 6, {}},
        {"Left", Qt::Key_Left, 2, 4, {}},
        {"Down", Qt::Key_Down, 3, 5, {3}},
        {"Up", Qt::Key_Up, 1, 5, {1}},
        {"Page Down", Qt::Key_PageDown, 5, 5, {5}},
        {"Page Up", Qt::Key_PageUp, 0, 5, {0}},
        {"Home", Qt::Key_Home, 0, 5, {0}},
        {"End", Qt::Key_End, 5, 5, {5}},
    };
    for (const Key& k : keys) {
        CDlgListView dlg;
        openActive(dlg);
        // The click makes position 2, column 5 current and checks it; the box click then removes
        // that mark.
        click(dlg, 2, 5);
        clickBox(dlg, 2);
        ASSERT_EQ(checkedPositions(dlg), std::vector<int>{}) << k.name;
        press(dlg, k.key);
        EXPECT_EQ(dlg.list()->currentIndex().row(), k.row) << k.name;
        EXPECT_EQ(dlg.list()->currentIndex().column(), k.column) << k.name;
        EXPECT_EQ(checkedPositions(dlg), k.checked) << k.name;
        // None of these keys moves the focus out of the list.
        EXPECT_EQ(QApplication::focusWidget(), dlg.list()) << k.name;
        dlg.done(0);
    }
}

TEST_F(AddressListDialog, OpensOverTheWorkAreaAndGetsReadyAfterHalfASecond)
{
    // Opened without open(), so Ready keeps the value the dialog starts with.
    CDlgListView dlg;
    dlg.setRegistry(&store);
    dlg.AddressPath = path;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The window, frame and all, 20 pixels in from the work area's corner
    // and 40 narrower and 20 lower than the work area; the list below the
    // order buttons, as wide as the window and down to its bottom.
    const QRect work = dlg.screen()->availableGeometry();
    // A work area at 0,0 of 1920 by 1040 gives an outer window at 20,20 of 1880 by 1020.
    EXPECT_EQ(platform::outerWindowRect(dlg),
              QRect(work.topLeft() + QPoint(20, 20), work.size() - QSize(40, 20)));
    // QRect::bottom is inclusive, so the list starts one pixel below it.
    const int below = dlg.control(CDlgListView::RenumberId)->geometry().bottom() + 1;
    EXPECT_EQ(dlg.list()->geometry(), QRect(0, below, dlg.width(), dlg.height() - below));
    EXPECT_EQ(dlg.Ready, 0);
    click(dlg, 0);
    EXPECT_FALSE(dlg.model().isChecked(0)) << "a selection before the list is ready checks nothing";
    // The extra 100 ms leaves room for the readiness timer to fire.
    QTest::qWait(CDlgListView::ReadyDelayMs + 100);
    EXPECT_EQ(dlg.Ready, 1);
}

TEST_F(AddressListDialog, TheRowBesideTheSearchStandsWhereTheWidthPutsIt)
{
    // Client widths of the window on a 1366 x 768 and a 1920 x 1080 desktop
    // at 96 dpi, and on the latter at twice the scale.
    struct Case {
        const char* what;
        int width;
        bool beside;
    };
    const Case cases[] = {
        {"1366 x 768", 1366 - 40 - platform::kStandardFrameWidth, true},
        {"1920 x 1080", 1920 - 40 - platform::kStandardFrameWidth, true},
        {"1920 x 1080 at 2x", 960 - 40 - platform::kStandardFrameWidth, false},
    };
    CDlgListView dlg;
    open(dlg);
    dlg.sortByColumn(1);
    for (const Case& c : cases) {
        dlg.resize(c.width, 600);
        // The six controls share the width right of x = 420 in 64 parts, with integer division.
        // For a width of 1180, span is 640, at(18) is 600 and at(30) is 720, so the clear button
        // is 120 wide.
        const int span = c.width - 540;
        const auto at = [span](int part) { return span * part / 64 + 420; };
        const auto from = [&](int left, int right, int y, int height) {
            return QRect(at(left), y, at(right) - at(left), height);
        };
        // The top row is 64 high and the row below it 44, so when they stand beside the search the
        // list starts at 64 + 44 = 108.
        const std::pair<int, QRect> places[] = {
            {CDlgListView::SortByCheckId, QRect(420, 0, span * 17 / 64, 64)},
            {CDlgListView::ClearChecksId, from(18, 30, 0, 64)},
            {CDlgListView::SaveChecksId, from(31, 45, 0, 64)},
            {CDlgListView::PrintCheckedId, from(46, 63, 0, 64)},
            {CDlgListView::RewriteId, from(20, 39, 64, 44)},
            {CDlgListView::RenumberId, from(40, 63, 64, 44)},
        };
        if (c.beside) {
            for (const auto& [id, place] : places)
                EXPECT_EQ(dlg.control(id)->geometry(), place) << c.what << ": " << id;
            EXPECT_EQ(dlg.list()->geometry().top(), 108) << c.what;
        } else {
            // Each caption whole on its own lines, in rows of their own.
            for (const auto& [id, place] : places) {
                const QWidget* w = dlg.control(id);
                const QString text = static_cast<const QAbstractButton*>(w)->text();
                EXPECT_GE(w->width(), w->fontMetrics().size(Qt::TextShowMnemonic, text).width()) << c.what << ": " << id;
                EXPECT_GE(w->y(), 108) << c.what << ": " << id;
            }
            EXPECT_EQ(dlg.list()->geometry().top(), 220) << c.what;
        }
    }
}

TEST_F(AddressListDialog, EscClosesWhenNoEditIsOpen)
{
    CDlgListView dlg;
    open(dlg);
    // Points the help lookup at a folder where no help exists.
    dlg.ProgramFolder = dir.path();  // no help installed there
    key(dlg, Qt::Key_F1);
    EXPECT_EQ(boxes.count(), 1) << "help that is not installed is told, and the list stays";
    EXPECT_TRUE(dlg.isVisible());
    dlg.list()->setFocus();
    // With the focus in the list, Return neither closes the list nor acts as a default button.
    key(dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    key(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    // Esc with no edit open closes the list with result 0.
    EXPECT_EQ(dlg.result(), 0);
}

// The list is one stop of the window's Tab order, keys coming from the window
// system: from a row Tab goes on to the keyword field and Shift+Tab back to
// 閉じる; the arrows move the selection inside the list.
TEST_F(AddressListDialog, TheListIsOneTabStopAndTheArrowsMoveInsideIt)
{
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        // An id of the list itself means the focus stays in the list.
        int focused;  // the control the focus goes to; the list's id: it stays
        int row;      // the selected row afterwards
    };
    // Shift+Tab arrives as Key_Backtab with the Shift modifier, as the window system reports it.
    const Key keys[] = {
        {"Tab", Qt::Key_Tab, {}, "\t", CDlgListView::KeywordId, 2},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "\t", CDlgListView::CloseId, 2},
        {"Down", Qt::Key_Down, {}, "", CDlgListView::ListId, 3},
        {"Up", Qt::Key_Up, {}, "", CDlgListView::ListId, 1},
    };
    for (const Key& k : keys) {
        CDlgListView dlg;
        open(dlg);
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        // Starts on position 2, column 5, with the focus in the list.
        click(dlg, 2, 5);
        ASSERT_EQ(QApplication::focusWidget(), dlg.list());
        test::pressKey(dlg.windowHandle(), k.key, k.modifiers, QString::fromLatin1(k.text));
        EXPECT_EQ(QApplication::focusWidget(), dlg.control(k.focused)) << k.name;
        // Tab and Shift+Tab leave the selection on position 2; the arrows move it one row.
        EXPECT_EQ(dlg.list()->selectionMark(), k.row) << k.name;
        EXPECT_EQ(dlg.list()->currentIndex().column(), 5) << k.name << ": the current column stays";
        dlg.done(0);
    }
}

TEST_F(AddressListDialog, HeaderClicksSortAndShowTheReorderButtons)
{
    CDlgListView dlg;
    open(dlg);
    QHeaderView* header = dlg.list()->horizontalHeader();
    // Clicks the middle of a header section, in the header viewport's coordinates.
    const auto clickHeader = [&](int column) {
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    clickHeader(0);
    // A click on column 0 is refused with a message, and no reorder happens.
    EXPECT_EQ(boxes.texts(), QStringList{u"頁の降順表示はできません"_s});
    EXPECT_FALSE(shown(dlg, CDlgListView::RewriteId));

    clickHeader(2);  // postcodes: "100-0000" … "100-0005", then "１２３－４５６７"
    // Position 5 holds file row 4, whose full-width postcode sorts after every "100-000" postcode.
    EXPECT_EQ(dlg.model().itemRows(), (std::vector<int>{1, 2, 3, 5, 6, 4}));
    EXPECT_TRUE(shown(dlg, CDlgListView::RewriteId));
    EXPECT_TRUE(shown(dlg, CDlgListView::RenumberId));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder) << "drawn by Qt as the up arrow";
    // Column 0 shows position + 1, here 6 for file row 4.
    EXPECT_EQ(dlg.list()->model().row(5)[0], u"6"_s) << "column 0 numbers the shown order";
    // Row 5 now sits at position 3 and keeps its check.
    EXPECT_TRUE(dlg.list()->model().isChecked(3)) << "row 5's check moved with it";
    clickHeader(2);
    // A second click on the same header reverses the order.
    EXPECT_EQ(dlg.model().itemRows(), (std::vector<int>{4, 6, 5, 3, 2, 1}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder) << "the down arrow";

    // A double click returns the file row, not the shown position.
    QTest::mouseDClick(dlg.list()->viewport(), Qt::LeftButton, {}, cellPoint(dlg, 0, 3));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.ResultRow, 4);
    EXPECT_EQ(dlg.RewriteFile, 0);
    // Closing by double click chooses no reorder.
    EXPECT_EQ(map[0], 1) << "no reorder chosen: the page map stays";
}

TEST_F(AddressListDialog, SearchButtonWalksOrMarksAllWithShift)
{
    CDlgListView dlg;
    open(dlg);
    auto* keyword = static_cast<QLineEdit*>(dlg.control(CDlgListView::KeywordId));
    auto* search = dlg.control(CDlgListView::SearchId);
    // The half-width keyword finds file row 4's full-width postcode, which is shown at position 3.
    keyword->setText(u"123-4567"_s);
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_EQ(dlg.model().hitRows(), std::vector<int>{4});
    EXPECT_EQ(colour(dlg, 3, 1), CDlgListView::hitColour());
    EXPECT_EQ(dlg.model().record(4)[AddressRecord::Yubin], u"１２３－４５６７"_s);
    QTest::mouseClick(search, Qt::LeftButton);
    // The only hit has been found, so the second click beeps instead.
    EXPECT_EQ(boxes.beeps(), std::vector<platform::BeepSound>{platform::BeepSound::Exclamation});

    keyword->clear();
    keyword->setText(u"東京"_s);
    // With Shift, every matching row is marked at once: the Tokyo rows 2, 4 and 6, shown at
    // positions 1, 3 and 5.
    QTest::mouseClick(search, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(dlg.model().hitRows(), (std::vector<int>{2, 4, 6}));
    for (int p : {1, 3, 5})
        EXPECT_EQ(colour(dlg, p, 9), CDlgListView::hitColour()) << p;
    // At position 4, row 5's check colour shows and the hit colour does not.
    EXPECT_EQ(colour(dlg, 4, 9), CDlgListView::checkedColour()) << "row 5 is checked, not a hit";

    // The bulk lookup's not-found colour wins on the postcode cell alone.
    dlg.markPostcodeNotFound(2, true);
    EXPECT_EQ(colour(dlg, 1, 2), CDlgListView::notFoundColour());
    EXPECT_EQ(colour(dlg, 1, 3), CDlgListView::hitColour());
}

TEST_F(AddressListDialog, ClosingWritesOrderAndChecksIntoTheForm)
{
    struct Case {
        const char* what;
        bool saveChecks;
        // The existing comment's numbers are kept as written.
        int order;  // 0 close, 1 rewrite (8252), 2 renumber (8253)
    };
    const Case cases[] = {
        {"close with the save box on", true, 0},
        {"close with the save box off", false, 0},
        {"rewrite in the shown order", true, 1},
        {"renumber the pages", false, 2},
    };
    for (const Case& c : cases) {
        // Restores the file and both tables, because a previous case's close wrote its marks into
        // the file table.
        write(records);
        CDlgListView dlg;
        open(dlg);
        auto* save = static_cast<QCheckBox*>(dlg.control(CDlgListView::SaveChecksId));
        if (save->isChecked() != c.saveChecks)
            QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(8, save->height() / 2));
        ASSERT_EQ(dlg.SaveChecks, c.saveChecks ? 1 : 0) << c.what;
        // After these two clicks, rows 3 and 5 are checked.
        click(dlg, 2);         // row 3 checked
        clickBox(dlg, 1);      // row 2 unchecked
        // Set by hand, so that a reordering close can be seen to move it.
        dlg.ResultRow = 3;
        // Checked rows come first in file order, then the rest in file order.
        dlg.sortByCheck();     // 3, 5, then 1, 2, 4, 6
        ASSERT_EQ(dlg.model().itemRows(), (std::vector<int>{3, 5, 1, 2, 4, 6})) << c.what;
        if (c.order == 0)
            static_cast<QPushButton*>(dlg.control(CDlgListView::CloseId))->click();
        else
            static_cast<QPushButton*>(dlg.control(c.order == 1 ? CDlgListView::RewriteId : CDlgListView::RenumberId))
                ->click();
        EXPECT_FALSE(dlg.isVisible()) << c.what;
        EXPECT_EQ(dlg.RewriteFile, c.order == 1 ? 1 : 0) << c.what;
        EXPECT_EQ(dlg.RenumberPages, c.order == 2 ? 1 : 0) << c.what;
        if (c.order == 0) {
            // A plain close keeps ResultRow and leaves the page map as the reset made it.
            EXPECT_EQ(dlg.ResultRow, 3) << c.what;
            EXPECT_EQ(map[0], 1) << c.what;
        } else {
            // Both reordering closes turn ResultRow into the shown position of row 3, and the
            // first six map entries into the shown order. Entry 6 lies past the records and keeps
            // its reset value.
            EXPECT_EQ(dlg.ResultRow, 1) << c.what << ": row 3 now shows first";
            EXPECT_EQ(std::vector<int>(map.begin(), map.begin() + 6), (std::vector<int>{3, 5, 1, 2, 4, 6}))
                << c.what;
            EXPECT_EQ(map[6], 7) << c.what;
        }
        QStringList marks;
        for (int r = 0; r < 6; ++r)
            marks << file[r][AddressRecord::CheckMark];
        // With the save box on, the marks written are the current ones, rows 3 and 5. With it off,
        // the file table keeps SetUp's rows 2 and 5.
        if (c.saveChecks)
            EXPECT_EQ(marks, (QStringList{{}, {}, u"#C"_s, {}, u"#C"_s, {}})) << c.what;
        else
            EXPECT_EQ(marks, (QStringList{{}, u"#C"_s, {}, {}, u"#C"_s, {}})) << c.what << ": marks stay";
    }
}

TEST_F(AddressListDialog, PrintsTheCheckedRecordsInShownOrderAndStaysOpen)
{
    CDlgListView dlg;
    std::vector<std::vector<AddressRecord>> jobs;
    // Given before open, so the print button opens enabled.
    dlg.PrintChecked = [&](const std::vector<AddressRecord>& rs) { jobs.push_back(rs); };
    open(dlg);
    EXPECT_TRUE(enabled(dlg, CDlgListView::PrintCheckedId));
    dlg.sortByColumn(1);  // registered names by code unit
    static_cast<QPushButton*>(dlg.control(CDlgListView::PrintCheckedId))->click();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].size(), 2u);
    // The expected order is the shown order of the checked rows 2 and 5. expected holds file rows
    // counted from 1, hence the minus 1 when indexing records.
    std::vector<int> expected;
    for (int row : dlg.model().itemRows())
        if (row == 2 || row == 5)
            expected.push_back(row);
    EXPECT_EQ(jobs[0][0][AddressRecord::Torokumei], records[static_cast<size_t>(expected[0] - 1)][0]);
    EXPECT_EQ(jobs[0][1][AddressRecord::Torokumei], records[static_cast<size_t>(expected[1] - 1)][0]);
    // Printing leaves the list open.
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(AddressListDialog, BulkRunRefusesClosingSortingAndEditing)
{
    CDlgListView dlg;
    open(dlg);
    // While a bulk lookup runs, the stop button replaces the lookup button.
    dlg.setBulkRunning(true);
    EXPECT_TRUE(shown(dlg, CDlgListView::BulkStopId));
    EXPECT_FALSE(shown(dlg, CDlgListView::BulkLookupId));
    for (int id : {CDlgListView::SearchId, CDlgListView::CloseId, CDlgListView::SortByCheckId, CDlgListView::KeywordId})
        EXPECT_FALSE(enabled(dlg, id)) << id;
    // Neither Esc nor close() may end the dialog during the run.
    key(dlg, Qt::Key_Escape);
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    // The sort request is ignored, so the order stays as loaded.
    dlg.sortByColumn(1);
    EXPECT_FALSE(dlg.model().reordered());
    click(dlg, 0, 3, Qt::AltModifier);
    EXPECT_EQ(dlg.Editing, 0);
    // The double click neither closes the list nor returns a row, but its clicks still check
    // position 0.
    QTest::mouseDClick(dlg.list()->viewport(), Qt::LeftButton, {}, cellPoint(dlg, 0, 3));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.model().isChecked(0)) << "check marks still act";
    static_cast<QPushButton*>(dlg.control(CDlgListView::BulkStopId))->click();
    // The stop button only records the request; the run stays on until setBulkRunning(false).
    EXPECT_EQ(dlg.StopRequested, 1);

    dlg.setBulkRunning(false);
    EXPECT_TRUE(enabled(dlg, CDlgListView::CloseId));
    EXPECT_TRUE(enabled(dlg, CDlgListView::SortByCheckId));
    // Once the run has ended, Esc closes the list again.
    key(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

} // namespace
} // namespace morvik
