#include "app/FormFactory.h"
#include "app/MainFrame.h"
#include "app/RibbonContent.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/Ribbon.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <limits>
#include <gtest/gtest.h>

namespace {

using morvik::CMainFrame;
using morvik::FormFactory;

const QString kCommon = QStringLiteral("Common");

// A form view standing in for a real form: it notes its start-up and the form
// number the frame held meanwhile.
class StandInView : public platform::FormView {
public:
    explicit StandInView(QWidget* parent) : platform::FormView(QSize(247, 300), parent) {}
    void onInitialUpdate() override
    {
        initialised = true;
        formNumberDuringStart = CMainFrame::mainFrame() ? CMainFrame::mainFrame()->FormNumber : -1;
    }
    bool initialised = false;
    int formNumberDuringStart = 0;
};

// Puts stand-in creators in place for the test and restores the real ones.
class StandInForms {
public:
    explicit StandInForms(std::initializer_list<int> forms)
    {
        for (int form = 1; form <= 3; ++form) {
            const bool present = std::find(forms.begin(), forms.end(), form) != forms.end();
            saved_[form] = FormFactory::setCreator(
                form, present ? FormFactory::Creator([](const morvik::FormContext& c) {
                    return std::unique_ptr<platform::FormView>(std::make_unique<StandInView>(c.parent));
                })
                              : FormFactory::Creator());
        }
    }
    ~StandInForms()
    {
        for (int form = 1; form <= 3; ++form)
            FormFactory::setCreator(form, std::move(saved_[form]));
    }

private:
    FormFactory::Creator saved_[4];
};

// The right edge is the primary screen's left edge plus its work area's
// width: with a panel on the left the work area is narrower, and a primary
// screen right of another one counts from its own left edge.
TEST(MainFramePosition, DefaultIs700PixelsLeftOfTheRightEdgeAtTheWorkAreaTop)
{
    EXPECT_EQ(CMainFrame::defaultPosition(QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)), QPoint(1220, 32));
    EXPECT_EQ(CMainFrame::defaultPosition(QRect(0, 0, 1280, 800), QRect(64, 0, 1216, 800)), QPoint(516, 0));
    EXPECT_EQ(CMainFrame::defaultPosition(QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)), QPoint(3140, 0));
    EXPECT_EQ(CMainFrame::defaultPosition(QRect(1920, 0, 1024, 600), QRect(1920, 24, 1024, 576)), QPoint(2244, 24));
}

