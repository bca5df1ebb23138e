// The postcode result list: the rows it finds in a table, the too-many limit,
// what a click, a double-click and closing hand back, the keys in the list,
// and the rectangle and column widths kept per table.

#include "dialogs/DlgZipView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/data/PostcodeTableFixture.h"
#include "tests/support/WindowClicks.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

// Builds an address table where every row has the prefecture and city that choice 0 searches for,
// so every row matches. The first row's postcode is 1050000 and row i's is 1050000 + i. With 30
// rows, for example, row 3 is "1050003", which is why a click on row 3 is expected to hand back
// that postcode. A count of zero or less still yields the first row, because the loop only adds
// rows from 1 upward.
QString townTable(int rows)
{
    QString table = QStringLiteral("\"1050000\",\"東京都\",\"港区\",\"以下に掲載がない場合\"\n");
    for (int i = 1; i < rows; ++i)
        table += QStringLiteral("\"%1\",\"東京都\",\"港区\",\"芝%2\"\n").arg(1050000 + i).arg(i);
    return table;
}

// Two business rows, both containing the company keyword that choice 1 searches for, so both
// match. The fields run postcode, name, prefecture, city, town, block. The second row is what the
// double-click test hands back, and the first row's prefecture is what the cut test drops.
const QString BusinessTable = QStringLiteral(
    "\"0608621\",\"株式会社　日本経済新聞社　札幌支社\",\"北海道\",\"札幌市中央区\",\"北一条西\",\"６丁目\"\n"
    "\"1008066\",\"株式会社　日本経済新聞社\",\"東京都\",\"千代田区\",\"大手町\",\"１丁目３－７\"\n");

// Each test gets both tables written into a scratch folder, one store handed to every dialog it
// opens, and a recorder whose texts the tests compare against the expected message boxes.
class ZipViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::scratchDir();
        // The address table is written with 30 rows; the limit test overwrites it. An ASSERT
        // failure in SetUp stops the test before any dialog opens.
        ASSERT_TRUE(test::writePostcodeTable(folder_ + QStringLiteral("/MVUNIJUSHO.CSV"), townTable(30)));
        ASSERT_TRUE(test::writePostcodeTable(folder_ + QStringLiteral("/MVUNIJIGYO.CSV"), BusinessTable));
    }
    // The search fields are set before show() because the tests read the rows as soon as the
    // window is exposed. An ASSERT inside this helper only returns from the helper, so the calling
    // test goes on after a failed exposure.
    void open(CDlgZipView& dlg, int choice)
    {
        dlg.setRegistry(&store_);
        dlg.PostcodeFolder = folder_;
        dlg.ZipFileChoice = choice;
        if (choice == 0) {
            dlg.PrefectureKeyword = QStringLiteral("東京都");
            dlg.CityKeyword = QStringLiteral("港区");
        } else {
            dlg.CompanySearch = 1;
            dlg.CityKeyword = QStringLiteral("日本経済新聞社");
        }
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // Column 1 is the column that clicks land in, and it is also the current column the keyboard
    // test expects to stay put.
    static QPoint rowPoint(CDlgZipView& dlg, int row)
    {
        return dlg.ResultList->visualRect(dlg.ResultList->model().index(row, 1)).center();
    }
    static void click(CDlgZipView& dlg, int row)
    {
        QTest::mouseClick(dlg.ResultList->viewport(), Qt::LeftButton, {}, rowPoint(dlg, row));
    }
    QString folder_;
    platform::Registry store_{QString()};
    platform::MessageBoxRecorder boxes_;
};

// The limit sits between 1999 and 2000 rows. At 1999 every row is listed and no box appears; at
// 2000 no row is listed and exactly one too-many message is recorded. Each pass rewrites the
// address table and clears the recorder, so one pass's box cannot count for the other.
TEST_F(ZipViewTest, TwoThousandRowsAreTooMany)
{
    for (const int rows : {1999, 2000}) {
        ASSERT_TRUE(test::writePostcodeTable(folder_ + QStringLiteral("/MVUNIJUSHO.CSV"), townTable(rows)));
        boxes_.clear();
        CDlgZipView dlg;
        open(dlg, 0);
        if (rows == 1999) {
            EXPECT_EQ(dlg.ResultList->rowCount(), 1999);
            EXPECT_EQ(boxes_.count(), 0);
        } else {
            EXPECT_EQ(dlg.ResultList->rowCount(), 0);
            EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("ヒット数が多過ぎます。\nキーワードを変えてやり直しましょう。")});
        }
        dlg.reject();
    }
}

