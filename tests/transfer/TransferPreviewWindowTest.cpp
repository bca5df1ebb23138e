// The transfer form's preview window: its page, where it goes and what the
// form hands it.

#include "platform/registry/Registry.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/ScreenAreas.h"
#include "preview/CDlgPreview.h"
#include "tests/support/DesksWithAMonitorGone.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferPreviewWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(TransferPreviewWindow, PageSizeAndPlaceBesideTheMainWindow)
{
    EXPECT_EQ(transferPreviewPage(1.0), QSize(709, 449));
    EXPECT_EQ(transferPreviewPage(1.5), QSize(1063, 673));

    // The main window at x 200..900 of a 1600 pixel work area unless a case
    // says otherwise; the window is 709 + 8 wide.
    struct Case {
        const char* what;
        int storedLeft, storedTop, rightSide;
        QPoint at;
        int mainLeft = 200;
        QRect workArea = {0, 0, 1600, 1000};
        int mainWidth = 700;
    } cases[] = {
        {"stored", 40, 70, 1, {40, 70}},
        {"stored at 0", 0, 0, 0, {0, 0}},
        {"stored over the main window stays", 300, 70, 0, {300, 70}},
        // Right: main right 900 + 14, but the work area ends at 1600 − 709 − 8.
        {"right of the main window", -1, -1, 1, {883, 106}},
        // Left: 200 − 709 − 8 is off the screen, and the 686 pixels on the
        // right do not hold the window either: it keeps its side, at 0.
        {"left, fits on neither side", -1, -1, 0, {0, 106}},
        {"right, fits on neither side", -1, -1, 1, {883, 106}},
        // Main window at 850..1550: 850 pixels on the left, 36 on the right.
        {"right, fits only on the left", -1, -1, 1, {850 - 709 - 8, 106}, 850},
        // Settings from another computer: the main window at −10, the right
        // holds the window.
        {"left, fits only on the right", -1, -1, 0, {-10 + 700 + 14, 106}, -10},
        // Main window at 500..1200: neither side holds the window.
        {"left, fits on neither, less on the right", -1, -1, 0, {0, 106}, 500},
        // A 2560 pixel screen: the window fits on the right, the left has
        // more room; it keeps its side.
        {"right, fits, more room on the left", -1, -1, 1, {1714, 106}, 1000, {0, 0, 2560, 1000}},
        {"left, fits, more room on the right", -1, -1, 0, {800 - 717, 106}, 800, {0, 0, 2560, 1000}},
        // A screen left of the primary one: 920 pixels left of the main
        // window, counted from that screen's left edge.
        {"left, a screen at negative x", -1, -1, 0, {-1000 - 717, 106}, -1000, {-1920, 0, 1920, 1080}},
        {"left, a screen at negative x, fits on both sides", -1, -1, 0, {-1000 - 717, 106}, -1000,
         {-1920, 0, 1920, 1080}, 100},
        // A 72 pixel panel on the left: the window never goes under it.
        {"left, a panel on the left, fits on neither", -1, -1, 0, {72, 106}, 72, {72, 0, 1528, 1000}, 1000},
        {"left, a panel on the left, fits", -1, -1, 0, {72, 106}, 72 + 717, {72, 0, 1528, 1000}, 100},
        {"left, a panel on the left, fits only past the panel", -1, -1, 0, {72, 106}, 72 + 700, {72, 0, 1528, 1000},
         100},
        // Fitting its own side to the pixel, with room for it on the other
        // side too: it keeps its side. Right: 2560 - 14 - 717 = 1829 is the
        // main window's right; left: 717 pixels from the work area's edge.
        {"right, fits its side to the pixel", -1, -1, 1, {1843, 106}, 1829 - 700, {0, 0, 2560, 1000}},
        {"left, fits its side to the pixel", -1, -1, 0, {0, 106}, 717, {0, 0, 2560, 1000}},
        {"left, fits its side to the pixel past a panel", -1, -1, 0, {72, 106}, 72 + 717, {72, 0, 2488, 1000}},
    };
    for (const Case& c : cases) {
        TransferPreviewPlaceInput in;
        in.storedLeft = c.storedLeft;
        in.storedTop = c.storedTop;
        in.rightSide = c.rightSide;
        in.mainWindow = QRect(c.mainLeft, 100, c.mainWidth, 600);
        in.workArea = c.workArea;
        in.pageWidth = 709;
        in.frameBorderX = 8;
        EXPECT_EQ(transferPreviewPlace(in), c.at) << c.what;
    }
    TransferPreviewPlaceInput roomy;
    roomy.mainWindow = QRect(1000, 100, 700, 600);
    roomy.workArea = QRect(0, 0, 1920, 1000);
    roomy.pageWidth = 709;
    roomy.frameBorderX = 8;
    EXPECT_EQ(transferPreviewPlace(roomy), QPoint(1000 - 709 - 8, 106));
    roomy.rightSide = 1;
    roomy.mainWindow = QRect(100, 100, 700, 600);
    EXPECT_EQ(transferPreviewPlace(roomy), QPoint(814, 106));
}

