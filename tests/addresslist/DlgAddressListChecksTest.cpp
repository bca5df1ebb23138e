// The address list's checks over several rows, on a book of 8 records none of
// which is checked, keys and clicks sent as the window system sends them:
// Shift with a click or a moving key checks every row from the anchor to the
// row reached, Ctrl with an arrow moves only, Ctrl+click checks the row
// clicked, Space toggles the current row's check; no selection unchecks a
// row; the buttons follow the checks; Alt does nothing but the cell edit; the
// record the form shows afterwards is the anchor's; and what printing and
// closing take of the checks.

#include "addresslist/DlgAddressList.h"

#include "data/DataFileWriter.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/WindowClicks.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// Sends real key presses and clicks to an opened CDlgListView over eight unchecked records, then
// compares checks, the current row, the enabled buttons, the printed records and the written marks
// with each case. A Step is a key with modifiers, or a click on a row's column-3 cell, its check
// box or the space below the last row. click, box, belowTheRows, key, times and operator+ build
// step lists, and run plays them in order. Each case opens a fresh dialog, so checks and the
// anchor start empty, and checked asserts each row is drawn and coloured as the model says.
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// A click on a row's cell in column 3 (on its check box, or below the rows),
// or a key, with the modifiers held for it.
struct Step {
    // A 0-based view row; -1 for keys and for the click below the rows.
    int row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // box and below pick where the click lands; with both false it lands on the centre of the
    // row's column-3 cell.
    bool box = false;
    bool below = false;
};
Step click(int row, Qt::KeyboardModifiers modifiers = {})
{
    // Key_unknown marks the step as a click, which run tests for first.
    return {row, Qt::Key_unknown, modifiers};
}
Step box(int row)
{
    return {row, Qt::Key_unknown, {}, true};
}
Step belowTheRows()
{
    return {-1, Qt::Key_unknown, {}, false, true};
}
Step key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    return {-1, k, modifiers};
}
// n copies of one step, e.g. times(2, key(Qt::Key_Down, Ctrl)) for Ctrl+Down twice.
std::vector<Step> times(int n, Step step)
{
    return std::vector<Step>(static_cast<size_t>(n), step);
}
// a is taken by value, so chains like std::vector{click(1)} + times(...) build a new list without
// changing either operand.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class AddressListChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"宛先.csv"_s);
        std::vector<AddressRecord> records;
        for (int i = 0; i < 8; ++i) {
            AddressRecord r{};
            // Names count from 1, so view row 4 holds 宛先5, as the print checks below expect.
            r[AddressRecord::Torokumei] = u"宛先%1"_s.arg(i + 1);
            r[AddressRecord::Yubin] = u"100-000%1"_s.arg(i);
            r[AddressRecord::Jusho1] = u"東京都千代田区千代田%1"_s.arg(i + 1);
            records.push_back(r);
        }
        // Written in Shift JIS; the fixture does not pass UnicodeFile, so the dialog keeps its own
        // default for it.
        ASSERT_TRUE(DataFileWriter::write(records, path, DataEncoding::ShiftJis,
                                          DataFileWriter::Mode::Replace, false)
                        .ok());
        pages.assign(records);
        file.assign(records);
    }
    // Shown, ready and active, for keys from the window system; the list
    // prints into `printed`.
    void open(CDlgListView& dlg)
    {
        dlg.setRegistry(&store);
        dlg.AddressPath = path;
        dlg.GivenRow = givenRow;
        dlg.FormAddressTable = &pages;
        dlg.FormAddressFileTable = &file;
        dlg.FormPageToRowMap = &map;
        // Printing hands the checked records to this callback, which keeps them in printed for the
        // tests to read.
        dlg.PrintChecked = [this](const std::vector<AddressRecord>& rs) { printed = rs; };
        resetPageToRowMap(map);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.Ready = 1;  // as the readiness timer sets it
        // pressKey goes through the window system to the active window, so keys sent before
        // activation would be lost.
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    static void run(CDlgListView& dlg, const std::vector<Step>& steps)
    {
        platform::ReportList* list = dlg.list();
        for (const Step& s : steps) {
            if (s.key != Qt::Key_unknown) {
                // Space is sent with its text " "; the other keys carry no text.
                test::pressKey(dlg.windowHandle(), s.key, s.modifiers,
                               s.key == Qt::Key_Space ? u" "_s : QString());
                continue;
            }
            // Recomputed on each step from the current last row; the below click lands 20 px under
            // its bottom edge.
            const QRect lastRow = list->visualRect(list->model().index(list->rowCount() - 1, 3));
            const QPoint at = s.box     ? list->checkBoxRect(s.row).center()
                              : s.below ? QPoint(lastRow.center().x(), lastRow.bottom() + 20)
                                        : list->visualRect(list->model().index(s.row, 3)).center();
            test::clickAt(list->viewport(), at, s.modifiers);
        }
    }
    static std::vector<int> checked(CDlgListView& dlg)
    {
        std::vector<int> rows;
        for (int p = 0; p < dlg.model().count(); ++p) {
            // The view's model and the dialog's model must agree on every row's check.
            EXPECT_EQ(dlg.list()->model().isChecked(p), dlg.model().isChecked(p))
                << "row " << p << " drawn so";
            // Column 5's background is checkedColour on a checked row and an invalid QColor on any
            // other.
            EXPECT_EQ(dlg.list()
                          ->model()
                          .data(dlg.list()->model().index(p, 5), Qt::BackgroundRole)
                          .value<QColor>(),
                      dlg.model().isChecked(p) ? CDlgListView::checkedColour() : QColor())
                << "row " << p << " coloured so";
            if (dlg.model().isChecked(p))
                rows.push_back(p);
        }
        return rows;
    }
    static bool enabled(CDlgListView& dlg, int id) { return dlg.control(id)->isEnabled(); }
    static QPushButton* button(CDlgListView& dlg, int id)
    {
        return static_cast<QPushButton*>(dlg.control(id));
    }

    // 1-based form row given to the dialog; a test may change it before calling open.
    int givenRow = 1;
    QTemporaryDir dir;
    QString path;
    AddressRecordTable pages;
    AddressRecordTable file;
    PageToRowMap map{};
    std::vector<AddressRecord> printed;
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
};