// NoGridLines = 1 turns the grid off for the address list, while a business list left at its
// default shows it. The address list has five column widths for four fields per row, and the
// business list has seven.
TEST_F(ZipViewTest, ColumnsAndGridLinesFollowTheTableAndShift)
{
    CDlgZipView address;
    address.NoGridLines = 1;
    open(address, 0);
    EXPECT_FALSE(address.ResultList->gridLines());
    EXPECT_EQ(address.ResultList->columnWidths(), (QList<int>{75, 75, 120, 280, 100}));
    // The first row comes back with its CSV quotes stripped, in the table's field order.
    EXPECT_EQ(address.ResultList->model().row(0), (QStringList{"1050000", "東京都", "港区", "以下に掲載がない場合"}));
    address.reject();

    CDlgZipView business;
    open(business, 1);
    EXPECT_TRUE(business.ResultList->gridLines());
    EXPECT_EQ(business.ResultList->columnWidths(), (QList<int>{75, 320, 75, 130, 130, 260, 80}));
    EXPECT_EQ(business.ResultList->rowCount(), 2);
    business.reject();
}

// A single click records the choice at once, and closing through reject keeps it. A caller
// therefore sees a choice even when the result is Rejected.
TEST_F(ZipViewTest, ClickThenCloseHandsBackTheClickedRow)
{
    CDlgZipView dlg;
    open(dlg, 0);
    click(dlg, 3);
    EXPECT_EQ(dlg.RowChosen, 1);
    EXPECT_EQ(dlg.SelectedPostcode, QStringLiteral("1050003"));
    dlg.reject();  // the close box
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.RowChosen, 1);
    EXPECT_EQ(dlg.SelectedPostcode, QStringLiteral("1050003"));
}

// Return after a click accepts and hides the dialog with the clicked row's postcode. Escape hides
// it as Rejected but, like the close box, keeps the clicked choice.
TEST_F(ZipViewTest, EnterAndEscClose)
{
    {
        CDlgZipView dlg;
        open(dlg, 0);
        click(dlg, 1);
        QTest::keyClick(dlg.ResultList, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.SelectedPostcode, QStringLiteral("1050001"));
    }
    {
        CDlgZipView dlg;
        open(dlg, 0);
        click(dlg, 2);
        QTest::keyClick(dlg.ResultList, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(dlg.RowChosen, 1);
        EXPECT_EQ(dlg.SelectedPostcode, QStringLiteral("1050002"));
    }
}

// The list, the window's only control, is one Tab stop: Tab and Shift+Tab,
// sent as the window system sends them, leave the focus on it and move
// nothing inside it; the arrows, Home and End move the selected row.
TEST_F(ZipViewTest, TabMovesNothingInTheListAndTheArrowsMoveTheRow)
{
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int row;  // the selected row afterwards; -1 the last
    };
    // Every case starts from row 3. Tab and Shift+Tab leave it at 3, Down gives 4, Up gives 2,
    // Home gives 0, and End gives the last row (29 of 30). The "\t" text goes with both Tab keys,
    // matching the text the window system sends.
    const Key keys[] = {
        {"Tab", Qt::Key_Tab, {}, "\t", 3},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "\t", 3},
        {"Down", Qt::Key_Down, {}, "", 4},
        {"Up", Qt::Key_Up, {}, "", 2},
        {"Home", Qt::Key_Home, {}, "", 0},
        {"End", Qt::Key_End, {}, "", -1},
    };
    for (const Key& k : keys) {
        CDlgZipView dlg;
        open(dlg, 0);
        // The window must be active and the list focused, checked on the next lines, or a key sent
        // to the window handle would not show whether Tab moves the focus.
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        click(dlg, 3);
        ASSERT_EQ(QApplication::focusWidget(), dlg.ResultList);
        // The key goes to the window rather than to the list, so the dialog's own Tab handling
        // sees it before the list does.
        test::pressKey(dlg.windowHandle(), k.key, k.modifiers, QString::fromLatin1(k.text));
        EXPECT_EQ(QApplication::focusWidget(), dlg.ResultList) << k.name;
        EXPECT_EQ(dlg.ResultList->selectionMark(), k.row >= 0 ? k.row : dlg.ResultList->rowCount() - 1) << k.name;
        EXPECT_EQ(dlg.ResultList->currentIndex().column(), 1) << k.name << ": the current column stays";
        dlg.reject();
    }
}

