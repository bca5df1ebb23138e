/*
 * Checks that CMorvikView1, placed from stored window coordinates, keeps its main window where
 * some present screen shows it. Each case writes the same corner under Common and under SizeCho3,
 * then reads the placed frame geometry.
 */
#include "app/MainFrame.h"
#include "app/MorvikView1.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace morvik {
namespace {

// True when the rectangle overlaps any screen's geometry at all, so even a partly visible window
// passes.
bool showsOnSomeScreen(const QRect& frame)
{
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(frame))
            return true;
    return false;
}

// A place stored wholly off every screen (another monitor that is gone) must
// not hide the main window, whether the frame or a layout places it.
TEST(WindowPlacement, LayoutPlacesTheMainWindowOnAPresentScreen)
{
    struct Case {
        int left, top;
        bool moves;
    };
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    // The first three corners lie thousands of pixels off to the right, left or top and must be
    // moved. The last sits just inside the primary screen and must be kept exactly as stored.
    const Case cases[] = {
        {5000, 5000, true},
        {-4000, 100, true},
        {100, -3000, true},
        {primary.left() + 10, primary.top() + 10, false},
    };
    for (const Case& c : cases) {
        platform::MessageBoxRecorder boxes;
        platform::Registry store;
        store.writeInt("Common", "Window Left", c.left);
        store.writeInt("Common", "Window Top", c.top);
        store.writeInt("SizeCho3", "Window Left", c.left);
        store.writeInt("SizeCho3", "Window Top", c.top);
        AddressFormServices services;
        services.documentsFolder = [] { return QStringLiteral("/tmp"); };
        CMorvikView1 form(store, services);
        form.onInitialUpdate();
        const QRect placed = form.window()->frameGeometry();
        EXPECT_TRUE(showsOnSomeScreen(placed)) << c.left << "," << c.top;
        if (!c.moves) {
            EXPECT_EQ(placed.topLeft(), QPoint(c.left, c.top));
        }
    }
}

} // namespace
} // namespace morvik
