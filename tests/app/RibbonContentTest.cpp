/*
 * Checks what RibbonContent::initialize builds into a RibbonModel for a form number and a zip
 * setting, and how adjustForView swaps the form-dependent items. It also checks the recent-file
 * menu that RibbonRecentFiles::rebuild fills from registry sections, and the key table from
 * RibbonAccelerators::table. Expected contents are Row tables compared element by element through
 * expectRows. A change in order, id, text, key tip, image index or tooltip therefore fails with
 * the panel name and row index in the trace.
 */
#include "app/RibbonAccelerators.h"
#include "app/RibbonContent.h"
#include "app/RibbonRecentFiles.h"
#include "platform/registry/Registry.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/RibbonModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using morvik::RibbonContent;
using morvik::RibbonRecentFiles;
using platform::RibbonElement;
using Kind = RibbonElement::Kind;

// One expected ribbon element. small and large are image-list indices, with -1 for no image.
struct Row {
    int id;
    Kind kind;
    const char* text;    // as the user reads it
    const char* keyTip;
    int small;
    int large;
    const char* tooltip;  // "" when the string table has no entry
};

// The child count is asserted first and the function stops on a mismatch, so every index read
// below exists.
void expectRows(const RibbonElement* parent, const std::vector<Row>& rows, const char* where)
{
    ASSERT_NE(parent, nullptr) << where;
    ASSERT_EQ(parent->subItemCount(), int(rows.size())) << where;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const RibbonElement* e = parent->subItem(int(i));
        SCOPED_TRACE(std::string(where) + " #" + std::to_string(i));
        EXPECT_EQ(e->kind(), r.kind);
        // For separators only the kind is compared; their id, text and images are not checked.
        if (r.kind == Kind::Separator)
            continue;
        EXPECT_EQ(e->id(), r.id);
        EXPECT_EQ(e->displayText(), QString::fromUtf8(r.text));
        EXPECT_EQ(e->keyTip(), QString::fromUtf8(r.keyTip));
        EXPECT_EQ(e->smallImage(), r.small);
        EXPECT_EQ(e->largeImage(), r.large);
        EXPECT_EQ(e->tooltip(), QString::fromUtf8(r.tooltip));
    }
}

// A separator row; only its kind is compared.
const Row kSep{0, Kind::Separator, "", "", -1, -1, ""};

// The application menu in display order. saveAs is the id the form chooses for the save-as item:
// 3264 for form 1 and 3265 for forms 2 and 3 in the tests below.
std::vector<Row> applicationMenu(int saveAs)
{
    return {
        {3761, Kind::CheckBox, "UNICODEファイル使用(U)", "U", -1, -1, "UNICODEファイル使用"},
        {3251, Kind::Button, "エクセル編集用ファイル変換(E)", "E", 16, -1, "エクセル編集用ファイル変換"},
        kSep,
        {3262, Kind::Button, "新規作成(N)", "N", 0, 0, "新規作成"},
        {saveAs, Kind::Button, "名前を付けて保存(A)", "A", 1, 1, "名前を付けて保存"},
        {3263, Kind::Button, "開く(O)", "O", 2, 2, "開く"},
        {3400, Kind::MenuButton, "最近使ったファイル(R)", "R", 3, 3, ""},
        {3261, Kind::Button, "閉じる(C)", "C", 9, 9, "閉じる"},
        {3221, Kind::Button, "印刷(P)", "P", 5, 5, "印刷"},
        {3352, Kind::Button, "印刷設定(Q)", "Q", 6, 6, "印刷設定"},
    };
}

std::vector<Row> moreMenu(bool withAssociate)
{
    std::vector<Row> rows{
        {3543, Kind::Button, "操作オプション", "O", 17, -1, "操作オプション"},
        {3511, Kind::Button, "設定のエキスポート", "E", 18, -1, "設定のエキスポート"},
        {3512, Kind::Button, "設定のインポート", "I", 19, -1, "設定のインポート"},
    };
    // Forms 2 and 3 add a fourth item with no tooltip.
    if (withAssociate)
        rows.push_back({3521, Kind::Button, "関連付け", "A", 20, -1, ""});
    return rows;
}

