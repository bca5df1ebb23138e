/*
 * Drives a real Ribbon inside a window only 190 pixels wide, so that some panels collapse into
 * buttons, and checks key tips, popups, the application menu and how disabled commands are drawn.
 * The fixture builds the model in one beginUpdate/endUpdate batch and registers handlers on a
 * CommandTarget. It makes that target the router's active view and hands the router to the ribbon
 * before showing the window and waiting for layout. Tests then call the ribbon's key-tip methods
 * and inspect live widgets: collapsed panel buttons are found by the object name
 * "ribbonCollapsedPanel", and tips are found as visible QLabels named "ribbonKeyTip". TearDown
 * closes leftover popups so one test's menus do not carry into the next.
 */
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/Ribbon.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A narrow window whose ribbon cannot show all its panels, like the
// program's fixed frame.
class NarrowRibbon : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zero margins and a trailing stretch pin the ribbon to the top at the full window width,
        // so the fixed window width decides which panels collapse.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        ribbon = new Ribbon(&window);
        layout->addWidget(ribbon);
        layout->addStretch();

        RibbonModel& m = ribbon->model();
        m.beginUpdate();
        m.setApplicationButton(QPixmap(), QStringLiteral("f"), QStringLiteral("ファイル"));
        m.mainPanel()->addSubItem(RibbonElement::checkBox(3761, QStringLiteral("UNICODEファイル使用(&U)")));
        m.mainPanel()->addSubItem(
            RibbonElement::button(3251, QStringLiteral("エクセル編集用ファイル変換(&E)")));
        RibbonElement* tab = m.addCategory(RibbonElement::category(QStringLiteral("設定(&S)")));
        RibbonElement* printer = tab->addSubItem(RibbonElement::panel(QStringLiteral("プリンター")));
        // Text after "\n" becomes the element's key tip, here "A", as the RibbonElement caption
        // tests show.
        printer->addSubItem(RibbonElement::checkBox(3721, QStringLiteral("始点マージン自動取得\nA")));
        printer->addSubItem(RibbonElement::button(3528, QStringLiteral("同上手動設定\nM")));
        printer->addSubItem(RibbonElement::checkBox(3751, QStringLiteral("用紙サイズ自動変更\nB")));
        RibbonElement* other = tab->addSubItem(RibbonElement::panel(QStringLiteral("その他")));
        other->addSubItem(RibbonElement::button(3523, QStringLiteral("ラベル設定\nC")));
        // The menu button's sub-items become the entries of the popup menu that key tip T opens.
        RibbonElement* more = other->addSubItem(RibbonElement::menuButton(3542, QStringLiteral("その他\nT")));
        more->addSubItem(RibbonElement::button(3543, QStringLiteral("操作オプション\nO")));
        more->addSubItem(RibbonElement::button(3511, QStringLiteral("設定のエキスポート\nE")));
        m.endUpdate();

        // 3523 and 3251 have no handler: they must show disabled everywhere.
        for (int id : {3721, 3528, 3751, 3542, 3543, 3511})
            view.commandMap().on(id, [this, id] { ran.push_back(id); });
        view.commandMap().on(3761, [this] { unicode = !unicode; });
        // Whenever the router refreshes the UI, this update handler turns the current unicode
        // value into the check mark for 3761.
        view.commandMap().onUpdate(3761, [this](CommandUi& ui) { ui.setCheck(unicode); });
        router.setActiveView(&view);
        ribbon->setCommandRouter(&router);

        // At 190 pixels the その他 panel is expected to collapse; the first test asserts this before
        // relying on it.
        window.setFixedSize(190, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(20);  // the ribbon lays itself out for the shown width
    }

    void TearDown() override
    {
        // This is a loop because activePopupWidget returns only the topmost popup, and a menu may
        // sit on top of a panel popup.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    QToolButton* collapsedButton(const QString& caption) const
    {
        // A match needs the caption and also visibility, so hidden collapsed-panel buttons are
        // skipped.
        for (QToolButton* b : ribbon->findChildren<QToolButton*>(QStringLiteral("ribbonCollapsedPanel")))
            if (b->text() == caption && b->isVisible())
                return b;
        return nullptr;
    }

    static QStringList shownTips()
    {
        QStringList out;
        // This searches every application widget rather than only the ribbon's children, so it
        // also finds tips that are not parented under the ribbon.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* l = qobject_cast<QLabel*>(w);
                l && l->objectName() == QStringLiteral("ribbonKeyTip") && l->isVisible())
                out << l->text();
        return out;
    }

    QWidget window;
    Ribbon* ribbon = nullptr;
    CommandTarget view;
    CommandRouter router;
    std::vector<int> ran;
    bool unicode = false;
};

// The darkest grey level of a control's picture: its text.
int darkest(QWidget* w)
{
    // grab renders the widget as it looks on screen. Only pixels whose alpha is above 200 count,
    // so a transparent background is ignored. If no pixel qualifies, the result stays 255.
    const QImage img = w->grab().toImage();
    int least = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 200)
                least = std::min(least, qGray(img.pixel(x, y)));
    return least;
}

} // namespace

