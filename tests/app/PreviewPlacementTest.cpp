// Where the preview window goes and how large its page is drawn.

#include "app/PreviewPlacement.h"
#include "tests/support/DesksWithAMonitorGone.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using platform::ScreenArea;

// A 長３号 envelope (120 × 235 mm) at base scale 1 is 473 × 925 pixels; the
// main window stands at x 800..1400 of a 1920 × 1040 work area; a dialog's
// frame adds 10 × 30 pixels, a caption button is 20 wide, a caption 24 high.
PreviewPlacementInput cho3()
{
    PreviewPlacementInput in;
    in.baseScale = 1.0;
    in.envelopeWidthMm = 120;
    in.envelopeLengthMm = 235;
    in.mainWindow = QRect(800, 100, 600, 603);
    in.workArea = QRect(0, 0, 1920, 1040);
    in.frameWidth = 10;
    in.frameHeight = 30;
    in.captionButtonWidth = 20;
    in.captionHeight = 24;
    return in;
}

// Desktops of two screens, each written as its screens' geometry and work
// area. Side by side: two 1920 x 1080 screens, each with a 40 pixel panel at
// the bottom. Large and small: that left screen with a 1024 x 600 one on
// its right.
const ScreenArea kLeftOfPair{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const ScreenArea kRightOfPair{QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)};
const ScreenArea kSmallOnTheRight{QRect(1920, 0, 1024, 600), QRect(1920, 0, 1024, 600)};
const QList<ScreenArea> kSideBySide{kLeftOfPair, kRightOfPair};
const QList<ScreenArea> kLargeAndSmall{kLeftOfPair, kSmallOnTheRight};

// The same input on a desktop of one screen, given as the list of screens:
// every place comes out as with the work area alone.
PreviewPlacementInput onItsOneScreen(PreviewPlacementInput in)
{
    in.screens = {ScreenArea{in.workArea, in.workArea}};
    return in;
}

