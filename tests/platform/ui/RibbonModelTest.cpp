/*
 * Exercises RibbonModel, RibbonElement, ImageList, StringTable and KeyTipNavigator without any
 * widgets. buildSample creates a shared tree of tabs, panels and menus in one update batch, and
 * each test builds its own fresh model from it. The model tests cover parsing raw text into
 * caption, display text and key tip, as well as lookups, lazy images, string-table text,
 * rebuilding menus, inserting at positions and refreshing states through a CommandRouter. The
 * key-tip tests open a KeyTipNavigator with show or toggle and feed it press and back calls. They
 * then check the returned Result's action, element, category index and panel, along with the tips
 * that are visible at each level.
 */
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/KeyTipNavigator.h"
#include "platform/ui/RibbonModel.h"
#include "platform/ui/StringTable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using Kind = RibbonElement::Kind;
using Action = KeyTipNavigator::Result::Action;

namespace {

// A small ribbon in the shape the program builds: an application menu with
// a save-as button at position 4 and a recent-files menu, two tabs, a menu
// button with items, and the tab-row help button.
void buildSample(RibbonModel& m)
{
    m.beginUpdate();
    m.setApplicationButton(QPixmap(), QStringLiteral("f"), QStringLiteral("ファイル"));
    RibbonElement* main = m.mainPanel();
    main->addSubItem(RibbonElement::checkBox(3761, QStringLiteral("UNICODEファイル使用(&U)")));
    main->addSubItem(RibbonElement::button(3251, QStringLiteral("エクセル編集用ファイル変換(&E)"), 16));
    main->addSubItem(RibbonElement::separator());
    // The third argument is the small image index and the fourth the large one. The tests show
    // that an element given a large index reports isLarge.
    main->addSubItem(RibbonElement::button(3262, QStringLiteral("新規作成(&N)"), 0, 0));
    // Counting the check box, the button, the separator and 新規作成, save-as lands at index 4, which
    // is the position the replacement test swaps.
    main->addSubItem(RibbonElement::button(3264, QStringLiteral("名前を付けて保存(&A)"), 1, 1));
    main->addSubItem(RibbonElement::button(3263, QStringLiteral("開く(&O)"), 2, 2));
    main->addSubItem(RibbonElement::menuButton(3400, QStringLiteral("最近使ったファイル(&R)"), 3, 3));
    // Bottom-panel items follow the main panel's items in the application menu, so X is its last
    // tip.
    m.bottomPanel()->addSubItem(RibbonElement::button(57665, QStringLiteral("Morvikの終了(&X)"), 11));

    // The two numbers name the category's small and large image lists: setImageList(510) drives
    // smallPixmap, and effectiveLargeList reports 511.
    RibbonElement* home = m.addCategory(RibbonElement::category(QStringLiteral("ホーム(&H)"), 510, 511));
    RibbonElement* save = home->addSubItem(RibbonElement::panel(QStringLiteral("データ保存"), 27));
    save->addSubItem(RibbonElement::button(3233, QStringLiteral("追加\nT"), 0));
    save->addSubItem(RibbonElement::button(3234, QStringLiteral("上書き\nU"), 1));
    RibbonElement* target = home->addSubItem(RibbonElement::panel(QStringLiteral("印刷対象切替"), 27));
    // "F7" is a two-character tip, so it needs two presses, first F (pending) and then 7.
    target->addSubItem(RibbonElement::button(3225, QStringLiteral("宛名\nF7"), 6, 0));
    target->addSubItem(RibbonElement::button(3226, QStringLiteral("ラベル\nE"), 7));

    RibbonElement* settings = m.addCategory(RibbonElement::category(QStringLiteral("設定(&S)"), 510, 511));
    RibbonElement* other = settings->addSubItem(RibbonElement::panel(QStringLiteral("その他"), 27));
    RibbonElement* more = other->addSubItem(RibbonElement::menuButton(3542, QStringLiteral("その他\nT"), 16));
    more->addSubItem(RibbonElement::button(3543, QStringLiteral("操作オプション\nO"), 17));
    more->addSubItem(RibbonElement::button(3511, QStringLiteral("設定のエキスポート\nE"), 18));
    more->addSubItem(RibbonElement::button(3512, QStringLiteral("設定のインポート\nI"), 19));

    // The tab-row button has an empty caption and only the tip I, which appears at the top level
    // after the tabs.
    m.tabRow()->addSubItem(RibbonElement::button(3111, QStringLiteral("\nI"), 0));
    // Quick-access commands get numeric tips in this order: 3262 gets 1 and 3263 gets 2.
    m.setQuickAccessCommands({3262, 3263});
    m.endUpdate();
}

} // namespace

