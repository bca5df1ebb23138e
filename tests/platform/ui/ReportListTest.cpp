// The report list: rows under headings, one selected row or several as the
// owner chooses, clicks reported by row, the keys that move the current cell,
// grid lines and column widths as set.

#include "platform/ui/ReportList.h"

#include "tests/support/WindowClicks.h"
#include "tests/support/WindowKeys.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct ShownList {
    ShownList()
    {
        list.resize(400, 300);
        list.setColumns({QStringLiteral("郵便番号"), QStringLiteral("住所"), QString()}, {75, 200, 40});
        std::vector<QStringList> rows;
        for (int i = 0; i < 100; ++i)
            rows.push_back({QString::number(1000000 + i), QStringLiteral("町%1").arg(i)});
        list.setRows(std::move(rows));
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QPoint centreOf(int row) const { return list.visualRect(list.model().index(row, 1)).center(); }
    ReportList list;
};

TEST(ReportList, CellsHeadingsAndWidths)
{
    ShownList f;
    const ReportListModel& m = f.list.model();
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("郵便番号"));
    EXPECT_EQ(m.data(m.index(3, 1), Qt::DisplayRole).toString(), QStringLiteral("町3"));
    // A row shorter than the headings shows an empty last cell.
    EXPECT_EQ(m.data(m.index(3, 2), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(f.list.columnWidths(), (QList<int>{75, 200, 40}));
    f.list.setColumnWidth(1, 123);
    EXPECT_EQ(f.list.columnWidths()[1], 123);
    EXPECT_TRUE(f.list.gridLines());
    f.list.setGridLines(false);
    EXPECT_FALSE(f.list.showGrid());
}

TEST(ReportList, ClickSelectsAndReportsTheRow)
{
    ShownList f;
    QSignalSpy clicked(&f.list, &ReportList::rowClicked);
    QSignalSpy doubled(&f.list, &ReportList::rowDoubleClicked);
    EXPECT_EQ(f.list.selectionMark(), -1);
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.centreOf(2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    EXPECT_EQ(f.list.selectionMark(), 2);
    QTest::mouseDClick(f.list.viewport(), Qt::LeftButton, {}, f.centreOf(4));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), 4);
    EXPECT_EQ(f.list.selectionMark(), 4);
    f.list.selectRow(-1);
    EXPECT_EQ(f.list.selectionMark(), -1);
}

TEST(ReportList, ScrollBringsARowIntoView)
{
    ShownList f;
    const QRect viewport = f.list.viewport()->rect();
    EXPECT_FALSE(viewport.contains(f.centreOf(90)));
    f.list.scrollToRow(90);
    EXPECT_TRUE(viewport.contains(f.centreOf(90)));
    f.list.scrollToRow(1000);  // out of range: nothing happens
}

