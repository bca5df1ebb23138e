#include "platform/ui/ScreenAreas.h"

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
    struct Row {
        QPoint at;
        int screen;
    } const rows[] = {
        {{2300, 100}, 0},   // on the primary
        {{1919, 1079}, 1},  // the left screen's last pixel
        {{1920, 0}, 0},     // the primary's first
        {{100, 1500}, 2},   // on the screen below
        {{1500, 1500}, 2},  // right of the screen below, under the left one: 221 px from it, 421 from the left one
        {{-50, 500}, 1},    // left of every screen
        {{5000, 500}, 0},   // right of every screen
        {{3000, -400}, 0},  // above the primary
        {{1920, -5}, 0},    // above both, nearer the primary by a pixel
    };
    for (const Row& r : rows) {
        EXPECT_EQ(platform::screenAreaAt(r.at, kDesktop).geometry, kDesktop[r.screen].geometry)
            << r.at.x() << "," << r.at.y();
    }
    EXPECT_EQ(platform::screenAreaAt({0, 0}, {}).workArea, QRect());
}

TEST(ScreenAreas, OffTheDesktopMeansPastEveryScreen)
{
    EXPECT_TRUE(platform::leftOfEveryScreen(-1, kDesktop));
    EXPECT_FALSE(platform::leftOfEveryScreen(0, kDesktop));
    EXPECT_FALSE(platform::leftOfEveryScreen(-1, kDesktop + QList<ScreenArea>{{QRect(-1920, 0, 1920, 1080), {}}}));
    EXPECT_FALSE(platform::leftOfEveryScreen(100, {{QRect(0, 1080, 1920, 1080), {}}}));
}

// The primary screen's left edge plus the width of its work area, wherever
// the primary stands among the screens.
TEST(ScreenAreas, TheFullScreenRightCountsFromThePrimarysLeftEdge)
{
    struct Row {
        const char* what;
        ScreenArea primary;
        int right;
    } const rows[] = {
        {"one screen at the origin", {QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768)}, 1366},
        {"the primary right of another screen", kDesktop.front(), 3840},
        {"the primary left of another screen", kDesktop[1], 1920},
        {"a panel on the primary's left", {QRect(1920, 0, 1920, 1080), QRect(1984, 0, 1856, 1080)}, 3776},
        {"the primary left of the origin", {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1000)}, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(platform::fullScreenRight(r.primary), r.right) << r.what;
}
