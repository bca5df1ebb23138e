// The lock the address list's preview holds on the main window: close
// requests are refused and a minimised window comes straight back, only
// while the lock lives.

#include "app/MainWindowLock.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace morvik {
namespace {

TEST(MainWindowLock, RefusesClosingAndMinimisingWhileItLives)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto lock = std::make_unique<MainWindowLock>(&window);

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());

    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMinimized(), 2000);
    EXPECT_FALSE(window.isMinimized());

    lock.reset();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.close());
}

} // namespace
} // namespace morvik
