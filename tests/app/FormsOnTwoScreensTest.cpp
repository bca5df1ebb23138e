// The main frame and the previews as the program starts them on a desktop of
// two screens: a 1024 x 600 primary screen with a 1920 x 1080 one to its
// left (ctest runs these on that desktop; on one screen they skip). The main
// window's place through size changes and form switches runs on every
// desktop of tests/fixtures/screens: screens side by side and one above the
// other, with either one the primary.

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/Ribbon.h"
#include "preview/CDlgPreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

const QString kCommon = u"Common"_s;

bool twoScreens()
{
    return QGuiApplication::screens().size() >= 2;
}

QRect smallScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The program started with `form` the form last shown: the frame with its
// first form, then its preview.
std::unique_ptr<CMainFrame> startProgram(platform::Registry& store, int form)
{
    store.writeInt(kCommon, u"View Number"_s, form);
    auto frame = std::make_unique<CMainFrame>(store);
    const CDlgPreview::StartingUp starting;
    CMorvikApp::startFirstForm(*frame, CommandLine::fromArguments({u"morvik"_s}), store);
    frame->show();
    return frame;
}

void storePlace(platform::Registry& store, const QString& section, QPoint at)
{
    store.writeInt(section, u"Window Left"_s, at.x());
    store.writeInt(section, u"Window Top"_s, at.y());
}

// The frame's outer height, the standard frame included, fits the screen.
::testing::AssertionResult fitsTheSmallScreen(const CMainFrame& frame)
{
    const int outer = frame.height() + platform::kStandardFrameHeight;
    if (outer <= smallScreen().height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the frame is " << outer << " px tall on the " << smallScreen().height()
                                         << " px screen";
}

// The size the frame takes on a screen that holds the whole form.
QSize wholeForm(const CMainFrame& frame)
{
    const QSize view = frame.activeView()->templateSizePixels();
    return {view.width(), frame.ribbon().sizeHint().height() + view.height()};
}

struct FormSection {
    const char* what;
    int form;
    int label;  // Common "Label" for the address form
};
const FormSection kFormSections[] = {
    {"address form, envelope", 1, 0},
    {"address form, label sheet", 1, 1},
    {"noshi form", 2, 0},
    {"transfer form", 3, 0},
};

// Common's place on the large screen and the form's own on the small one:
// the frame fits the small screen; the other way round it has its whole
// size on the large one.
TEST(FormsOnTwoScreens, EachFormFitsTheFrameToTheScreenOfItsOwnPlace)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    const QPoint large(100, 50);
    const QPoint small(2000, 0);
    ASSERT_TRUE(smallScreen().contains(small));
    for (const FormSection& f : kFormSections) {
        for (const bool formOnSmall : {true, false}) {
            SCOPED_TRACE(std::string(f.what) + (formOnSmall ? ", its place on the small screen" : ", on the large"));
            platform::MessageBoxRecorder boxes;
            platform::Registry store;
            store.writeInt(kCommon, u"Label"_s, f.label);
            const QString section = CMainFrame::closingLayoutSection(f.form, store);
            storePlace(store, kCommon, formOnSmall ? large : small);
            storePlace(store, section, formOnSmall ? small : large);
            const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
            ASSERT_EQ(frame->FormNumber, f.form);
            EXPECT_EQ(frame->pos(), formOnSmall ? small : large);
            if (formOnSmall) {
                EXPECT_TRUE(fitsTheSmallScreen(*frame));
            } else {
                EXPECT_EQ(frame->size(), wholeForm(*frame));
            }
            frame->close();
        }
    }
}

// Switching forms moves the frame to each form's place and fits it there
// each time: smaller on the small screen, whole again on the large.
TEST(FormsOnTwoScreens, SwitchingFormsFitsTheFrameAgainAtEachPlace)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    platform::MessageBoxRecorder boxes;
    platform::Registry store;
    storePlace(store, kCommon, {100, 50});
    storePlace(store, u"SizeNoshi"_s, {2000, 0});
    storePlace(store, u"YFurikae"_s, {200, 60});
    const std::unique_ptr<CMainFrame> frame = startProgram(store, 3);
    EXPECT_EQ(frame->size(), wholeForm(*frame));
    ASSERT_TRUE(frame->selectView(2));
    EXPECT_EQ(frame->pos(), QPoint(2000, 0));
    EXPECT_TRUE(fitsTheSmallScreen(*frame));
    ASSERT_TRUE(frame->selectView(3));
    EXPECT_EQ(frame->pos(), QPoint(200, 60));
    EXPECT_EQ(frame->size(), wholeForm(*frame));
    frame->close();
}