TEST(RibbonElement, CaptionKeyTipAndDisplayText)
{
    // Each case holds raw element text and the expected caption, display text and key tip.
    struct Case {
        const char* raw;
        const char* caption;
        const char* display;
        const char* tip;
    };
    // The caption is the text before "\n". The display text drops the & of a mnemonic and turns &&
    // into &. The tip is either the text after "\n" or the mnemonic letter in upper case, so
    // "(&r)" gives R.
    const Case cases[] = {
        {"追加\nT", "追加", "追加", "T"},
        {"宛名\nF7", "宛名", "宛名", "F7"},
        {"\nI", "", "", "I"},
        {"開く(&O)", "開く(&O)", "開く(O)", "O"},
        {"ホーム(&H)", "ホーム(&H)", "ホーム(H)", "H"},
        {"A&&B.csv", "A&&B.csv", "A&B.csv", ""},        // an escaped ampersand is no mnemonic
        {"R&&D(&r)", "R&&D(&r)", "R&D(r)", "R"},
        {"スタイル", "スタイル", "スタイル", ""},
    };
    for (const Case& c : cases) {
        RibbonElement e(Kind::Button, 1, QString::fromUtf8(c.raw));
        EXPECT_EQ(e.caption(), QString::fromUtf8(c.caption)) << c.raw;
        EXPECT_EQ(e.displayText(), QString::fromUtf8(c.display)) << c.raw;
        EXPECT_EQ(e.keyTip(), QString::fromUtf8(c.tip)) << c.raw;
    }
}

TEST(RibbonModel, FindsElementsByIdCaptionAndKind)
{
    RibbonModel m;
    buildSample(m);
    ASSERT_NE(m.findById(3225), nullptr);
    EXPECT_EQ(m.findById(3225)->keyTip(), QStringLiteral("F7"));
    EXPECT_EQ(m.findById(3225)->parent()->caption(), QStringLiteral("印刷対象切替"));
    // 3225 was given a large index and 3226 was not.
    EXPECT_TRUE(m.findById(3225)->isLarge());
    EXPECT_FALSE(m.findById(3226)->isLarge());
    EXPECT_EQ(m.findById(3543)->parent()->id(), 3542) << "menu items are found too";
    EXPECT_EQ(m.findById(424242), nullptr);
    // The mnemonic-free display form "開く(O)" finds 3263.
    EXPECT_EQ(m.findByCaption(QStringLiteral("開く(O)"))->id(), 3263);
    EXPECT_EQ(m.findByCaption(QStringLiteral("上書き"))->id(), 3234);
    EXPECT_EQ(m.findByKind(Kind::Category).size(), 2u);
    // The two menu buttons are 3400 and 3542.
    EXPECT_EQ(m.findByKind(Kind::MenuButton).size(), 2u);
    EXPECT_EQ(m.findById(0), nullptr) << "separators and containers have no command";
}

TEST(RibbonModel, ImagesResolveThroughTheCategoryLists)
{
    RibbonModel m;
    buildSample(m);
    std::vector<int> drawn;
    // The ImageList holds eight 16x16 images that are produced on demand by the lambda, and drawn
    // records each index it is asked for.
    m.setImageList(510, ImageList(8, QSize(16, 16), [&drawn](int i) {
                       drawn.push_back(i);
                       QPixmap image(16, 16);
                       image.fill(Qt::red);
                       return image;
                   }));
    EXPECT_TRUE(drawn.empty()) << "no image is drawn before it is asked for";
    // 3226 has small index 7 in category 設定's list 510, and asking twice still calls the producer
    // only once.
    EXPECT_FALSE(m.smallPixmap(*m.findById(3226)).isNull());   // image 7 of 8
    EXPECT_FALSE(m.smallPixmap(*m.findById(3226)).isNull());
    EXPECT_EQ(drawn, std::vector<int>{7}) << "an image is drawn once, when first shown";
    // Its effective large list is 511, but no list 511 was set, so the pixmap is null.
    EXPECT_TRUE(m.largePixmap(*m.findById(3225)).isNull()) << "no large list set";
    EXPECT_TRUE(m.smallPixmap(*m.findById(3262)).isNull()) << "application menu has no list";
    EXPECT_EQ(m.findById(3225)->effectiveLargeList(), 511);
    const ImageList list(8, QSize(16, 16), [](int) { return QPixmap(16, 16); });
    EXPECT_EQ(list.count(), 8);
    // Valid indices run from 0 to count-1, so 8 (one past the end) and -1 both give a null pixmap.
    EXPECT_TRUE(list.image(8).isNull());
    EXPECT_TRUE(list.image(-1).isNull());
}