TEST(MainFramePosition, OnlyAFrameWhollyOffEveryScreenIsMoved)
{
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QRect work(0, 30, 1920, 1050);
    const QSize size(440, 640);
    const struct {
        const char* what;
        QPoint stored;
        QPoint expected;
    } cases[] = {
        {"inside the first screen", {100, 100}, {100, 100}},
        {"on the second screen", {2500, 200}, {2500, 200}},
        {"partly off the left edge", {-300, 50}, {-300, 50}},
        {"far right of every screen", {9000, 100}, {1920 - 440, 100}},
        {"far above", {200, -5000}, {200, 30}},
        {"below every screen", {50, 3000}, {50, 1080 - 640}},
        {"far left and far below", {-9000, 9000}, {0, 1080 - 640}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::onScreenPosition(QRect(c.stored, size), screens, work), c.expected) << c.what;
    // A frame larger than the work area starts at its corner.
    EXPECT_EQ(CMainFrame::onScreenPosition(QRect(QPoint(5000, 5000), QSize(3000, 2000)), screens, work), QPoint(0, 30));
}

// One outcome for one stored point: where a screen holds it, the frame stays
// at its place as above; where none does, the frame comes wholly within the
// work area of the screen nearest to the stored point, whichever screen the
// place after Common's limit touches or lies nearest to. The frame is 448 x
// 669 outside.
TEST(MainFramePosition, AStoredPointOnNoScreenBringsTheFrameWhollyOntoTheScreenNearestToIt)
{
    using platform::ScreenArea;
    using platform::WindowPlace;
    // A 1920 x 1080 primary with a 1400 x 768 screen below it.
    const QList<ScreenArea> belowPrimary{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)},
                                         {QRect(0, 1080, 1400, 768), QRect(0, 1080, 1400, 768)}};
    // A 1920 x 1200 primary with a 1024 x 600 screen on its right, tops
    // aligned, a 24 px panel at the small screen's top.
    const QList<ScreenArea> smallOnTheRight{
        {QRect(0, 0, 1920, 1200), QRect(0, 0, 1920, 1200)},
        {QRect(1920, 0, 1024, 600), QRect(1920, 24, 1024, 576)}};
    const QSize outer(448, 669);
    const QSize outerOnTheSmall(448, 560);
    struct Row {
        const char* what;
        const QList<ScreenArea>* desktop;
        WindowPlace place;
        QSize outer;
        QPoint expected;
    } const rows[] = {
        // 3000,1500 is nearest the upper screen (1160 px off it, 1601 off the
        // lower); the limit counted there, 1920 - 554, puts the place on the
        // lower screen, and the frame nearer to the lower one.
        {"Common's place, limited onto the screen below", &belowPrimary, {{1366, 1500}, {3000, 1500}}, outer,
         {1366, 1080 - 669}},
        {"Common's place for the noshi and transfer forms", &belowPrimary, {{1410, 1500}, {3000, 1500}}, outer,
         {1410, 1080 - 669}},
        {"the same place held by a size's own section", &belowPrimary, WindowPlace::asStored({3000, 1500}), outer,
         {1920 - 448, 1080 - 669}},
        // 21 px above the lower screen's row and 101 px right of it: nearest
        // the upper screen, though the frame's middle is nearer the lower.
        {"a corner nearest the upper screen, the middle nearest the lower", &belowPrimary,
         WindowPlace::asStored({1500, 1100}), outer, {1920 - 448, 1080 - 669}},
        {"on the screen below, running past its bottom", &belowPrimary, WindowPlace::asStored({700, 1500}), outer,
         {700, 1500}},
        // 3100,1150 is nearest the small screen (573 px off it, 1181 off the
        // primary); the limit counted there, 2944 - 554, lies on no screen,
        // nearer the primary, as is the frame's middle.
        {"Common's place, limited beside the small screen", &smallOnTheRight, {{2390, 1150}, {3100, 1150}},
         outerOnTheSmall, {2390, 24 + 576 - 560}},
        {"the same place held by a size's own section", &smallOnTheRight, WindowPlace::asStored({3100, 1150}),
         outerOnTheSmall, {2944 - 448, 24 + 576 - 560}},
        {"a corner under the small screen's panel", &smallOnTheRight, WindowPlace::asStored({2000, 10}),
         outerOnTheSmall, {2000, 10}},
        {"left of the primary, the frame partly on it", &smallOnTheRight, WindowPlace::asStored({-300, 50}), outer,
         {0, 50}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CMainFrame::framePosition(r.place, r.outer, *r.desktop), r.expected) << r.what;
}

// The frame's client size on a work area, with the standard frame of 16 x 39
// around it: as asked where it fits; else what fits, the scroll bar's room
// (15) added across the bar as far as the work area allows.
TEST(MainFrameSize, AFrameTooLargeForTheWorkAreaTakesWhatFits)
{
    const QSize wanted(432, 667);
    const struct {
        const char* what;
        QRect work;
        QSize expected;
    } cases[] = {
        {"room to spare", {0, 0, 1920, 1040}, {432, 667}},
        {"just room", {0, 0, 448, 706}, {432, 667}},
        {"a pixel too low: a vertical bar, the frame wider for it", {0, 0, 960, 705}, {447, 666}},
        {"a 1920 x 1080 screen at twice the scale", {0, 0, 960, 540}, {447, 501}},
        {"too low, and too narrow for the bar", {0, 0, 460, 540}, {444, 501}},
        {"too narrow only: a horizontal bar, the frame taller for it", {0, 0, 400, 1000}, {384, 682}},
        {"too narrow, and too low for the bar", {0, 0, 400, 710}, {384, 671}},
        {"a work area beside a panel", {64, 30, 960, 540}, {447, 501}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::clientSizeOnWorkArea(wanted, c.work, 15), c.expected) << c.what;
}

TEST(MainFrameClosing, LayoutSectionOfTheFormShown)
{
    const struct {
        int form;
        int label;
        int preset;
        int futoSize;
        const char* order;  // nullptr: not stored
        const char* section;
    } cases[] = {
        {1, 1, 7, 0, nullptr, "Label\\Settei07"},
        {1, 1, 12, 3, nullptr, "Label\\Settei12"},
        {1, 0, 7, 0, nullptr, "SizeCho3"},
        {1, 0, 0, 10, nullptr, "SizeHagaki"},
        {1, 0, 0, 18, nullptr, "SizeKaku8"},
        {1, 0, 0, 19, "!3", "SizeFree3"},
        {1, 0, 0, 20, "!35", "SizeFree5"},
        {2, 1, 7, 5, nullptr, "SizeNoshi"},
        {3, 0, 0, 5, nullptr, "YFurikae"},
    };
    for (const auto& c : cases) {
        platform::Registry store;
        store.writeInt(kCommon, QStringLiteral("Label"), c.label);
        store.writeInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), c.preset);
        store.writeInt(kCommon, QStringLiteral("FutoSize"), c.futoSize);
        if (c.order)
            store.writeString(kCommon, QStringLiteral("FreeSizeOrder"), QString::fromUtf8(c.order));
        EXPECT_EQ(CMainFrame::closingLayoutSection(c.form, store), QString::fromUtf8(c.section)) << c.section;
    }
}