// Settings brought from another computer: the main window at x -10, at the
// left edge of the large screen, and each form's preview placed
// automatically on the left. There is no room there: the preview stands on
// the right of the main window instead, clear of it and at a useful size,
// at the first start and at the next, which uses the place the first one
// left.
TEST(FormsOnTwoScreens, APreviewWithNoRoomOnTheLeftStandsClearOfTheMainWindow)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    for (const FormSection& f : kFormSections) {
        SCOPED_TRACE(f.what);
        platform::MessageBoxRecorder boxes;
        platform::Registry store;
        store.writeInt(kCommon, u"Label"_s, f.label);
        const QString section = CMainFrame::closingLayoutSection(f.form, store);
        for (const QString& s : {kCommon, section}) {
            storePlace(store, s, {-10, 0});
            store.writeInt(s, u"Right Side Preview"_s, 0);
        }
        store.writeInt(section, u"PreviewLeft"_s, -1);
        for (const char* start : {"first start", "next start"}) {
            SCOPED_TRACE(start);
            const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
            QCoreApplication::processEvents();
            const QList<CDlgPreview*> previews = frame->findChildren<CDlgPreview*>();
            ASSERT_EQ(previews.size(), 1);
            const CDlgPreview& preview = *previews.front();
            const QRect main = platform::outerWindowRect(*frame);
            const QRect shown = platform::outerWindowRect(preview);
            EXPECT_FALSE(shown.intersects(main)) << "the main window " << main.x() << "," << main.width()
                                                 << ", the preview " << shown.x() << "," << shown.width();
            EXPECT_GE(shown.left(), main.left() + main.width());
            // At least a third of the page's size (a 長３号 envelope is 28 %
            // of the 1920-pixel screen's width at full size).
            EXPECT_GE(preview.State.PageWidthPx, int(preview.State.BaseScale * 120 * 3.937 / 3));
            frame->close();
            EXPECT_EQ(store.readInt(section, u"Right Side Preview"_s, -1), 1);
        }
    }
}

// A preview the user put on the other screen comes back there, at the next
// start and the one after (its close stores the place again), for every
// form: the main window on the large screen with the preview on the small
// one, and the other way round. The address form's page is fitted to that
// screen.
TEST(FormsOnTwoScreens, APreviewStaysOnTheScreenItWasStoredOn)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    struct Case {
        const char* what;
        QPoint main;
        QPoint preview;
        int rightSide;
    };
    const Case cases[] = {
        {"the main window on the large screen, the preview on the small", {100, 50}, {2000, 0}, 1},
        {"the main window on the small screen, the preview on the large", {2000, 0}, {100, 50}, 0},
    };
    for (const FormSection& f : kFormSections) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.what) + ", " + c.what);
            platform::MessageBoxRecorder boxes;
            platform::Registry store;
            store.writeInt(kCommon, u"Label"_s, f.label);
            const QString section = CMainFrame::closingLayoutSection(f.form, store);
            for (const QString& s : {kCommon, section}) {
                storePlace(store, s, c.main);
                store.writeInt(s, u"Right Side Preview"_s, c.rightSide);
            }
            store.writeInt(section, u"PreviewLeft"_s, c.preview.x());
            store.writeInt(section, u"PreviewTop"_s, c.preview.y());
            const QScreen* screen = QGuiApplication::screenAt(c.preview);
            ASSERT_NE(screen, nullptr);
            for (const char* start : {"first start", "next start"}) {
                SCOPED_TRACE(start);
                const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
                QCoreApplication::processEvents();
                ASSERT_EQ(frame->pos(), c.main);
                const QList<CDlgPreview*> previews = frame->findChildren<CDlgPreview*>();
                ASSERT_EQ(previews.size(), 1);
                const CDlgPreview& preview = *previews.front();
                const QRect shown = platform::outerWindowRect(preview);
                EXPECT_EQ(shown.topLeft(), c.preview);
                EXPECT_EQ(QGuiApplication::screenAt(shown.center()), screen);
                // Zoomed to the room on the other screen, the page would be
                // less than half as tall as this one.
                if (f.form == 1 && f.label == 0) {
                    EXPECT_GE(preview.State.PageHeightPx, screen->availableGeometry().height() / 2)
                        << "zoom " << preview.State.Zoom;
                }
                frame->close();
                EXPECT_EQ(store.readInt(section, u"PreviewLeft"_s, -1), c.preview.x());
                EXPECT_EQ(store.readInt(section, u"PreviewTop"_s, -1), c.preview.y());
            }
        }
    }
}