// At 2x on a 1920 x 1080 screen the window is 802 pixels wide and the work
// area 960: beside a 462 pixel main window it fits on neither side, and it
// stays at the left place wherever the main window stands.
TEST(TransferPreviewWindow, AWindowThatFitsOnNeitherSideKeepsItsPlace)
{
    for (const int mainLeft : {0, 100, 200, 338}) {
        for (const QRect& work : {QRect(0, 0, 960, 540), QRect(0, 0, 800, 540)}) {
            SCOPED_TRACE(mainLeft);
            SCOPED_TRACE(work.width());
            TransferPreviewPlaceInput in;
            in.mainWindow = QRect(mainLeft, 20, 462, 500);
            in.workArea = work;
            in.pageWidth = 794;
            in.frameBorderX = 8;
            EXPECT_EQ(transferPreviewPlace(in), QPoint(0, 26));
            in.rightSide = 1;
            EXPECT_EQ(transferPreviewPlace(in), QPoint(work.width() - 802, 26));
        }
    }
}

// A stored place can hold any 32-bit number; a negative left is no stored
// place, and none of the far ones lies on the screen (the work area alone
// stands for it): each goes beside the main window.
TEST(TransferPreviewWindow, StoredPlacesAtTheEndsOfTheIntRange)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    struct Case {
        int left, top;
    } cases[] = {
        {highest, 70}, {highest, highest}, {40, lowest}, {40, highest}, {lowest, lowest},
    };
    for (const Case& c : cases) {
        TransferPreviewPlaceInput in;
        in.storedLeft = c.left;
        in.storedTop = c.top;
        in.rightSide = 1;
        in.mainWindow = QRect(200, 100, 700, 600);
        in.workArea = QRect(0, 0, 1600, 1000);
        in.pageWidth = 709;
        in.frameBorderX = 8;
        EXPECT_EQ(transferPreviewPlace(in), QPoint(883, 106)) << c.left << "," << c.top;
    }
}