class MainFrameTest : public ::testing::Test {
protected:
    std::unique_ptr<CMainFrame> makeFrame() { return std::make_unique<CMainFrame>(store); }
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(MainFrameTest, TitleSizeAndPlaceholder)
{
    auto frame = makeFrame();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Morvik_x64"));
    EXPECT_EQ(CMainFrame::mainFrame(), frame.get());
    ASSERT_NE(frame->activeView(), nullptr);
    const QSize view = frame->activeView()->templateSizePixels();
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->size(), QSize(view.width(), frame->ribbon().sizeHint().height() + view.height()));
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    frame.reset();
    EXPECT_EQ(CMainFrame::mainFrame(), nullptr);
}

TEST_F(MainFrameTest, FormNumberFromViewNumberOutOfRangeIsTheAddressForm)
{
    for (const auto& [stored, form] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3},
                                       std::pair{4, 1}, std::pair{-7, 1}}) {
        store.writeInt(kCommon, QStringLiteral("View Number"), stored);
        EXPECT_EQ(makeFrame()->FormNumber, form) << stored;
    }
    store.deleteValue(kCommon, QStringLiteral("View Number"));
    EXPECT_EQ(makeFrame()->FormNumber, 1);
}

TEST_F(MainFrameTest, FirstStartUsesTheDefaultPosition)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    auto frame = makeFrame();
    EXPECT_EQ(frame->pos(), CMainFrame::defaultPosition(screen->geometry(), screen->availableGeometry()));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MainFrameTest, StoredPositionIsUsedAndOneOffScreenComesBack)
{
    store.writeInt(kCommon, QStringLiteral("Window Left"), 40);
    store.writeInt(kCommon, QStringLiteral("Window Top"), 25);
    EXPECT_EQ(makeFrame()->pos(), QPoint(40, 25));

    store.writeInt(kCommon, QStringLiteral("Window Left"), 60000);
    store.writeInt(kCommon, QStringLiteral("Window Top"), -60000);
    auto frame = makeFrame();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(work.intersects(frame->frameGeometry())) << frame->pos().x() << "," << frame->pos().y();
}

// A frame whose place meets no screen comes wholly inside the primary
// screen's work area, the standard frame around its client included (the
// size it has before the window manager frames it is only the client's).
TEST_F(MainFrameTest, AFrameOffEveryScreenComesWhollyInsideTheWorkArea)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QPoint stored;
    } cases[] = {
        {"right of the screen", {work.right() + 500, work.top() + 10}},
        {"below the screen", {work.left() + 10, work.bottom() + 500}},
        {"left of the screen", {-9000, work.top() + 10}},
        {"above the screen", {work.left() + 10, -9000}},
        {"right of and below the screen", {work.right() + 500, work.bottom() + 500}},
        {"left of and above the screen", {-9000, -9000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.writeInt(kCommon, QStringLiteral("Window Left"), c.stored.x());
        store.writeInt(kCommon, QStringLiteral("Window Top"), c.stored.y());
        auto frame = makeFrame();
        const QSize outer = frame->size() + QSize(platform::kStandardFrameWidth, platform::kStandardFrameHeight);
        ASSERT_LE(outer.width(), work.width());
        ASSERT_LE(outer.height(), work.height());
        const QPoint expected(std::clamp(c.stored.x(), work.left(), work.right() + 1 - outer.width()),
                              std::clamp(c.stored.y(), work.top(), work.bottom() + 1 - outer.height()));
        EXPECT_EQ(frame->pos(), expected);
        EXPECT_TRUE(work.contains(platform::outerWindowRect(*frame)));
        // Each form places the frame again through the same step.
        frame->move(work.topLeft());
        CMainFrame::moveOnScreen(*frame, c.stored);
        EXPECT_EQ(frame->pos(), expected);
    }
}

// A stored place can hold any 32-bit number: a frame whose place meets no
// screen comes onto the work area whatever the number.
TEST_F(MainFrameTest, StoredPositionsAtTheEndsOfTheIntRangeComeBack)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint stored : {QPoint(2147483600, 25), QPoint(40, 2147483600), QPoint(highest, highest),
                                QPoint(lowest, lowest), QPoint(highest, lowest), QPoint(lowest, 25)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(stored.x()).arg(stored.y()).toStdString());
        store.writeInt(kCommon, QStringLiteral("Window Left"), stored.x());
        store.writeInt(kCommon, QStringLiteral("Window Top"), stored.y());
        auto frame = makeFrame();
        EXPECT_TRUE(work.contains(frame->pos())) << frame->pos().x() << "," << frame->pos().y();
        // Each form places the frame again through the same step.
        CMainFrame::moveOnScreen(*frame, stored);
        EXPECT_TRUE(work.contains(frame->pos())) << frame->pos().x() << "," << frame->pos().y();
    }
}