// The x where a screen's full-screen width ends: its left edge plus its work
// area's width.
int fullScreenRight(const QScreen& screen)
{
    return screen.geometry().left() + screen.availableGeometry().width();
}

// The screen that holds a place (every place these tests store lies on one).
const QScreen& screenHolding(QPoint at)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    EXPECT_NE(screen, nullptr) << at.x() << "," << at.y() << " lies on no screen";
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

// The address form's allowance: 500 times the base scale (the main window's
// outer height, as made for the whole form, over 603), truncated; the noshi
// and transfer forms': 510.
int addressFormAllowance(const CMainFrame& frame)
{
    const double baseScale = (wholeForm(frame).height() + platform::kStandardFrameHeight) / 603.0;
    return static_cast<int>(std::trunc(baseScale * 500));
}
constexpr int kDataFormAllowance = 510;

// The furthest right a form puts the main window for a stored place: the
// full-screen right of the screen that holds the place, less the form's
// allowance.
int limitFor(QPoint stored, int allowance)
{
    return fullScreenRight(screenHolding(stored)) - allowance;
}

// Places on each screen of the desktop: well inside it, and near its
// full-screen right.
std::vector<QPoint> placesOnEachScreen()
{
    std::vector<QPoint> places;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect work = s->availableGeometry();
        places.push_back(work.topLeft() + QPoint(380, 100));
        places.push_back({fullScreenRight(*s) - 100, work.top() + 100});
    }
    return places;
}

std::string describe(QPoint at)
{
    return std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " +
           screenHolding(at).name().toStdString();
}

// 封筒サイズ as the user picks an entry from it.
void chooseSize(CMainFrame& frame, int index)
{
    auto* form = dynamic_cast<CMorvikView1*>(frame.activeView());
    ASSERT_NE(form, nullptr);
    QComboBox* list = form->FormControls.SizeList;
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The main window on each screen of the desktop, with either one the
// primary: each form's own place is used as stored; a form or size without
// a place of its own (the noshi and transfer forms, 長４０号, a free size)
// takes Common's, kept left of its limit on the screen that holds it.
TEST(FormsOnTwoScreens, TheMainWindowKeepsItsPlaceThroughASizeChangeAndAFormSwitch)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    for (const QPoint stored : placesOnEachScreen()) {
        SCOPED_TRACE(describe(stored));
        platform::MessageBoxRecorder boxes;
        platform::Registry store;
        store.writeInt(kCommon, u"FutoSize"_s, 0);
        store.writeString(kCommon, u"FreeSizeOrder"_s, u"!5"_s);
        store.writeString(u"SizeFree5"_s, u"SizeName"_s, u"カード"_s);
        storePlace(store, kCommon, stored);
        storePlace(store, u"SizeCho3"_s, stored);
        const std::unique_ptr<CMainFrame> frame = startProgram(store, 1);
        const QPoint address(std::min(stored.x(), limitFor(stored, addressFormAllowance(*frame))), stored.y());
        const QPoint other(std::min(stored.x(), limitFor(stored, kDataFormAllowance)), stored.y());
        EXPECT_EQ(frame->pos(), stored);

        ASSERT_TRUE(frame->selectView(2));
        EXPECT_EQ(frame->pos(), other) << "the noshi form";
        ASSERT_TRUE(frame->selectView(3));
        EXPECT_EQ(frame->pos(), other) << "the transfer form";
        ASSERT_TRUE(frame->selectView(1));
        EXPECT_EQ(frame->pos(), stored) << "the address form again, at its size's own place";

        chooseSize(*frame, 1);  // 長４０号
        EXPECT_EQ(frame->pos(), address) << "長４０号";
        chooseSize(*frame, 19);  // the free size カード
        ASSERT_EQ(dynamic_cast<CMorvikView1&>(*frame->activeView()).LayoutSectionName, u"SizeFree5"_s);
        EXPECT_EQ(frame->pos(), address) << "the free size";
        frame->close();
    }
}