TEST(RibbonContent, ApplicationButtonAndMenu)
{
    platform::RibbonModel model;
    // Form 1 with zip setting 0 is the starting state shared by the first three tests.
    RibbonContent::initialize(model, 1, 0);
    EXPECT_EQ(model.applicationButton()->keyTip(), QStringLiteral("F"));
    EXPECT_EQ(model.applicationButton()->tooltip(), QStringLiteral("ファイル"));
    EXPECT_EQ(model.applicationButtonSize(), QSize(45, 45));
    EXPECT_FALSE(model.applicationImage().isNull());
    expectRows(model.mainPanel(), applicationMenu(3264), "application menu");
    expectRows(model.bottomPanel(),
               {{57665, Kind::MenuButton, "Morvikの終了(X)", "X", 11, -1, "終了"},
                {57664, Kind::MenuButton, "バージョン情報(V)", "V", 12, -1, "バージョン情報"},
                {3111, Kind::MenuButton, "ヘルプ(I)", "I", 17, -1, "ヘルプ"}},
               "bottom");
    // Index 4 is the save-as item in applicationMenu's order.
    EXPECT_EQ(model.mainPanel()->subItem(4)->description(), QStringLiteral("すべてのデータを別名のファイルに保存します"));
    EXPECT_EQ(model.quickAccessCommands(), (std::vector<int>{3262, 3263, 3261, 3221}));
    // Every image a menu element names exists in its list.
    for (RibbonElement* e : model.allElements()) {
        if (e->smallImage() >= 0) {
            EXPECT_FALSE(model.smallPixmap(*e).isNull()) << e->id();
        }
        if (e->largeImage() >= 0) {
            EXPECT_FALSE(model.largePixmap(*e).isNull()) << e->id();
        }
    }
}

TEST(RibbonContent, TabsPanelsAndElements)
{
    platform::RibbonModel model;
    RibbonContent::initialize(model, 1, 0);
    ASSERT_EQ(model.categoryCount(), 3);

    struct PanelRows {
        int tab;
        const char* caption;
        int collapsedImage;
        std::vector<Row> rows;
    };
    // Panels are listed tab by tab in display order and consumed in sequence by next across the
    // nested loop. collapsedImage is compared with the panel's small image, which is -1 only for
    // the 郵便番号検索 panel.
    const std::vector<PanelRows> panels{
        {0, "データ保存", 27,
         {{3233, Kind::Button, "追加", "T", 0, -1, "データ追加"},
          {3234, Kind::Button, "上書き", "U", 1, -1, "データ上書き"},
          {3231, Kind::Button, "削除", "D", 2, -1, "データ削除"}}},
        {0, "選択", 27,
         {{3731, Kind::CheckBox, "１件印刷", "J", -1, -1, "１件印刷"},
          {3771, Kind::CheckBox, "脇付印刷", "W", -1, -1, "脇付印刷"}}},
        {0, "郵便番号検索", -1,
         {{3582, Kind::Button, "住所を検索", "R", 3, -1, "住所／事業所を検索"},
          {3583, Kind::Button, "郵便番号を検索", "Y", 4, -1, "郵便番号を検索"},
          {3581, Kind::Button, "ファイル取得・設定", "S", 5, -1, "ファイル取得・設定"}}},
        {0, "印刷対象切替", 27,
         {{3225, Kind::Button, "宛名", "F7", 6, 0, "宛名印刷"},
          {3226, Kind::Button, "ラベル", "E", 7, -1, "ラベル印刷"},
          {3227, Kind::Button, "のし", "K", 8, -1, "のし印刷"},
          {3228, Kind::Button, "郵便振替", "L", 9, -1, "郵便振替用紙印刷"}}},
        {1, "プリンター", 27,
         {{3721, Kind::CheckBox, "始点マージン自動取得", "A", -1, -1, "始点マージン自動取得"},
          {3528, Kind::Button, "同上手動設定", "M", 10, -1, "始点マージン手動設定"},
          {3751, Kind::CheckBox, "用紙サイズ自動変更", "B", -1, -1, "用紙サイズ自動変更"},
          {3527, Kind::Button, "印刷位置 調節", "L", 11, 1, "印刷位置調節"}}},
        {1, "宛名印刷", 27,
         {{3541, Kind::Button, "書式", "Y", 12, -1, "書式設定"},
          {3526, Kind::Button, "印刷オプション", "R", 14, -1, "印刷オプション"},
          {3522, Kind::Button, "行属性", "G", 13, -1, "行属性設定"}}},
        {1, "その他", 27,
         {{3523, Kind::Button, "ラベル設定", "C", 15, -1, ""},
          {3542, Kind::MenuButton, "その他", "T", 16, -1, ""}}},
        {2, "", 27, {{3315, Kind::Button, "表示／検索 選択印刷", "W", 21, 3, "表示"}}},
        {2, "宛先一覧表の印刷", 27,
         {{3312, Kind::Button, "ページ設定", "S", 22, 4, "ページ設定"},
          {3313, Kind::Button, "プレビュー", "H", 23, 5, "プレビュー"},
          {3311, Kind::Button, "印刷", "P", 24, 6, "印刷"},
          {3722, Kind::CheckBox, "始点マージン自動取得", "A", -1, -1, "始点マージン自動取得"},
          {3529, Kind::Button, "同上手動設定", "M", 10, -1, "始点マージン手動設定"}}},
    };
    const char* tabs[] = {"ホーム(H)", "設定(S)", "宛先一覧表(L)"};
    const char* tabTips[] = {"H", "S", "L"};
    // 4, 3 and 2 panels add up to the nine entries above. The assert on expected.tab fails if the
    // table falls out of step with the tabs.
    const int panelCounts[] = {4, 3, 2};
    int next = 0;
    for (int t = 0; t < 3; ++t) {
        const RibbonElement* tab = model.category(t);
        EXPECT_EQ(tab->kind(), Kind::Category);
        EXPECT_EQ(tab->displayText(), QString::fromUtf8(tabs[t]));
        EXPECT_EQ(tab->keyTip(), QString::fromUtf8(tabTips[t]));
        ASSERT_EQ(tab->subItemCount(), panelCounts[t]);
        for (int p = 0; p < panelCounts[t]; ++p, ++next) {
            const PanelRows& expected = panels[size_t(next)];
            ASSERT_EQ(expected.tab, t);
            const RibbonElement* panel = tab->subItem(p);
            EXPECT_EQ(panel->kind(), Kind::Panel);
            EXPECT_EQ(panel->displayText(), QString::fromUtf8(expected.caption));
            EXPECT_EQ(panel->smallImage(), expected.collapsedImage) << expected.caption;
            expectRows(panel, expected.rows, expected.caption);
        }
    }
    // The 3542 menu button's children are checked here, because expectRows on a panel compares
    // only its direct items.
    expectRows(model.findById(3542), moreMenu(false), "その他");
}