TEST(RibbonModel, StringTableGivesDescriptionAndTooltip)
{
    RibbonModel m;
    buildSample(m);
    // Each entry splits at the first "\n": the text before it is the description and the rest is
    // the tooltip. An entry with no newline gives a description only.
    StringTable table{
        {3233, QStringLiteral("このデータを作業中のファイルに追加します\nデータ追加")},
        {3263, QStringLiteral("既存のファイルを開きます\n開く")},
        {3234, QStringLiteral("説明だけ")},
        {3111, QStringLiteral("使い方を表示します\nヘルプ")},
    };
    m.applyStringTable(table);
    EXPECT_EQ(m.findById(3233)->description(), QStringLiteral("このデータを作業中のファイルに追加します"));
    EXPECT_EQ(m.findById(3233)->tooltip(), QStringLiteral("データ追加"));
    EXPECT_EQ(m.findById(3234)->description(), QStringLiteral("説明だけ"));
    EXPECT_TRUE(m.findById(3234)->tooltip().isEmpty());
    EXPECT_TRUE(m.findById(3226)->tooltip().isEmpty()) << "no entry, nothing set";
    EXPECT_EQ(m.findById(3111)->tooltip(), QStringLiteral("ヘルプ"));
    EXPECT_EQ(StringTable::tooltipPart(QStringLiteral("a\nb\nc")), QStringLiteral("b\nc"));
}

TEST(RibbonModel, DynamicMenuItemsAreRebuiltAndSignalled)
{
    RibbonModel m;
    buildSample(m);
    // The spy counts changed emissions so the test can check that there is one per batch.
    QSignalSpy spy(&m, &RibbonModel::changed);
    RibbonElement* recent = m.findById(3400);
    // Rebuilding twice shows that the second round replaces the first round's items.
    for (int round = 0; round < 2; ++round) {
        m.beginUpdate();
        recent->removeAllSubItems();
        // The second path's "&&" shows up as a single & in its display text.
        const QStringList paths{QStringLiteral("/a/x.csv"), QStringLiteral("/b/A&&B.csv")};
        for (int i = 0; i < paths.size(); ++i)
            recent->addSubItem(RibbonElement::button(3401 + i, paths[i], 2));
        recent->addSubItem(RibbonElement::separator());
        // The ids run 3401 and 3402 for the files, then the separator, then 3403 for the
        // delete-history item, whose tip is D.
        recent->addSubItem(RibbonElement::button(3401 + static_cast<int>(paths.size()),
                                                 QStringLiteral("ファイル履歴の削除\nD"), 2));
        m.endUpdate();
    }
    EXPECT_EQ(spy.count(), 2) << "one change per batch";
    // Two files plus the separator plus the delete item make 4, even after two rounds.
    ASSERT_EQ(recent->subItemCount(), 4) << "a rebuild replaces the items, never adds to them";
    EXPECT_EQ(recent->subItem(1)->displayText(), QStringLiteral("/b/A&B.csv"));
    EXPECT_EQ(recent->subItem(2)->kind(), Kind::Separator);
    EXPECT_EQ(recent->subItem(3)->id(), 3403);
    EXPECT_EQ(m.findById(3403)->keyTip(), QStringLiteral("D"));
}