// A store with only Common's place, and one with no place at all: each form
// starts the main window at Common's place kept left of its limit on the
// screen that holds it, or at the limit on the primary screen, at the top of
// its work area.
TEST(FormsOnTwoScreens, TheMainWindowStartsAtCommonsPlaceOrAtTheLimit)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    const QScreen& primary = *QGuiApplication::primaryScreen();
    std::vector<std::optional<QPoint>> places = {std::nullopt};
    for (const QPoint at : placesOnEachScreen())
        places.push_back(at);
    for (const FormSection& f : kFormSections) {
        for (const std::optional<QPoint>& common : places) {
            SCOPED_TRACE(std::string(f.what) + ", " + (common ? "Common's place at " + describe(*common) : "no place"));
            platform::MessageBoxRecorder boxes;
            platform::Registry store;
            store.writeInt(kCommon, u"Label"_s, f.label);
            if (common)
                storePlace(store, kCommon, *common);
            const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
            ASSERT_EQ(frame->FormNumber, f.form);
            const int allowance = f.form == 1 ? addressFormAllowance(*frame) : kDataFormAllowance;
            const QPoint expected = common ? QPoint(std::min(common->x(), limitFor(*common, allowance)), common->y())
                                           : QPoint(fullScreenRight(primary) - allowance,
                                                    primary.availableGeometry().top());
            EXPECT_EQ(frame->pos(), expected);
            frame->close();
        }
    }
}

// Distance from a point to a rectangle (0 inside it).
double distanceTo(const QRect& r, QPoint at)
{
    const int dx = at.x() < r.left() ? r.left() - at.x() : at.x() > r.right() ? at.x() - r.right() : 0;
    const int dy = at.y() < r.top() ? r.top() - at.y() : at.y() > r.bottom() ? at.y() - r.bottom() : 0;
    return std::hypot(dx, dy);
}

// A place 3000 pixels off `screen`'s edge, on no screen, with `screen` the
// nearest of all: where a window stays when the monitor beyond was taken
// away.
std::optional<QPoint> placeBeyond(const QScreen& screen)
{
    const QRect g = screen.geometry();
    const QPoint middle = g.center();
    for (const QPoint at : {QPoint(g.right() + 3000, g.top() + 50), QPoint(g.left() - 3000, g.top() + 50),
                            QPoint(middle.x(), g.top() - 3000), QPoint(middle.x(), g.bottom() + 3000)}) {
        const auto nearer = [&](const QScreen* other) {
            return other != &screen && distanceTo(other->geometry(), at) <= distanceTo(g, at);
        };
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (!QGuiApplication::screenAt(at) && std::none_of(screens.begin(), screens.end(), nearer))
            return at;
    }
    return std::nullopt;
}

// Each form's own place on no screen (the size's section, the noshi's, the
// transfer's, and Common's): the main window comes back on the screen
// nearest to it, fitted to that screen, whichever screen is the primary,
// through a form switch as at the start.
TEST(FormsOnTwoScreens, TheMainWindowStoredOnNoScreenComesBackOnTheNearest)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    for (const QScreen* screen : QGuiApplication::screens()) {
        const std::optional<QPoint> stored = placeBeyond(*screen);
        ASSERT_TRUE(stored) << screen->name().toStdString();
        SCOPED_TRACE(std::to_string(stored->x()) + "," + std::to_string(stored->y()) + " beyond " +
                     screen->name().toStdString());
        platform::MessageBoxRecorder boxes;
        platform::Registry store;
        store.writeInt(kCommon, u"FutoSize"_s, 0);
        for (const QString& section : {kCommon, u"SizeCho3"_s, u"SizeNoshi"_s, u"YFurikae"_s})
            storePlace(store, section, *stored);
        const std::unique_ptr<CMainFrame> frame = startProgram(store, 1);
        const QRect work = screen->availableGeometry();
        EXPECT_TRUE(work.contains(platform::outerWindowRect(*frame))) << "the address form";
        for (const int form : {2, 3, 1}) {
            ASSERT_TRUE(frame->selectView(form));
            EXPECT_TRUE(work.contains(platform::outerWindowRect(*frame))) << "form " << form;
        }
        frame->close();
    }
}

// The nearest screen to a point: the one holding it, else the one at the
// shortest distance, the earlier listed on a tie.
const QScreen& screenNearest(QPoint at)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return **std::min_element(
        screens.begin(), screens.end(), [at](const QScreen* a, const QScreen* b) {
            return distanceTo(a->geometry(), at) < distanceTo(b->geometry(), at);
        });
}

