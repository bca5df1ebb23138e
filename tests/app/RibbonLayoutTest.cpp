#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/RibbonContent.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/VisualStyleManager.h"
#include "tests/support/Settling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QDeadlineTimer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Where each control of the window is, and whether it shows.
std::vector<std::pair<QRect, bool>> shapeOf(const QWidget& window)
{
    std::vector<std::pair<QRect, bool>> shape;
    for (const QWidget* w : window.findChildren<QWidget*>())
        shape.emplace_back(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()), w->isVisible());
    return shape;
}

// Lets the ribbon's queued work run: it builds its panels after a change
// and shows and lays them out in steps, each queued by the one before. Done
// once a round of queued work changes nothing in the window.
bool settled(const QWidget& window)
{
    const QDeadlineTimer patience(morvik::test::kPatienceMs);
    for (auto shape = shapeOf(window);;) {
        if (!morvik::test::queuedWorkRun(int(std::max<qint64>(1, patience.remainingTime()))))
            return false;
        auto now = shapeOf(window);
        if (now == shape)
            return true;
        shape = std::move(now);
    }
}

using morvik::RibbonContent;
using platform::Ribbon;
using platform::RibbonElement;

// The program's ribbon in a window as wide as the main frame.
struct FrameWideRibbon {
    explicit FrameWideRibbon(int styleId)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        ribbon = new Ribbon(&window);
        layout->addWidget(ribbon);
        layout->addStretch();
        RibbonContent::initialize(ribbon->model(), 1, 0);
        ribbon->setVisualStyle(platform::VisualStyleManager::styleFor(styleId));
        window.setFixedSize(432, 300);
        window.show();
        EXPECT_TRUE(settled(window));
    }

    QStringList shownTips() const
    {
        QStringList out;
        for (QLabel* l : window.findChildren<QLabel*>(QStringLiteral("ribbonKeyTip")))
            if (l->isVisible())
                out << l->text().split(QLatin1Char(' '));
        return out;
    }

    QWidget window;
    Ribbon* ribbon = nullptr;
};

// How the panels of the shown tab are laid out, left to right: each panel's
// caption, then "collapsed" or the number of its large buttons.
std::string panelLayout(const Ribbon& ribbon)
{
    // Controls of an earlier layout wait for deletion until here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList out;
    for (QFrame* panel : ribbon.findChildren<QFrame*>(QStringLiteral("ribbonPanel"))) {
        if (auto* collapsed = panel->findChild<QToolButton*>(QStringLiteral("ribbonCollapsedPanel"))) {
            out << collapsed->text() + QStringLiteral(": collapsed");
            continue;
        }
        int large = 0;
        for (QToolButton* b : panel->findChildren<QToolButton*>())
            large += b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? 1 : 0;
        const auto* caption = panel->findChild<QLabel*>(QStringLiteral("ribbonPanelCaption"));
        out << (caption ? caption->text() : QString()) + QStringLiteral(": %1 large").arg(large);
    }
    return out.join(QStringLiteral(", ")).toStdString();
}

// The frame as the program starts it on a fresh store, with `form` the form
// last shown: its stored size and place, its first form, its ribbon laid out.
struct ProgramFrame {
    explicit ProgramFrame(int form) : shown(store, form), frame(store)
    {
        morvik::CMorvikApp::startFirstForm(frame, morvik::CommandLine::fromArguments({QStringLiteral("morvik")}),
                                           store);
        EXPECT_TRUE(settled(frame));
    }
    // Stores the form last shown before the frame reads the store.
    struct Shown {
        Shown(platform::Registry& store, int form)
        {
            store.writeInt(QStringLiteral("Common"), QStringLiteral("View Number"), form);
        }
    };

    platform::MessageBoxRecorder boxes;
    platform::Registry store;
    Shown shown;
    morvik::CMainFrame frame;
};

} // namespace

