// The preview window itself: its title and layout section, the global
// pointer, keys, the close box and the window place it stores.

#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewTitle.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace morvik {
namespace {

// Name of the section that holds the settings a window reads when it initialises: FutoSize,
// PreviewYoko and Label.
const QString Common = QStringLiteral("Common");

// A main window with the preview beside it, the page a small 長３号.
struct PreviewWindow : ::testing::Test {
    // The store each window reads at initialisation and writes its place into when it is
    // destroyed; the fixture gives each test a new one.
    platform::Registry store;
    QWidget main;
    // Counts calls of the stubbed postcode-frame renderer. The tests take each call as one
    // composition of the page.
    int compositions = 0;

    PreviewWindow()
    {
        // The main window spans x 300 to 500. A preview moved to x 600 therefore lies to its
        // right, and one moved to x 100 lies to its left.
        main.setGeometry(300, 40, 200, 300);
        main.show();
    }

    // Builds a window for a 120 × 235 pixel page. PreviewScale is BaseScale times zoom, so zoom
    // 0.5 gives 0.125, and the title reads 縮尺50％.
    std::unique_ptr<CDlgPreview> make(double zoom = 1.0)
    {
        auto p = std::make_unique<CDlgPreview>(store, &main);
        p->State.PageWidthPx = 120;
        p->State.PageHeightPx = 235;
        p->State.Zoom = zoom;
        p->State.BaseScale = 0.25;
        p->State.PreviewScale = 0.25 * zoom;
        p->State.DataFileCreated = 1;
        // Clears every renderer so that the counting stub is the only code that draws.
        p->Renderers = PreviewRenderers{};
        p->Renderers.PreviewPostcodeFrame = [this](PreviewState&, platform::Dc&) { ++compositions; };
        // Must follow the State setup, because initialisation builds the title from Zoom and reads
        // the layout section from the store.
        p->onInitDialog();
        p->setFixedSize(120, 235);
        return p;
    }
};

// Size index 20 with order text "!AB" takes its name from SizeFreeB's SizeName in the store. Index
// 22 lies past the order text and gives an empty name in "SizeFree". Index 19 with "!" falls back
// to 長３号. In label mode the preset becomes a two-digit Settei section.
TEST(PreviewTitle, NamesSectionsAndZoom)
{
    platform::Registry store;
    store.writeString(QStringLiteral("SizeFreeB"), QStringLiteral("SizeName"), QStringLiteral("自作"));
    struct Case {
        int size;
        QString order;
        int label, preset;
        QString name, section;
    } cases[] = {
        {0, "!", 0, 0, "長３号", "SizeCho3"},
        {1, "!", 0, 0, "長40号", "SizeCho40"},
        {11, "!", 0, 0, "往復ハガキ", "SizeDoubleHagaki"},
        {19, "!", 0, 0, "長３号", "SizeCho3"},      // no free size registered
        {20, "!AB", 0, 0, "自作", "SizeFreeB"},
        {22, "!AB", 0, 0, "", "SizeFree"},           // beyond the order text
        {0, "!", 1, 9, "ラベル", "Label\\Settei09"},
        {0, "!", 1, 10, "ラベル", "Label\\Settei10"},
    };
    for (const Case& c : cases) {
        const PreviewLayoutName n = previewLayoutName(c.size, c.order, c.label, c.preset, store);
        EXPECT_EQ(n.name, c.name) << c.size << " " << c.order.toStdString();
        EXPECT_EQ(n.section, c.section) << c.size << " " << c.order.toStdString();
    }
    // A zoom of 1.0 leaves the scale out of the title. A zoom of 0.856 shows as 85, so the percent
    // is cut down, not rounded.
    EXPECT_EQ(previewTitle(QStringLiteral("長３号"), 1.0), QStringLiteral("プレビュー - 長３号"));
    EXPECT_EQ(previewTitle(QStringLiteral("長３号"), 0.856), QStringLiteral("プレビュー - 長３号 (縮尺85％)"));
}

// FutoSize 10 selects the ハガキ layout, and PreviewYoko 1 sets PreviewTurned. After initialisation
// the first draw is still pending and no zone is under the pointer.
TEST_F(PreviewWindow, TheWindowTakesItsLayoutAndTitleAtInitialisation)
{
    store.writeInt(Common, QStringLiteral("FutoSize"), 10);
    store.writeInt(Common, QStringLiteral("PreviewYoko"), 1);
    auto p = make(0.5);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("プレビュー - ハガキ (縮尺50％)"));
    EXPECT_EQ(p->State.LayoutSection, QStringLiteral("SizeHagaki"));
    EXPECT_EQ(p->State.PreviewTurned, 1);
    EXPECT_EQ(p->State.FirstDrawPending, 1);
    EXPECT_EQ(p->State.HitCode, hit::Nothing);
}

