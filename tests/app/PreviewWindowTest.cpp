// The address form's preview window as the program makes it: the form built
// by the form factory with the program's own services, a fresh store.

#include "app/FormFactory.h"
#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "preview/CDlgPreview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

const QString Common = QStringLiteral("Common");
const QString Cho3 = QStringLiteral("SizeCho3");

bool showsOnSomeScreen(const QRect& frame)
{
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(frame))
            return true;
    return false;
}

// The address form exactly as the frame makes it.
struct ProgramForm {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<platform::FormView> view;
    CMorvikView1* form = nullptr;

    void start()
    {
        FormContext context;
        context.store = &store;
        view = FormFactory::create(1, context);
        form = static_cast<CMorvikView1*>(view.get());
        form->show();
        form->onInitialUpdate();
        form->timers().killAll();
    }
    CDlgPreview* preview() const
    {
        auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
        return adapter ? adapter->window() : nullptr;
    }
};

TEST(PreviewWindowInTheProgram, AppearsBesideTheMainWindowWhenTheFormStarts)
{
    ProgramForm p;
    p.store.writeInt(Common, QStringLiteral("Window Left"), 500);
    p.store.writeInt(Common, QStringLiteral("Window Top"), 20);
    p.start();
    CDlgPreview* preview = p.preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(g_pDlgPreview, preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->windowTitle().startsWith(QStringLiteral("プレビュー - 長３号"))) << preview->windowTitle().toStdString();
    EXPECT_EQ(p.form->PreviewWindow->state(), &preview->State);
    // The renderers the program has are in its table.
    EXPECT_TRUE(bool(preview->Renderers.PreviewAddresseeVertical));
    EXPECT_TRUE(bool(preview->Renderers.PreviewSenderVertical));
    EXPECT_TRUE(bool(preview->Renderers.PreviewAddresseeHorizontal));
    EXPECT_TRUE(bool(preview->Renderers.PreviewAddresseeLandscape));
    EXPECT_TRUE(bool(preview->Renderers.PreviewAddresseeLabelVertical));
    EXPECT_TRUE(bool(preview->Renderers.DrawNoshiPreview));
    // Left of the main window, top-aligned, 4 pixels apart (with the frame
    // width the form measured at start-up).
    const QRect main = p.form->window()->frameGeometry();
    const QRect frame = preview->frameGeometry();
    EXPECT_EQ(frame.top(), main.top());
    EXPECT_EQ(frame.x() + p.form->FormState.DialogFrameWidth + preview->width() + 4, main.x());
    // The page the form worked out is the one the preview draws.
    EXPECT_EQ(preview->State.PageWidthPx, p.form->FormState.PreviewPageWidth);
    EXPECT_EQ(preview->State.PageHeightPx, p.form->FormState.PreviewPageHeight);
    EXPECT_EQ(preview->size(), QSize(preview->State.PageWidthPx, preview->State.PageHeightPx));
    // A fresh store: the beginner's help, until the form is typed into.
    EXPECT_EQ(preview->State.DataFileCreated, 0);
    EXPECT_EQ(preview->State.FormEdited, 0);

    p.view.reset();
    EXPECT_EQ(g_pDlgPreview, nullptr);
    EXPECT_NE(p.store.readInt(Cho3, QStringLiteral("PreviewLeft"), -1), -1) << "closing the form stores the place";
}

// While the program starts, the preview leaves its page to its first paint;
// the form reading its state before any event has the blocks loaded all the
// same, not the empty frames of a page never composed.
TEST(PreviewWindowInTheProgram, TheStateTheFormReadsWhileTheProgramStartsHasTheBlocksLoaded)
{
    ProgramForm p;
    const CDlgPreview::StartingUp starting;
    p.start();
    ASSERT_NE(p.preview(), nullptr);
    ASSERT_FALSE(p.preview()->isVisible()) << "shown when the start is over";
    const PreviewState* state = p.form->PreviewWindow->state();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->FirstDrawPending, 0);
    EXPECT_FALSE(state->AddressPolygon.isEmpty());
}