// On a 1024 x 600 primary screen with a 1920 x 1080 one to its left (ctest
// runs these on that desktop), the frame takes the size that fits the screen
// its stored position lies on, or the nearest screen's where none holds it.
class MainFrameOnTwoScreens : public MainFrameTest {};

TEST_F(MainFrameOnTwoScreens, TheFrameFitsTheScreenOfItsStoredPosition)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs the second screen";
    const QRect small = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(small.size(), QSize(1024, 600));
    const QScreen* large = screens[0] == QGuiApplication::primaryScreen() ? screens[1] : screens[0];
    const struct {
        const char* what;
        QPoint stored;
        bool fitsTheSmallScreen;
    } cases[] = {
        {"on the small primary screen", {small.left() + 40, 40}, true},
        {"on the large screen", {40, 40}, false},
        {"on no screen, nearest the small screen", {9000, 9000}, true},
        {"on no screen, nearest the large screen", {-9000, 40}, false},
    };
    for (const auto& c : cases) {
        store.writeInt(kCommon, QStringLiteral("Window Left"), c.stored.x());
        store.writeInt(kCommon, QStringLiteral("Window Top"), c.stored.y());
        auto frame = makeFrame();
        const QSize view = frame->activeView()->templateSizePixels();
        const QSize wanted(view.width(), frame->ribbon().sizeHint().height() + view.height());
        ASSERT_GT(wanted.height() + platform::kStandardFrameHeight, small.height()) << "the form fits the small screen";
        if (c.fitsTheSmallScreen) {
            EXPECT_LE(frame->height() + platform::kStandardFrameHeight, small.height()) << c.what;
        } else {
            EXPECT_EQ(frame->size(), wanted) << c.what;
            if (QGuiApplication::screenAt(c.stored)) {
                EXPECT_EQ(frame->pos(), c.stored) << c.what;
            } else {
                EXPECT_EQ(QGuiApplication::screenAt(frame->pos() + QPoint(20, 10)), large) << c.what;
            }
        }
    }
}

// The first start's place counts from the primary screen's left edge, on the
// primary screen wherever it stands.
TEST_F(MainFrameOnTwoScreens, TheDefaultPlaceIs700PixelsLeftOfThePrimarysFullScreenRight)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect work = primary->availableGeometry();
    auto frame = makeFrame();
    EXPECT_EQ(frame->pos(), QPoint(primary->geometry().left() + work.width() - 700, work.top()));
    EXPECT_EQ(QGuiApplication::screenAt(frame->pos()), primary);
}

TEST_F(MainFrameTest, ClosingWritesPositionIntoCommonAndTheLabelPresetSection)
{
    store.writeInt(kCommon, QStringLiteral("Label"), 1);
    store.writeInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), 7);
    store.writeInt(kCommon, QStringLiteral("Window Left"), 123);
    store.writeInt(kCommon, QStringLiteral("Window Top"), 45);
    auto frame = makeFrame();
    frame->FormNumber = 1;
    frame->writeClosingState();
    for (const QString& section : {kCommon, QStringLiteral("Label\\Settei07")}) {
        EXPECT_EQ(store.readInt(section, QStringLiteral("Window Left"), -1), 123) << section.toStdString();
        EXPECT_EQ(store.readInt(section, QStringLiteral("Window Top"), -1), 45) << section.toStdString();
    }
    EXPECT_EQ(store.readInt(kCommon, QStringLiteral("View Number"), -1), 1);
}

TEST_F(MainFrameTest, ClosingWhileMinimisedWritesOnlyTheViewNumber)
{
    auto frame = makeFrame();
    frame->show();
    frame->showMinimized();
    ASSERT_TRUE(frame->isMinimized());
    frame->FormNumber = 3;
    frame->close();
    EXPECT_EQ(store.readInt(kCommon, QStringLiteral("View Number"), -1), 3);
    EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("Window Left")));
    EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("Window Top")));
    EXPECT_FALSE(store.hasKey(QStringLiteral("YFurikae")));
}

