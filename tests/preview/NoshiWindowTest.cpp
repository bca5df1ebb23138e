// The preview window in the noshi mode, driven by the mouse and keys: a
// right click hides the frame outlines until the next left press has been
// released, the noshi renderer sees Shift held during a left press (its
// grid), a frame dragged with the mouse moves, and closing stores the
// frames, the picture corner and the window's place in "SizeNoshi".

#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "preview/HitCode.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace morvik {
namespace {

const QString kSection = QStringLiteral("SizeNoshi");

struct NoshiWindow : ::testing::Test {
    platform::Registry store;
    QWidget main;
    // What the noshi renderer saw at each redraw: left button, Shift.
    std::vector<std::pair<int, int>> seen;

    NoshiWindow()
    {
        main.setGeometry(400, 40, 200, 300);
        main.show();
    }

    std::unique_ptr<CDlgPreview> make()
    {
        auto p = std::make_unique<CDlgPreview>(store, &main);
        PreviewState& s = p->State;
        s.PreviewMode = int(PreviewModeKind::Noshi);
        s.PageWidthPx = 200;
        s.PageHeightPx = 350;
        s.Zoom = 0.5;
        s.BaseScale = 1.0;
        s.PreviewScale = 0.5;
        p->Renderers = PreviewRenderers{};
        p->Renderers.DrawNoshiPreview = [this](PreviewState& state, platform::Dc&) {
            seen.emplace_back(state.LeftButtonDown, state.ShiftHeld);
        };
        p->onInitDialog();
        p->setFixedSize(200, 350);
        p->show();
        QApplication::processEvents();
        p->drawPreview();
        return p;
    }

    // A mouse move with the buttons held as given, straight to the window.
    static void moveTo(CDlgPreview& p, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), p.mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(&p, &move);
    }

    static bool showsGreen(const CDlgPreview& p)
    {
        const QImage image = p.windowImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(0, 255, 0))
                    return true;
        return false;
    }
};

TEST_F(NoshiWindow, RightClickHidesTheOutlinesUntilTheNextLeftPress)
{
    auto p = make();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("プレビュー　-　のし袋・のし紙　（50％縮尺）"));
    EXPECT_TRUE(showsGreen(*p));
    QTest::mouseClick(p.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(p->State.FramesHidden, 1);
    EXPECT_FALSE(showsGreen(*p));
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(p->State.FramesHidden, 0);
    EXPECT_TRUE(showsGreen(*p));
}

TEST_F(NoshiWindow, TheRendererSeesShiftDuringALeftPressOnly)
{
    auto p = make();
    QTest::keyPress(p.get(), Qt::Key_Shift);
    seen.clear();
    QTest::mousePress(p.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseRelease(p.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::keyRelease(p.get(), Qt::Key_Shift);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), std::make_pair(1, 1));   // the press's redraw: grid
    EXPECT_EQ(seen.back(), std::make_pair(0, 1));    // the release's: none
}

TEST_F(NoshiWindow, AFrameDraggedByTheMouseIsStoredOnClosing)
{
    auto p = make();
    // Green by default: 50, 25, 6, 9 of 200 × 350: 88…112 × 56…119.
    ASSERT_EQ(p->State.NoshiPolygon[0], Polygon::fromEdges(88, 56, 112, 119));
    moveTo(*p, QPoint(100, 90));
    EXPECT_EQ(p->State.HitCode, hit::GreenNoshi);
    QTest::mousePress(p.get(), Qt::LeftButton, {}, QPoint(100, 90));
    moveTo(*p, QPoint(60, 190), Qt::LeftButton);
    QTest::mouseRelease(p.get(), Qt::LeftButton, {}, QPoint(60, 190));
    EXPECT_EQ(p->State.NoshiPolygon[0], Polygon::fromEdges(48, 156, 72, 219));
    p->State.ImagePosition = QPoint(50, 35);
    p->onDestroy();
    // (48 + 72) × 50 / 200 + 0.7 = 30; (156 + 219) × 50 / 350 + 0.7 = 54.
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("WakuGreenCRatioX"), -1), 30);
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("WakuGreenCRatioY"), -1), 54);
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("WakuBlueCRatioY"), -1), 75);
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("BMPCenterX"), -1), 25);
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("BMPCenterY"), -1), 10);
    EXPECT_TRUE(store.hasValue(kSection, QStringLiteral("PreviewLeft")));
}

} // namespace
} // namespace morvik