// With check boxes the owner keeps the checks: a press on a box is reported
// and changes neither the box nor the selection; an Alt press selects nothing
// and reports its modifiers with the cell; other presses select as before.
TEST(ReportList, CheckBoxesAreReportedNotToggled)
{
    ShownList f;
    f.list.setCheckBoxes(true);
    f.list.setRows({{u"1"_qs, u"a"_qs}, {u"2"_qs, u"b"_qs}, {u"3"_qs, u"c"_qs}});
    QSignalSpy boxes(&f.list, &ReportList::checkBoxClicked);
    QSignalSpy cells(&f.list, &ReportList::cellClicked);
    QSignalSpy selected(&f.list, &ReportList::rowsSelected);

    const QRect box = f.list.checkBoxRect(1);
    ASSERT_TRUE(box.isValid());
    EXPECT_TRUE(f.list.visualRect(f.list.model().index(1, 0)).contains(box));
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes[0][0].toInt(), 1);
    EXPECT_FALSE(f.list.model().isChecked(1));
    EXPECT_EQ(f.list.selectionMark(), -1);
    EXPECT_EQ(selected.count(), 0);

    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::AltModifier, f.centreOf(2));
    EXPECT_EQ(f.list.selectionMark(), -1);
    ASSERT_EQ(cells.count(), 2);
    EXPECT_EQ(cells[1][0].toInt(), 2);
    EXPECT_EQ(cells[1][1].toInt(), 1);
    EXPECT_TRUE(cells[1][2].value<Qt::KeyboardModifiers>().testFlag(Qt::AltModifier));

    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.centreOf(2));
    EXPECT_EQ(f.list.selectionMark(), 2);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0], (QVariantList{2, 2}));

    f.list.model().setChecked(0, true);
    EXPECT_EQ(f.list.model().data(f.list.model().index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    f.list.setRows({{u"1"_qs}});
    EXPECT_FALSE(f.list.model().isChecked(0)) << "new rows start unchecked";
}

// The keys, as the window system sends them, move the current cell: Left and
// Right along the row, selecting nothing (a row the owner deselected stays
// so); Home and End to the first and the last row, keeping the column. F2
// reports the current cell, brought into view, and opens no editor of Qt's.
TEST(ReportList, KeysMoveTheCurrentCellAndF2AsksTheOwnerToEdit)
{
    ShownList f;
    f.list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.list));
    QSignalSpy edits(&f.list, &ReportList::editKeyPressed);
    QSignalSpy selected(&f.list, &ReportList::rowsSelected);
    const auto key = [&](Qt::Key k) { morvik::test::pressKey(f.list.windowHandle(), k, {}, QString()); };
    const auto current = [&] { return std::pair(f.list.currentIndex().row(), f.list.currentIndex().column()); };

    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.centreOf(5));
    f.list.clearSelection();
    selected.clear();
    key(Qt::Key_Right);
    EXPECT_EQ(current(), std::pair(5, 2));
    key(Qt::Key_Right);
    EXPECT_EQ(current(), std::pair(5, 2)) << "the last column";
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Left);
    EXPECT_EQ(current(), std::pair(5, 0)) << "the first column";
    key(Qt::Key_Right);
    EXPECT_EQ(f.list.selectionMark(), -1);
    EXPECT_EQ(selected.count(), 0);

    key(Qt::Key_End);
    EXPECT_EQ(current(), std::pair(99, 1));
    EXPECT_EQ(f.list.selectionMark(), 99);
    key(Qt::Key_Home);
    EXPECT_EQ(current(), std::pair(0, 1));
    EXPECT_EQ(f.list.selectionMark(), 0);

    f.list.scrollToRow(90);
    ASSERT_FALSE(f.list.viewport()->rect().contains(f.centreOf(0)));
    key(Qt::Key_F2);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits[0], (QVariantList{0, 1}));
    EXPECT_TRUE(f.list.viewport()->rect().contains(f.centreOf(0))) << "the cell brought into view";
    EXPECT_EQ(f.list.viewport()->findChildren<QWidget*>().size(), 0) << "no editor of Qt's";
}

// One step of a user: a click on a row (or below the rows, -1), on a row's
// check box, or a key, with the modifiers held for it, sent as the window
// system sends them.
struct UserStep {
    enum Kind { Click, Box, Key } kind;
    int row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
UserStep clickRow(int row, Qt::KeyboardModifiers modifiers = {})
{
    return {UserStep::Click, row, Qt::Key_unknown, modifiers};
}
UserStep clickBox(int row)
{
    return {UserStep::Box, row, Qt::Key_unknown, {}};
}
UserStep pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {UserStep::Key, -1, key, modifiers};
}