TEST_F(AddressListChecks, ShiftCtrlAndSpaceCheckAsTheDesktopSelects)
{
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> checked;
        int current;
    };
    // Steps and expected rows are 0-based, though some descriptions count rows from 1. For
    // example, click(6), Shift+Down, then Shift+Up three times ends on row 4: the range from
    // anchor 6 to row 4 checks 4 and 5, and row 7, checked on the way down, stays checked.
    const Case cases[] = {
        {"click row 1, Shift+click row 4", {click(1), click(4, Shift)}, {1, 2, 3, 4}, 4},
        {"then Space on row 4", {click(1), click(4, Shift), key(Qt::Key_Space)}, {1, 2, 3}, 4},
        {"click row 0, Shift+End",
         {click(0), key(Qt::Key_End, Shift)},
         {0, 1, 2, 3, 4, 5, 6, 7},
         7},
        {"click row 2, Ctrl+Down twice",
         std::vector{click(2)} + times(2, key(Qt::Key_Down, Ctrl)),
         {2},
         4},
        {"Ctrl+click", {click(2), click(5, Ctrl), click(6, Ctrl)}, {2, 5, 6}, 6},
        {"Ctrl+click on a checked row", {click(2), click(5, Ctrl), click(2, Ctrl)}, {2, 5}, 2},
        {"Shift+Up twice", std::vector{click(5)} + times(2, key(Qt::Key_Up, Shift)), {3, 4, 5}, 3},
        {"Shift+Down", {click(5), key(Qt::Key_Down, Shift)}, {5, 6}, 6},
        {"Shift+Page Up", {click(5), key(Qt::Key_PageUp, Shift)}, {0, 1, 2, 3, 4, 5}, 0},
        {"Shift+Page Down", {click(2), key(Qt::Key_PageDown, Shift)}, {2, 3, 4, 5, 6, 7}, 7},
        {"Shift+Home", {click(5), key(Qt::Key_Home, Shift)}, {0, 1, 2, 3, 4, 5}, 0},
        {"Shift+click above the anchor", {click(6), click(3, Shift)}, {3, 4, 5, 6}, 3},
        {"Shift+Down, then Shift+Up past the anchor: nothing unchecked",
         std::vector{click(6), key(Qt::Key_Down, Shift)} + times(3, key(Qt::Key_Up, Shift)),
         {4, 5, 6, 7},
         4},
        {"Ctrl+Down twice, then Shift+Down from the anchor",
         std::vector{click(1)} + times(2, key(Qt::Key_Down, Ctrl))
             + std::vector{key(Qt::Key_Down, Shift)},
         {1, 2, 3, 4},
         4},
        {"Shift+Down from the row Ctrl+clicked",
         {click(1), click(5, Ctrl), key(Qt::Key_Down, Shift)},
         {1, 5, 6},
         6},
        {"click row 1, Ctrl+click row 5, Shift+click row 6",
         {click(0), click(4, Ctrl), click(5, Shift)},
         {0, 4, 5},
         5},
        {"click row 1, Ctrl+Down twice, Space, Shift+Down",
         std::vector{click(0)} + times(2, key(Qt::Key_Down, Ctrl))
             + std::vector{key(Qt::Key_Space), key(Qt::Key_Down, Shift)},
         {0, 2, 3},
         3},
        {"Ctrl+click, Ctrl+Shift+click, then Shift+Up from the row it clicked",
         {click(0), click(6, Ctrl), click(4, Ctrl | Shift), key(Qt::Key_Up, Shift)},
         {0, 3, 4, 5, 6},
         3},
        {"a plain click after a range", {click(1), click(3, Shift), click(6)}, {1, 2, 3, 6}, 6},
        {"Space on an unchecked row",
         {click(1), key(Qt::Key_Down, Ctrl), key(Qt::Key_Space)},
         {1, 2},
         2},
        {"Space twice", {click(1), key(Qt::Key_Space), key(Qt::Key_Space)}, {1}, 1},
        // The row Space unchecked is deselected too: a range over it checks
        // it again.
        {"a range over a row Space unchecked",
         {click(1), click(3, Shift), key(Qt::Key_Up, Ctrl), key(Qt::Key_Space), click(4, Shift)},
         {1, 2, 3, 4},
         4},
        {"a range over a row its box unchecked",
         {click(1), click(3, Shift), box(2), click(4, Shift)},
         {1, 2, 3, 4},
         4},
        {"a click on a row Space unchecked",
         {click(1), click(3, Shift), click(2, Ctrl), key(Qt::Key_Space), click(2)},
         {1, 2, 3},
         2},
    };
    // A fresh dialog per case, so no check or anchor carries over.
    for (const Case& c : cases) {
        CDlgListView dlg;
        open(dlg);
        run(dlg, c.steps);
        EXPECT_EQ(checked(dlg), c.checked) << c.what;
        EXPECT_EQ(dlg.list()->currentIndex().row(), c.current) << c.what;
        // Focus must stay on the list after every sequence.
        EXPECT_EQ(QApplication::focusWidget(), dlg.list()) << c.what;
        dlg.done(0);
    }
}

