// The report list: rows under headings, one selected row, clicks reported by
// row, grid lines and column widths as set.

#include "platform/ui/ReportList.h"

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

} // namespace
} // namespace platform