// A list of 8 rows, all in view, with check boxes, as the address list
// shows a small book; shown and active for keys from the window system.
struct EightRows : ShownList {
    explicit EightRows(ReportList::RowSelection rule)
    {
        list.setCheckBoxes(true);
        std::vector<QStringList> rows;
        for (int i = 0; i < 8; ++i)
            rows.push_back({QString::number(i + 1), QStringLiteral("町%1").arg(i)});
        list.setRows(std::move(rows));
        list.setRowSelection(rule);
        list.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
    }
    void run(const std::vector<UserStep>& steps)
    {
        for (const UserStep& s : steps) {
            if (s.kind == UserStep::Key) {
                morvik::test::pressKey(list.windowHandle(), s.key, s.modifiers,
                                       s.key == Qt::Key_Space ? QStringLiteral(" ") : QString());
                continue;
            }
            const QPoint below(list.viewport()->width() / 2, list.viewport()->height() - 2);
            const QPoint at = s.kind == UserStep::Box ? list.checkBoxRect(s.row).center()
                              : s.row < 0             ? below
                                                      : centreOf(s.row);
            morvik::test::clickAt(list.viewport(), at, s.modifiers);
        }
    }
    std::vector<int> selected() const
    {
        std::vector<int> rows;
        for (const QModelIndex& at : list.selectionModel()->selectedRows())
            rows.push_back(at.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

std::vector<int> rowsFrom(int first, int last)
{
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    return rows;
}

// With several rows a click or a moving key selects its row alone and makes
// it the anchor; Shift selects from the anchor to the row reached; Ctrl with
// a key moves the current cell only, with a click adds the row and makes it
// the anchor; Space makes the current row the anchor; a press on a check box
// keeps it. The anchor is the selection mark. With one row the same steps
// leave only the row reached selected, and that row is the mark.
TEST(ReportList, SeveralRowsAreSelectedTheDesktopsWay)
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Case {
        const char* what;
        std::vector<UserStep> steps;
        std::vector<int> several;  // selected with several rows
        int mark;                  // the selection mark with several rows
        int current;               // either way
        std::vector<int> one;      // selected with one row, the mark among them
    };
    const Case cases[] = {
        {"Shift+click below the anchor", {clickRow(1), clickRow(4, shift)}, {1, 2, 3, 4}, 1, 4, {4}},
        {"Shift+click above the anchor", {clickRow(4), clickRow(1, shift)}, {1, 2, 3, 4}, 4, 1, {1}},
        {"a second Shift+click keeps the anchor",
         {clickRow(1), clickRow(4, shift), clickRow(2, shift)},
         {1, 2},
         1,
         2,
         {2}},
        {"Ctrl+click adds the row", {clickRow(2), clickRow(5, ctrl)}, {2, 5}, 5, 5, {5}},
        {"Shift+Down after a Ctrl+click, from the row clicked",
         {clickRow(2), clickRow(5, ctrl), pressed(Qt::Key_Down, shift)},
         {5, 6},
         5,
         6,
         {6}},
        {"Shift+click after a Ctrl+click, from the row clicked",
         {clickRow(0), clickRow(4, ctrl), clickRow(5, shift)},
         {4, 5},
         4,
         5,
         {5}},
        {"Ctrl+Shift+click adds the range and starts the next",
         {clickRow(1), clickRow(3, ctrl | shift), clickRow(6, shift)},
         rowsFrom(3, 6),
         3,
         6,
         {6}},
        {"Ctrl+Shift+click keeps the rows selected before",
         {clickRow(0), clickRow(6, ctrl), clickRow(3, ctrl | shift)},
         {0, 3, 4, 5, 6},
         3,
         3,
         {3}},
        {"Ctrl+Down twice moves only",
         {clickRow(2), pressed(Qt::Key_Down, ctrl), pressed(Qt::Key_Down, ctrl)},
         {2},
         2,
         4,
         {4}},
        {"Shift+Down after Ctrl+Down, from the anchor",
         {clickRow(2), pressed(Qt::Key_Down, ctrl), pressed(Qt::Key_Down, ctrl),
          pressed(Qt::Key_Down, shift)},
         rowsFrom(2, 5),
         2,
         5,
         {5}},
        {"Space after Ctrl+Down makes the current row the anchor",
         {clickRow(0), pressed(Qt::Key_Down, ctrl), pressed(Qt::Key_Down, ctrl),
          pressed(Qt::Key_Space), pressed(Qt::Key_Down, shift)},
         {2, 3},
         2,
         3,
         {3}},
        {"a check box keeps the anchor",
         {clickRow(1), clickBox(5), clickRow(3, shift)},
         rowsFrom(1, 3),
         1,
         3,
         {3}},
        {"a plain Down moves the anchor",
         {clickRow(2), pressed(Qt::Key_Down), pressed(Qt::Key_Down, shift)},
         {3, 4},
         3,
         4,
         {4}},
        {"Shift+Up twice",
         {clickRow(5), pressed(Qt::Key_Up, shift), pressed(Qt::Key_Up, shift)},
         {3, 4, 5},
         5,
         3,
         {3}},
        {"Shift+Page Up", {clickRow(5), pressed(Qt::Key_PageUp, shift)}, rowsFrom(0, 5), 5, 0, {0}},
        {"Shift+Page Down",
         {clickRow(2), pressed(Qt::Key_PageDown, shift)},
         rowsFrom(2, 7),
         2,
         7,
         {7}},
        {"Shift+Home", {clickRow(5), pressed(Qt::Key_Home, shift)}, rowsFrom(0, 5), 5, 0, {0}},
        {"Shift+End", {clickRow(0), pressed(Qt::Key_End, shift)}, rowsFrom(0, 7), 0, 7, {7}},
        {"a click below the rows keeps the anchor",
         {clickRow(1), clickRow(3, shift), clickRow(-1)},
         {},
         1,
         3,
         {}},
        {"Ctrl+A", {clickRow(2), pressed(Qt::Key_A, ctrl)}, {2}, 2, 2, {2}},
    };
    for (const auto rule : {ReportList::RowSelection::Several, ReportList::RowSelection::One}) {
        const bool several = rule == ReportList::RowSelection::Several;
        for (const Case& c : cases) {
            EightRows f(rule);
            f.run(c.steps);
            EXPECT_EQ(f.selected(), several ? c.several : c.one)
                << c.what << (several ? "" : ", one row");
            EXPECT_EQ(f.list.currentIndex().row(), c.current)
                << c.what << (several ? "" : ", one row");
            EXPECT_EQ(f.list.selectionMark(), several ? c.mark : c.one.empty() ? -1 : c.one.front())
                << c.what << (several ? "" : ", one row");
        }
    }
}

// With several rows the mark is the anchor whether its row is selected or
// not: the owner deselecting it, or every row, keeps it; new rows have none.
TEST(ReportList, TheMarkOfSeveralRowsOutlivesTheirSelection)
{
    EightRows f(ReportList::RowSelection::Several);
    f.run({clickRow(4), clickRow(6, Qt::ShiftModifier)});
    f.list.setRowSelected(4, false);
    EXPECT_EQ(f.selected(), (std::vector<int>{5, 6}));
    EXPECT_EQ(f.list.selectionMark(), 4);
    f.list.clearSelection();
    EXPECT_EQ(f.list.selectionMark(), 4);
    f.run({clickRow(2, Qt::ShiftModifier)});
    EXPECT_EQ(f.selected(), (std::vector<int>{2, 3, 4})) << "the range still from the mark";
    f.list.setRows({{u"1"_qs}, {u"2"_qs}});
    EXPECT_EQ(f.list.selectionMark(), -1);
}

// With several rows, Space reports the current row's check box as a press on
// it would; Alt with the moving keys, Space or a click selects and moves
// nothing (the press is reported as a cell click, for the owner's edit), and
// a drag selects nothing beyond the row pressed.
TEST(ReportList, SpaceIsTheCheckBoxAndAltAndDragsSelectNothing)
{
    EightRows f(ReportList::RowSelection::Several);
    QSignalSpy boxes(&f.list, &ReportList::checkBoxClicked);
    QSignalSpy cells(&f.list, &ReportList::cellClicked);
    f.run({clickRow(2), pressed(Qt::Key_Down, Qt::ControlModifier), pressed(Qt::Key_Space)});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes[0][0].toInt(), 3);
    EXPECT_FALSE(f.list.model().isChecked(3)) << "the owner keeps the checks";
    f.run({pressed(Qt::Key_Space, Qt::ShiftModifier), pressed(Qt::Key_Space, Qt::ControlModifier)});
    EXPECT_EQ(boxes.count(), 1) << "Space with a modifier";
    EXPECT_EQ(f.selected(), std::vector<int>{2});

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    f.run({pressed(Qt::Key_Down, alt), pressed(Qt::Key_End, alt | Qt::ShiftModifier),
           pressed(Qt::Key_PageUp, alt | Qt::ShiftModifier),
           pressed(Qt::Key_Down, alt | Qt::ControlModifier), pressed(Qt::Key_Space, alt)});
    EXPECT_EQ(f.selected(), std::vector<int>{2});
    EXPECT_EQ(f.list.currentIndex().row(), 3);
    EXPECT_EQ(boxes.count(), 1) << "Alt+Space";
    cells.clear();
    f.run({clickRow(6, alt | Qt::ShiftModifier)});
    EXPECT_EQ(f.selected(), std::vector<int>{2});
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells[0][0].toInt(), 6);
    EXPECT_TRUE(cells[0][2].value<Qt::KeyboardModifiers>().testFlag(Qt::AltModifier));