TEST_F(PreviewWindow, TheTurnButtonShowsForLandscapeEnvelopesOutsideLabelModeOnly)
{
    struct Case {
        int orientation, label;
        bool shown;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 0, true}, {1, 1, false}};
    for (const Case& c : cases) {
        store.writeInt(Common, QStringLiteral("Label"), c.label);
        auto p = std::make_unique<CDlgPreview>(store, &main);
        p->State.EnvelopeOrientation = c.orientation;
        p->onInitDialog();
        p->show();
        EXPECT_EQ(p->turnButton()->isVisible(), c.shown) << c.orientation << " " << c.label;
        EXPECT_EQ(p->turnButton()->text(), QStringLiteral("プレビューの向きを変える(&X)"));
    }
}

// g_pDlgPreview points at the most recently built window. Destroying an older window leaves the
// pointer alone, and destroying the last one sets it to null.
TEST_F(PreviewWindow, TheGlobalPointerNamesTheNewestPreviewAndIsClearedWhenItGoes)
{
    auto first = make();
    EXPECT_EQ(g_pDlgPreview, first.get());
    auto second = make();
    EXPECT_EQ(g_pDlgPreview, second.get());
    first.reset();  // an older one going leaves the newest named
    EXPECT_EQ(g_pDlgPreview, second.get());
    second.reset();
    EXPECT_EQ(g_pDlgPreview, nullptr);
}

TEST_F(PreviewWindow, EnterAndEscDoNothingAndTheCloseBoxOnlyHides)
{
    auto p = make();
    p->show();
    QApplication::processEvents();
    // None of these keys closes the window. Only close() hides it, and hiding writes no place to
    // the store.
    QTest::keyClick(p.get(), Qt::Key_Escape);
    QTest::keyClick(p.get(), Qt::Key_Return);
    QTest::keyClick(p.get(), Qt::Key_Enter);
    EXPECT_TRUE(p->isVisible());

    p->close();
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(store.hasValue(QStringLiteral("SizeCho3"), QStringLiteral("PreviewLeft")))
        << "hiding stores nothing";
}

// Pressing and releasing Shift only sets and clears ShiftHeld. The composition count stays the
// same after the event queue has run.
TEST_F(PreviewWindow, ShiftIsTrackedWithoutARedrawOfItsOwn)
{
    auto p = make();
    p->show();
    QApplication::processEvents();
    p->drawPreview();
    QApplication::processEvents();
    const int before = compositions;
    QTest::keyPress(p.get(), Qt::Key_Shift);
    EXPECT_EQ(p->State.ShiftHeld, 1);
    QApplication::processEvents();
    EXPECT_EQ(compositions, before);
    QTest::keyRelease(p.get(), Qt::Key_Shift);
    EXPECT_EQ(p->State.ShiftHeld, 0);
    QApplication::processEvents();
    EXPECT_EQ(compositions, before);
}

TEST_F(PreviewWindow, DrawingOutsidePaintStaysUntilTheNextComposition)
{
    auto p = make();
    p->show();
    QApplication::processEvents();
    {
        const auto dc = p->getDc();
        dc->dc().selectObject(platform::Pen::solid(1, platform::rgb(255, 0, 0)));
        dc->dc().moveTo(10, 50);
        dc->dc().lineTo(100, 50);
    }
    const int before = compositions;
    p->repaint();  // a paint that copies out what the device context drew
    EXPECT_EQ(compositions, before);
    EXPECT_EQ(p->windowImage().pixelColor(50, 50), QColor(255, 0, 0));
    // A new composition repaints the whole page, which removes the line drawn outside paint at
    // (50, 50).
    p->drawPreview();
    EXPECT_NE(p->windowImage().pixelColor(50, 50), QColor(255, 0, 0));
}