// Common's place on no screen, where the limit counted on the screen nearest
// to it puts the place on another screen, or on none but nearer to another
// (a 1920 x 1080 primary with a 1400 x 768 screen below it, a 1920 x 1200
// primary with a 1024 x 600 screen on its right, and a 1024 x 600 primary
// beside a 1920 x 1080 screen): the main window comes wholly within the work area of the screen
// nearest to the stored point, for every form, through the form switches,
// and with the same place held by a size's own section. On a desk of none of
// these rows the test skips.
TEST(FormsOnTwoScreens, CommonsPlaceOnNoScreenBringsTheMainWindowWhollyOntoTheScreenNearestToIt)
{
    struct Row {
        QList<QRect> desk; // its screens, in any order
        QPoint stored;
    };
    const QRect upper1920(0, 0, 1920, 1080);
    const QRect lower1400(0, 1080, 1400, 768);
    const Row rows[] = {
        // Nearest the upper screen; limited to 1366, on the lower one.
        {{upper1920, lower1400}, {3000, 1500}},
        // 21 px above the lower screen's row, 101 px right of it: nearest
        // the upper screen, the limited place's frame nearer the lower.
        {{upper1920, lower1400}, {1500, 1100}},
        // Nearest the small screen; limited to its full-screen right less
        // the allowance, on no screen and nearer the large one.
        {{QRect(0, 0, 1920, 1200), QRect(1920, 0, 1024, 600)}, {3100, 1150}},
        {{QRect(1920, 0, 1024, 600), QRect(0, 0, 1920, 1080)}, {3100, 1150}},
    };
    QList<QRect> desk;
    for (const QScreen* screen : QGuiApplication::screens())
        desk << screen->geometry();
    const auto sameDesk = [&desk](const Row& r) {
        return r.desk.size() == desk.size() &&
               std::all_of(r.desk.begin(), r.desk.end(),
                           [&desk](const QRect& g) { return desk.contains(g); });
    };
    if (std::none_of(std::begin(rows), std::end(rows), sameDesk))
        GTEST_SKIP() << "a desk of none of the rows";
    for (const Row& r : rows) {
        if (!sameDesk(r))
            continue;
        ASSERT_EQ(QGuiApplication::screenAt(r.stored), nullptr);
        const QScreen& nearest = screenNearest(r.stored);
        const QRect work = nearest.availableGeometry();
        SCOPED_TRACE(std::to_string(r.stored.x()) + "," + std::to_string(r.stored.y()) +
                     " nearest " + nearest.name().toStdString());
        const auto wholly = [&work](const CMainFrame& frame) {
            const QRect outer = platform::outerWindowRect(frame);
            if (work.contains(outer))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the frame at " << outer.x() << "," << outer.y()
                                                 << ", " << outer.width() << "x" << outer.height();
        };
        for (const FormSection& f : kFormSections) {
            SCOPED_TRACE(std::string(f.what) + ", only Common holds the place");
            platform::MessageBoxRecorder boxes;
            platform::Registry store;
            store.writeInt(kCommon, u"Label"_s, f.label);
            storePlace(store, kCommon, r.stored);
            const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
            ASSERT_EQ(frame->FormNumber, f.form);
            EXPECT_TRUE(wholly(*frame));
            frame->close();
        }
        SCOPED_TRACE("Common and 長３号's own section hold the place");
        platform::MessageBoxRecorder boxes;
        platform::Registry store;
        store.writeInt(kCommon, u"FutoSize"_s, 0);
        storePlace(store, kCommon, r.stored);
        storePlace(store, u"SizeCho3"_s, r.stored);
        const std::unique_ptr<CMainFrame> frame = startProgram(store, 1);
        EXPECT_TRUE(wholly(*frame)) << "長３号";
        for (const int form : {2, 3, 1}) {
            ASSERT_TRUE(frame->selectView(form));
            EXPECT_TRUE(wholly(*frame)) << "form " << form;
        }
        chooseSize(*frame, 1); // 長４０号, no place of its own
        EXPECT_TRUE(wholly(*frame)) << "長４０号";
        frame->close();
    }
}