TEST(RibbonContent, TabRowStyleMenuAndHelp)
{
    platform::RibbonModel model;
    RibbonContent::initialize(model, 1, 0);
    const RibbonElement* row = model.tabRow();
    // The row beside the tabs holds two elements: a style menu button with id 0, and the help
    // button 3111, which shows no text but has small image 0.
    ASSERT_EQ(row->subItemCount(), 2);
    const RibbonElement* style = row->subItem(0);
    EXPECT_EQ(style->kind(), Kind::MenuButton);
    EXPECT_EQ(style->id(), 0);
    EXPECT_EQ(style->displayText(), QStringLiteral("スタイル"));
    EXPECT_EQ(style->tooltip(), QStringLiteral("visual スタイルの変更"));
    EXPECT_EQ(style->description(), QStringLiteral("Office 2007 テーマを 1 つ選択してください"));
    expectRows(style,
               {{215, Kind::Button, "Office 2007 (ブルー スタイル)(B)", "B", -1, -1, ""},
                {216, Kind::Button, "Office 2007 (ブラック スタイル)(L)", "L", -1, -1, ""},
                {217, Kind::Button, "Office 2007 (シルバー スタイル)(S)", "S", -1, -1, ""},
                {218, Kind::Button, "Office 2007 (アクア スタイル)(A)", "A", -1, -1, ""},
                {219, Kind::Button, "Windows 7(D)", "D", -1, -1, ""}},
               "style menu");
    const RibbonElement* help = row->subItem(1);
    EXPECT_EQ(help->id(), 3111);
    EXPECT_TRUE(help->displayText().isEmpty());
    EXPECT_EQ(help->keyTip(), QStringLiteral("I"));
    EXPECT_EQ(help->smallImage(), 0);
    EXPECT_FALSE(model.smallPixmap(*help).isNull());
}