TEST(PreviewWindowInTheProgram, APlaceOnNoScreenIsBroughtOntoTheWorkArea)
{
    struct Case {
        const char* what;
        int previewLeft, previewTop, rightSide, mainLeft;
    } cases[] = {
        {"stored far right", 5000, 5000, 0, 300},
        {"stored far left and above", -4000, -3000, 0, 300},
        {"automatic, right of a main window at the screen's right edge", -1, -1, 1, 790},
    };
    for (const Case& c : cases) {
        ProgramForm p;
        p.store.writeInt(Common, QStringLiteral("Window Left"), c.mainLeft);
        p.store.writeInt(Common, QStringLiteral("Window Top"), 10);
        p.store.writeInt(Cho3, QStringLiteral("PreviewLeft"), c.previewLeft);
        p.store.writeInt(Cho3, QStringLiteral("PreviewTop"), c.previewTop);
        p.store.writeInt(Cho3, QStringLiteral("Right Side Preview"), c.rightSide);
        p.start();
        ASSERT_NE(p.preview(), nullptr) << c.what;
        EXPECT_TRUE(showsOnSomeScreen(p.preview()->frameGeometry())) << c.what;
    }
}

TEST(PreviewWindowInTheProgram, PlacingAgainMovesAndShowsTheSameWindowAtItsScale)
{
    ProgramForm p;
    p.start();
    CDlgPreview* preview = p.preview();
    ASSERT_NE(preview, nullptr);
    const double scale = preview->State.PreviewScale;
    preview->close();  // the close box hides it
    EXPECT_FALSE(preview->isVisible());
    p.form->placePreviewWindow();
    EXPECT_EQ(p.preview(), preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->State.PreviewScale, scale);
}

TEST(PreviewWindowInTheProgram, The180DegreeOptionReachesTheOpenPreview)
{
    ProgramForm p;
    p.start();
    ASSERT_NE(p.preview(), nullptr);
    EXPECT_EQ(p.preview()->State.UpsideDown, 0);
    p.form->onToggleUpsideDown();
    EXPECT_EQ(p.preview()->State.UpsideDown, 1);
    p.form->onToggleUpsideDown();
    EXPECT_EQ(p.preview()->State.UpsideDown, 0);
}

TEST(PreviewWindowInTheProgram, SettingsReachThePreviewByTheSidesThatPrint)
{
    ProgramForm p;
    p.start();
    PreviewState* s = p.form->PreviewWindow->state();
    ASSERT_NE(s, nullptr);
    p.form->Envelope.values.aYubinIchi = 1;
    p.form->Envelope.values.sYubinIchi = 2;
    p.form->pushSettingsToPreview();
    EXPECT_EQ(s->Settings.AYubinIchi, 1);
    EXPECT_EQ(s->Settings.SYubinIchi, 1) << "sender mode is off and nothing prints both sides";

    p.form->FormFields.ASDojiPrint = 1;
    p.form->pushSettingsToPreview();
    EXPECT_EQ(s->Settings.SYubinIchi, 2);
    EXPECT_EQ(s->BothSides, 1);
}