// A stored place that no screen holds (its monitor was taken away) is
// placed as if none were stored: beside the main window, on its screen and
// clear of it; one on a screen that is there stays. The desks those of
// tests/support/DesksWithAMonitorGone.h; the main window is 448 x 669, the
// window 709 + 8 wide.
TEST(TransferPreviewWindow, APlaceOnNoScreenIsPlacedAsIfNoneWereStored)
{
    using platform::ScreenArea;
    const QSize mainSize(448, 669);
    struct Row {
        const char* what;
        QList<ScreenArea> screens; // the main window's screen first
        QPoint main;
        QPoint stored;
        int rightSide;
        QPoint at;
    } const rows[] = {
        // The right screen gone: no room right of the main window at the
        // middle screen's right edge; 2112 - 1280 on its left holds it.
        {"the right screen gone, stored on it", test::kRightScreenGone, {2112, 0}, {2600, 150}, 1, {2112 - 717, 6}},
        {"the right screen gone, stored on the primary", test::kRightScreenGone, {2112, 0}, {600, 150}, 1, {600, 150}},
        {"the left screen gone, stored on it", test::kLeftScreenGone, {1280, 0}, {300, 150}, 0, {1728 + 14, 6}},
        {"the screen above the laptop's gone", test::kScreenAboveGone, {900, 1080}, {10, 100}, 1, {900 - 717, 1086}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TransferPreviewPlaceInput in;
        in.screens = r.screens;
        in.workArea = r.screens.front().workArea;
        in.mainWindow = QRect(r.main, mainSize);
        in.rightSide = r.rightSide;
        in.pageWidth = 709;
        in.frameBorderX = 8;
        const QPoint automatic = transferPreviewPlace(in);
        in.storedLeft = r.stored.x();
        in.storedTop = r.stored.y();
        const QPoint at = transferPreviewPlace(in);
        EXPECT_EQ(at, r.at);
        if (!platform::onAScreen(r.stored, r.screens)) {
            EXPECT_EQ(at, automatic);
            const QRect window(at, QSize(717, 457));
            EXPECT_FALSE(window.intersects(in.mainWindow));
            EXPECT_TRUE(in.workArea.contains(window));
        }
    }
}

TEST(TransferPreviewWindow, CreatedOnceThenMovedAndRefilled)
{
    platform::Registry store;
    QWidget main;
    main.setGeometry(300, 40, 200, 300);
    main.show();
    store.writeInt(QStringLiteral("YFurikae"), QStringLiteral("PreviewLeft"), 520);
    store.writeInt(QStringLiteral("YFurikae"), QStringLiteral("PreviewTop"), 60);

    TransferFormState form;
    form.kouzabangouDigits = QStringLiteral("0012345");
    form.kanyushameiLine = {QStringLiteral("株式会社"), QStringLiteral("営業部")};
    form.printJusho = true;
    std::unique_ptr<CDlgPreview> preview;
    const TransferPreviewHost host{&store, &main, 0.5, QSize(8, 30)};
    CDlgPreview* first = ShowTransferFormPreview(preview, host, form);
    ASSERT_NE(first, nullptr);
    const PreviewState& s = first->State;
    EXPECT_EQ(s.PreviewMode, int(PreviewModeKind::Transfer));
    EXPECT_EQ(s.BaseScale, 0.5);
    EXPECT_EQ(s.PageWidthPx, 355);
    EXPECT_EQ(s.PageHeightPx, 225);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("プレビュー　-　郵便振替用紙"));
    EXPECT_EQ(first->pos(), QPoint(520, 60));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(s.TransferCopies.m_strYfKouzabangou, QStringLiteral("0012345"));
    EXPECT_EQ(s.TransferCopies.m_strYfKanyushamei[1], QStringLiteral("営業部"));
    EXPECT_EQ(s.TransferCopies.m_bYfPrintJusho, 1);
    EXPECT_EQ(s.TransferCopies.m_strYfFont, QStringLiteral("ＭＳ ゴシック"));

    form.kingaku = QStringLiteral("3000");
    EXPECT_EQ(ShowTransferFormPreview(preview, host, form), first);
    EXPECT_EQ(first->State.TransferCopies.m_strYfKingaku, QStringLiteral("3000"));
    first->drawPreview();
    preview.reset();
    // Going, the window that drew stored its place and the blocks.
    EXPECT_EQ(store.readInt(QStringLiteral("YFurikae"), QStringLiteral("CYF WakuSHHaba"), -1), 17);
}

// On a desktop of two screens (ctest runs this on the layouts of
// tests/fixtures/screens; on one screen it skips): placed beside a main
// window on the screen that is not the primary, the preview is measured on
// that screen's work area. The main window stands 100 pixels from the edge
// that faces the primary, with the preview's side toward it: the window
// goes to the other side, inside the main window's screen.
TEST(TransferPreviewOnTwoScreens, BesideAMainWindowOnTheOtherScreenThePreviewStaysOnThatScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs the second screen";
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QScreen* other = screens[0] == primary ? screens[1] : screens[0];
    const QRect work = other->availableGeometry();
    const bool otherOnTheLeft = work.center().x() < primary->availableGeometry().center().x();
    const QSize mainSize(400, 300);
    const QRect mainRect = otherOnTheLeft
        ? QRect(QPoint(work.x() + work.width() - 100 - mainSize.width(), work.y() + 40), mainSize)
        : QRect(QPoint(work.x() + 100, work.y() + 40), mainSize);

    platform::Registry store;
    store.writeInt(QStringLiteral("YFurikae"), QStringLiteral("Right Side Preview"), otherOnTheLeft ? 1 : 0);
    QWidget main;
    main.setGeometry(mainRect);
    const QRect mainOuter = platform::outerWindowRect(main);
    std::unique_ptr<CDlgPreview> preview;
    const QSize frame(8, 30);
    const TransferPreviewHost host{&store, &main, 0.5, frame};
    CDlgPreview* shown = ShowTransferFormPreview(preview, host, TransferFormState{});
    ASSERT_NE(shown, nullptr);
    const QRect window(shown->pos(), transferPreviewPage(0.5) + frame);
    EXPECT_TRUE(work.contains(window)) << "the preview at " << window.x() << "," << window.y() << ", the screen's "
                                       << work.x() << ".." << work.x() + work.width();
    EXPECT_FALSE(window.intersects(mainOuter));
}

} // namespace
} // namespace morvik