TEST(PreviewPlacement, Table)
{
    struct Case {
        const char* what;
        PreviewPlacementInput in;
        int pageWidth, pageHeight;
        QRect window;
    };
    std::vector<Case> cases;
    {
        PreviewPlacementInput in = cho3();
        in.mainWindow.moveTop(0);
        // Right edge 4 pixels left of the main window, top-aligned.
        cases.push_back({"automatic, left side, fits", in, 473, 925, QRect(800 - 4 - 483, 0, 483, 955)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.mainWindow.moveTop(0);
        in.rightSide = 1;
        cases.push_back({"automatic, right side, fits", in, 473, 925, QRect(1400 + 4, 0, 483, 955)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.workArea = QRect(0, 0, 1920, 900);
        // Height room below the main window's top, 900 - 30 - 4 - 100 =
        // 766: zoom 766 / 925.
        cases.push_back({"automatic, zoomed to the height", in, 391, 766, QRect(800 - 4 - 401, 100, 401, 796)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.mainWindow.moveTop(300);
        in.rightSide = 1;
        // The main window lower on its screen: the room runs from its top,
        // 1040 - 30 - 4 - 300 = 706, and the preview ends 4 pixels above
        // the work area's bottom instead of past it.
        cases.push_back({"automatic, the main window lower on its screen", in, 706 * 473 / 925, 706,
                         QRect(1400 + 4, 300, 10 + 361, 736)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.storedLeft = 200;
        in.storedTop = 50;
        cases.push_back({"stored place", in, 473, 925, QRect(200, 50, 483, 955)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.mainWindow = QRect(100, 100, 1760, 603);
        // Room 86: the page would be 86 wide, below five caption buttons
        // less the frame (90): widened to 90, the length in proportion.
        // The right side has less room still (46): it stays left.
        cases.push_back({"automatic, narrow room, minimum width", in, 90, 90 * 925 / 473,
                         QRect(100 - 4 - 100, 100, 100, 30 + 176)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.rightSide = 1;
        in.storedLeft = 1900;
        in.storedTop = 1000;
        // The minimum page, its left pulled in to end at the work area's
        // right edge and its top to keep it above the bottom.
        cases.push_back({"stored near the corner, minimum width", in, 90, 176,
                         QRect(1920 - 90 - 10, 1040 - 24 * 3 / 2 - 176, 100, 206)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.orientation = 1;
        in.turnedFlag = 1;
        // Turned: the page lies across, the caption band (48) above it.
        // Width room 786 over the page length 925.
        cases.push_back({"turned landscape", in, 401, 786, QRect(800 - 4 - 796, 100, 796, 30 + 48 + 401)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.orientation = 1;
        in.turnedFlag = 1;
        in.labelMode = true;
        in.labelCellWidth = 800;
        in.labelCellHeight = 400;
        // Label mode ignores the turn; a cell below 120 mm shows on a 120 mm
        // page: 1200 × 0.394 + 20 by 1200 × 0.394 + 72 hundredths.
        cases.push_back({"label cell", in, 493, 545, QRect(800 - 4 - 503, 100, 503, 575)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.workArea = QRect(-1920, 0, 1920, 1040);
        in.mainWindow = QRect(-1000, 0, 600, 603);
        // 920 pixels left of the main window on a screen left of the
        // primary one: the page fits there at full size.
        cases.push_back({"automatic, left side, a screen at negative x", in, 473, 925,
                         QRect(-1000 - 4 - 483, 0, 483, 955)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.workArea = QRect(72, 0, 1848, 1040);
        in.mainWindow = QRect(300, 100, 600, 603);
        // A 72 pixel panel on the left: the room runs from its edge,
        // 300 - 72 - 10 - 4 = 214, and the preview ends at the panel.
        const double zoom = 214.0 / 473;
        const int width = int(zoom * 473);
        const int height = int(zoom * 925);
        cases.push_back({"automatic, left side, a panel on the left", in, width, height,
                         QRect(300 - 4 - 10 - width, 100, 10 + width, 30 + height)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.envelopeWidthMm = 240;
        in.envelopeLengthMm = 332;
        in.screens = {kLeftOfPair, {QRect(0, 1080, 1920, 1080), QRect(0, 1080, 1920, 1040)}};
        in.workArea = in.screens[1].workArea;
        in.mainWindow = QRect(1300, 1080, 600, 603);
        // A 945 x 1307 page beside a main window on a screen below another:
        // the height room runs from the work area's top, 2120 - 1080 - 30
        // - 4 = 1006, and the window ends inside the work area.
        cases.push_back({"automatic, a screen below another", in, 1006 * 945 / 1307, 1006,
                         QRect(1300 - 4 - 737, 1080, 737, 1036)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.envelopeWidthMm = 240;
        in.envelopeLengthMm = 332;
        in.workArea = QRect(0, 32, 1920, 1048);
        in.mainWindow = QRect(1300, 32, 600, 603);
        // A 32 pixel panel at the top, the main window at its edge: room
        // 1080 - 32 - 30 - 4 = 1014, the window's bottom at 1076.
        cases.push_back({"automatic, a panel at the top", in, 1014 * 945 / 1307, 1014,
                         QRect(1300 - 4 - 743, 32, 743, 1044)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.envelopeWidthMm = 240;
        in.envelopeLengthMm = 332;
        in.workArea = QRect(0, 32, 1920, 1048);
        in.mainWindow = QRect(1300, 0, 600, 603);
        // The main window over that panel: the room still runs from the
        // work area's top, and the preview stands level with the main
        // window.
        cases.push_back({"automatic, the main window over a panel at the top", in, 1014 * 945 / 1307, 1014,
                         QRect(1300 - 4 - 743, 0, 743, 1044)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.screens = {{QRect(0, -1080, 1920, 1080), QRect(0, -1080, 1920, 1080)}, kLeftOfPair};
        in.workArea = in.screens[0].workArea;
        in.mainWindow = QRect(800, -1080, 600, 603);
        // A screen above the origin, its work area ending at y 0: the whole
        // height, 1080 - 30 - 4, holds the page at its own size.
        cases.push_back({"automatic, a screen above the origin", in, 473, 925,
                         QRect(800 - 4 - 483, -1080, 483, 955)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.screens = kSideBySide;
        in.workArea = kLeftOfPair.workArea;
        in.mainWindow = QRect(700, 100, 600, 603);
        in.rightSide = 1;
        in.storedLeft = 2300;
        in.storedTop = 100;
        // Stored on the right-hand screen: width room 3840 - 10 - 2300 - 4
        // = 1526, height room 1040 - 30 - 4 - 100 = 906; zoom 906 / 925.
        cases.push_back({"stored on the screen right of the main window's", in, 906 * 473 / 925, 906,
                         QRect(2300, 100, 10 + 463, 936)});
    }
    {
        PreviewPlacementInput in = cho3();
        in.screens = kLargeAndSmall;
        in.workArea = kSmallOnTheRight.workArea;
        in.mainWindow = QRect(2000, 0, 600, 500);
        in.storedLeft = 1000;
        in.storedTop = 50;
        // The main window on the small screen, the preview stored left of it
        // on the large one: width room 2000 - 10 - 1000 - 4 = 986, height
        // room 1040 - 30 - 4 - 50 = 956; the page keeps its size.
        cases.push_back({"stored on a taller screen left of the main window's", in, 473, 925,
                         QRect(1000, 50, 483, 955)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool oneScreen = c.in.screens.isEmpty();
        for (const PreviewPlacementInput& in : oneScreen ? QList{c.in, onItsOneScreen(c.in)} : QList{c.in}) {
            SCOPED_TRACE(in.screens.isEmpty() ? "the work area alone" : "the list of screens");
            const PreviewPlacement p = computePreviewPlacement(in);
            EXPECT_EQ(p.pageWidthPx, c.pageWidth);
            EXPECT_EQ(p.pageHeightPx, c.pageHeight);
            EXPECT_EQ(p.window, c.window);
            EXPECT_LE(p.zoom, 1.0);
            EXPECT_DOUBLE_EQ(p.previewScale, p.zoom * c.in.baseScale);
            EXPECT_EQ(p.client, QSize(c.window.width() - 10, c.window.height() - 30));
        }
    }
}

// Placed automatically, a page that would be widened to its minimum on the
// side stored goes to the other side of the main window when that has more
// room; the preview then stands clear of the main window wherever the other
// side holds it. A stored place is used as stored.
TEST(PreviewPlacement, APageWithNoRoomOnItsSideGoesToTheOtherSide)
{
    struct Case {
        const char* what;
        PreviewPlacementInput in;
        bool onTheRight;
        bool minimumPage;  // still widened to five caption buttons
    };
    std::vector<Case> cases;
    {
        // Settings from another computer on a 1366 x 768 screen: the main
        // window at -10, the preview automatic on the left.
        PreviewPlacementInput in = cho3();
        in.workArea = QRect(0, 0, 1366, 768);
        in.mainWindow = QRect(-10, 0, 900, 700);
        cases.push_back({"left, main window at -10", in, true, false});
    }
    {
        PreviewPlacementInput in = cho3();
        in.rightSide = 1;
        in.mainWindow = QRect(1300, 0, 600, 603);
        cases.push_back({"right, main window at the right edge", in, false, false});
    }
    {
        PreviewPlacementInput in = cho3();
        in.orientation = 1;
        in.turnedFlag = 1;
        in.mainWindow = QRect(50, 0, 600, 603);
        cases.push_back({"left, turned, main window near the left edge", in, true, false});
    }
    {
        // 5 − 14 on the left, 1 on the right: both too narrow, the right wider.
        PreviewPlacementInput in = cho3();
        in.mainWindow = QRect(5, 100, 1900, 603);
        cases.push_back({"left, no room on either side, more on the right", in, true, true});
    }
    {
        // -4 on each side: both too narrow, neither wider; it keeps its side.
        PreviewPlacementInput in = cho3();
        in.mainWindow = QRect(10, 100, 1900, 603);
        cases.push_back({"left, no room on either side, as much on the right", in, false, true});
    }
    {
        // On a screen left of the primary one, the room on the left runs
        // from that screen's left edge: 1120 pixels, the page fits there.
        PreviewPlacementInput in = cho3();
        in.workArea = QRect(-1920, 0, 1920, 1040);
        in.mainWindow = QRect(-800, 0, 600, 603);
        cases.push_back({"left, on a screen left of the primary", in, false, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PreviewPlacement p = computePreviewPlacement(c.in);
        const QRect& main = c.in.mainWindow;
        if (c.onTheRight)
            EXPECT_EQ(p.window.left(), main.left() + main.width() + 4);
        else
            EXPECT_EQ(p.window.left() + p.window.width(), main.left() - 4);
        EXPECT_EQ(p.window.top(), main.top());
        const int across = p.turned ? p.pageHeightPx : p.pageWidthPx;
        EXPECT_EQ(across == 5 * 20 - 10, c.minimumPage) << across;
        if (!c.minimumPage) {
            EXPECT_FALSE(p.window.intersects(main));
            EXPECT_TRUE(c.in.workArea.contains(p.window));
        }
        EXPECT_DOUBLE_EQ(p.previewScale, p.zoom * c.in.baseScale);
    }

    // A stored place narrow on its side keeps its place and the minimum
    // page, though the right side has room.
    PreviewPlacementInput stored = cho3();
    stored.storedLeft = 700;
    stored.storedTop = 100;
    const PreviewPlacement p = computePreviewPlacement(stored);
    EXPECT_EQ(p.window.topLeft(), QPoint(700, 100));
    EXPECT_EQ(p.pageWidthPx, 90);
}

// A preview stored on a screen that shares no rows with the main window (a
// monitor above or below it) can never meet the main window: its room runs
// to its work area's right edge on either side. Where the screens stand side
// by side, or on one screen, the left side's room still runs to the main
// window. A 長３号 page at base scale 1.108 is 524 x 1025; the dialog's frame
// adds 8 x 33.
TEST(PreviewPlacement, AStoredPlaceAboveOrBelowTheMainWindowIsMeasuredAsOnTheRight)
{
    const ScreenArea top{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
    const ScreenArea bottom{QRect(0, 1080, 1920, 1080), QRect(0, 1080, 1920, 1080)};
    const ScreenArea right{QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    struct Row {
        const char* what;
        QList<ScreenArea> screens;  // the main window's screen first
        QPoint main;
        QPoint stored;
        double zoomLeft;   // "Right Side Preview" 0
        double zoomRight;  // and 1
    } const rows[] = {
        // Width room 1920 - 8 - 400 - 4 = 1508, height room 1080 - 33 - 4 - 80.
        {"a monitor above the main window's laptop screen", {bottom, top}, {700, 1180}, {400, 80}, 963.0 / 1025,
         963.0 / 1025},
        // Height room 2160 - 33 - 4 - 1200 = 923.
        {"a monitor below the main window's laptop screen", {top, bottom}, {700, 100}, {600, 1200}, 923.0 / 1025,
         923.0 / 1025},
        // Side by side the left side runs to the main window: 2000 - 8 - 1600
        // - 4 = 388; the right to the screen's edge: 1920 - 8 - 1600 - 4.
        {"side by side, stored on the screen left of the main window's", {right, top}, {2000, 100}, {1600, 80},
         388.0 / 524, 308.0 / 524},
        {"one screen, stored left of the main window", {top}, {700, 100}, {300, 80}, 388.0 / 524, 963.0 / 1025},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (const int side : {0, 1}) {
            SCOPED_TRACE(side == 0 ? "left side" : "right side");
            PreviewPlacementInput in = cho3();
            in.baseScale = 1.108;
            in.frameWidth = 8;
            in.frameHeight = 33;
            in.screens = r.screens;
            in.workArea = r.screens.front().workArea;
            in.mainWindow = QRect(r.main, QSize(600, 700));
            in.storedLeft = r.stored.x();
            in.storedTop = r.stored.y();
            in.rightSide = side;
            const PreviewPlacement p = computePreviewPlacement(in);
            const double zoom = side == 0 ? r.zoomLeft : r.zoomRight;
            EXPECT_NEAR(p.zoom, zoom, 1e-12);
            EXPECT_EQ(p.pageWidthPx, int(zoom * 524));
            EXPECT_EQ(p.pageHeightPx, int(zoom * 1025));
            EXPECT_EQ(p.window.topLeft(), r.stored);
        }
    }
}

// A stored place that no screen holds (its monitor was taken away) is
// placed as if none were stored: beside the main window, on the side and at
// the zoom of the automatic place, on the main window's screen and clear of
// it, on the desks of tests/support/DesksWithAMonitorGone.h and on others
// where the place lies off every screen. A 長３号 page at base scale 1.108
// is 524 x 1025, the dialog's frame 8 x 33, the main window 448 x 669.
TEST(PreviewPlacement, APlaceOnNoScreenIsPlacedAsIfNoneWereStored)
{
    struct Row {
        const char* what;
        QList<ScreenArea> screens;  // the main window's screen first
        QRect main;
        QPoint stored;
        int rightSide;
        bool turned;
        std::optional<QRect> window; // where it stands, on the desks above
    };
    const Row rows[] = {
        // No room right of the main window at the middle screen's right edge:
        // the other side, 2112 - 1280 - 8 - 4 = 820 across, 1024 - 33 - 4 =
        // 987 down.
        {"the right screen gone, the main window at the middle's right edge", test::kRightScreenGone,
         QRect(2112, 0, 448, 669), {2570, 60}, 1, false, QRect(2112 - 4 - 512, 0, 512, 1020)},
        {"the same, stored on the left side", test::kRightScreenGone, QRect(2112, 0, 448, 669), {2570, 60}, 0, false,
         QRect(2112 - 4 - 512, 0, 512, 1020)},
        // The gone monitor's first column is the column past the middle
        // screen's last: no screen holds it.
        {"stored at the gone screen's left edge", test::kRightScreenGone, QRect(2112, 0, 448, 669), {2560, 0}, 1, false,
         QRect(2112 - 4 - 512, 0, 512, 1020)},
        {"the left screen gone, the main window at the middle's left edge", test::kLeftScreenGone,
         QRect(1280, 0, 448, 669), {300, 60}, 0, false, QRect(1728 + 4, 0, 512, 1020)},
        // 1848 - 33 - 4 - 1080 = 731 down: 373 x 731.
        {"the screen above the laptop's gone", test::kScreenAboveGone, QRect(900, 1080, 448, 669), {10, 100}, 0, false,
         QRect(900 - 4 - 381, 1080, 381, 764)},
        {"the screen above the laptop's gone, turned", test::kScreenAboveGone, QRect(900, 1080, 448, 669), {10, 100}, 1,
         true, std::nullopt},
        {"right of every screen", {kLeftOfPair, kRightOfPair}, QRect(700, 100, 600, 603), {4000, 100}, 1, false,
         std::nullopt},
        {"below the small screen, off every screen", {kLeftOfPair, kSmallOnTheRight}, QRect(700, 100, 600, 603),
         {2600, 900}, 1, false, std::nullopt},
        {"below the small screen, turned", {kLeftOfPair, kSmallOnTheRight}, QRect(700, 100, 600, 603), {2600, 900}, 1,
         true, std::nullopt},
        {"left of every screen, the main window on the right-hand one", {kRightOfPair, kLeftOfPair},
         QRect(2500, 100, 600, 603), {-3000, 100}, 0, false, std::nullopt},
        {"above a monitor over the main window's screen",
         {{QRect(0, 1080, 1920, 1080), QRect(0, 1080, 1920, 1040)},
          {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}},
         QRect(700, 1180, 600, 603),
         {300, -3000},
         0,
         false,
         std::nullopt},
        // The main window brought down its screen (a stored place of its own
        // on no screen): the room runs from its top as for every place
        // beside the main window, 1040 - 33 - 4 - 411 =
        // 592 down, so the preview ends above the work area's bottom.
        // 長３号 then has 592 / 1025 of its size: 302 x 592.
        {"the main window lower on its screen", {kLeftOfPair, kSmallOnTheRight}, QRect(1472, 411, 448, 669),
         {3000, 1500}, 1, false, QRect(1472 - 4 - 310, 411, 310, 625)},
        {"the main window lower on its screen, turned", {kLeftOfPair, kSmallOnTheRight}, QRect(1472, 411, 448, 669),
         {3000, 1500}, 1, true, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PreviewPlacementInput in = cho3();
        in.baseScale = 1.108;
        in.frameWidth = 8;
        in.frameHeight = 33;
        in.screens = r.screens;
        in.workArea = r.screens.front().workArea;
        in.mainWindow = r.main;
        in.rightSide = r.rightSide;
        in.orientation = r.turned ? 1 : 0;
        in.turnedFlag = r.turned ? 1 : 0;
        PreviewPlacementInput automatic = in;
        in.storedLeft = r.stored.x();
        in.storedTop = r.stored.y();
        const PreviewPlacement p = computePreviewPlacement(in);
        const PreviewPlacement a = computePreviewPlacement(automatic);
        EXPECT_EQ(p.window, a.window);
        EXPECT_EQ(QSize(p.pageWidthPx, p.pageHeightPx), QSize(a.pageWidthPx, a.pageHeightPx));
        EXPECT_EQ(p.zoom, a.zoom);
        EXPECT_EQ(p.window.top(), r.main.y());
        EXPECT_LE(p.window.bottom(), in.workArea.bottom());
        EXPECT_EQ(p.workArea, in.workArea);
        if (r.window) {
            EXPECT_EQ(p.window, *r.window);
        }
        EXPECT_FALSE(p.window.intersects(r.main));
        EXPECT_TRUE(in.workArea.contains(p.window.topLeft()))
            << p.window.x() << "," << p.window.y();
    }
}

TEST(PreviewPlacement, AFittingPageKeepsTheBaseScaleAndTheCaptionBandIsSetForEnvelopesOnly)
{
    PreviewPlacementInput in = cho3();
    in.baseScale = 1.2;
    in.workArea = QRect(0, 0, 1920, 1400);
    PreviewPlacement p = computePreviewPlacement(in);
    EXPECT_EQ(p.zoom, 1.0);
    EXPECT_DOUBLE_EQ(p.previewScale, 1.2);
    EXPECT_EQ(p.pageWidthPx, 567);
    EXPECT_EQ(p.pageHeightPx, 1110);
    EXPECT_TRUE(p.captionAllowanceSet);
    EXPECT_EQ(p.captionAllowance, 58);

    in.labelMode = true;
    p = computePreviewPlacement(in);
    EXPECT_FALSE(p.captionAllowanceSet);
}

TEST(PreviewPlacement, NoRoomAtAllStillGivesAPageOfAtLeastOnePixel)
{
    PreviewPlacementInput in = cho3();
    in.mainWindow = QRect(-500, 100, 600, 603);  // its left edge off the screen
    in.captionButtonWidth = 0;                   // no caption buttons measured
    const PreviewPlacement p = computePreviewPlacement(in);
    EXPECT_GE(p.pageWidthPx, 1);
    EXPECT_GE(p.pageHeightPx, 1);
    EXPECT_GT(p.zoom, 0.0);
}

// A stored place can hold any 32-bit number. None of the far ones lies on a
// screen: each is placed as if none were stored, beside the main window,
// whether the screen is given as the work area alone or as the list of
// screens.
TEST(PreviewPlacement, StoredPlacesAtTheEndsOfTheIntRange)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int left, top, rightSide;
    };
    const Case cases[] = {
        {"left at the lowest, left side", lowest, 50, 0},
        {"left at the lowest, right side", lowest, 50, 1},
        {"top at the lowest", 200, lowest, 0},
        {"both at the lowest", lowest, lowest, 1},
        {"left at the highest, right side", highest, 50, 1},
        {"left at the highest, left side", highest, 50, 0},
        {"top at the highest", 200, highest, 0},
        {"both at the highest", highest, highest, 1},
        {"left highest, top lowest", highest, lowest, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(turned ? "turned" : "upright");
            PreviewPlacementInput in = cho3();
            in.rightSide = c.rightSide;
            in.orientation = turned ? 1 : 0;
            in.turnedFlag = turned ? 1 : 0;
            // Any place on no screen is placed as one just right of it.
            PreviewPlacementInput offTheScreen = in;
            offTheScreen.storedLeft = 2000;
            offTheScreen.storedTop = 50;
            const PreviewPlacement reference = computePreviewPlacement(offTheScreen);
            in.storedLeft = c.left;
            in.storedTop = c.top;
            const PreviewPlacement p = computePreviewPlacement(in);
            EXPECT_EQ(computePreviewPlacement(onItsOneScreen(in)).window, p.window);
            EXPECT_EQ(p.window, reference.window);
            EXPECT_EQ(p.zoom, reference.zoom);
            if (!turned) {
                // 長３号 beside the main window, with the room below its top:
                // 1040 - 30 - 4 - 100 = 906 of its 925 pixels, 463 x 906.
                EXPECT_EQ(p.window, c.rightSide == 1 ? QRect(1404, 100, 473, 936)
                                                     : QRect(800 - 4 - 473, 100, 473, 936));
            }
        }
    }
}

} // namespace
} // namespace morvik