// 8251, 8211, 8245 and 8331 are enabled while a row is checked; with none
// checked the first three are disabled and the save box keeps its state. The
// print and the file take the rows checked.
TEST_F(AddressListChecks, ButtonsFollowTheChecksAndClosingWritesThem)
{
    CDlgListView dlg;
    open(dlg);
    const int buttons[] = {CDlgListView::SortByCheckId, CDlgListView::ClearChecksId,
                           CDlgListView::PrintCheckedId, CDlgListView::SaveChecksId};
    for (int id : buttons)
        EXPECT_FALSE(enabled(dlg, id)) << id << " at the opening";

    // Clicking row 2 checks it; Ctrl+Down then only moves to row 3.
    run(dlg, {click(2), key(Qt::Key_Down, Ctrl)});
    for (int id : buttons)
        EXPECT_TRUE(enabled(dlg, id)) << id << " after a click";
    // Ctrl+Up returns to row 2 and Space unchecks it, leaving no row checked.
    run(dlg, {key(Qt::Key_Up, Ctrl), key(Qt::Key_Space)});
    ASSERT_EQ(checked(dlg), std::vector<int>{});
    for (int id :
         {CDlgListView::SortByCheckId, CDlgListView::ClearChecksId, CDlgListView::PrintCheckedId})
        EXPECT_FALSE(enabled(dlg, id)) << id << " once Space unchecked the last row";
    EXPECT_TRUE(enabled(dlg, CDlgListView::SaveChecksId));

    // Anchor 6 and two Shift+Up steps check rows 4 to 6; printing gives them in row order, 宛先5 to
    // 宛先7.
    run(dlg, {click(6), key(Qt::Key_Up, Shift), key(Qt::Key_Up, Shift)});
    for (int id : buttons)
        EXPECT_TRUE(enabled(dlg, id)) << id << " after Shift+Up";
    button(dlg, CDlgListView::PrintCheckedId)->click();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0][AddressRecord::Torokumei], u"宛先5"_s);
    EXPECT_EQ(printed[2][AddressRecord::Torokumei], u"宛先7"_s);

    button(dlg, CDlgListView::ClearChecksId)->click();
    EXPECT_EQ(checked(dlg), std::vector<int>{});
    EXPECT_FALSE(enabled(dlg, CDlgListView::SortByCheckId));
    run(dlg, {key(Qt::Key_Down, Shift)});  // from row 4, the anchor still row 6
    EXPECT_EQ(checked(dlg), (std::vector<int>{5, 6}));
    for (int id : buttons)
        EXPECT_TRUE(enabled(dlg, id)) << id << " after Shift+Down alone";
    // Shift+End from row 0 checks every row; Ctrl+click on row 3 only moves there, the row being
    // checked already, and Space then unchecks it.
    run(dlg, {click(0), key(Qt::Key_End, Shift), click(3, Ctrl), key(Qt::Key_Space)});
    EXPECT_EQ(checked(dlg), (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));

    auto* save = static_cast<QCheckBox*>(dlg.control(CDlgListView::SaveChecksId));
    // x = 8 lands on the check box's indicator at its left edge.
    test::clickAt(save, QPoint(8, save->height() / 2));
    ASSERT_EQ(dlg.SaveChecks, 1);
    // Closing with the save box on writes the marks into the form's file table: "#C" on each
    // checked row, empty on row 3.
    button(dlg, CDlgListView::CloseId)->click();
    QStringList marks;
    for (int r = 0; r < 8; ++r)
        marks << file[r][AddressRecord::CheckMark];
    EXPECT_EQ(marks,
              (QStringList{u"#C"_s, u"#C"_s, u"#C"_s, {}, u"#C"_s, u"#C"_s, u"#C"_s, u"#C"_s}));
}

