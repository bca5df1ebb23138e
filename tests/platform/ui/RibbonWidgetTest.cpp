/*
 * Checks that a Ribbon built from a RibbonModel runs commands and shows their states through a
 * CommandRouter and the CommandTarget it points at, and that VisualStyleManager picks colour
 * schemes by id. The Fixture fills the model between beginUpdate and endUpdate, registers run and
 * update handlers in the view's command map by numeric id, then links router to view and ribbon to
 * router. Each test looks widgets up by id with widgetFor, clicks them or calls activate, and
 * checks which handlers ran. Enabled and checked states come from the handlers and are refreshed
 * by router.updateUi().
 */
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/VisualStyleManager.h"

#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The model holds one main-panel button, a first category with two panels including a menu button
// with two items, and an empty second category. Only 3731, 3582, 3542 and 3543 get handlers, so
// 3234, 3511 and 3263 start out disabled.
struct Fixture {
    Fixture()
    {
        RibbonModel& m = ribbon.model();
        m.beginUpdate();
        m.mainPanel()->addSubItem(RibbonElement::button(3263, QStringLiteral("開く(&O)"), 2, 2));
        RibbonElement* home = m.addCategory(RibbonElement::category(QStringLiteral("ホーム(&H)")));
        RibbonElement* select = home->addSubItem(RibbonElement::panel(QStringLiteral("選択")));
        select->addSubItem(RibbonElement::checkBox(3731, QStringLiteral("１件印刷\nJ")));
        RibbonElement* search = home->addSubItem(RibbonElement::panel(QStringLiteral("郵便番号検索")));
        search->addSubItem(RibbonElement::button(3582, QStringLiteral("住所を検索\nR")));
        search->addSubItem(RibbonElement::button(3234, QStringLiteral("上書き\nU")));
        RibbonElement* more = search->addSubItem(RibbonElement::menuButton(3542, QStringLiteral("その他\nT")));
        more->addSubItem(RibbonElement::button(3543, QStringLiteral("操作オプション\nO")));
        more->addSubItem(RibbonElement::button(3511, QStringLiteral("設定のエキスポート\nE")));
        m.addCategory(RibbonElement::category(QStringLiteral("設定(&S)")));
        m.endUpdate();

        // The run handler flips oneRecord and the update handler reports it as the check mark, so
        // the box's mark follows the flag rather than the widget's own toggling.
        view.commandMap().on(3731, [this] { oneRecord = !oneRecord; });
        view.commandMap().onUpdate(3731, [this](CommandUi& ui) { ui.setCheck(oneRecord); });
        view.commandMap().on(3582, [this] { ran.push_back(3582); });
        view.commandMap().on(3542, [] {});
        view.commandMap().on(3543, [this] { ran.push_back(3543); });
        router.setActiveView(&view);
        ribbon.setCommandRouter(&router);
        ribbon.resize(600, 150);
    }

    Ribbon ribbon;
    CommandTarget view;
    CommandRouter router;
    // oneRecord is the state the 3731 update handler mirrors, and ran records the ids of run
    // handlers in the order they fired.
    bool oneRecord = false;
    std::vector<int> ran;
};

} // namespace

TEST(RibbonWidget, ClickingRunsTheCommandAndStatesFollowTheHandlers)
{
    Fixture f;
    auto* search = qobject_cast<QToolButton*>(f.ribbon.widgetFor(3582));
    ASSERT_NE(search, nullptr);
    search->click();
    EXPECT_EQ(f.ran, std::vector<int>{3582});

    // 3234 has no handler in the map, so the router reports it as unhandled and the ribbon
    // disables it.
    EXPECT_FALSE(f.ribbon.widgetFor(3234)->isEnabled()) << "nobody handles 3234";
    EXPECT_TRUE(f.ribbon.widgetFor(3582)->isEnabled());

    auto* box = qobject_cast<QCheckBox*>(f.ribbon.widgetFor(3731));
    ASSERT_NE(box, nullptr);
    // The first click runs the handler, which sets the flag to true and checks the box; the second
    // click turns both back.
    box->click();
    EXPECT_TRUE(f.oneRecord);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_FALSE(box->isChecked());

    // The state changes elsewhere; the idle update brings the mark along.
    f.oneRecord = true;
    // Setting the flag directly touches no widget; only re-running the update handlers through
    // updateUi moves the mark.
    f.router.updateUi();
    EXPECT_TRUE(box->isChecked());
}