TEST_F(MainFrameTest, PaperSizeSwitchTogglesStoreAndCheckBox)
{
    auto frame = makeFrame();
    platform::RibbonElement* box = frame->ribbon().model().findById(3751);
    ASSERT_NE(box, nullptr);
    for (int expected : {1, 0, 1}) {
        ASSERT_TRUE(frame->router().execute(3751));
        EXPECT_EQ(frame->PaperSizeAuto, expected);
        EXPECT_EQ(store.readInt(kCommon, QStringLiteral("PrinterPaperSize"), -1), expected);
        frame->ribbon().refreshCommandStates();
        EXPECT_EQ(box->isChecked(), expected == 1);
    }
    // Read back by the next frame.
    EXPECT_EQ(makeFrame()->PaperSizeAuto, 1);
}

TEST_F(MainFrameTest, VisualStyleIsStoredAndRestored)
{
    {
        auto frame = makeFrame();
        EXPECT_EQ(frame->applicationLook(), 215);
        ASSERT_TRUE(frame->router().execute(219));
        EXPECT_EQ(store.readInt(QStringLiteral("Workspace"), QStringLiteral("ApplicationLook"), 0), 219);
        EXPECT_TRUE(frame->router().query(219).isChecked());
        EXPECT_FALSE(frame->router().query(215).isChecked());
    }
    auto again = makeFrame();
    EXPECT_EQ(again->applicationLook(), 219);
    EXPECT_TRUE(again->ribbon().visualStyle().windows7Look);
    ASSERT_TRUE(again->router().execute(217));
    EXPECT_FALSE(again->ribbon().visualStyle().windows7Look);
}

TEST_F(MainFrameTest, MenuButtonsAreEnabledAndUnhandledCommandsAreNot)
{
    auto frame = makeFrame();
    EXPECT_TRUE(frame->router().isEnabled(3400));
    EXPECT_TRUE(frame->router().isEnabled(3542));
    EXPECT_FALSE(frame->router().isEnabled(3233));  // nobody adds records in the placeholder
}

TEST_F(MainFrameTest, SelectViewPutsTheFormInAndRebuildsTheRecentMenu)
{
    StandInForms forms({1, 2});
    store.writeString(QStringLiteral("Common\\RecentNoshi"), QStringLiteral("FilePath0"), QStringLiteral("/gift.nos"));
    auto frame = makeFrame();
    ASSERT_EQ(frame->FormNumber, 1);
    QPointer<platform::FormView> placeholder = frame->activeView();
    const QSize size = frame->size();

    ASSERT_TRUE(frame->selectView(2));
    auto* view = dynamic_cast<StandInView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->initialised);
    EXPECT_EQ(view->formNumberDuringStart, 1);  // the old form while it starts
    EXPECT_EQ(frame->FormNumber, 2);
    EXPECT_TRUE(placeholder.isNull());
    EXPECT_EQ(frame->router().activeView(), view);
    EXPECT_EQ(frame->size(), size);
    const platform::RibbonElement* recent = frame->ribbon().model().findById(3400);
    ASSERT_EQ(recent->subItemCount(), 3);
    EXPECT_EQ(recent->subItem(0)->displayText(), QStringLiteral("/gift.nos"));
}

TEST_F(MainFrameTest, FailedSwitchKeepsViewRibbonAndFormNumber)
{
    StandInForms forms({1});
    auto frame = makeFrame();
    ASSERT_TRUE(frame->selectView(1));
    platform::FormView* before = frame->activeView();

    EXPECT_FALSE(frame->selectView(3));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().front(), QStringLiteral("郵便振替の画面はこのバージョンでは使用できません。"));
    EXPECT_EQ(frame->activeView(), before);
    EXPECT_EQ(frame->FormNumber, 1);
    EXPECT_EQ(frame->ribbon().model().mainPanel()->subItem(4)->id(), 3264);
    EXPECT_EQ(frame->ribbon().model().findById(3542)->indexOfSubItem(3521), -1);

    for (int bad : {0, 4, -1}) {
        EXPECT_FALSE(frame->selectView(bad));
        EXPECT_EQ(frame->activeView(), before);
    }
    EXPECT_EQ(boxes.count(), 1);  // numbers that are no form are not told
}

TEST_F(MainFrameTest, RibbonCaptionChangeReachesTheElement)
{
    auto frame = makeFrame();
    frame->setRibbonCaption(3582, morvik::RibbonContent::findAddressCaption(1));
    EXPECT_EQ(frame->ribbon().model().findById(3582)->displayText(), QStringLiteral("事業所を検索"));
}

} // namespace