TEST(PreviewWindowInTheProgram, ADragByTheMouseIsStoredOnClosingAndReloadedByTheNextWindow)
{
    ProgramForm p;
    p.start();
    CDlgPreview* preview = p.preview();
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    const PreviewState& s = preview->State;
    ASSERT_EQ(s.FirstDrawPending, 0) << "the first redraw loads the blocks";
    const Polygon before = s.AddressPolygon;
    ASSERT_FALSE(before.isEmpty());

    // Over the frame, press, drag down and left, release: real mouse events.
    const QPoint grab((before.left() + before.right()) / 2, (before.top() + before.bottom()) / 2);
    const QPoint to = grab + QPoint(-6, 12);
    QTest::mouseMove(preview, grab);
    EXPECT_EQ(s.HitCode, 0) << "inside the address frame";
    EXPECT_EQ(preview->cursor().shape(), Qt::SizeAllCursor);
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, grab);
    EXPECT_EQ(s.GuidesShown, 1);
    QTest::mouseMove(preview, to);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
    const Polygon dragged = s.AddressPolygon;
    EXPECT_NE(dragged, before);
    EXPECT_EQ(dragged.bottom() - dragged.top(), before.bottom() - before.top()) << "a move keeps the size";
    EXPECT_EQ(dragged.top() - before.top(), 12);
    // The frame stays outlined in green after the release.
    EXPECT_EQ(preview->windowImage().pixelColor(dragged.left(), (dragged.top() + dragged.bottom()) / 2),
              QColor(0, 255, 0));

    // Closed with the form's own road (a size change, an export, closing),
    // then made anew: the frame is where the drag left it, to the percent.
    p.form->destroyPreviewWindow();
    EXPECT_NE(p.store.readInt(Cho3, QStringLiteral("ATT WakuACenterY"), -1), -1);
    p.form->placePreviewWindow();
    CDlgPreview* next = p.preview();
    ASSERT_NE(next, nullptr);
    next->drawPreview();
    const Polygon reloaded = next->State.AddressPolygon;
    const int tolerance = next->State.PageHeightPx / 100 + 1;
    EXPECT_NEAR(reloaded.top(), dragged.top(), tolerance);
    EXPECT_NEAR(reloaded.bottom(), dragged.bottom(), tolerance);
    EXPECT_NEAR(reloaded.left(), dragged.left(), next->State.PageWidthPx / 100 + 1);
    EXPECT_GT(std::abs(reloaded.top() - before.top()), tolerance / 2);
}

TEST(PreviewWindowInTheProgram, TheTurnButtonReplacesTheWindowTurnedAndBackWithTheBlocksInPlace)
{
    ProgramForm p;
    p.store.writeInt(Cho3, QStringLiteral("A FutoMuki"), 1);  // landscape, postcode on the right
    p.start();
    CDlgPreview* upright = p.preview();
    ASSERT_NE(upright, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(upright->turnButton()->isVisible());
    const FramePercents frame = upright->State.AddressFrame;
    const QSize uprightClient = upright->size();

    upright->turnButton()->click();
    QApplication::processEvents();  // the window is replaced once the click has returned
    CDlgPreview* turned = p.preview();
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(g_pDlgPreview, turned);
    EXPECT_EQ(p.store.readInt(Common, QStringLiteral("PreviewYoko"), 0), 1);
    EXPECT_EQ(p.form->FormState.PreviewTurned, 1);
    EXPECT_EQ(turned->State.PreviewTurned, 1);
    EXPECT_NE(p.store.readInt(Cho3, QStringLiteral("PreviewLeft"), -1), -1) << "the upright place is kept";
    // The page lies across below the caption band.
    const int band = p.form->FormState.PreviewCaptionAllowance;
    EXPECT_EQ(turned->size(), QSize(turned->State.PageHeightPx, band + turned->State.PageWidthPx));
    EXPECT_GT(turned->width(), turned->height() - band);
    EXPECT_NE(turned->size(), uprightClient);

    turned->drawPreview();
    turned->turnButton()->click();
    QApplication::processEvents();
    CDlgPreview* back = p.preview();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->State.PreviewTurned, 0);
    EXPECT_EQ(p.store.readInt(Common, QStringLiteral("PreviewYoko"), 1), 0);
    back->drawPreview();
    const FramePercents again = back->State.AddressFrame;
    EXPECT_NEAR(again.centreX, frame.centreX, 1);
    EXPECT_NEAR(again.centreY, frame.centreY, 1);
    EXPECT_NEAR(again.halfWidth, frame.halfWidth, 1);
    EXPECT_NEAR(again.halfLength, frame.halfLength, 1);
}

} // namespace
} // namespace morvik