    QWindow* window = f.list.windowHandle();
    const auto inWindow = [&](int row) {
        return f.list.viewport()->mapTo(&f.list, f.centreOf(row));
    };
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(1));
    QTest::mouseMove(window, inWindow(3));
    QTest::mouseMove(window, inWindow(5));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(5));
    EXPECT_EQ(f.selected(), std::vector<int>{1}) << "a drag";
    EXPECT_EQ(f.list.currentIndex().row(), 1) << "a drag";
}

// A range is reported to the owner once, not row by row, and without the
// rows selected before it; a row the owner deselects leaves the others.
TEST(ReportList, ARangeIsReportedOnce)
{
    ShownList f;
    f.list.setRowSelection(ReportList::RowSelection::Several);
    f.list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.list));
    morvik::test::clickAt(f.list.viewport(), f.centreOf(0));
    QSignalSpy selected(&f.list, &ReportList::rowsSelected);
    morvik::test::pressKey(f.list.windowHandle(), Qt::Key_End, Qt::ShiftModifier, QString());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0], (QVariantList{1, 99}));
    f.list.setRowSelected(50, false);
    EXPECT_EQ(f.list.selectionModel()->selectedRows().size(), 99);
    EXPECT_FALSE(f.list.selectionModel()->isRowSelected(50));
    f.list.setRowSelected(50, true);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(selected[1], (QVariantList{50, 50}));
}

