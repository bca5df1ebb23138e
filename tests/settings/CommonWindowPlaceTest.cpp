// The main window's place a form takes from Common, on desktops of one and
// two screens: "Window Left" kept left of the limit counted on the screen
// that holds it, "Window Top" defaulting to the primary's work area top.

#include "settings/CommonWindowPlace.h"

#include "platform/registry/Registry.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using platform::ScreenArea;

// Desktops written as their screens, the primary first.
const ScreenArea k1920Left{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
const ScreenArea k1920Right{QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
const QList<ScreenArea> kOneScreen{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
const QList<ScreenArea> kPrimaryLeft{k1920Left, k1920Right};
const QList<ScreenArea> kPrimaryRight{k1920Right, k1920Left};
// 2560 x 1440 primary with a 1366 x 768 screen on its right.
const QList<ScreenArea> kLargeAndLaptop{{QRect(0, 0, 2560, 1440), QRect(0, 0, 2560, 1440)},
                                        {QRect(2560, 0, 1366, 768), QRect(2560, 0, 1366, 768)}};
// The same primary lowered to y 135, a 640 x 480 screen on its right at y 0.
const QList<ScreenArea> kLoweredPrimary{{QRect(0, 135, 2560, 1440), QRect(0, 135, 2560, 1440)},
                                        {QRect(2560, 0, 640, 480), QRect(2560, 0, 640, 480)}};
// A monitor above a laptop screen, the laptop's the primary, its panel at
// the top.
const QList<ScreenArea> kMonitorAbove{{QRect(0, 1080, 1920, 1080), QRect(0, 1112, 1920, 1048)},
                                      {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)}};

// The address form's allowance at base scale 1.108 (trunc(1.108 × 500)),
// and the noshi and transfer forms'.
constexpr int kAddress = 554;
constexpr int kDataForm = 510;

TEST(CommonWindowPlace, TheLimitIsCountedOnTheScreenThatHoldsTheStoredPlace)
{
    struct Row {
        const char* what;
        const QList<ScreenArea>* desktop;
        std::optional<int> left;
        std::optional<int> top;
        int allowance;
        QPoint place;
    } const rows[] = {
        {"one screen, nothing stored", &kOneScreen, {}, {}, kAddress, {1366, 0}},
        {"one screen, kept", &kOneScreen, 1000, 70, kAddress, {1000, 70}},
        {"one screen, limited", &kOneScreen, 1500, 70, kAddress, {1366, 70}},
        {"one screen, the noshi and transfer forms", &kOneScreen, 1500, {}, kDataForm, {1410, 0}},
        {"one screen, off it on the right", &kOneScreen, 5000, 70, kAddress, {1366, 70}},
        {"one screen, left of it", &kOneScreen, -300, 70, kAddress, {-300, 70}},

        {"primary left, nothing stored", &kPrimaryLeft, {}, {}, kAddress, {1366, 0}},
        {"primary left, on the primary", &kPrimaryLeft, 1500, 100, kAddress, {1366, 100}},
        {"primary left, on the right-hand screen", &kPrimaryLeft, 2300, 100, kAddress, {2300, 100}},
        {"primary left, on the right-hand screen, no top", &kPrimaryLeft, 2300, {}, kAddress, {2300, 0}},
        {"primary left, at the right-hand screen's edge", &kPrimaryLeft, 3500, 100, kAddress, {3286, 100}},
        {"primary left, the noshi and transfer forms", &kPrimaryLeft, 2300, 100, kDataForm, {2300, 100}},
        {"primary left, the noshi and transfer forms, nothing stored", &kPrimaryLeft, {}, {}, kDataForm, {1410, 0}},
        {"primary left, the noshi and transfer forms at the edge", &kPrimaryLeft, 3500, 100, kDataForm,
         {3330, 100}},

        {"primary right, nothing stored", &kPrimaryRight, {}, {}, kAddress, {3286, 0}},
        {"primary right, on the primary", &kPrimaryRight, 2300, 100, kAddress, {2300, 100}},
        {"primary right, at the primary's edge", &kPrimaryRight, 3500, 100, kAddress, {3286, 100}},
        {"primary right, on the left-hand screen", &kPrimaryRight, 800, 100, kAddress, {800, 100}},
        {"primary right, at the left-hand screen's edge", &kPrimaryRight, 1500, 100, kAddress, {1366, 100}},

        {"large primary, nothing stored", &kLargeAndLaptop, {}, {}, kAddress, {2006, 0}},
        {"large primary, on the laptop screen", &kLargeAndLaptop, 3000, 100, kAddress, {3000, 100}},
        {"large primary, at the laptop screen's edge", &kLargeAndLaptop, 3500, 100, kAddress, {3372, 100}},
        {"large primary, at its own edge", &kLargeAndLaptop, 2400, 100, kAddress, {2006, 100}},
        {"large primary, below the laptop screen: the nearest", &kLargeAndLaptop, 3000, 1000, kAddress,
         {3000, 1000}},

        // No "Window Top": the primary's work area top, y 135, which lies on
        // the small screen there.
        {"lowered primary, left on the small screen, no top", &kLoweredPrimary, 2649, {}, kAddress, {2646, 135}},
        {"lowered primary, the noshi and transfer forms", &kLoweredPrimary, 2649, {}, kDataForm, {2649, 135}},
        {"lowered primary, nothing stored", &kLoweredPrimary, {}, {}, kAddress, {2006, 135}},

        {"monitor above, nothing stored", &kMonitorAbove, {}, {}, kAddress, {1366, 1112}},
        {"monitor above, on the laptop screen", &kMonitorAbove, 700, 1180, kAddress, {700, 1180}},
        {"monitor above, at the monitor's edge", &kMonitorAbove, 1500, 100, kAddress, {1366, 100}},
        {"monitor above, no top: on the laptop screen", &kMonitorAbove, 1500, {}, kAddress, {1366, 1112}},

        {"no screens: the stand-in 1024 x 768", nullptr, 900, 50, kAddress, {470, 50}},
    };
    const QList<ScreenArea> none;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        platform::Registry store;
        if (r.left)
            store.writeInt(u"Common"_s, u"Window Left"_s, *r.left);
        if (r.top)
            store.writeInt(u"Common"_s, u"Window Top"_s, *r.top);
        EXPECT_EQ(commonWindowPlace(store, r.desktop ? *r.desktop : none, r.allowance).at, r.place);
    }
}

// The place keeps the point as stored, whose screen the frame goes to: on
// these desks the limit puts the place on another screen, or nearer to one,
// than the stored point.
TEST(CommonWindowPlace, ThePointAsStoredIsKeptBesideTheLimitedPlace)
{
    // A 1920 x 1080 primary with a 1400 x 768 screen below it; a 1920 x 1200
    // primary with a 1024 x 600 screen on its right.
    const QList<ScreenArea> belowPrimary{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)},
                                         {QRect(0, 1080, 1400, 768), QRect(0, 1080, 1400, 768)}};
    const QList<ScreenArea> smallOnTheRight{{QRect(0, 0, 1920, 1200), QRect(0, 0, 1920, 1200)},
                                            {QRect(1920, 0, 1024, 600), QRect(1920, 0, 1024, 600)}};
    struct Row {
        const char* what;
        const QList<ScreenArea>* desktop;
        std::optional<QPoint> stored;
        int allowance;
        platform::WindowPlace place;
    } const rows[] = {
        {"limited on the upper screen, onto the lower", &belowPrimary, QPoint(3000, 1500), kAddress,
         {{1366, 1500}, {3000, 1500}}},
        {"the noshi and transfer forms", &belowPrimary, QPoint(3000, 1500), kDataForm, {{1410, 1500}, {3000, 1500}}},
        {"limited on the small screen, to no screen", &smallOnTheRight, QPoint(3100, 1150), kAddress,
         {{2390, 1150}, {3100, 1150}}},
        {"left of its limit", &smallOnTheRight, QPoint(2000, 100), kAddress, {{2000, 100}, {2000, 100}}},
        {"nothing stored: the limit on the primary", &smallOnTheRight, std::nullopt, kAddress, {{1366, 0}, {1366, 0}}},
        {"far past every screen: the point held in range", &belowPrimary, QPoint(INT_MAX, 1500), kAddress,
         {{1366, 1500}, {platform::kFarthestWindowPlace, 1500}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        platform::Registry store;
        if (r.stored) {
            store.writeInt(u"Common"_s, u"Window Left"_s, r.stored->x());
            store.writeInt(u"Common"_s, u"Window Top"_s, r.stored->y());
        }
        const platform::WindowPlace place = commonWindowPlace(store, *r.desktop, r.allowance);
        EXPECT_EQ(place.at, r.place.at);
        EXPECT_EQ(place.stored, r.place.stored);
    }
}

// A form's own place: the section's values, each else Common's. The point
// that chooses the screen is the section's own left where it holds one, even
// one equal to Common's limited left, and Common's stored point where it does
// not (a left that is no number counts as none).
TEST(CommonWindowPlace, ALayoutsOwnPlaceIsItsOwnStoredPoint)
{
    const platform::WindowPlace common{{1366, 1500}, {3000, 1500}};
    struct Row {
        const char* what;
        std::optional<int> left;
        std::optional<int> top;
        bool leftIsText;
        platform::WindowPlace place;
    } const rows[] = {
        {"nothing of its own", {}, {}, false, common},
        {"its own place", 200, 300, false, {{200, 300}, {200, 300}}},
        {"its own left equal to Common's limited one", 1366, 1500, false, {{1366, 1500}, {1366, 1500}}},
        {"its own top only", {}, 40, false, {{1366, 40}, {3000, 40}}},
        {"its own left only", 500, {}, false, {{500, 1500}, {500, 1500}}},
        {"a left that is no number", 500, {}, true, common},
        {"its own left at the lowest int", INT_MIN, 20, false, {{INT_MIN, 20}, {INT_MIN, 20}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        platform::Registry store;
        if (r.left && r.leftIsText)
            store.writeString(u"SizeCho3"_s, u"Window Left"_s, QString::number(*r.left));
        else if (r.left)
            store.writeInt(u"SizeCho3"_s, u"Window Left"_s, *r.left);
        if (r.top)
            store.writeInt(u"SizeCho3"_s, u"Window Top"_s, *r.top);
        const platform::WindowPlace place = layoutWindowPlace(store, u"SizeCho3"_s, common);
        EXPECT_EQ(place.at, r.place.at);
        EXPECT_EQ(place.stored, r.place.stored);
    }
}

// A "Window Left" that is no number counts as none stored; the far ends of
// the int range are placed without overflow.
TEST(CommonWindowPlace, ValuesThatAreNoPlace)
{
    platform::Registry store;
    store.writeString(u"Common"_s, u"Window Left"_s, u"3000"_s);
    EXPECT_EQ(commonWindowPlace(store, kPrimaryLeft, kAddress).at, QPoint(1366, 0));
    store.writeInt(u"Common"_s, u"Window Left"_s, INT_MAX);
    store.writeInt(u"Common"_s, u"Window Top"_s, INT_MIN);
    EXPECT_EQ(commonWindowPlace(store, kPrimaryLeft, kAddress).at, QPoint(3286, INT_MIN));
    store.writeInt(u"Common"_s, u"Window Left"_s, INT_MIN);
    EXPECT_EQ(commonWindowPlace(store, kPrimaryLeft, kAddress).at, QPoint(INT_MIN, INT_MIN));
}

} // namespace
} // namespace morvik