TEST(RibbonModel, ReplacingTheElementAtPositionFour)
{
    RibbonModel m;
    buildSample(m);
    RibbonElement* main = m.mainPanel();
    const auto swapTo = [&](int id) {
        // removeSubItem hands back ownership and detaches the element from both its parent and the
        // model.
        std::unique_ptr<RibbonElement> old = main->removeSubItem(4);
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(old->parent(), nullptr);
        EXPECT_EQ(old->model(), nullptr);
        // Inserting at index 4 puts the new element back where the old one was, so 3262 stays at 3
        // and 3263 at 5.
        main->addSubItem(RibbonElement::button(id, QStringLiteral("名前を付けて保存(&A)"), 1, 1), 4);
    };
    swapTo(3265);
    swapTo(3265);
    swapTo(3264);
    swapTo(3265);
    // However many swaps are made, the count stays at the original 7.
    EXPECT_EQ(main->subItemCount(), 7);
    EXPECT_EQ(main->subItem(4)->id(), 3265);
    EXPECT_EQ(main->subItem(3)->id(), 3262);
    EXPECT_EQ(main->subItem(5)->id(), 3263);
    EXPECT_EQ(m.findById(3264), nullptr);
    EXPECT_EQ(main->indexOfSubItem(3265), 4);
    EXPECT_EQ(main->subItem(4)->model(), &m) << "an inserted element belongs to the model";

    // An item added to the "その他" menu at position 3, once.
    RibbonElement* more = m.findById(3542);
    // indexOfSubItem returns -1 when the id is absent, so the second pass adds nothing.
    for (int i = 0; i < 2; ++i)
        if (more->indexOfSubItem(3521) < 0)
            more->addSubItem(RibbonElement::button(3521, QStringLiteral("関連付け\nA"), 20), 3);
    EXPECT_EQ(more->subItemCount(), 4);
    EXPECT_EQ(more->subItem(3)->id(), 3521);
    // An index past the end removes nothing and returns null.
    EXPECT_EQ(main->removeSubItem(42), nullptr);
}

TEST(RibbonModel, StatesAndCaptionsFollowTheUpdateHandlers)
{
    RibbonModel m;
    buildSample(m);
    CommandTarget view;
    bool oneRecord = false;
    view.commandMap().on(3233, [] {});
    view.commandMap().on(3761, [] {});
    view.commandMap().onUpdate(3761, [&](CommandUi& ui) { ui.setCheck(oneRecord); });
    view.commandMap().on(3226, [] {});
    view.commandMap().onUpdate(3226, [](CommandUi& ui) { ui.setText(QStringLiteral("ラベル印刷")); });
    CommandRouter router;
    router.setActiveView(&view);
    QSignalSpy states(&m, &RibbonModel::statesChanged);

    // refreshStates asks the router about every element. An element whose command has no handler
    // ends up disabled, and update handlers set its check mark or caption.
    m.refreshStates(router);
    EXPECT_TRUE(m.findById(3233)->isEnabled());
    EXPECT_FALSE(m.findById(3234)->isEnabled()) << "nobody handles overwrite";
    EXPECT_FALSE(m.findById(3542)->isEnabled()) << "a menu button needs a handler too";
    EXPECT_FALSE(m.findById(3761)->isChecked());
    EXPECT_EQ(m.findById(3226)->caption(), QStringLiteral("ラベル印刷"));
    // setText replaces the caption, but the key tip parsed from the original text is kept.
    EXPECT_EQ(m.findById(3226)->keyTip(), QStringLiteral("E")) << "the key tip stays";
    // The test only requires at least one statesChanged emission; the exact count is left open.
    EXPECT_GE(states.count(), 1);

    oneRecord = true;
    m.refreshStates(router);
    EXPECT_TRUE(m.findById(3761)->isChecked());
}

// ---- key tips -----------------------------------------------------------------

namespace {
QStringList tipTexts(const KeyTipNavigator& nav)
{
    QStringList out;
    // The texts are collected in the order the navigator reports its visible tips.
    for (const auto& t : nav.visibleTips())
        out << t.text;
    return out;
}
} // namespace

TEST(KeyTips, TopLevelShowsApplicationButtonQuickAccessTabsAndTabRow)
{
    RibbonModel m;
    buildSample(m);
    KeyTipNavigator nav(m);
    EXPECT_TRUE(nav.visibleTips().empty());
    nav.toggle();
    // At the top level the order is the application button F, quick access 1 and 2, tabs H and S,
    // then the tab-row button I.
    EXPECT_EQ(tipTexts(nav), (QStringList{"F", "1", "2", "H", "S", "I"}));
    nav.toggle();
    EXPECT_FALSE(nav.isShown());
}

TEST(KeyTips, TypingThroughATabToACommand)
{
    RibbonModel m;
    buildSample(m);
    KeyTipNavigator nav(m);
    nav.show();

    // Lower-case keys match upper-case tips.
    auto r = nav.press(QLatin1Char('h'));
    EXPECT_EQ(r.action, Action::OpenCategory);
    EXPECT_EQ(r.categoryIndex, 0);
    EXPECT_EQ(tipTexts(nav), (QStringList{"T", "U", "F7", "E"}));

    r = nav.press(QLatin1Char('f'));
    EXPECT_EQ(r.action, Action::Pending) << "F starts F7";
    r = nav.press(QLatin1Char('7'));
    EXPECT_EQ(r.action, Action::Activate);
    EXPECT_EQ(r.element->id(), 3225);
    EXPECT_FALSE(nav.isShown()) << "running a command ends key tips";
}