TEST(RibbonContent, FormChoosesSaveAsAndAssociate)
{
    // Forms 2 and 3 give the same result: save-as id 3265 with its own description, and the extra
    // item in the 3542 menu.
    for (int form : {2, 3}) {
        platform::RibbonModel model;
        RibbonContent::initialize(model, form, 0);
        expectRows(model.mainPanel(), applicationMenu(3265), "application menu, form 2/3");
        EXPECT_EQ(model.mainPanel()->subItem(4)->tooltip(), QStringLiteral("名前を付けて保存"));
        EXPECT_EQ(model.mainPanel()->subItem(4)->description(), QStringLiteral("別のファイル名で保存します"));
        expectRows(model.findById(3542), moreMenu(true), "その他, form 2/3");
    }
}

TEST(RibbonContent, AdjustingBetweenFormsNeverDuplicates)
{
    platform::RibbonModel model;
    RibbonContent::initialize(model, 2, 0);
    const struct {
        int form;
        int saveAs;
        bool associate;
    } steps[] = {{1, 3264, false}, {2, 3265, true}, {3, 3265, true}, {3, 3265, true},
                 {1, 3264, false}, {1, 3264, false}, {9, 3264, false}, {0, 3264, false}};
    for (const auto& s : steps) {
        RibbonContent::adjustForView(model, s.form);
        SCOPED_TRACE(s.form);
        expectRows(model.mainPanel(), applicationMenu(s.saveAs), "application menu");
        expectRows(model.findById(3542), moreMenu(s.associate), "その他");
        EXPECT_EQ(model.findAllById(3264).size() + model.findAllById(3265).size(), 1u);
    }
}

TEST(RibbonContent, ZipFileChoosesFindCaption)
{
    // A zip setting of 1 or 5 gives the 事業所を検索 caption and 0 gives 住所を検索, while the key tip stays
    // R in every case.
    for (const auto& [zip, text] : {std::pair{0, "住所を検索"}, std::pair{1, "事業所を検索"}, std::pair{5, "事業所を検索"}}) {
        platform::RibbonModel model;
        RibbonContent::initialize(model, 1, zip);
        EXPECT_EQ(model.findById(3582)->displayText(), QString::fromUtf8(text));
        EXPECT_EQ(model.findById(3582)->keyTip(), QStringLiteral("R"));
    }
}

// ---- recent-file menu ---------------------------------------------------------

struct MenuItem {
    int id;
    const char* text;
};

// The menu is the path items, then a separator, then the delete item, so it has two more children
// than there are paths. Path items take ids from 3401 upward, with no key tip and small image 2.
void expectRecentMenu(const platform::RibbonModel& model, const std::vector<MenuItem>& paths, int deleteId)
{
    const RibbonElement* menu = model.findById(3400);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->subItemCount(), int(paths.size()) + 2);
    for (size_t i = 0; i < paths.size(); ++i) {
        const RibbonElement* item = menu->subItem(int(i));
        EXPECT_EQ(item->id(), paths[i].id);
        EXPECT_EQ(item->displayText(), QString::fromUtf8(paths[i].text));
        EXPECT_TRUE(item->keyTip().isEmpty());
        EXPECT_EQ(item->smallImage(), 2);
    }
    EXPECT_EQ(menu->subItem(int(paths.size()))->kind(), Kind::Separator);
    const RibbonElement* del = menu->subItem(int(paths.size()) + 1);
    EXPECT_EQ(del->id(), deleteId);
    EXPECT_EQ(del->displayText(), QStringLiteral("ファイル履歴の削除"));
    EXPECT_EQ(del->keyTip(), QStringLiteral("D"));
}

class RecentFileMenu : public ::testing::Test {
protected:
    void SetUp() override { RibbonContent::initialize(model, 1, 0); }
    // Values are written straight into FilePath<i>, so a test can leave gaps by skipping indices.
    void setList(const QString& section, std::initializer_list<std::pair<int, const char*>> entries)
    {
        for (const auto& [i, path] : entries)
            store.writeString(section, QStringLiteral("FilePath%1").arg(i), QString::fromUtf8(path));
    }
    platform::Registry store;
    platform::RibbonModel model;
};

TEST_F(RecentFileMenu, GapHidesTheEntriesAfterIt)
{
    // Slot 3 is empty, so the menu stops after /a/2.csv and /a/4.csv is not shown.
    setList(QStringLiteral("Common\\RecentAte"), {{0, "/a/0.csv"}, {1, "/a/1.csv"}, {2, "/a/2.csv"}, {4, "/a/4.csv"}});
    RibbonRecentFiles::rebuild(model, 1, store);
    expectRecentMenu(model, {{3401, "/a/0.csv"}, {3402, "/a/1.csv"}, {3403, "/a/2.csv"}}, 3404);
}

