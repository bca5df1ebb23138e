#include "platform/ui/ScreenAreas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using platform::ScreenArea;

namespace {

// Two 1920 x 1080 screens side by side, the primary on the right with a 32 px
// panel at its top, and a 1280 x 1024 screen below the left one.
const QList<ScreenArea> kDesktop = {
    {QRect(1920, 0, 1920, 1080), QRect(1920, 32, 1920, 1048)},
    {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)},
    {QRect(0, 1080, 1280, 1024), QRect(0, 1080, 1280, 1024)},
};

} // namespace

TEST(ScreenAreas, APlaceIsMeasuredOnTheScreenThatHoldsItOrTheNearest)
{
    // The primary on the left: a screen listed after it begins where it ends.
    const QList<ScreenArea> primaryLeft = {
        {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
        {QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)},
    };
    struct Row {
        const QList<ScreenArea>* desktop;
        QPoint at;
        int screen;
    } const rows[] = {
        {&kDesktop, {2300, 100}, 0},   // on the primary
        {&kDesktop, {1919, 1079}, 1},  // the left screen's last pixel
        {&kDesktop, {1920, 0}, 0},     // the primary's first
        {&kDesktop, {100, 1080}, 2},   // the first row of the screen below, past the left screen's bottom
        {&kDesktop, {100, 1500}, 2},   // on the screen below
        {&kDesktop, {1500, 1500}, 2},  // right of the screen below, under the left one: 221 px from it, 421 from the left one
        {&kDesktop, {-50, 500}, 1},    // left of every screen
        {&kDesktop, {5000, 500}, 0},   // right of every screen
        {&kDesktop, {3000, -400}, 0},  // above the primary
        {&kDesktop, {1920, -5}, 0},    // above both, nearer the primary by a pixel
        {&primaryLeft, {1919, 500}, 0},  // the primary's last column
        {&primaryLeft, {1920, 500}, 1},  // the first column past it
    };
    for (const Row& r : rows) {
        EXPECT_EQ(platform::screenAreaAt(r.at, *r.desktop).geometry, (*r.desktop)[r.screen].geometry)
            << r.at.x() << "," << r.at.y();
    }
    EXPECT_EQ(platform::screenAreaAt({0, 0}, {}).workArea, QRect());
}

// A place is on a screen when a screen's whole rectangle holds it, its
// panels included; without a list of screens the work area given stands for
// the one screen.
TEST(ScreenAreas, APlaceIsOnAScreenOnlyWhereAScreenHoldsIt)
{
    const QRect work(0, 0, 1920, 1040);
    struct Row {
        const char* what;
        QList<ScreenArea> desktop;
        QPoint at;
        bool on;
    } const rows[] = {
        {"left of every screen", kDesktop, {-1, 500}, false},
        {"the primary's last column", kDesktop, {3839, 500}, true},
        {"the column past the primary's right edge", kDesktop, {3840, 500}, false},
        {"the left screen's last row, right of the screen below", kDesktop, {1500, 1079}, true},
        {"the row past the left screen's bottom, right of the screen below", kDesktop, {1500, 1080}, false},
        {"the left screen's first column", kDesktop, {0, 500}, true},
        {"under the primary's panel", kDesktop, {2000, 10}, true},
        {"right of the screen below, under the left one", kDesktop, {1500, 1500}, false},
        {"below every screen", kDesktop, {100, 2104}, false},
        {"a screen at negative x", kDesktop + QList<ScreenArea>{{QRect(-1920, 0, 1920, 1080), {}}}, {-1, 500}, true},
        {"above a screen below the origin", {{QRect(0, 1080, 1920, 1080), {}}}, {100, 500}, false},
        {"no screens listed, in the work area", {}, {1919, 1039}, true},
        {"no screens listed, below the work area", {}, {100, 1040}, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(platform::onAScreen(r.at, r.desktop, work), r.on) << r.what;
    EXPECT_FALSE(platform::onAScreen({0, 0}, {})) << "nothing listed and no work area";
}

// A screen's left edge plus the width of its work area, wherever the screen
// stands among the others.
TEST(ScreenAreas, TheFullScreenRightCountsFromTheScreensLeftEdge)
{
    struct Row {
        const char* what;
        ScreenArea screen;
        int right;
    } const rows[] = {
        {"one screen at the origin", {QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768)}, 1366},
        {"a screen right of another", kDesktop.front(), 3840},
        {"a screen left of another", kDesktop[1], 1920},
        {"a panel on the screen's left", {QRect(1920, 0, 1920, 1080), QRect(1984, 0, 1856, 1080)}, 3776},
        {"a screen left of the origin", {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1000)}, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(platform::fullScreenRight(r.screen), r.right) << r.what;
}

// A window beside a screen's rows can stand beside a place on that screen;
// one on a screen above or below shares none of its rows.
TEST(ScreenAreas, ScreensAboveOrBelowAWindowShareNoRowsWithIt)
{
    const QRect monitor(0, 0, 1920, 1080);
    struct Row {
        const char* what;
        QRect window;
        bool shares;
    } const rows[] = {
        {"on the screen", {700, 100, 600, 700}, true},
        {"on a screen beside it", {2620, 100, 600, 700}, true},
        {"below it, from the row past its last", {700, 1080, 600, 700}, false},
        {"below it, reaching its last row", {700, 1079, 600, 700}, true},
        {"above it, ending at its first row", {700, -700, 600, 700}, false},
        {"above it, reaching its first row", {700, -699, 600, 700}, true},
        {"no rows at all", {700, 100, 600, 0}, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(platform::sharesRows(monitor, r.window), r.shares) << r.what;
        EXPECT_EQ(platform::sharesRows(r.window, monitor), r.shares) << r.what << ", the other way round";
    }
}

// On a desktop of two screens (ctest runs this on the layouts of
// tests/fixtures/screens; on one screen it skips): a window's work area is
// that of the screen it stands on, whichever screen is the primary.
TEST(ScreenAreasOnTwoScreens, AWindowsWorkAreaIsThatOfItsOwnScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs the second screen";
    for (const QScreen* screen : screens) {
        SCOPED_TRACE(screen->name().toStdString());
        const QRect work = screen->availableGeometry();
        QWidget window;
        window.setGeometry(QRect(work.topLeft() + QPoint(40, 30), QSize(300, 200)));
        EXPECT_EQ(platform::workAreaOf(&window), work);
        window.show();
        EXPECT_EQ(platform::workAreaOf(&window), work) << "shown";
    }
    EXPECT_EQ(platform::workAreaOf(nullptr), QGuiApplication::primaryScreen()->availableGeometry());
}