// The list hands back one row: Shift and Ctrl with clicks and keys, sent as
// the window system sends them, leave the row reached alone selected.
TEST_F(ZipViewTest, ShiftAndCtrlLeaveOneRowSelected)
{
    struct Step {
        int click;  // a row clicked, or -1 for the key
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;  // the one row selected afterwards: -1 the last, -2 where the key went
    };
    // Starting from row 3: a Shift-click on 6 leaves 6 alone, with no range from 3. Shift+Up then
    // gives 5, and a Ctrl-click on 2 gives only 2. Shift+PageDown lands wherever the page reaches,
    // so its expectation is the current row. Shift+End gives the last row, Shift+Home gives 0, and
    // a Shift+Ctrl-click on 4 leaves 4.
    const Step steps[] = {
        {6, Qt::Key_unknown, Qt::ShiftModifier, 6},
        {-1, Qt::Key_Up, Qt::ShiftModifier, 5},
        {2, Qt::Key_unknown, Qt::ControlModifier, 2},
        {-1, Qt::Key_PageDown, Qt::ShiftModifier, -2},
        {-1, Qt::Key_End, Qt::ShiftModifier, -1},
        {-1, Qt::Key_Home, Qt::ShiftModifier, 0},
        {4, Qt::Key_unknown, Qt::ShiftModifier | Qt::ControlModifier, 4},
    };
    CDlgZipView dlg;
    open(dlg, 0);
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    click(dlg, 3);
    for (const Step& s : steps) {
        // Clicks carry their modifiers through clickAt; keys are sent with empty text.
        if (s.click >= 0)
            test::clickAt(dlg.ResultList->viewport(), rowPoint(dlg, s.click), s.modifiers);
        else
            test::pressKey(dlg.windowHandle(), s.key, s.modifiers, QString());
        // Exactly one row is selected after each step, and it is always the current row, so the
        // selection and the current index never part.
        const QModelIndexList selected = dlg.ResultList->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << s.click << " " << s.key;
        const int current = dlg.ResultList->currentIndex().row();
        EXPECT_EQ(selected[0].row(), s.row == -1   ? dlg.ResultList->rowCount() - 1
                                     : s.row == -2 ? current
                                                   : s.row)
            << s.click << " " << s.key;
        EXPECT_EQ(selected[0].row(), current) << s.click << " " << s.key;
    }
    dlg.reject();
    // The last step's click on row 4 is what closing hands back.
    EXPECT_EQ(dlg.RowChosen, 1);
    EXPECT_EQ(dlg.SelectedPostcode, QStringLiteral("1050004"));
}

// A double-click on business row 1 accepts the dialog. The address is prefecture, city, town and
// block joined with nothing between them.
TEST_F(ZipViewTest, DoubleClickClosesWithOk)
{
    CDlgZipView dlg;
    open(dlg, 1);
    QTest::mouseDClick(dlg.ResultList->viewport(), Qt::LeftButton, {}, rowPoint(dlg, 1));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.RowChosen, 1);
    EXPECT_EQ(dlg.SelectedPostcode, QStringLiteral("1008066"));
    EXPECT_EQ(dlg.SelectedCompany, QStringLiteral("株式会社　日本経済新聞社"));
    EXPECT_EQ(dlg.SelectedAddress, QStringLiteral("東京都千代田区大手町１丁目３－７"));
}

TEST_F(ZipViewTest, PrefectureCutAppliesToTheBusinessAddress)
{
    CDlgZipView dlg;
    dlg.TodofukenCut = 1;
    open(dlg, 1);
    click(dlg, 0);
    dlg.accept();
    EXPECT_EQ(dlg.SelectedAddress, QStringLiteral("札幌市中央区北一条西６丁目"));
}