TEST(RibbonWidget, ACheckBoxWhoseCommandIsRefusedKeepsItsMark)
{
    Fixture f;
    // With the map emptied, updateUi finds no handler for 3731 and disables the box.
    f.view.commandMap().clear();  // nobody handles 3731 now
    f.router.updateUi();
    auto* box = qobject_cast<QCheckBox*>(f.ribbon.widgetFor(3731));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());
    // activate returns false for a refused command, and the box keeps its unchecked mark instead
    // of toggling.
    EXPECT_FALSE(f.ribbon.activate(3731));
    EXPECT_FALSE(box->isChecked());
}

TEST(RibbonWidget, ACaptionChangeIsLaidOutAgain)
{
    Fixture f;
    // The model element is changed directly, yet the widget shows the new caption without any
    // further call, with the key tip stripped.
    f.ribbon.model().findById(3582)->setCaption(QStringLiteral("事業所を検索\nR"));
    auto* search = qobject_cast<QToolButton*>(f.ribbon.widgetFor(3582));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->text(), QStringLiteral("事業所を検索"));
}

TEST(RibbonWidget, MenuButtonItemsAreBuiltWhenTheMenuOpens)
{
    Fixture f;
    auto* more = qobject_cast<QToolButton*>(f.ribbon.widgetFor(3542));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isEnabled());
    // The menu already exists before 3521 is added; its actions are built when it pops up, so the
    // late item appears as the third entry.
    QMenu* menu = more->menu();
    ASSERT_NE(menu, nullptr);
    // Items added after the ribbon was built show up.
    f.ribbon.model().findById(3542)->addSubItem(
        RibbonElement::button(3521, QStringLiteral("関連付け\nA")));
    menu->popup(QPoint(0, 0));
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("操作オプション"), QStringLiteral("設定のエキスポート"),
                                  QStringLiteral("関連付け")}));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    // 3511 has no handler, so its menu action is disabled, while 3543's action is enabled and
    // triggering it runs that handler.
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    menu->actions()[0]->trigger();
    EXPECT_EQ(f.ran, std::vector<int>{3543});
    menu->hide();
}

TEST(RibbonWidget, TabsSwitchThePanelsShown)
{
    Fixture f;
    EXPECT_NE(f.ribbon.widgetFor(3582), nullptr);
    // Index 1 is the second, empty category, so 3582's panel is no longer shown and has no widget.
    f.ribbon.setActiveCategory(1);
    EXPECT_EQ(f.ribbon.activeCategory(), 1);
    EXPECT_EQ(f.ribbon.widgetFor(3582), nullptr);
    // An index past the last tab is ignored and leaves the active category unchanged.
    f.ribbon.setActiveCategory(5);  // no such tab
    EXPECT_EQ(f.ribbon.activeCategory(), 1);
}

TEST(RibbonWidget, ApplicationMenuRunsItsItems)
{
    Fixture f;
    // 3263, the application menu's button, gets a handler only in this test; clicking it both runs
    // the command and closes the menu.
    f.view.commandMap().on(3263, [&] { f.ran.push_back(3263); });
    f.ribbon.show();
    f.ribbon.openApplicationMenu();
    ASSERT_TRUE(f.ribbon.isApplicationMenuOpen());
    auto* open = qobject_cast<QToolButton*>(f.ribbon.widgetFor(3263));
    ASSERT_NE(open, nullptr);
    open->click();
    EXPECT_FALSE(f.ribbon.isApplicationMenuOpen());
    EXPECT_EQ(f.ran, std::vector<int>{3263});
}

