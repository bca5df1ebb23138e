// The report list: rows under headings, one selected row, clicks reported by
// row, the keys that move the current cell, grid lines and column widths as
// set.

#include "platform/ui/ReportList.h"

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
    QSignalSpy selected(&f.list, &ReportList::rowSelected);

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
    EXPECT_EQ(selected[0][0].toInt(), 2);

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
    QSignalSpy selected(&f.list, &ReportList::rowSelected);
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