// The frame built as the program builds it (the stored form, its size and
// place) lays its ribbon's panels out from its width before it is shown, and
// showing it changes nothing: which panels collapse never hangs on when the
// ribbon's queued layout work happens to run.
TEST(RibbonLayout, ThePanelsOfTheFrameAreLaidOutBeforeTheFirstShowingAsAfterIt)
{
    for (int form : {1, 2, 3}) {
        ProgramFrame program(form);
        morvik::CMainFrame& frame = program.frame;
        const std::string before = panelLayout(frame.ribbon());
        ASSERT_FALSE(before.empty()) << form;
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, morvik::test::kPatienceMs));
        ASSERT_TRUE(settled(frame));
        EXPECT_EQ(panelLayout(frame.ribbon()), before) << "form " << form;
        frame.hide();
    }
}

// At the window size the forms' template gives the frame, the home tab
// collapses 印刷対象切替, whose four large buttons drawn small would be no
// narrower, and keeps 郵便番号検索 and 選択 open, whatever the form.
TEST(RibbonLayout, AtTheStoredWindowSizeOnlyThePrintTargetPanelCollapses)
{
    const struct {
        const char* panel;
        bool collapsed;
    } expected[] = {{"データ保存", false}, {"選択", false}, {"郵便番号検索", false}, {"印刷対象切替", true}};
    for (int form : {1, 2, 3}) {
        ProgramFrame program(form);
        morvik::CMainFrame& frame = program.frame;
        ASSERT_TRUE(frame.activeView()) << form;
        ASSERT_EQ(frame.width(), frame.activeView()->templateSizePixels().width())
            << "form " << form << ": the frame has the template's width";
        const std::string layout = panelLayout(frame.ribbon());
        for (const auto& e : expected) {
            const std::string panel(e.panel);
            const bool open = layout.find(panel + ": ") != std::string::npos
                && layout.find(panel + ": collapsed") == std::string::npos;
            const bool collapsed = layout.find(panel + ": collapsed") != std::string::npos;
            EXPECT_TRUE(e.collapsed ? collapsed : open)
                << "form " << form << ": " << panel << (e.collapsed ? " collapsed" : " open") << " in " << layout;
        }
    }
}

TEST(RibbonLayout, EveryCaptionIsWholeOnEachTabAtTheFrameWidth)
{
    for (int style : {215, 219}) {
        FrameWideRibbon f(style);
        for (int tab = 0; tab < f.ribbon->model().categoryCount(); ++tab) {
            f.ribbon->setActiveCategory(tab);
            ASSERT_TRUE(settled(f.window));
            const QRect inside = f.ribbon->rect();
            for (QWidget* w : f.ribbon->findChildren<QWidget*>()) {
                const bool captioned = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
                if (!captioned || !w->isVisible() || w->isWindow())
                    continue;
                const QString text = qobject_cast<QAbstractButton*>(w)
                    ? static_cast<QAbstractButton*>(w)->text()
                    : static_cast<QLabel*>(w)->text();
                if (text.isEmpty())
                    continue;  // picture-only buttons have their fixed size
                const std::string where = "style " + std::to_string(style) + " tab "
                    + std::to_string(tab) + " \"" + text.toStdString() + "\"";
                EXPECT_GE(w->width(), w->sizeHint().width()) << where << " is squeezed";
                const QRect at(w->mapTo(f.ribbon, QPoint(0, 0)), w->size());
                EXPECT_TRUE(inside.contains(at)) << where << " runs off the ribbon";
            }
        }
    }
}

TEST(RibbonLayout, EveryKeyTipOfATabIsShownEvenInCollapsedPanels)
{
    FrameWideRibbon f(215);
    const auto& model = f.ribbon->model();
    for (int tab = 0; tab < model.categoryCount(); ++tab) {
        RibbonElement* category = model.category(tab);
        QSet<QString> expected;
        for (const auto& panel : category->subItems())
            for (const auto& e : panel->subItems())
                if (!e->keyTip().isEmpty())
                    expected.insert(e->keyTip());
        f.ribbon->showKeyTips();
        ASSERT_TRUE(f.ribbon->keyTipPress(category->keyTip()[0]));
        ASSERT_TRUE(settled(f.window));
        const QStringList shown = f.shownTips();
        const QSet<QString> got(shown.begin(), shown.end());
        EXPECT_EQ(got, expected) << category->displayText().toStdString() << ": "
                                 << shown.join(u',').toStdString();
        f.ribbon->hideKeyTips();
    }
}