TEST_F(RecentFileMenu, EmptyListHasOnlyTheDeleteItem)
{
    RibbonRecentFiles::rebuild(model, 1, store);
    // With no paths, the delete item takes the first id, 3401.
    expectRecentMenu(model, {}, 3401);
}

TEST_F(RecentFileMenu, ModeAndFormChooseTheList)
{
    setList(QStringLiteral("Common\\RecentAte"), {{0, "/ate.csv"}});
    setList(QStringLiteral("Common\\RecentSashi"), {{0, "/sashi.csv"}});
    setList(QStringLiteral("Common\\RecentNoshi"), {{0, "/gift.nos"}});
    setList(QStringLiteral("Common\\RecentYF"), {{0, "/pay.yf"}});
    const struct {
        int form;
        int switchNumber;
        const char* path;  // nullptr: no list
    } cases[] = {{1, 0, "/ate.csv"}, {1, 1, "/sashi.csv"}, {1, 2, nullptr}, {1, -1, nullptr},
                 {2, 1, "/gift.nos"}, {3, 0, "/pay.yf"}, {3, 2, "/pay.yf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.form) + "/" + std::to_string(c.switchNumber));
        // The switch goes into the store before each rebuild, because rebuild receives only the
        // store and the form.
        store.writeInt(QStringLiteral("Common"), QStringLiteral("SwitchNumber"), c.switchNumber);
        RibbonRecentFiles::rebuild(model, c.form, store);
        if (c.path)
            expectRecentMenu(model, {{3401, c.path}}, 3402);
        else
            expectRecentMenu(model, {}, 3401);
    }
}

TEST_F(RecentFileMenu, FullListEndsWithDeleteItem3421)
{
    // Twenty paths fill the menu: ids 3401 to 3420 at indices 0 to 19, the separator at 20, and
    // the delete item 3421 at 21.
    for (int i = 0; i < 20; ++i)
        store.writeString(QStringLiteral("Common\\RecentYF"), QStringLiteral("FilePath%1").arg(i),
                          QStringLiteral("/f%1.yf").arg(i));
    RibbonRecentFiles::rebuild(model, 3, store);
    const RibbonElement* menu = model.findById(3400);
    ASSERT_EQ(menu->subItemCount(), 22);
    EXPECT_EQ(menu->subItem(19)->id(), 3420);
    EXPECT_EQ(menu->subItem(19)->displayText(), QStringLiteral("/f19.yf"));
    EXPECT_EQ(menu->subItem(21)->id(), 3421);
}

TEST_F(RecentFileMenu, AmpersandInAPathShowsLiterally)
{
    // Single and doubled ampersands must come out unchanged in the displayed text.
    setList(QStringLiteral("Common\\RecentAte"), {{0, "/home/u/A&B.csv"}, {1, "/x/&&y&.csv"}});
    RibbonRecentFiles::rebuild(model, 1, store);
    expectRecentMenu(model, {{3401, "/home/u/A&B.csv"}, {3402, "/x/&&y&.csv"}}, 3403);
}

TEST_F(RecentFileMenu, RebuildReplacesTheOldItems)
{
    setList(QStringLiteral("Common\\RecentAte"), {{0, "/a.csv"}, {1, "/b.csv"}});
    RibbonRecentFiles::rebuild(model, 1, store);
    // Removing FilePath1 between rebuilds checks that the second rebuild drops the old second item
    // instead of keeping it.
    store.deleteValue(QStringLiteral("Common\\RecentAte"), QStringLiteral("FilePath1"));
    RibbonRecentFiles::rebuild(model, 1, store);
    expectRecentMenu(model, {{3401, "/a.csv"}}, 3402);
}

// Loading a layout notes its data file at the head of the list it already
// heads: the menu stays as it is, and the ribbon is not built anew for it.
TEST_F(RecentFileMenu, AnUnchangedListLeavesTheModelAlone)
{
    const QString section = QStringLiteral("Common\\RecentAte");
    setList(section, {{0, "/a.csv"}, {1, "/b.csv"}});
    RibbonRecentFiles::rebuild(model, 1, store);
    int changes = 0;
    // Counts changed signals from here on, so the identical rebuild below must emit none.
    QObject::connect(&model, &platform::RibbonModel::changed, [&changes] { ++changes; });

    RibbonRecentFiles::rebuild(model, 1, store);
    EXPECT_EQ(changes, 0);
    expectRecentMenu(model, {{3401, "/a.csv"}, {3402, "/b.csv"}}, 3403);

    // A change of any kind is shown.
    auto rebuildCounting = [&] {
        changes = 0;
        RibbonRecentFiles::rebuild(model, 1, store);
        return changes;
    };
    // Each step changes one thing, first the order, then one path of equal length, then an added
    // third path. Each step must emit changed exactly once.
    setList(section, {{0, "/b.csv"}, {1, "/a.csv"}});
    EXPECT_EQ(rebuildCounting(), 1) << "the order";
    expectRecentMenu(model, {{3401, "/b.csv"}, {3402, "/a.csv"}}, 3403);
    // Only FilePath1 is rewritten; FilePath0 keeps /b.csv from the step before.
    setList(section, {{1, "/c.csv"}});
    EXPECT_EQ(rebuildCounting(), 1) << "a path of the same length";
    expectRecentMenu(model, {{3401, "/b.csv"}, {3402, "/c.csv"}}, 3403);
    setList(section, {{2, "/d.csv"}});
    EXPECT_EQ(rebuildCounting(), 1) << "one more";
    expectRecentMenu(model, {{3401, "/b.csv"}, {3402, "/c.csv"}, {3403, "/d.csv"}}, 3404);
}

// ---- accelerators ---------------------------------------------------------------

TEST(RibbonAccelerators, KeysRunTheirCommands)
{
    const platform::AcceleratorTable table = morvik::RibbonAccelerators::table();
    const struct {
        QKeyCombination key;
        int id;
    } cases[] = {
        {Qt::CTRL | Qt::Key_B, 3751}, {Qt::CTRL | Qt::Key_D, 3231}, {Qt::CTRL | Qt::Key_E, 3251},
        {Qt::CTRL | Qt::Key_F, 3228}, {Qt::CTRL | Qt::Key_G, 3522}, {Qt::CTRL | Qt::Key_H, 3313},
        {Qt::CTRL | Qt::Key_I, 3111}, {Qt::CTRL | Qt::Key_J, 3543}, {Qt::CTRL | Qt::Key_K, 3227},
        {Qt::CTRL | Qt::Key_L, 3527}, {Qt::CTRL | Qt::Key_M, 3261}, {Qt::CTRL | Qt::Key_N, 3262},
        {Qt::CTRL | Qt::Key_O, 3263}, {Qt::CTRL | Qt::Key_P, 3221}, {Qt::CTRL | Qt::Key_Q, 3352},
        {Qt::CTRL | Qt::Key_R, 3526}, {Qt::CTRL | Qt::Key_S, 3312}, {Qt::CTRL | Qt::Key_T, 3233},
        {Qt::CTRL | Qt::Key_U, 3234}, {Qt::CTRL | Qt::Key_W, 3315}, {Qt::CTRL | Qt::Key_Y, 3541},
        {QKeyCombination(Qt::Key_F3), 3582}, {QKeyCombination(Qt::Key_F4), 3583}, {Qt::SHIFT | Qt::Key_F4, 3583},
        {QKeyCombination(Qt::Key_F7), 3225}, {QKeyCombination(Qt::Key_F8), 3226},
        // Keys that are not in the table.
        {Qt::CTRL | Qt::Key_A, 0}, {Qt::CTRL | Qt::Key_C, 0}, {Qt::CTRL | Qt::Key_V, 0},
        {Qt::CTRL | Qt::Key_X, 0}, {Qt::CTRL | Qt::Key_Z, 0}, {QKeyCombination(Qt::Key_B), 0},
        {QKeyCombination(Qt::Key_F1), 0}, {QKeyCombination(Qt::Key_F9), 0},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_N, 0},
    };
    // commandFor gives 0 for a key with no entry, which the second group of cases checks. The
    // key's text labels any failure.
    for (const auto& c : cases)
        EXPECT_EQ(table.commandFor(c.key), c.id) << QKeySequence(c.key).toString().toStdString();
    // The 26 keys mapped above, F4 and Shift+F4 both to 3583, make up the whole table, so it holds
    // no other entry.
    EXPECT_EQ(table.entries().size(), 26u);
}

} // namespace