// Alt with the moving keys, Space or a click checks nothing and moves
// nothing; Alt+click, with Shift or Ctrl too, opens the cell edit.
TEST_F(AddressListChecks, AltDoesNothingButTheCellEdit)
{
    struct Case {
        const char* what;
        Step step;
        bool edits;
    };
    const Case cases[] = {
        {"Alt+Down", key(Qt::Key_Down, Alt), false},
        {"Alt+Shift+Down", key(Qt::Key_Down, Alt | Shift), false},
        {"Alt+Shift+End", key(Qt::Key_End, Alt | Shift), false},
        {"Alt+Shift+Page Down", key(Qt::Key_PageDown, Alt | Shift), false},
        {"Alt+Shift+Home", key(Qt::Key_Home, Alt | Shift), false},
        {"Alt+Ctrl+Up", key(Qt::Key_Up, Alt | Ctrl), false},
        {"Alt+Space", key(Qt::Key_Space, Alt), false},
        {"Alt+Shift+click", click(6, Alt | Shift), true},
        {"Alt+Ctrl+click", click(6, Alt | Ctrl), true},
        {"Alt+click", click(6, Alt), true},
    };
    for (const Case& c : cases) {
        CDlgListView dlg;
        open(dlg);
        // Row 3 is checked and current before the Alt step.
        run(dlg, {click(3)});
        run(dlg, {c.step});
        EXPECT_EQ(checked(dlg), std::vector<int>{3}) << c.what;
        // Only the Alt+click cases set Editing, with EditItem naming the clicked row 6; the others
        // leave the current row at 3.
        EXPECT_EQ(dlg.Editing, c.edits ? 1 : 0) << c.what;
        if (c.edits)
            EXPECT_EQ(dlg.EditItem, 6) << c.what;
        else
            EXPECT_EQ(dlg.list()->currentIndex().row(), 3) << c.what;
        dlg.done(0);
    }
}