// A preview stored on no screen (its monitor taken away) opens as if no
// place were stored: beside the main window on its screen, at the place and
// zoom of a preview placed automatically (clear of the main window wherever
// that one is). Its close stores that place, and the next start opens it
// there again at about that size: a stored place's room is counted from
// its own left, a few pixels less than the automatic place's. The main
// window at the left edge of each screen, the preview's side the left:
// there is no room there, so the preview stands on the right.
TEST(FormsOnTwoScreens, APreviewStoredOnNoScreenOpensBesideTheMainWindow)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const std::optional<QPoint> gone = placeBeyond(*screen);
        ASSERT_TRUE(gone) << screen->name().toStdString();
        const QRect work = screen->availableGeometry();
        for (const FormSection& f : kFormSections) {
            SCOPED_TRACE(std::string(f.what) + ", the main window on " +
                         screen->name().toStdString());
            platform::MessageBoxRecorder boxes;
            platform::Registry store;
            store.writeInt(kCommon, u"Label"_s, f.label);
            const QString section = CMainFrame::closingLayoutSection(f.form, store);
            for (const QString& s : {kCommon, section}) {
                storePlace(store, s, work.topLeft());
                store.writeInt(s, u"Right Side Preview"_s, 0);
            }
            // The place and page of a preview placed automatically.
            QRect automatic;
            QSize automaticPage;
            {
                const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
                QCoreApplication::processEvents();
                const QList<CDlgPreview*> previews = frame->findChildren<CDlgPreview*>();
                ASSERT_EQ(previews.size(), 1);
                automatic = platform::outerWindowRect(*previews.front());
                automaticPage = QSize(previews.front()->State.PageWidthPx,
                                      previews.front()->State.PageHeightPx);
            }
            store.writeInt(section, u"PreviewLeft"_s, gone->x());
            store.writeInt(section, u"PreviewTop"_s, gone->y());
            store.writeInt(section, u"Right Side Preview"_s, 0);
            for (const bool first : {true, false}) {
                SCOPED_TRACE(first ? "first start" : "next start");
                const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
                QCoreApplication::processEvents();
                ASSERT_EQ(frame->pos(), work.topLeft());
                const QList<CDlgPreview*> previews = frame->findChildren<CDlgPreview*>();
                ASSERT_EQ(previews.size(), 1);
                const CDlgPreview& preview = *previews.front();
                const QRect shown = platform::outerWindowRect(preview);
                const QSize page(preview.State.PageWidthPx, preview.State.PageHeightPx);
                EXPECT_EQ(QGuiApplication::screenAt(shown.topLeft()), screen);
                if (first) {
                    EXPECT_EQ(shown, automatic);
                    EXPECT_EQ(page, automaticPage);
                } else {
                    EXPECT_EQ(shown.topLeft(), automatic.topLeft());
                    EXPECT_GE(page.width() * 10, automaticPage.width() * 9) << page.width();
                }
                frame->close();
                EXPECT_EQ(store.readInt(section, u"PreviewLeft"_s, -1), shown.x());
                EXPECT_EQ(store.readInt(section, u"PreviewTop"_s, -1), shown.y());
            }
        }
    }
}

// The one preview the program shows, placed and shown.
const CDlgPreview* thePreview(const CMainFrame& frame)
{
    QCoreApplication::processEvents();
    const QList<CDlgPreview*> previews = frame.findChildren<CDlgPreview*>();
    EXPECT_EQ(previews.size(), 1);
    return previews.size() == 1 ? previews.front() : nullptr;
}

// The address form's preview with no place of its own stands level with the
// main window's top and has its room below it: with the main window lower on
// its screen, a tall page (長３号, or the label sheet's page) is zoomed to end
// above the work area's bottom instead of running past it, on every screen
// and on either side of the main window. (The noshi and transfer previews
// stand a little lower and count their room from there.)
TEST(FormsOnTwoScreens, APreviewBesideALowerMainWindowEndsAboveTheWorkAreasBottom)
{
    const FormSection addressForm[] = {kFormSections[0], kFormSections[1]};
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect work = screen->availableGeometry();
        if (work.width() < 1280)
            continue;  // no room for a preview on both sides of the main window
        for (const int down : {90, 300}) {
            if (work.height() < 1000 && down > 90)
                continue;  // the main window would not fit below it
            for (const FormSection& f : addressForm) {
                for (const int rightSide : {0, 1}) {
                    SCOPED_TRACE(std::string(f.what) + ", " + std::to_string(down) + " px down " +
                                 screen->name().toStdString() + (rightSide ? ", on the right" : ", on the left"));
                    platform::MessageBoxRecorder boxes;
                    platform::Registry store;
                    store.writeInt(kCommon, u"Label"_s, f.label);
                    const QString section = CMainFrame::closingLayoutSection(f.form, store);
                    for (const QString& s : {kCommon, section}) {
                        // Room for the preview on either side of the main window.
                        storePlace(store, s, work.topLeft() + QPoint(work.width() / 3, down));
                        store.writeInt(s, u"Right Side Preview"_s, rightSide);
                    }
                    const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
                    const CDlgPreview* preview = thePreview(*frame);
                    ASSERT_NE(preview, nullptr);
                    const QRect main = frame->frameGeometry();
                    ASSERT_EQ(main.top(), work.top() + down);
                    const QRect shown = preview->frameGeometry();
                    EXPECT_EQ(shown.top(), main.top());
                    EXPECT_LE(shown.bottom(), work.bottom()) << "the preview is " << shown.height() << " px tall";
                    EXPECT_FALSE(shown.intersects(main));
                    EXPECT_EQ(shown.left() > main.left(), rightSide == 1);
                }
            }
        }
    }
}