// Only a click makes a choice, and the choice is checked against the selection at close. A row
// selected without a click gives RowChosen 0. A clicked row whose selection is cleared before
// reject gives RowChosen 0 and empties all three strings.
TEST_F(ZipViewTest, NothingSelectedAtCloseIsNoChoice)
{
    {
        // Highlighted by keyboard but never clicked.
        CDlgZipView dlg;
        open(dlg, 0);
        dlg.ResultList->selectRow(2);
        dlg.accept();
        EXPECT_EQ(dlg.RowChosen, 0);
    }
    {
        // Clicked, then the selection was taken away before closing.
        CDlgZipView dlg;
        open(dlg, 1);
        click(dlg, 0);
        dlg.ResultList->selectRow(-1);
        dlg.reject();
        EXPECT_EQ(dlg.RowChosen, 0);
        EXPECT_EQ(dlg.SelectedPostcode, QString());
        EXPECT_EQ(dlg.SelectedCompany, QString());
        EXPECT_EQ(dlg.SelectedAddress, QString());
    }
}

// With the business table missing, the dialog still shows, the list is empty, and exactly one
// open-failure message is recorded.
TEST_F(ZipViewTest, UnreadableTableLeavesTheListEmpty)
{
    QFile::remove(folder_ + QStringLiteral("/MVUNIJIGYO.CSV"));
    CDlgZipView dlg;
    open(dlg, 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.ResultList->rowCount(), 0);
    EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("事業所ファイルを開くことが出来ませんでした")});
    dlg.reject();
}

// Keys are prefixed per table ("Jusho" for addresses, "Jigyosho" for businesses) inside one
// section. The -1 default shows that the address dialog wrote no business key.
TEST_F(ZipViewTest, RectangleAndWidthsAreKeptPerTable)
{
    const QString section = QStringLiteral("Settings\\ZipView");
    {
        CDlgZipView dlg;
        open(dlg, 0);
        dlg.move(40, 50);
        dlg.resize(500, 300);
        dlg.ResultList->setColumnWidth(3, 222);
        dlg.reject();
    }
    EXPECT_EQ(store_.readInt(section, QStringLiteral("Jusho LVCol 3"), 0), 222);
    EXPECT_EQ(store_.readInt(section, QStringLiteral("Jusho Window Left"), 0), 40);
    EXPECT_EQ(store_.readInt(section, QStringLiteral("Jusho Window Top"), 0), 50);
    EXPECT_EQ(store_.readInt(section, QStringLiteral("Jigyosho LVCol 1"), -1), -1);
    // Right is stored as left plus width, an exclusive edge, which is what the reopened frame is
    // compared with.
    const int right = store_.readInt(section, QStringLiteral("Jusho Window Right"), 0);
    {
        CDlgZipView dlg;
        open(dlg, 0);
        EXPECT_EQ(dlg.frameGeometry().left(), 40);
        EXPECT_EQ(dlg.frameGeometry().left() + dlg.frameGeometry().width(), right);
        EXPECT_EQ(dlg.ResultList->columnWidths()[3], 222);
        dlg.reject();
    }
    {
        // The business list has its own, untouched by the address list.
        CDlgZipView dlg;
        open(dlg, 1);
        EXPECT_EQ(dlg.ResultList->columnWidths()[1], 320);
        dlg.ResultList->setColumnWidth(1, 111);
        // Closing while maximised stores nothing: the business column and window keys stay absent.
        dlg.showMaximized();
        dlg.reject();  // closed maximised: nothing stored
    }
    EXPECT_EQ(store_.readInt(section, QStringLiteral("Jigyosho LVCol 1"), -1), -1);
    EXPECT_EQ(store_.readInt(section, QStringLiteral("Jigyosho Window Left"), -1), -1);
}