// After every click but an Alt+click, the record the form shows afterwards
// is the anchor's (1-based row 8 the form's own before the list opened, when
// nothing set the anchor); the close box hands it on.
TEST_F(AddressListChecks, TheRecordShownAfterwardsIsTheAnchors)
{
    // A given row of 8 cannot be mistaken for an anchor's row in these cases; ResultRow counts
    // from 1, so anchor row 1 gives 2.
    givenRow = 8;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int resultRow;
    };
    const Case cases[] = {
        {"click row 2, Shift+click row 5", {click(1), click(4, Shift)}, 2},
        {"click row 5, Shift+click row 2", {click(4), click(1, Shift)}, 5},
        {"click row 1, Ctrl+click row 5, Shift+click row 6",
         {click(0), click(4, Ctrl), click(5, Shift)},
         5},
        {"Ctrl+Shift+click row 4, then Shift+click row 7",
         {click(1), click(3, Ctrl | Shift), click(6, Shift)},
         4},
        {"Ctrl+Down twice, then Shift+click", std::vector{click(1)} + times(2, key(Qt::Key_Down, Ctrl))
                                                 + std::vector{click(6, Shift)},
         2},
        {"Space on row 3, then Shift+click row 6",
         {click(1), key(Qt::Key_Down, Ctrl), key(Qt::Key_Space), click(5, Shift)},
         3},
        {"Down twice, then a check box", {click(1), key(Qt::Key_Down), key(Qt::Key_Down), box(6)}, 4},
        {"a check box after a click", {click(1), box(4)}, 2},
        {"a check box alone", {box(4)}, 8},
        {"a click below the rows after a click", {click(2), belowTheRows()}, 3},
        {"a click below the rows alone", {belowTheRows()}, 8},
        {"an Alt+click", {click(1), click(5, Alt), key(Qt::Key_Escape)}, 2},
    };
    for (const Case& c : cases) {
        CDlgListView dlg;
        open(dlg);
        run(dlg, c.steps);
        ASSERT_TRUE(dlg.isVisible()) << c.what;
        EXPECT_EQ(dlg.ResultRow, c.resultRow) << c.what;
        // The close box must leave ResultRow as the list set it.
        dlg.close();  // the close box
        EXPECT_FALSE(dlg.isVisible()) << c.what;
        EXPECT_EQ(dlg.ResultRow, c.resultRow) << c.what << ": closed";
    }
}

// 8245 prints, and the close box with the save box on marks "#C", exactly the
// rows chosen: none of those between the row Ctrl+clicked or Space toggled
// and the rows before it.
TEST_F(AddressListChecks, PrintingAndSavingTakeOnlyTheRowsChosen)
{
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QStringList names;
    };
    // In the second case, row 0 is clicked and checked, Ctrl+Down twice moves to row 2, Space
    // checks it, and Shift+Down from anchor 2 checks row 3: 宛先1, 宛先3 and 宛先4.
    const Case cases[] = {
        {"click row 1, Ctrl+click row 5, Shift+click row 6",
         {click(0), click(4, Ctrl), click(5, Shift)},
         {u"宛先1"_s, u"宛先5"_s, u"宛先6"_s}},
        {"click row 1, Ctrl+Down twice, Space, Shift+Down",
         std::vector{click(0)} + times(2, key(Qt::Key_Down, Ctrl))
             + std::vector{key(Qt::Key_Space), key(Qt::Key_Down, Shift)},
         {u"宛先1"_s, u"宛先3"_s, u"宛先4"_s}},
    };
    for (const Case& c : cases) {
        // The previous case's close wrote marks into file, so they are cleared before the next
        // dialog opens.
        for (int r = 0; r < 8; ++r)
            file[r][AddressRecord::CheckMark].clear();
        printed.clear();
        CDlgListView dlg;
        open(dlg);
        run(dlg, c.steps);
        button(dlg, CDlgListView::PrintCheckedId)->click();
        QStringList names;
        for (const AddressRecord& r : printed)
            names << r[AddressRecord::Torokumei];
        EXPECT_EQ(names, c.names) << c.what;

        auto* save = static_cast<QCheckBox*>(dlg.control(CDlgListView::SaveChecksId));
        test::clickAt(save, QPoint(8, save->height() / 2));
        ASSERT_EQ(dlg.SaveChecks, 1) << c.what;
        dlg.close();  // the close box
        names.clear();
        for (int r = 0; r < 8; ++r)
            if (file[r][AddressRecord::CheckMark] == AddressRecord::checkedMark())
                names << file[r][AddressRecord::Torokumei];
        EXPECT_EQ(names, c.names) << c.what << ": marked";
    }
}

}  // namespace
}  // namespace morvik