TEST_F(PreviewWindow, PlacedWhileTheProgramStartsItComesUpAfterAndComposesAtItsFirstPaint)
{
    std::unique_ptr<CDlgPreview> p;
    {
        // While this object lives, showPlaced keeps the window hidden and drawPreview composes
        // nothing. When the scope ends the window shows, and its first paint composes exactly
        // once.
        const CDlgPreview::StartingUp starting;
        p = make();
        p->showPlaced();
        EXPECT_FALSE(p->isVisible()) << "the main window comes up first";
        p->drawPreview();
        EXPECT_EQ(compositions, 0);
    }
    ASSERT_TRUE(p->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    QApplication::processEvents();
    EXPECT_EQ(compositions, 1) << "composed once, by the first paint";

    // The page it shows is the one a window composing at once shows.
    auto now = make();
    now->show();
    now->drawPreview();
    // The deferred window must end up with the same pixels as a window that was shown and composed
    // at once.
    EXPECT_EQ(p->windowImage(), now->windowImage());
}

// During start-up, reading the image, taking a device context or calling onDestroy each force one
// composition and load the blocks. The first paint after start-up then adds no second composition.
TEST_F(PreviewWindow, WhatNeedsThePageBeforeTheFirstPaintHasItComposedOnce)
{
    struct Case {
        const char* what;
        std::function<void(CDlgPreview&)> use;
    } cases[] = {
        {"the image", [](CDlgPreview& p) { (void)p.windowImage().pixel(0, 0); }},
        {"a device context", [](CDlgPreview& p) { p.getDc(); }},
        {"closing", [](CDlgPreview& p) { p.onDestroy(); }},
    };
    for (const Case& c : cases) {
        // Resets the counter so that each case counts only its own compositions.
        compositions = 0;
        std::unique_ptr<CDlgPreview> p;
        {
            const CDlgPreview::StartingUp starting;
            p = make();
            p->showPlaced();
            p->drawPreview();
            c.use(*p);
            EXPECT_EQ(compositions, 1) << c.what;
            EXPECT_EQ(p->State.FirstDrawPending, 0) << c.what << ": the blocks were loaded";
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
        QApplication::processEvents();
        EXPECT_EQ(compositions, 1) << c.what << ": the first paint shows that page";
    }
}

// Without a StartingUp object, showPlaced shows the window at once, and drawPreview composes at
// once.
TEST_F(PreviewWindow, OutsideTheStartTheWindowShowsAndComposesAtOnce)
{
    auto p = make();
    p->showPlaced();
    EXPECT_TRUE(p->isVisible());
    p->drawPreview();
    EXPECT_EQ(compositions, 1);
}

// Destroying the window stores its frame's top-left corner in SizeCho3. The Yoko key names are
// used only when PreviewYoko and orientation are both 1. Negative coordinates are stored as 0.
// Right Side Preview is 1 in the cases placed at x 600, to the right of the main window, and 0 in
// those to its left.
TEST_F(PreviewWindow, ClosingStoresThePlaceByOrientationAndTheSide)
{
    struct Case {
        const char* what;
        int turnedSetting, orientation;
        QPoint at;
        const char* leftName;
        const char* topName;
        int rightSide;
    } cases[] = {
        {"upright, left of the main window", 0, 0, {100, 60}, "PreviewLeft", "PreviewTop", 0},
        {"turned setting on a landscape envelope", 1, 1, {600, 70}, "PreviewYokoLeft", "PreviewYokoTop", 1},
        {"turned setting on an upright envelope", 1, 0, {600, 70}, "PreviewLeft", "PreviewTop", 1},
        {"negative places are stored as 0", 0, 0, {-50, -20}, "PreviewLeft", "PreviewTop", 0},
    };
    for (const Case& c : cases) {
        // Deleting the section first means a read returning the default -9 shows that this case's
        // window stored nothing.
        store.deleteKeyTree(QStringLiteral("SizeCho3"));
        store.writeInt(Common, QStringLiteral("PreviewYoko"), c.turnedSetting);
        auto p = std::make_unique<CDlgPreview>(store, &main);
        p->State.EnvelopeOrientation = c.orientation;
        p->onInitDialog();
        p->show();
        p->move(c.at);
        QApplication::processEvents();
        const QPoint frame = p->frameGeometry().topLeft();
        // The negative case holds only if the window really sits left of the screen edge, so the
        // case fails if the window system moved it back.
        if (c.at.x() < 0) {
            ASSERT_LT(frame.x(), 0) << "the window system kept the window on the screen";
        }
        // Destroying the window is the step that writes its place.
        p.reset();
        const QString section = QStringLiteral("SizeCho3");
        EXPECT_EQ(store.readInt(section, QString::fromLatin1(c.leftName), -9), std::max(0, frame.x())) << c.what;
        EXPECT_EQ(store.readInt(section, QString::fromLatin1(c.topName), -9), std::max(0, frame.y())) << c.what;
        EXPECT_EQ(store.readInt(section, QStringLiteral("Right Side Preview"), -9), c.rightSide) << c.what;
    }
}

TEST_F(PreviewWindow, AMinimisedWindowStoresNoPlace)
{
    auto p = make();
    p->show();
    p->showMinimized();
    QApplication::processEvents();
    // Some window systems never report a minimised state, so the test is skipped there rather than
    // failed.
    if (!p->isMinimized())
        GTEST_SKIP() << "the window system keeps no minimised state";
    p.reset();
    EXPECT_FALSE(store.hasValue(QStringLiteral("SizeCho3"), QStringLiteral("PreviewLeft")));
    EXPECT_FALSE(store.hasValue(QStringLiteral("SizeCho3"), QStringLiteral("Right Side Preview")));
}

} // namespace
} // namespace morvik