TEST(VisualStyles, IdsChooseSchemesAndOtherIdsKeepTheSchemeBefore)
{
    VisualStyleManager styles;
    // A new manager starts on id 215.
    EXPECT_EQ(styles.currentId(), 215);
    const VisualStyle black = styles.apply(216);
    EXPECT_FALSE(black.windows7Look);
    const VisualStyle other = styles.apply(212);
    // 212 lies outside the table, so it keeps the colours of 216, the last scheme applied, but
    // still reports its own id.
    EXPECT_EQ(other.tabRow, black.tabRow) << "an id outside the table keeps the black scheme";
    EXPECT_EQ(other.id, 212);
    EXPECT_TRUE(styles.apply(219).windows7Look);
    EXPECT_TRUE(styles.windows7Look());
    EXPECT_NE(styles.apply(205).window, styles.apply(215).window);
    // 211 likewise takes its tab row from the scheme that was applied before it.
    EXPECT_EQ(styles.apply(211).tabRow, VisualStyleManager::styleFor(215).tabRow)
        << "215 set last";
    for (int id = VisualStyleManager::FirstId; id <= VisualStyleManager::LastId; ++id)
        EXPECT_FALSE(VisualStyleManager::styleFor(id).styleSheet().isEmpty());
}

TEST(RibbonWidget, ClickingATabOrACommandThatChangesTheRibbonIsSafe)
{
    Fixture f;
    // A command whose handler rebuilds part of the ribbon, as the form
    // switches do with the application menu.
    f.view.commandMap().on(3234, [&] {
        // The handler removes the main panel's first item (3263) and inserts 3265 at index 0,
        // rebuilding part of the ribbon while the click on 3234 is still being handled.
        RibbonElement* main = f.ribbon.model().mainPanel();
        main->removeSubItem(0);
        main->addSubItem(RibbonElement::button(3265, QStringLiteral("名前を付けて保存(&A)")), 0);
    });
    // 3234 only now has a handler, so updateUi has to enable it before the mouse click can reach
    // it.
    f.router.updateUi();
    auto* overwrite = qobject_cast<QToolButton*>(f.ribbon.widgetFor(3234));
    ASSERT_NE(overwrite, nullptr);
    QTest::mouseClick(overwrite, Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_NE(f.ribbon.model().findById(3265), nullptr);

    // The tab buttons are the first QToolButtons named ribbonTab.
    QList<QToolButton*> tabs;
    // The tab buttons are picked out by their object name, and hidden ones are skipped.
    for (QToolButton* b : f.ribbon.findChildren<QToolButton*>())
        if (b->objectName() == QStringLiteral("ribbonTab") && !b->isHidden())
            tabs << b;
    ASSERT_GE(tabs.size(), 2);
    QTest::mouseClick(tabs[1], Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(f.ribbon.activeCategory(), 1);
}

TEST(RibbonWidget, AnUpdateHandlerTextWithAKeyTipIsAppliedOnce)
{
    Fixture f;
    f.view.commandMap().onUpdate(3582, [](CommandUi& ui) { ui.setText(QStringLiteral("事業所を検索\nR")); });
    f.router.updateUi();
    // The spy starts after the first updateUi has applied the text, so it counts only the two
    // repeats with the same text, which must emit nothing.
    QSignalSpy changes(&f.ribbon.model(), &RibbonModel::changed);
    f.router.updateUi();
    f.router.updateUi();
    EXPECT_EQ(changes.count(), 0) << "an unchanged text must not lay the ribbon out again";
    EXPECT_EQ(f.ribbon.model().findById(3582)->caption(), QStringLiteral("事業所を検索"));
}

TEST(RibbonWidget, AStyleChosenBeforeTheFirstShowingIsDrawn)
{
    // This test uses a bare Ribbon rather than the fixture, so the style is set on a widget that
    // has never been shown.
    Ribbon ribbon;
    ribbon.resize(400, 150);
    const VisualStyle black = VisualStyleManager::styleFor(216);
    ribbon.setVisualStyle(black);
    ribbon.show();
    QTest::qWait(10);
    auto* tabRow = ribbon.findChild<QWidget*>(QStringLiteral("ribbonTabRow"));
    ASSERT_NE(tabRow, nullptr);
    // The pixel at (1, 5) of the grabbed tab row must be the scheme's tabRow colour, both on the
    // first showing and after switching to 218.
    EXPECT_EQ(QColor(tabRow->grab().toImage().pixel(1, 5)), black.tabRow);
    const VisualStyle aqua = VisualStyleManager::styleFor(218);
    ribbon.setVisualStyle(aqua);
    QTest::qWait(10);
    EXPECT_EQ(QColor(tabRow->grab().toImage().pixel(1, 5)), aqua.tabRow);
}
