// The noshi form's side of its preview: frame texts split into lines, the
// preview's placement and zoom beside the main window (and in the work
// area when there is no room), the renderer's guides and frame texts, and
// the print job's name, paper and start margins.

#include "noshi/NoshiFormState.h"
#include "noshi/NoshiFrameText.h"
#include "noshi/NoshiPreviewRender.h"
#include "noshi/NoshiPreviewShow.h"
#include "noshi/NoshiPrint.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/DeviceMode.h"
#include "platform/registry/Registry.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/ScreenAreas.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "tests/support/DesksWithAMonitorGone.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(SplitFrameText, LinesBetweenCrLfPairsAtMostTwenty)
{
    QString twentyFive;
    for (int i = 1; i <= 25; ++i)
        twentyFive += QString::number(i) + QStringLiteral("\r\n");
    QString twenty;
    for (int i = 1; i <= 20; ++i)
        twenty += QStringLiteral("x\r\n");
    struct Case {
        const char* what;
        QString text;
        int count;
        int longest;
        QString last;
    };
    const Case cases[] = {
        {"empty", QString(), 1, 0, QString()},
        {"one character and CR LF", QStringLiteral("寿\r\n"), 2, 1, QString()},
        {"an empty line between two", QStringLiteral("御祝\r\n\r\n山田太郎"), 3, 4, QStringLiteral("山田太郎")},
        {"a lone LF is no line end", QStringLiteral("a\nb"), 1, 3, QStringLiteral("a\nb")},
        {"25 lines keep 20", twentyFive, 20, 2, QStringLiteral("20")},
        {"20 lines and a final CR LF", twenty, 20, 1, QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NoshiFrameLines split = splitNoshiFrameText(c.text);
        EXPECT_EQ(split.count(), c.count);
        EXPECT_EQ(split.longest, c.longest);
        EXPECT_EQ(split.lines.last(), c.last);
    }
}

TEST(SplitFrameText, AShorterTextLeavesOnlyItsOwnLinesCounted)
{
    NoshiFormState form;
    PreviewState preview;
    form.frames[1].text = QStringLiteral("一\r\n二\r\n三");
    SplitFrameText(form, 1, preview);
    form.frames[1].text = QStringLiteral("四五");
    SplitFrameText(form, 1, preview);
    const NoshiFrameCopy& copy = preview.NoshiCopy[1];
    EXPECT_EQ(copy.lineCount, 1);
    EXPECT_EQ(copy.longestLine, 2);
    EXPECT_EQ(copy.lines[0], QStringLiteral("四五"));
    // Past the count the old lines stay; nobody reads them.
    EXPECT_EQ(copy.lines[1], QStringLiteral("二"));
}

// A 1920 × 1040 work area with the main window 800 × 600 at (100, 50);
// frames 8 wide and 30 high.
NoshiPreviewRoom room(int pageWidth, int pageLength)
{
    NoshiPreviewRoom r;
    r.mainWindow = QRect(100, 50, 800, 600);
    r.workArea = QRect(0, 0, 1920, 1040);
    r.borderX = 8;
    r.borderY = 30;
    r.pageWidthPx = pageWidth;
    r.pageLengthPx = pageLength;
    return r;
}

TEST(ShowNoshiPreview, PlacesBesideTheMainWindowAndZoomsToTheRoom)
{
    struct Case {
        const char* what;
        NoshiPreviewRoom in;
        QPoint topLeft;
        double zoom;
        QSize page;
    };
    NoshiPreviewRoom right = room(413, 728);
    right.rightSide = 1;
    NoshiPreviewRoom tallRight = room(1654, 1169);   // A3 across at a large base scale
    tallRight.rightSide = 1;
    NoshiPreviewRoom leftStored = room(300, 500);
    leftStored.mainWindow = QRect(500, 50, 800, 600);
    leftStored.storedLeft = 600;                        // would overlap the main window
    leftStored.storedTop = 80;
    NoshiPreviewRoom leftWide = room(413, 728);         // wider than the 100 pixels left of it
    // On a screen left of the primary one, 920 pixels free left of the main
    // window: the room runs from that screen's left edge.
    NoshiPreviewRoom leftScreen = room(413, 728);
    leftScreen.workArea = QRect(-1920, 0, 1920, 1040);
    leftScreen.mainWindow = QRect(-1000, 50, 800, 600);
    // A 72 pixel panel on the left: 300 - 72 = 228 pixels of room, and the
    // preview starts at the panel's edge, not under it.
    NoshiPreviewRoom leftPanel = room(413, 728);
    leftPanel.workArea = QRect(72, 0, 1848, 1040);
    leftPanel.mainWindow = QRect(300, 50, 800, 600);
    NoshiPreviewRoom leftPanelStored = leftPanel;
    leftPanelStored.storedLeft = 100;
    leftPanelStored.storedTop = 80;
    NoshiPreviewRoom underThePanel = leftPanelStored;   // stored under the panel
    underThePanel.storedLeft = 10;
    // Starting inside that screen, a long page is zoomed from its own top:
    // 1040 - 56 - 30 down.
    NoshiPreviewRoom leftScreenLong = leftScreen;
    leftScreenLong.pageLengthPx = 1000;
    const double panelZoom = 220.0 / 413;
    const QSize panelPage(int(413 * panelZoom), int(728 * panelZoom));

    // Whole desktops: a stored place is measured on the work area of the
    // screen that holds it, a place beside the main window on the main
    // window's. Two 1920 x 1080 screens side by side,
    // each with a 40 px panel at the bottom.
    using platform::ScreenArea;
    const QList<ScreenArea> sideBySide = {
        {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
        {QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)},
    };
    NoshiPreviewRoom onRightScreen = room(413, 728);
    onRightScreen.screens = sideBySide;
    onRightScreen.workArea = sideBySide[1].workArea;
    onRightScreen.mainWindow = QRect(2620, 50, 800, 600);
    // Stored on the left screen: the room on the left runs from that
    // screen's left edge, 2620 across and 1040 - 80 - 30 down; the place is
    // left of "beside" (2620 - 8 - 413) and on a screen, so it stays.
    NoshiPreviewRoom storedOnLeftScreen = onRightScreen;
    storedOnLeftScreen.storedLeft = 100;
    storedOnLeftScreen.storedTop = 80;
    // The main window at its screen's left edge: 1920 of room on the left
    // screen, still a whole page where it was stored.
    NoshiPreviewRoom storedOnLeftScreenMainAtEdge = storedOnLeftScreen;
    storedOnLeftScreenMainAtEdge.mainWindow = QRect(1920, 50, 800, 600);
    NoshiPreviewRoom onLeftScreen = onRightScreen;
    onLeftScreen.workArea = sideBySide[0].workArea;
    onLeftScreen.mainWindow = QRect(700, 50, 800, 600);
    // Stored on the right screen, right side: 3840 - 2300 across.
    NoshiPreviewRoom storedOnRightScreen = onLeftScreen;
    storedOnRightScreen.rightSide = 1;
    storedOnRightScreen.storedLeft = 2300;
    storedOnRightScreen.storedTop = 80;
    // Left side: the main window's left lies 1220 left of that screen's work
    // area, no room; the page is fitted into that work area, at its left
    // edge ("beside", 700 - 8 - 413, is brought into it).
    NoshiPreviewRoom storedRightOfMainLeftSide = storedOnRightScreen;
    storedRightOfMainLeftSide.rightSide = 0;
    // A 72 px panel on the left of one screen: a place stored under it lies
    // on the screen, and "beside" (300 - 8 - 220) is right of it: it stays.
    NoshiPreviewRoom storedUnderALeftPanel = underThePanel;
    storedUnderALeftPanel.screens = {{QRect(0, 0, 1920, 1080), leftPanel.workArea}};

    // Work areas that do not start at y 0: a screen below the main window's,
    // a screen above it, a 32 px panel at the top. A long page, 413 x 1000.
    const QList<ScreenArea> stacked = {
        {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
        {QRect(0, 1080, 1920, 1080), QRect(0, 1080, 1920, 1040)},
        {QRect(0, -1080, 1920, 1080), QRect(0, -1080, 1920, 1040)},
    };
    NoshiPreviewRoom stackedLong = room(413, 1000);
    stackedLong.screens = stacked;
    stackedLong.workArea = stacked[0].workArea;
    stackedLong.mainWindow = QRect(700, 50, 800, 600);
    stackedLong.rightSide = 1;
    // Stored on the screen below: 2120 - 1200 - 30 = 890 down.
    NoshiPreviewRoom storedOnScreenBelow = stackedLong;
    storedOnScreenBelow.storedLeft = 300;
    storedOnScreenBelow.storedTop = 1200;
    // Stored on the screen above: -40 + 1000 - 30 = 930 down.
    NoshiPreviewRoom storedOnScreenAbove = stackedLong;
    storedOnScreenAbove.storedLeft = 300;
    storedOnScreenAbove.storedTop = -1000;
    // Beside a main window on the screen below: x 1500 + 14, y 1136; 1920 -
    // 1514 - 8 = 398 across, 2120 - 1136 - 30 = 954 down.
    NoshiPreviewRoom besideOnScreenBelow = stackedLong;
    besideOnScreenBelow.workArea = stacked[1].workArea;
    besideOnScreenBelow.mainWindow = QRect(700, 1130, 800, 600);
    const Case cases[] = {
        {"right side, full size", right, {914, 56}, 1.0, {413, 728}},
        // room: 1920 − 914 − 8 = 998 across, 1040 − 56 − 30 = 954 down.
        {"right side, zoomed", tallRight, {914, 56}, 998.0 / 1654,
         {int(1654 * (998.0 / 1654)), int(1169 * (998.0 / 1654))}},
        {"left side, stored place moved off the main window", leftStored, {500 - 8 - 300, 80}, 1.0, {300, 500}},
        {"left side, zoomed to the room", leftWide, {0, 56}, 92.0 / 413, {92, int(728 * (92.0 / 413))}},
        {"left side, a screen at negative x", leftScreen, {-1000 - 413 - 8, 56}, 1.0, {413, 728}},
        {"left side, a panel on the left", leftPanel, {72, 56}, panelZoom, panelPage},
        {"left side, stored, a panel on the left", leftPanelStored, {300 - 8 - panelPage.width(), 80}, panelZoom,
         panelPage},
        // The work area alone stands for the screen: a place under the panel
        // lies on no screen and goes beside the main window.
        {"left side, stored under a panel on the left", underThePanel, {72, 56}, panelZoom, panelPage},
        {"left side, a long page on a screen at negative x", leftScreenLong, {-1000 - 413 - 8, 56}, 954.0 / 1000,
         {int(413 * (954.0 / 1000)), int(1000 * (954.0 / 1000))}},
        {"stored on the screen left of the main window's", storedOnLeftScreen, {100, 80}, 1.0, {413, 728}},
        {"stored on the screen left of the main window's, main window at its edge", storedOnLeftScreenMainAtEdge,
         {100, 80}, 1.0, {413, 728}},
        {"stored on the screen right of the main window's", storedOnRightScreen, {2300, 80}, 1.0, {413, 728}},
        {"stored on the screen right of the main window's, left side", storedRightOfMainLeftSide, {1920, 80}, 1.0,
         {413, 728}},
        {"stored under a panel on the left of its screen", storedUnderALeftPanel, {10, 80}, panelZoom, panelPage},
        {"stored on a screen below", storedOnScreenBelow, {300, 1200}, 890.0 / 1000,
         {int(413 * (890.0 / 1000)), int(1000 * (890.0 / 1000))}},
        {"stored on a screen above", storedOnScreenAbove, {300, -1000}, 930.0 / 1000,
         {int(413 * (930.0 / 1000)), int(1000 * (930.0 / 1000))}},
        {"beside a main window on a screen below", besideOnScreenBelow, {1514, 1136}, 954.0 / 1000,
         {int(413 * (954.0 / 1000)), int(1000 * (954.0 / 1000))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NoshiPreviewPlace place = placeNoshiPreview(c.in);
        EXPECT_NEAR(place.zoom, c.zoom, 1e-9);
        EXPECT_EQ(QSize(place.pageWidthPx, place.pageLengthPx), c.page);
        EXPECT_EQ(place.topLeft, c.topLeft);
    }
}

// A stored place on a screen that shares no rows with the main window (a
// monitor above or below it) can never meet the main window: on either side
// its room runs to its work area's right edge and it stays where it was
// stored. Side by side, and on one screen, the left side's room still runs
// to the main window and the place is moved clear of it.
TEST(ShowNoshiPreview, AStoredPlaceAboveOrBelowTheMainWindowStaysWhereItWasStored)
{
    using platform::ScreenArea;
    const ScreenArea top{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
    const ScreenArea bottom{QRect(0, 1080, 1920, 1080), QRect(0, 1080, 1920, 1040)};
    const ScreenArea right{QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)};
    struct Place {
        QPoint topLeft;
        double zoom;
    };
    struct Row {
        const char* what;
        QList<ScreenArea> screens;  // the main window's screen first
        QPoint main;
        QPoint stored;
        Place left;   // "Right Side Preview" 0
        Place right;  // and 1
    } const rows[] = {
        {"a monitor above the main window's laptop screen", {bottom, top}, {300, 1180}, {400, 80}, {{400, 80}, 1.0},
         {{400, 80}, 1.0}},
        {"a monitor below the main window's laptop screen", {top, bottom}, {300, 100}, {600, 1200}, {{600, 1200}, 1.0},
         {{600, 1200}, 1.0}},
        // Left: 1950 of room, moved to end at the main window, 1950 - 8 -
        // 413; right: 1920 - 1700 - 8 across.
        {"side by side, stored on the screen left of the main window's", {right, top}, {1950, 100}, {1700, 80},
         {{1529, 80}, 1.0}, {{1700, 80}, 212.0 / 413}},
        {"one screen, stored over the main window", {top}, {700, 50}, {600, 80}, {{279, 80}, 1.0}, {{600, 80}, 1.0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (const int side : {0, 1}) {
            SCOPED_TRACE(side == 0 ? "left side" : "right side");
            NoshiPreviewRoom in = room(413, 728);
            in.screens = r.screens;
            in.workArea = r.screens.front().workArea;
            in.mainWindow = QRect(r.main, QSize(800, 600));
            in.storedLeft = r.stored.x();
            in.storedTop = r.stored.y();
            in.rightSide = side;
            const Place& expected = side == 0 ? r.left : r.right;
            const NoshiPreviewPlace place = placeNoshiPreview(in);
            EXPECT_EQ(place.topLeft, expected.topLeft);
            EXPECT_NEAR(place.zoom, expected.zoom, 1e-12);
        }
    }
}

// Placed automatically, a page laid over the main window goes to the other
// side when that has more room; one that the room on its side shrinks below
// five caption buttons of 20 less the frame (92) goes there when that gives
// a wider page. A stored place stays.
TEST(ShowNoshiPreview, APageWithNoRoomOnItsSideGoesToTheOtherSide)
{
    struct Case {
        const char* what;
        QRect main;
        int rightSide;
        int storedLeft;
        QPoint topLeft;
        QSize page;
        QSize full = {413, 728};
    };
    const QSize full(413, 728);
    const QSize narrow(60, 100);
    const Case cases[] = {
        {"left, main window at the screen's left edge", {0, 50, 800, 600}, 0, -1, {814, 56}, full},
        {"left, main window left at -10", {-10, 50, 800, 600}, 0, -1, {804, 56}, full},
        {"right, main window at the screen's right edge", {1120, 50, 800, 600}, 1, -1, {1120 - 8 - 413, 56}, full},
        // 60 − 8 = 52 pixels across on the left: below the minimum.
        {"left, narrower than the minimum", {60, 50, 800, 600}, 0, -1, {874, 56}, full},
        // 30 on the left, none on the right: it stays left, 22 pixels across.
        {"left, less room on the right", {30, 50, 1880, 600}, 0, -1, {0, 56}, {22, int(728 * (22.0 / 413))}},
        {"stored place, narrower than the minimum", {60, 50, 800, 600}, 0, 5, {0, 56}, {52, int(728 * (52.0 / 413))}},
        // A page narrower than the minimum at its own size (a width below
        // the field's range, from a file) that fits its side stays there,
        // though the right has more room.
        {"left, a narrow page that fits its side", {700, 50, 500, 600}, 0, -1, {700 - 60 - 8, 56}, narrow, narrow},
        {"right, a narrow page that fits its side", {700, 50, 500, 600}, 1, -1, {1214, 56}, narrow, narrow},
        // Narrower than the minimum at its own size, shrunk by the room on
        // the left (50 - 8 = 42 across, zoom 0.7): it keeps its side though
        // the right has more room.
        {"left, a narrow page shrunk on its side", {50, 50, 800, 600}, 0, -1, {50 - 8 - 42, 56}, {42, 70}, narrow},
        // A long page is zoomed by its length, 1040 - 56 - 30 = 954 down,
        // the same on both sides: the other side gives no wider page.
        // 60 x 3900 on the left at 700 - 60 - 8, 14 across ("beside",
        // 700 - 8 - 14, is right of it); on the right at 1200 + 500 + 14.
        {"left, a long page zoomed by its length", {700, 50, 500, 600}, 0, -1, {632, 56},
         {14, int(3900 * (954.0 / 3900))}, {60, 3900}},
        {"right, a long page zoomed by its length", {1200, 50, 500, 600}, 1, -1, {1714, 56},
         {14, int(3900 * (954.0 / 3900))}, {60, 3900}},
        // 40 x 999 mm at base scale 1: 158 x 3933, 38 across on either side.
        {"left, a long noshi-bag page", {700, 50, 500, 600}, 0, -1, {700 - 158 - 8, 56},
         {38, int(3933 * (954.0 / 3933))}, {158, 3933}},
        {"right, a long noshi-bag page", {1200, 50, 500, 600}, 1, -1, {1714, 56}, {38, int(3933 * (954.0 / 3933))},
         {158, 3933}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoshiPreviewRoom in = room(c.full.width(), c.full.height());
        in.mainWindow = c.main;
        in.rightSide = c.rightSide;
        in.storedLeft = c.storedLeft;
        in.storedTop = 56;
        in.captionButtonWidth = 20;
        const NoshiPreviewPlace place = placeNoshiPreview(in);
        EXPECT_EQ(place.topLeft, c.topLeft);
        EXPECT_EQ(QSize(place.pageWidthPx, place.pageLengthPx), c.page);
    }
}

TEST(ShowNoshiPreview, NoRoomBesideTheMainWindowFitsThePageIntoTheWorkArea)
{
    // The main window fills the work area: nothing is left on either side.
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        NoshiPreviewRoom in = room(413, 728);
        in.mainWindow = QRect(0, 0, 1920, 1040);
        in.rightSide = side;
        const NoshiPreviewPlace place = placeNoshiPreview(in);
        EXPECT_GT(place.zoom, 0.0);
        EXPECT_LE(place.zoom, 1.0);
        EXPECT_GE(place.pageWidthPx, 1);
        EXPECT_GE(place.pageLengthPx, 1);
        const QRect window(place.topLeft, QSize(place.pageWidthPx + 8, place.pageLengthPx + 30));
        EXPECT_TRUE(in.workArea.contains(window)) << window.x() << "," << window.y();
    }
    // A work area smaller than the window's frame still keeps a page.
    NoshiPreviewRoom tiny = room(413, 728);
    tiny.mainWindow = QRect(0, 0, 20, 20);
    tiny.workArea = QRect(0, 0, 20, 20);
    const NoshiPreviewPlace place = placeNoshiPreview(tiny);
    EXPECT_GT(place.zoom, 0.0);
    EXPECT_GE(place.pageWidthPx, 1);
    EXPECT_GE(place.pageLengthPx, 1);
}

// A stored place that no screen holds (its monitor was taken away) is
// placed as if none were stored: beside the main window, on the main
// window's screen, on the side and at the zoom of the automatic place. The
// desks those of tests/support/DesksWithAMonitorGone.h, and places off every
// screen of others; the main window is 448 x 669.
TEST(ShowNoshiPreview, APlaceOnNoScreenIsPlacedAsIfNoneWereStored)
{
    using platform::ScreenArea;
    const ScreenArea leftPair{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
    const ScreenArea rightPair{QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)};
    const ScreenArea belowRightPair{QRect(1920, 1080, 1920, 1080), QRect(1920, 1080, 1920, 1040)};
    const ScreenArea underTopPanel{QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)};
    struct Row {
        const char* what;
        QList<ScreenArea> screens; // the main window's screen first
        QRect main;
        QPoint stored;
        int rightSide;
        std::optional<QPoint> topLeft; // where it stands, on a desk with a monitor gone
    };
    const QSize mainSize(448, 669);
    const Row rows[] = {
        // No room on the right at the middle screen's right edge: the left,
        // 2112 - 8 - 413, at the main window's top + 6.
        {"the right screen gone, the main window at the middle's right edge", test::kRightScreenGone,
         {QPoint(2112, 0), mainSize}, {2570, 60}, 1, QPoint(1691, 6)},
        {"the left screen gone, the main window at the middle's left edge", test::kLeftScreenGone,
         {QPoint(1280, 0), mainSize}, {300, 60}, 0, QPoint(1728 + 14, 6)},
        {"the screen above the laptop's gone", test::kScreenAboveGone, {QPoint(900, 1080), mainSize}, {10, 100}, 0,
         QPoint(900 - 8 - 413, 1086)},
        {"right of every screen", {leftPair, rightPair}, {700, 50, 800, 600}, {4200, 300}, 1, std::nullopt},
        {"left of every screen", {rightPair, belowRightPair}, {2620, 50, 800, 600}, {300, 80}, 0, std::nullopt},
        {"past the right edge, under a top panel", {underTopPanel}, {700, 50, 800, 600}, {2500, 10}, 1, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NoshiPreviewRoom in = room(413, 728);
        in.screens = r.screens;
        in.workArea = r.screens.front().workArea;
        in.mainWindow = r.main;
        in.rightSide = r.rightSide;
        in.captionButtonWidth = 20;
        const NoshiPreviewPlace automatic = placeNoshiPreview(in);
        in.storedLeft = r.stored.x();
        in.storedTop = r.stored.y();
        const NoshiPreviewPlace place = placeNoshiPreview(in);
        EXPECT_EQ(place.topLeft, automatic.topLeft);
        EXPECT_EQ(place.zoom, automatic.zoom);
        EXPECT_EQ(QSize(place.pageWidthPx, place.pageLengthPx),
                  QSize(automatic.pageWidthPx, automatic.pageLengthPx));
        if (r.topLeft) {
            EXPECT_EQ(place.topLeft, *r.topLeft);
            EXPECT_EQ(place.zoom, 1.0);
        }
        const QRect window(place.topLeft, QSize(place.pageWidthPx + 8, place.pageLengthPx + 30));
        EXPECT_FALSE(window.intersects(r.main));
        EXPECT_TRUE(in.workArea.contains(window)) << window.x() << "," << window.y();
    }
}

// A stored place can hold any 32-bit number; none of the far ones lies on
// the screen (the work area alone stands for it): each goes beside the main
// window as if none were stored, with a page of at least a pixel.
TEST(ShowNoshiPreview, StoredPlacesAtTheEndsOfTheIntRange)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int left, top, rightSide;
        QPoint topLeft;
        double zoom;
    };
    // Left: no room left of the main window but its 100 - 8 pixels; right:
    // 14 pixels off it, the page at its own size.
    const QPoint besideLeft(100 - 8 - int(413 * (92.0 / 413)), 56);
    const Case cases[] = {
        {"top at the lowest, left side", 600, lowest, 0, besideLeft, 92.0 / 413},
        {"top at the lowest, right side", 1000, lowest, 1, {914, 56}, 1.0},
        {"top at the highest", 1000, highest, 1, {914, 56}, 1.0},
        {"left at the highest, right side", highest, 56, 1, {914, 56}, 1.0},
        {"left at the highest, left side", highest, 56, 0, besideLeft, 92.0 / 413},
        {"both at the highest", highest, highest, 1, {914, 56}, 1.0},
        {"both at the lowest", lowest, lowest, 1, {914, 56}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoshiPreviewRoom in = room(413, 728);
        in.storedLeft = c.left;
        in.storedTop = c.top;
        in.rightSide = c.rightSide;
        in.captionButtonWidth = 20;
        const NoshiPreviewPlace place = placeNoshiPreview(in);
        EXPECT_NEAR(place.zoom, c.zoom, 1e-9);
        EXPECT_GE(place.pageWidthPx, 1);
        EXPECT_GE(place.pageLengthPx, 1);
        EXPECT_EQ(place.topLeft, c.topLeft);
    }
}

// Through the form's own preview: the caption buttons measured on the main
// window set the minimum, and a page the room on its side shrinks below it
// opens on the other side.
TEST(ShowNoshiPreview, APageShrunkBelowTheMinimumOnItsSideOpensOnTheOtherSide)
{
    platform::Registry store;   // "Right Side Preview" 0: the left side
    QWidget main;
    const int button = main.style()->pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, &main);
    ASSERT_GT(button, 0);
    NoshiFormState form;
    form.baseScale = 0.5;
    form.frameBorderX = 8;
    form.frameBorderY = 30;
    const int minimum = 5 * button - form.frameBorderX;
    ASSERT_GT(minimum, 2);
    // The room on the left leaves the page half the minimum across.
    const QRect work = main.screen()->availableGeometry();
    main.setGeometry(work.x() + form.frameBorderX + minimum / 2, work.y() + 10, 100, 300);
    const QRect mainRect = platform::outerWindowRect(main);
    QPointer<CDlgPreview> preview;
    ShowNoshiPreview(form, preview, main, store);
    ASSERT_TRUE(preview);
    EXPECT_GE(preview->pos().x(), mainRect.x() + mainRect.width()) << preview->pos().x();
    EXPECT_GE(form.pageWidthPx, minimum);
    delete preview.data();
}

// Through the form's own preview on a desktop of two screens (ctest runs
// this on the layouts of tests/fixtures/screens; on one screen it skips): a
// place stored on the other screen comes back there. Beside each other, the
// side is the one the place lies on as seen from the main window, as the
// preview's close stores it; above or below each other, the place comes
// back on either side, though it lies over the main window's columns.
TEST(NoshiPreviewOnTwoScreens, AStoredPlaceOnTheOtherScreenComesBackThere)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs the second screen";
    const QScreen* primaryScreen = QGuiApplication::primaryScreen();
    const QScreen* otherScreen = screens[0] == primaryScreen ? screens[1] : screens[0];
    const QRect primary = primaryScreen->availableGeometry();
    const QRect other = otherScreen->availableGeometry();
    const bool sideBySide = platform::sharesRows(primaryScreen->geometry(), otherScreen->geometry());
    struct Case {
        std::string what;
        QRect main;
        int rightSide;
        QPoint stored;
    };
    std::vector<Case> cases;
    if (sideBySide) {
        const auto sideOf = [](const QRect& main, QPoint stored) { return stored.x() > main.x() ? 1 : 0; };
        const QRect onPrimary(primary.x() + 20, primary.y() + 40, 300, 300);
        const QPoint onOther = other.topLeft() + QPoint(100, 80);
        cases.push_back({"stored on the other screen", onPrimary, sideOf(onPrimary, onOther), onOther});
        const QRect onOtherScreen(other.x() + 100, other.y() + 40, 300, 300);
        const QPoint onThePrimary = primary.topLeft() + QPoint(500, 80);
        cases.push_back({"stored on the primary", onOtherScreen, sideOf(onOtherScreen, onThePrimary), onThePrimary});
    } else {
        for (const int side : {0, 1}) {
            const std::string sideName = side == 0 ? ", left side" : ", right side";
            cases.push_back({"stored on the other screen" + sideName, {primary.x() + 200, primary.y() + 40, 300, 300},
                             side, other.topLeft() + QPoint(250, 80)});
            cases.push_back({"stored on the primary" + sideName, {other.x() + 200, other.y() + 40, 300, 300}, side,
                             primary.topLeft() + QPoint(250, 80)});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Registry store;
        store.writeInt(QStringLiteral("SizeNoshi"), QStringLiteral("PreviewLeft"), c.stored.x());
        store.writeInt(QStringLiteral("SizeNoshi"), QStringLiteral("PreviewTop"), c.stored.y());
        store.writeInt(QStringLiteral("SizeNoshi"), QStringLiteral("Right Side Preview"), c.rightSide);
        QWidget main;
        main.setGeometry(c.main);
        NoshiFormState form;
        form.baseScale = 0.5;
        form.frameBorderX = 8;
        form.frameBorderY = 30;
        QPointer<CDlgPreview> preview;
        ShowNoshiPreview(form, preview, main, store);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->pos(), c.stored);
        EXPECT_EQ(form.zoom, 1.0);
        delete preview.data();
    }
}

TEST(ShowNoshiPreview, PageSizeOfTheFace)
{
    EXPECT_EQ(noshiPagePixels(105, 1.0), 414);   // 413.385 + 0.7
    EXPECT_EQ(noshiPagePixels(185, 1.5), 1093);  // 1092.5 + 0.7
    EXPECT_EQ(noshiPagePixels(40, 1.0), 158);    // 157.48 + 0.7
    EXPECT_EQ(noshiPagePixels(999, 1.0), 3933);  // 3933.063 + 0.7
}

TEST(ShowNoshiPreview, CreatesTheNoshiWindowOnceAndFillsItsCopies)
{
    platform::Registry store;
    store.writeInt(QStringLiteral("SizeNoshi"), QStringLiteral("Right Side Preview"), 1);
    QWidget main;
    main.setGeometry(20, 20, 300, 603);   // base scale 1
    NoshiFormState form;
    form.frames[0].text = QStringLiteral("寿\r\n御祝");
    form.frames[2].face = QStringLiteral("ＭＳ 明朝");
    form.rendoLeft = 1;
    form.bitmapOn = 1;
    form.bitmapSizeOn = 1;
    form.bitmapWidth = 40;
    QPointer<CDlgPreview> preview;
    ShowNoshiPreview(form, preview, main, store);
    ASSERT_TRUE(preview);
    const PreviewState& s = preview->State;
    EXPECT_EQ(s.PreviewMode, int(PreviewModeKind::Noshi));
    EXPECT_GT(form.zoom, 0.0);
    EXPECT_EQ(s.PageWidthPx, form.pageWidthPx);
    EXPECT_EQ(s.PageHeightPx, form.pageLengthPx);
    EXPECT_DOUBLE_EQ(s.PreviewScale, form.zoom * form.baseScale);
    EXPECT_TRUE(preview->windowTitle().startsWith(QStringLiteral("プレビュー　-　のし袋・のし紙")));
    EXPECT_TRUE(preview->isVisible());

    copyNoshiToPreview(*preview, form);
    EXPECT_EQ(s.NoshiCopy[0].lineCount, 2);
    EXPECT_EQ(s.NoshiCopy[0].lines[1], QStringLiteral("御祝"));
    EXPECT_EQ(s.NoshiCopy[2].face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(s.NoshiRendoLeft, 1);
    EXPECT_EQ(s.Settings.Picture.on, 1);
    EXPECT_EQ(s.Settings.Picture.givenSize, 1);
    EXPECT_EQ(s.Settings.Picture.widthMm, 40);

    // An existing window keeps the page it was made with.
    CDlgPreview* first = preview.data();
    const int madeWidth = s.PageWidthPx;
    form.haba = 300;
    ShowNoshiPreview(form, preview, main, store);
    EXPECT_EQ(preview.data(), first);
    EXPECT_EQ(preview->State.PageWidthPx, madeWidth);
    EXPECT_NE(form.pageWidthPx, madeWidth);
    delete preview.data();
}

PreviewState screenPage()
{
    PreviewState s;
    s.PreviewMode = int(PreviewModeKind::Noshi);
    s.PreviewScale = 1.0;
    s.PageWidthPx = 400;
    s.PageHeightPx = 700;
    for (int i = 0; i < 4; ++i) {
        s.NoshiCopy[size_t(i)].face = QStringLiteral("ＭＳ ゴシック");
        s.NoshiCopy[size_t(i)].charSet = 128;
        s.NoshiCopy[size_t(i)].lineCount = 1;
        s.NoshiPolygon[size_t(i)] = Polygon::fromEdges(10 + 90 * i, 10, 90 + 90 * i, 300);
    }
    return s;
}

TEST(DrawNoshiPreview, LinesStartOnePixelInsideAndRunDownTheScreen)
{
    PreviewState s = screenPage();
    s.NoshiCopy[0].lines[0] = QStringLiteral("寿");
    s.NoshiCopy[0].lines[1] = QStringLiteral("御祝");
    s.NoshiCopy[0].lineCount = 2;
    s.NoshiCopy[0].kotei = 1;
    platform::RecordingDc dc;
    DrawNoshiPreview(s, dc);
    std::vector<platform::TextRun> runs;
    for (const platform::TextRun& run : dc.texts())
        if (!run.text.isEmpty())
            runs.push_back(run);
    ASSERT_EQ(runs.size(), 2u);
    // Frame 10…90: p = 40, square: w = 20; c = (2·40 + 10 + 90) / 2 = 90.
    EXPECT_EQ(runs[0].font.height, 40);
    EXPECT_EQ(runs[0].font.escapement, -900);
    EXPECT_EQ(runs[0].reference, QPointF(91, 11));
    EXPECT_EQ(runs[1].reference, QPointF(51, 11));
    EXPECT_EQ(dc.getTextColor(), 0u);
}

TEST(DrawNoshiPreview, TheGridShowsOnlyWhileDraggingWithShift)
{
    for (const auto& [button, shift] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << button << shift);
        PreviewState s = screenPage();
        s.LeftButtonDown = button;
        s.ShiftHeld = shift;
        platform::RecordingDc dc;
        DrawNoshiPreview(s, dc);
        int grey = 0;
        for (const platform::ShapeCall& shape : dc.shapes())
            grey += shape.pen.color == 0xBFBFBF;
        // Every 19 pixels: 700 / 19 lines across, 400 / 19 down.
        EXPECT_EQ(grey, button && shift ? 36 + 21 : 0);
    }
}

TEST(DrawNoshiPreview, TheLinkedBlueCopyTakesGreensLookAfterDrawing)
{
    PreviewState s = screenPage();
    s.NoshiRendoLeft = 1;
    s.NoshiCopy[0].color = 0x0000FF;
    s.NoshiCopy[2].face = QStringLiteral("ＭＳ 明朝");
    s.NoshiCopy[2].color = 0x00FF00;
    s.NoshiCopy[2].lines[0] = QStringLiteral("山田");
    platform::RecordingDc dc;
    DrawNoshiPreview(s, dc);
    EXPECT_EQ(s.NoshiCopy[2].face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(s.NoshiCopy[2].color, 0x0000FF);
    for (const platform::TextRun& run : dc.texts()) {
        if (run.text == QStringLiteral("山田")) {
            EXPECT_EQ(run.color, 0x0000FFu);
        }
    }
}

TEST(NoshiPrintJob, NameAndPaperOfTheJob)
{
    EXPECT_EQ(noshiJobTitle(QString()), QStringLiteral("Morvik"));
    EXPECT_EQ(noshiJobTitle(QStringLiteral("ファイルを使用しない")), QStringLiteral("Morvik"));
    EXPECT_EQ(noshiJobTitle(QStringLiteral("/home/a/祝い.nos")), QStringLiteral("Morvik - 祝い.nos"));
    EXPECT_EQ(noshiJobTitle(QStringLiteral("C:\\b\\c.nos")), QStringLiteral("Morvik - c.nos"));

    struct Case {
        int muki;
        bool automatic;
        int width, length;
    };
    const Case cases[] = {{0, true, 1050, 2050}, {1, true, 1050, 2050}, {2, true, 2050, 1050},
                          {3, true, 2050, 1050}, {2, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muki);
        NoshiFormState form;
        form.futa = 20;
        form.muki = c.muki;
        platform::DeviceMode mode;
        mode.orientation = platform::DeviceMode::kLandscape;
        prepareNoshiDeviceMode(mode, form, c.automatic);
        EXPECT_EQ(mode.orientation, platform::DeviceMode::kPortrait);
        EXPECT_EQ(mode.paperSize, c.automatic ? platform::DeviceMode::kPaperUser : platform::DeviceMode::kPaperDefault);
        EXPECT_EQ(mode.paperWidth, c.width);
        EXPECT_EQ(mode.paperLength, c.length);
    }
}

TEST(NoshiPrintJob, StartMarginsAreMeasuredOnlyWhenAutomatic)
{
    // 600 dpi, 100 and 160 pixels unprintable: 4.2 mm and 6.8 mm.
    const platform::DeviceCaps caps =
        platform::DeviceCaps::forPage(600, 600, QSize(4960, 7016), QRect(100, 160, 4700, 6700));
    for (const int automatic : {0, 1}) {
        SCOPED_TRACE(automatic);
        NoshiFormState form;
        form.printerMarginAutoGet = automatic;
        form.printerMarginLeft = 9;
        platform::Registry store;
        measureNoshiStartMargins(caps, form, store);
        EXPECT_EQ(form.printerMarginLeft, automatic ? 4 : 9);
        EXPECT_EQ(store.readInt(QStringLiteral("SizeNoshi"), QStringLiteral("PrinterMarginTop"), -1),
                  automatic ? 7 : -1);
    }
}

} // namespace
} // namespace morvik
