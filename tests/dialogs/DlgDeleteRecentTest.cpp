/*
 * Tests the dialog that deletes entries from a recent-file list, together with the
 * RecentFileDeletion helpers for the registry section name and the window layout. The fixture
 * fills a registry section with numbered values, opens the dialog for a form kind and party, ticks
 * rows or clicks a button, and then reads the section back. The checks cover which values remain
 * and in what slots, how often the menu-rebuild callback ran, and the dialog's result. Form kind
 * and party must be set before open(), which reads the list for that section.
 */
#include "dialogs/DlgDeleteRecent.h"
#include "platform/registry/Registry.h"
#include "settings/RecentFileDeletion.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace morvik
{
namespace
{

QString entry(int i)
{
    // Numbered paths make each entry distinct, so a shift in order shows in the comparisons.
    return QStringLiteral("/home/user/住所録/file%1.csv").arg(i);
}

void fill(platform::Registry& reg, const QString& section, int n)
{
    // Writes slots 0 to n-1 in order, with no gap.
    for (int i = 0; i < n; ++i)
        reg.writeString(section, RecentFileDeletion::valueName(i), entry(i));
}

QStringList stored(const platform::Registry& reg, const QString& section)
{
    QStringList values;
    for (int i = 0; i < RecentFileDeletion::kMaxEntries; ++i) {
        values.append(reg.hasValue(section, RecentFileDeletion::valueName(i))
                          ? reg.readString(section, RecentFileDeletion::valueName(i))
                          : QStringLiteral("<none>"));
    }
    // Trailing missing slots are trimmed, so an emptied section compares equal to an empty list.
    while (!values.isEmpty() && values.last() == QStringLiteral("<none>"))
        values.removeLast();
    return values;
}

class DeleteRecentTest : public ::testing::Test
{
  protected:
    void open(int formKind, int party)
    {
        dlg.setRegistry(&reg);
        dlg.setMainWindowRect(QRect(600, 100, 700, 900));
        // Counts the calls, so each test can check whether the recent-file menu was rebuilt and
        // how many times.
        dlg.setRebuildRecentFileMenu([this] { ++rebuilds; });
        dlg.m_nFormKind = formKind;
        dlg.m_nParty = party;
        dlg.open();
    }
    void tick(std::initializer_list<int> rows)
    {
        for (int row : rows)
            dlg.listControl()->item(row)->setCheckState(Qt::Checked);
    }

    // Built with an empty string argument.
    platform::Registry reg{QString()};
    DlgDeleteRecent dlg;
    int rebuilds = 0;
};

TEST(RecentFileDeletion, SectionByFormAndParty)
{
    struct Case {
        int formKind;
        int party;
        const char* section;
    } cases[] = {
        {0, 0, "Common\\RecentAte"},   {0, 1, "Common\\RecentSashi"}, {1, 0, "Common\\RecentNoshi"},
        {1, 1, "Common\\RecentNoshi"}, {2, 0, "Common\\RecentYF"},    {2, 1, "Common\\RecentYF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecentFileDeletion::sectionFor(c.formKind, c.party), QString::fromUtf8(c.section))
            << c.formKind << "/" << c.party;
    }
}

TEST(RecentFileDeletion, ListHeightAndWidth)
{
    struct Case {
        int widest;
        int textHeight;
        int count;
        int width;
        int height;
    } cases[] = {
        {100, 16, 0, 480, 200},  {300, 16, 9, 480, 200},  {300, 16, 10, 480, 200},
        {300, 16, 11, 480, 220}, {300, 16, 20, 480, 400}, {700, 16, 3, 700, 200},
        {480, 20, 8, 480, 200},  {480, 20, 9, 480, 225},
    };
    const QRect main(1000, 50, 800, 700);
    for (const Case& c : cases) {
        const auto g = RecentFileDeletion::geometry(c.widest, c.textHeight, c.count, main);
        // The list is at least 480 wide and widens to the widest path: 700 gives 700.
        EXPECT_EQ(g.listWidth, c.width) << c.widest << " " << c.count;
        // The list is at least 200 high. 11 entries of 16-pixel text give 220 and 9 entries of
        // 20-pixel text give 225, while up to 10 rows of 16 or 8 rows of 20 stay at 200.
        EXPECT_EQ(g.listHeight, c.height) << c.textHeight << " " << c.count;
        // The dialog's right edge stays 3 pixels inside the main window's.
        EXPECT_EQ(g.window.x() + g.window.width(), 1800 - 3);
        // 120 pixels below the main window's top of 50.
        EXPECT_EQ(g.window.y(), 170);
        EXPECT_EQ(g.window.height(), c.height + 90);
        // The list sits 3 pixels in from the top-left corner. The three 120x33 buttons sit 12
        // pixels below the list height: Delete Selected at x 30, Delete All at 180, and Close 150
        // in from the list's width.
        EXPECT_EQ(g.list, QRect(3, 3, c.width - 3, c.height - 3));
        EXPECT_EQ(g.close, QRect(c.width - 150, c.height + 12, 120, 33));
        EXPECT_EQ(g.deleteSelected, QRect(30, c.height + 12, 120, 33));
        EXPECT_EQ(g.deleteAll, QRect(180, c.height + 12, 120, 33));
    }
}

TEST_F(DeleteRecentTest, ShowsTheLeadingEntriesWithUntickedBoxes)
{
    const QString section = QStringLiteral("Common\\RecentAte");
    fill(reg, section, 3);
    // FilePath3 follows slots 0-2 directly, so it is shown. FilePath5 comes after the missing
    // FilePath4, so it is not.
    reg.writeString(section, QStringLiteral("FilePath3"), QStringLiteral("/x/A&B.csv"));
    reg.writeString(section, QStringLiteral("FilePath5"), QStringLiteral("/behind/gap.csv"));
    open(0, 0);

    // Three filled entries plus FilePath3. The value behind the gap is not counted.
    ASSERT_EQ(dlg.count(), 4);
    ASSERT_EQ(dlg.listControl()->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dlg.listControl()->item(i)->checkState(), Qt::Unchecked);
    // A path is shown as it is: "&" is no mnemonic.
    EXPECT_EQ(dlg.listControl()->item(3)->text(), QStringLiteral("/x/A&B.csv"));
    // Both the item's text and its display role hold the path with "&" unchanged.
    EXPECT_EQ(dlg.listControl()->item(3)->data(Qt::DisplayRole).toString(),
              QStringLiteral("/x/A&B.csv"));
}

TEST_F(DeleteRecentTest, DeleteSelectedClosesTheGaps)
{
    const QString section = QStringLiteral("Common\\RecentAte");
    fill(reg, section, 5);
    open(0, 0);
    tick({1, 3});
    dlg.deleteSelectedButton()->click();

    // Rows 1 and 3 are gone, and the rest are renumbered from slot 0 with no gap.
    EXPECT_EQ(stored(reg, section), (QStringList{entry(0), entry(2), entry(4)}));
    EXPECT_EQ(rebuilds, 1);
    // Deleting accepts and hides the dialog, unlike Close.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(DeleteRecentTest, DeleteSelectedWithNothingTickedKeepsTheList)
{
    const QString section = QStringLiteral("Common\\RecentNoshi");
    fill(reg, section, 4);
    open(1, 0);
    dlg.deleteSelectedButton()->click();

    EXPECT_EQ(stored(reg, section), (QStringList{entry(0), entry(1), entry(2), entry(3)}));
    // Even with nothing ticked, the menu is rebuilt once and the dialog accepts, while every value
    // stays as it was.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(DeleteRecentTest, DeleteEverythingTickedAndDeleteAllLeaveValuesBehindAGap)
{
    for (bool all : {false, true}) {
        platform::Registry store{QString()};
        const QString section = QStringLiteral("Common\\RecentYF");
        fill(store, section, 3);
        store.writeString(section, QStringLiteral("FilePath4"), QStringLiteral("/behind/gap.yf"));
        DlgDeleteRecent d;
        d.setRegistry(&store);
        // This dialog gets neither a main-window rectangle nor a rebuild callback before it opens.
        d.m_nFormKind = 2;
        d.open();
        if (all) {
            d.deleteAllButton()->click();
        } else {
            for (int i = 0; i < d.listControl()->count(); ++i)
                d.listControl()->item(i)->setCheckState(Qt::Checked);
            d.deleteSelectedButton()->click();
        }
        // Both ways remove slots 0-2 only. Slot 3 was already empty, and the value behind it at
        // slot 4 stays where it was.
        EXPECT_EQ(stored(store, section),
                  (QStringList{"<none>", "<none>", "<none>", "<none>", "/behind/gap.yf"}))
            << (all ? "all" : "selected");
    }
}

TEST_F(DeleteRecentTest, DeleteAllInSenderModeTouchesOnlyTheSenderList)
{
    fill(reg, QStringLiteral("Common\\RecentAte"), 2);
    fill(reg, QStringLiteral("Common\\RecentSashi"), 3);
    open(0, 1);
    // Party 1 reads the RecentSashi section, with its three entries.
    EXPECT_EQ(dlg.count(), 3);
    dlg.deleteAllButton()->click();

    EXPECT_TRUE(stored(reg, QStringLiteral("Common\\RecentSashi")).isEmpty());
    // The address list in RecentAte keeps both entries.
    EXPECT_EQ(stored(reg, QStringLiteral("Common\\RecentAte")), (QStringList{entry(0), entry(1)}));
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(DeleteRecentTest, CloseChangesNothing)
{
    const QString section = QStringLiteral("Common\\RecentAte");
    fill(reg, section, 3);
    open(0, 0);
    tick({0});
    dlg.closeButton()->click();

    // Close rejects even with a row ticked. The registry is unchanged and the menu is not rebuilt.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(stored(reg, section), (QStringList{entry(0), entry(1), entry(2)}));
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(DeleteRecentTest, EmptyHistoryOnlyRebuildsTheMenu)
{
    for (bool all : {false, true}) {
        // The same fixture dialog is opened twice, so the counter is reset for each pass.
        rebuilds = 0;
        open(0, 0);
        EXPECT_EQ(dlg.count(), 0);
        (all ? dlg.deleteAllButton() : dlg.deleteSelectedButton())->click();
        EXPECT_EQ(rebuilds, 1);
        // Clicking either button on an empty list writes no values into the section.
        EXPECT_TRUE(reg.valueNames(QStringLiteral("Common\\RecentAte")).isEmpty());
    }
}

TEST_F(DeleteRecentTest, EachOpeningReadsTheListAnew)
{
    const QString section = QStringLiteral("Common\\RecentAte");
    fill(reg, section, 2);
    open(0, 0);
    dlg.reject();
    // Writes over slots 0-1 and adds 2-5, so the second opening must show 6 rather than the 2 read
    // before.
    fill(reg, section, 6);
    open(0, 0);
    EXPECT_EQ(dlg.count(), 6);
    EXPECT_EQ(dlg.listControl()->count(), 6);
}

TEST_F(DeleteRecentTest, LongPathWidensTheDialog)
{
    const QString section = QStringLiteral("Common\\RecentAte");
    reg.writeString(section, QStringLiteral("FilePath0"), QStringLiteral("/short.csv"));
    open(0, 0);
    const int narrow = dlg.width();
    dlg.reject();

    reg.writeString(section, QStringLiteral("FilePath1"),
                    QStringLiteral("/very/long/folder/name/").repeated(8) +
                        QStringLiteral("end.csv"));
    open(0, 0);
    // With only a short path, the dialog keeps its narrowest width of 489.
    EXPECT_EQ(narrow, 489);
    EXPECT_GT(dlg.width(), narrow);
    // The list is at least as wide as the long path's text measured in the list's own font.
    EXPECT_GE(dlg.listControl()->width(),
              dlg.listControl()->fontMetrics().horizontalAdvance(dlg.fileNames().at(1)));
}

} // namespace
} // namespace morvik