TEST_F(NarrowRibbon, TheTipOfAnElementInACollapsedPanelOpensThePanelAndItsMenu)
{
    ASSERT_NE(collapsedButton(QStringLiteral("その他")), nullptr) << "the test needs a collapsed panel";
    // Pressing s opens the 設定 tab. The collapsed その他 panel's button then carries the tips of both
    // its elements, C for ラベル設定 and T for the menu button, joined as "C T".
    ribbon->showKeyTips();
    ribbon->keyTipPress(QLatin1Char('s'));
    EXPECT_TRUE(shownTips().contains(QStringLiteral("C T")))
        << "the panel's button carries its elements' tips: " << shownTips().join(u',').toStdString();

    // Pressing t opens the panel's popup and then the menu button's menu on top of it, so both the
    // menu and the label inside the popup become visible.
    ribbon->keyTipPress(QLatin1Char('t'));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the その他 menu opens";
    // The two actions are 3543 and 3511, in the order they were added.
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("操作オプション"));
    QWidget* label = ribbon->widgetFor(3523);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible()) << "shown in the panel's popup";
    EXPECT_FALSE(label->isEnabled()) << "nobody handles ラベル設定";
    EXPECT_TRUE(shownTips().contains(QStringLiteral("O")));

    // Pressing o runs 3543 and ends key tips, which closes the menu and the panel popup along with
    // the tips.
    ribbon->keyTipPress(QLatin1Char('o'));
    EXPECT_EQ(ran, std::vector<int>{3543});
    EXPECT_FALSE(ribbon->keyTipsShown());
    EXPECT_TRUE(shownTips().isEmpty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "menu and panel popup closed";
}

TEST_F(NarrowRibbon, EscapeFromACollapsedPanelsMenuClosesItAndThePanel)
{
    ribbon->showKeyTips();
    ribbon->keyTipPress(QLatin1Char('s'));
    ribbon->keyTipPress(QLatin1Char('t'));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // One step back closes both the menu and the panel popup that was opened for it, and lands at
    // the Category level.
    ribbon->keyTipBack();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(ribbon->keyTips().level(), KeyTipNavigator::Level::Category);
    EXPECT_TRUE(shownTips().contains(QStringLiteral("C T")));
    // A disabled element's tip does nothing and keeps the tips.
    ribbon->keyTipPress(QLatin1Char('c'));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(ribbon->keyTipsShown());
}

TEST_F(NarrowRibbon, TipsVanishOnAClickACommandOrAnotherWindow)
{
    // This second window exists only for the last way, which moves the keyboard away from the main
    // window.
    QWidget other;
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"a click on a collapsed panel",
         [this] { QTest::mouseClick(collapsedButton(QStringLiteral("その他")), Qt::LeftButton); }},
        {"a click outside the ribbon",
         [this] { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(100, 180)); }},
        {"a command run by another path", [this] { router.execute(3528); }},
        {"another window taking the keyboard",
         [&other] {
             other.show();
             QApplication::setActiveWindow(&other);
             QTest::qWait(20);
         }},
    };
    for (const auto& [name, way] : ways) {
        // Re-activating the main window each round undoes the previous round, in particular the
        // last way's switch to the other window.
        QApplication::setActiveWindow(&window);
        ribbon->showKeyTips();
        ribbon->keyTipPress(QLatin1Char('s'));
        ribbon->keyTipBack();  // back at the top level, as after Esc
        ASSERT_TRUE(ribbon->keyTipsShown()) << name;
        ASSERT_FALSE(shownTips().isEmpty()) << name;
        way();
        EXPECT_FALSE(ribbon->keyTipsShown()) << name;
        EXPECT_TRUE(shownTips().isEmpty()) << name;
        // Some ways leave a popup open, for example the click on the collapsed panel, so the
        // popups are closed before the next round.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(NarrowRibbon, ApplicationMenuShowsCheckMarksAndDisabledCommands)
{
    unicode = true;
    // Refreshing pushes the new unicode value through the 3761 update handler into the ribbon's
    // check box.
    router.updateUi();
    ribbon->openApplicationMenu();
    auto* box = qobject_cast<QCheckBox*>(ribbon->widgetFor(3761));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(ribbon->widgetFor(3251)->isEnabled());
    // The mark follows the state while the menu stays open.
    unicode = false;
    router.updateUi();
    EXPECT_FALSE(box->isChecked());
    // Clicking runs the 3761 handler, which flips unicode back to true.
    box->click();
    EXPECT_TRUE(unicode);
}

TEST_F(NarrowRibbon, ADisabledCommandIsDrawnPaler)
{
    // In the wider window 3528 shows in an open panel, so its widget can be grabbed directly.
    window.setFixedSize(600, 200);  // room for every panel
    QTest::qWait(20);
    QWidget* manual = ribbon->widgetFor(3528);
    ASSERT_NE(manual, nullptr);
    ASSERT_TRUE(manual->isEnabled());
    const int live = darkest(manual);
    // Clearing the command map removes every handler, so the next refresh disables every command,
    // 3528 included.
    view.commandMap().clear();
    router.updateUi();
    ASSERT_FALSE(manual->isEnabled());
    // Without handlers the darkest pixel, which is the caption text, must be more than 40 grey
    // levels lighter than before.
    EXPECT_GT(darkest(manual), live + 40) << "its caption must look disabled";
}