TEST(ReportList, ColoursArrowAndCellRectangles)
{
    ShownList f;
    f.list.model().setBackground([](int row, int column) {
        return row == 1 && column == 0 ? QColor(0xBF, 0xFF, 0xFF) : QColor();
    });
    const auto role = [&](int row, int column, int r) { return f.list.model().data(f.list.model().index(row, column), r); };
    EXPECT_EQ(role(1, 0, Qt::BackgroundRole).value<QColor>(), QColor(0xBF, 0xFF, 0xFF));
    EXPECT_EQ(role(1, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(role(1, 1, Qt::BackgroundRole).isValid());

    // Qt draws AscendingOrder as a down arrow: a descending sort shows it.
    f.list.setSortArrow(1, true);
    EXPECT_TRUE(f.list.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(f.list.horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(f.list.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    f.list.setSortArrow(1, false);
    EXPECT_EQ(f.list.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    f.list.setSortArrow(-1, false);
    EXPECT_FALSE(f.list.horizontalHeader()->isSortIndicatorShown());

    const QRect cell = f.list.cellRect(3, 1);
    EXPECT_EQ(cell.size(), f.list.visualRect(f.list.model().index(3, 1)).size());
    EXPECT_EQ(f.list.childAt(cell.center()), f.list.viewport());
    f.list.model().setCell(3, 1, u"新"_qs);
    EXPECT_EQ(role(3, 1, Qt::DisplayRole).toString(), u"新"_qs);
}

} // namespace
} // namespace platform