// The list is a member of its form, opened again and again: each time its
// frame stands where it was closed and as large, and the stored rectangle,
// the frame's, stays as it was. The platform frames the list as it shows it;
// beside a framed main window the frame is counted with from the start,
// without one the list is put again once framed.
TEST_F(ZipViewTest, TheListOpensWithItsFrameWhereItWasClosed)
{
    const QString section = QStringLiteral("Settings\\ZipView");
    const QRect closed(300, 200, 656, 480);
    // Stored Right and Bottom are exclusive, so one is taken off each to build the inclusive
    // QRect. For example, 300 + 656 = 956 is stored, giving QRect(QPoint(300, 200), QPoint(955,
    // 679)), which equals closed.
    const auto storedRect = [&] {
        const auto value = [&](const char* edge) {
            return store_.readInt(section, QStringLiteral("Jusho Window ") + QLatin1String(edge),
                                  0);
        };
        return QRect(QPoint(value("Left"), value("Top")),
                     QPoint(value("Right") - 1, value("Bottom") - 1));
    };
    // The test runs once without a main window and once beside a shown, framed main window. The
    // same stored rectangle is rewritten before each run.
    for (const bool besideMain : {false, true}) {
        SCOPED_TRACE(besideMain ? "beside a framed main window" : "without a main window");
        store_.writeInt(section, QStringLiteral("Jusho Window Left"), closed.left());
        store_.writeInt(section, QStringLiteral("Jusho Window Top"), closed.top());
        store_.writeInt(section, QStringLiteral("Jusho Window Right"),
                        closed.left() + closed.width());
        store_.writeInt(section, QStringLiteral("Jusho Window Bottom"),
                        closed.top() + closed.height());
        QWidget main;
        if (besideMain) {
            main.setGeometry(1100, 100, 400, 600);
            main.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
            ASSERT_NE(main.frameGeometry(), main.geometry())
                << "the platform framed the main window";
        }
        CDlgZipView dlg(besideMain ? &main : nullptr);
        // Eight open-close rounds on one dialog, so any shift added by each round would build up
        // and show.
        for (int opening = 1; opening <= 8; ++opening) {
            SCOPED_TRACE(opening);
            open(dlg, 0);
            // The test waits because the frame reaches its place only after the platform has
            // framed the window.
            EXPECT_TRUE(QTest::qWaitFor([&dlg, closed] { return dlg.frameGeometry() == closed; }))
                << "the frame stands at " << dlg.frameGeometry().x() << ","
                << dlg.frameGeometry().y() << " " << dlg.frameGeometry().width() << "x"
                << dlg.frameGeometry().height();
            EXPECT_NE(dlg.geometry(), closed) << "the client is inside the frame";
            dlg.reject();
            // Each close must store the frame's rectangle unchanged.
            EXPECT_EQ(storedRect(), closed);
        }
    }
}

TEST(ZipViewPlacement, DefaultAndOffScreenRectangles)
{
    const QRect work(0, 0, 1920, 1040);
    // Choice 0 gives 640 x 480 centred in the work area: (1920 - 640) / 2 = 640 and (1040 - 480) /
    // 2 = 280.
    EXPECT_EQ(CDlgZipView::defaultRect(0, work), QRect(640, 280, 640, 480));
    // Choice 1 gives 80% of the work area, inset by 10%: 1536 = 0.8 × 1920, 832 = 0.8 × 1040, with
    // an offset of 192, 104.
    EXPECT_EQ(CDlgZipView::defaultRect(1, work), QRect(192, 104, 1536, 832));
    const QList<QRect> screens{QRect(0, 0, 1920, 1080)};
    // Partly on a screen: kept.
    EXPECT_EQ(CDlgZipView::onScreenRect(QRect(1800, 900, 640, 480), screens, work), QRect(1800, 900, 640, 480));
    // A screen that is gone: moved into the work area, size kept.
    EXPECT_EQ(CDlgZipView::onScreenRect(QRect(2500, 100, 640, 480), screens, work), QRect(1280, 100, 640, 480));
    // A window off every screen is pushed into the work area with its size kept. A right-hand
    // overflow lands at 1920 - 640 = 1280 with y kept, and negative coordinates clamp to 0, 0.
    EXPECT_EQ(CDlgZipView::onScreenRect(QRect(-3000, -900, 640, 480), screens, work), QRect(0, 0, 640, 480));
    // Larger than the work area: cut to it.
    EXPECT_EQ(CDlgZipView::onScreenRect(QRect(5000, 0, 4000, 3000), screens, work), work);
}

} // namespace
} // namespace morvik