// The main window near the right edge of its screen leaves the preview
// stored on the right a strip of about 120 pixels: the page would be
// narrower than five caption buttons less the frame there, so it stands on
// the left of the main window instead, just as a preview stored on the left
// does, and not as a sliver on the right.
TEST(FormsOnTwoScreens, APreviewWithLittleRoomBesideTheMainWindowGoesToTheOtherSide)
{
    const FormSection forms[] = {kFormSections[0], kFormSections[1], kFormSections[2]};
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect work = screen->availableGeometry();
        if (work.width() < 1280)
            continue;  // no room for a whole page on the left either
        for (const FormSection& f : forms) {
            SCOPED_TRACE(std::string(f.what) + " on " + screen->name().toStdString());
            QRect onTheLeft;
            for (const int rightSide : {0, 1}) {
                platform::MessageBoxRecorder boxes;
                platform::Registry store;
                store.writeInt(kCommon, u"Label"_s, f.label);
                storePlace(store, kCommon, {fullScreenRight(*screen) - 560, work.top()});
                store.writeInt(kCommon, u"Right Side Preview"_s, rightSide);
                const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
                const CDlgPreview* preview = thePreview(*frame);
                ASSERT_NE(preview, nullptr);
                const QRect main = frame->frameGeometry();
                const QRect shown = preview->frameGeometry();
                if (rightSide == 0) {
                    onTheLeft = shown;
                    ASSERT_LT(shown.right(), main.left());
                    ASSERT_GT(shown.width(), 300) << "the left side has room";
                    // Little room on the right: a strip, not a page, yet
                    // wider than a strip of Qt's title-bar buttons.
                    ASSERT_GT(work.right() - main.right(), 100);
                    ASSERT_LT(work.right() - main.right(), 150);
                } else {
                    EXPECT_EQ(shown, onTheLeft) << "the page is " << preview->State.PageWidthPx << " px wide";
                }
            }
        }
    }
}

// Common's "Window Left" on the screen that is not the primary and no
// "Window Top" (a store edited by hand or imported in part): each form takes
// the top of the primary screen's work area, and the main window opens with
// its caption on a screen, wherever the primary stands.
TEST(FormsOnTwoScreens, TheMainWindowWithNoTopStoredOpensWithItsCaptionOnAScreen)
{
    if (!twoScreens())
        GTEST_SKIP() << "needs the second screen";
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QScreen* other = QGuiApplication::screens()[0] == primary ? QGuiApplication::screens()[1]
                                                                     : QGuiApplication::screens()[0];
    const int top = primary->availableGeometry().top();
    const int left = other->geometry().left() + 89;
    for (const FormSection& f : kFormSections) {
        SCOPED_TRACE(f.what);
        platform::MessageBoxRecorder boxes;
        platform::Registry store;
        store.writeInt(kCommon, u"Label"_s, f.label);
        store.writeInt(kCommon, u"Window Left"_s, left);
        const std::unique_ptr<CMainFrame> frame = startProgram(store, f.form);
        ASSERT_EQ(frame->FormNumber, f.form);
        EXPECT_EQ(frame->pos().y(), top);
        EXPECT_NE(QGuiApplication::screenAt(frame->pos() + QPoint(20, 10)), nullptr)
            << "the caption at " << frame->pos().x() << "," << frame->pos().y();
        frame->close();
    }
}

} // namespace
} // namespace morvik