TEST(KeyTips, WrongKeysDropThePrefixAndDisabledElementsDoNotRun)
{
    RibbonModel m;
    buildSample(m);
    // With this state 3234 is disabled, so its tip U is blocked.
    m.findById(3234)->setState(false, false, false);
    KeyTipNavigator nav(m);
    nav.show();
    nav.press(QLatin1Char('H'));
    EXPECT_EQ(nav.press(QLatin1Char('F')).action, Action::Pending);
    // No tip starts with "FX", so the press does nothing and the typed prefix is cleared.
    EXPECT_EQ(nav.press(QLatin1Char('X')).action, Action::None);
    EXPECT_TRUE(nav.typedPrefix().isEmpty());
    // A blocked press matches a disabled element, and the tips stay shown at the same level.
    EXPECT_EQ(nav.press(QLatin1Char('U')).action, Action::Blocked);
    EXPECT_TRUE(nav.isShown());
    EXPECT_EQ(nav.press(QLatin1Char('T')).element->id(), 3233);
}

TEST(KeyTips, MenusApplicationMenuQuickAccessAndBack)
{
    RibbonModel m;
    buildSample(m);
    KeyTipNavigator nav(m);
    nav.show();
    nav.press(QLatin1Char('S'));
    auto r = nav.press(QLatin1Char('T'));
    EXPECT_EQ(r.action, Action::OpenMenu);
    EXPECT_EQ(r.element->id(), 3542);
    EXPECT_EQ(tipTexts(nav), (QStringList{"O", "E", "I"}));
    // back goes up one level at a time, from the menu to the category and then to the top.
    nav.back();
    EXPECT_EQ(nav.level(), KeyTipNavigator::Level::Category);
    nav.back();
    EXPECT_EQ(nav.level(), KeyTipNavigator::Level::Top);

    r = nav.press(QLatin1Char('F'));
    EXPECT_EQ(r.action, Action::OpenApplicationMenu);
    // Application-menu tips come from the & mnemonics in main-panel order, skipping the separator,
    // and end with the bottom panel's X.
    EXPECT_EQ(tipTexts(nav), (QStringList{"U", "E", "N", "A", "O", "R", "X"}));
    EXPECT_EQ(nav.press(QLatin1Char('a')).element->id(), 3264);

    // Activating a command ended key tips, so they are shown again before pressing the
    // quick-access tip.
    nav.show();
    r = nav.press(QLatin1Char('2'));
    EXPECT_EQ(r.action, Action::Activate);
    EXPECT_EQ(r.element->id(), 3263);

    nav.show();
    // back at the top level hides the tips.
    nav.back();
    EXPECT_FALSE(nav.isShown());
}

TEST(KeyTips, ElementsOfACollapsedPanelKeepTheirTipsAndNameThePanel)
{
    RibbonModel m;
    buildSample(m);
    // Category 1 is 設定, and its sub-item 0 is the その他 panel.
    RibbonElement* other = m.category(1)->subItem(0);
    KeyTipNavigator nav(m);
    nav.setCollapsedPanels({other});
    nav.show();
    nav.press(QLatin1Char('S'));
    const auto tips = nav.visibleTips();
    // The collapsed panel holds only the menu button, so there is one tip, and it carries the
    // panel so the widget can draw it on the panel's button.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].panel, other) << "drawn on the panel's button";

    const auto r = nav.press(QLatin1Char('T'));
    EXPECT_EQ(r.action, Action::OpenMenu);
    EXPECT_EQ(r.element->id(), 3542);
    // A non-null panel tells the caller to open that panel's popup before opening the menu.
    EXPECT_EQ(r.panel, other) << "the panel has to open before its menu";
    EXPECT_EQ(tipTexts(nav), (QStringList{"O", "E", "I"}));
    nav.back();
    EXPECT_EQ(nav.level(), KeyTipNavigator::Level::Category);

    // A panel shown open again: its elements show themselves.
    nav.setCollapsedPanels({});
    EXPECT_EQ(nav.visibleTips()[0].panel, nullptr);
    EXPECT_EQ(nav.press(QLatin1Char('T')).panel, nullptr);
}
