/*
 * Builds the main window's ribbon model: its image lists, the application menu, three tabs and the
 * tab row, with the string table applied last. initialize does all of this within one
 * beginUpdate/endUpdate pair. adjustForView later changes only the parts that depend on the form:
 * the save-as command id and the association item. Form 1 gets SaveAsAddress and no association
 * item; forms 2 and 3 get SaveAsOther and the item. Elements are owned as unique_ptr until
 * addSubItem takes them, and the raw pointers returned are used only while building.
 */
#include "app/RibbonContent.h"

#include "resources/RibbonImages.h"
#include "resources/StringTable.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/RibbonModel.h"
#include "platform/ui/StringTable.h"

#include <memory>

namespace morvik {

namespace {

using platform::RibbonElement;
using Element = std::unique_ptr<RibbonElement>;

constexpr int kCollapsedPanelImage = 27;
constexpr int kHelpImage = 0;

// One element of a panel as the tables give it.
struct Spec {
    // Check boxes carry no image, so small and large matter only for Button and Menu.
    enum Kind { Button, Check, Menu };
    Kind kind = Button;
    int id = 0;
    const char* caption = "";  // UTF-8
    int small = -1;
    int large = -1;
};

// Button breaks out of the switch to the common return, which also covers any kind not listed.
Element make(const Spec& s)
{
    const QString caption = QString::fromUtf8(s.caption);
    switch (s.kind) {
    case Spec::Check:
        return RibbonElement::checkBox(s.id, caption);
    case Spec::Menu:
        return RibbonElement::menuButton(s.id, caption, s.small, s.large);
    case Spec::Button:
        break;
    }
    return RibbonElement::button(s.id, caption, s.small, s.large);
}

// The collapsed-panel image defaults to 27; the postcode panel passes -1 instead.
RibbonElement* addPanel(RibbonElement* category, const char* caption, std::initializer_list<Spec> specs,
                        int collapsedImage = kCollapsedPanelImage)
{
    RibbonElement* panel =
        category->addSubItem(RibbonElement::panel(QString::fromUtf8(caption), collapsedImage));
    for (const Spec& s : specs)
        panel->addSubItem(make(s));
    return panel;
}

Element saveAsButton(int form)
{
    // Form 1 gets SaveAsAddress; any other value gets SaveAsOther. Both use image 1 in both sizes.
    return RibbonElement::button(form == 1 ? RibbonContent::SaveAsAddress : RibbonContent::SaveAsOther,
                                 QStringLiteral("名前を付けて保存(&A)"), 1, 1);
}

Element associateItem()
{
    return RibbonElement::button(RibbonContent::Associate, QStringLiteral("関連付け\nA"), 20);
}

void setImageList(platform::RibbonModel& model, int bitmapId)
{
    // The images are square: one side length from imageSize serves as both width and height. Each
    // image is fetched by its index through RibbonImages::image.
    const int side = RibbonImages::imageSize(bitmapId);
    model.setImageList(bitmapId, platform::ImageList(RibbonImages::imageCount(bitmapId), QSize(side, side),
                                                     [bitmapId](int i) { return RibbonImages::image(bitmapId, i); }));
}

void buildApplicationMenu(platform::RibbonModel& model, int form)
{
    model.setApplicationButton(RibbonImages::image(RibbonImages::kApplicationButton, 0), QStringLiteral("f"),
                               QStringLiteral("ファイル"), QSize(45, 45));
    model.setApplicationMenuTitle(QStringLiteral("ファイル"));

    RibbonElement* main = model.mainPanel();
    main->setImageLists(RibbonImages::kMenuSmall, RibbonImages::kMenuLarge);
    // Spec is initialised in field order (kind, id, caption, small, large); fields left out keep
    // their defaults, so this check box has no images.
    main->addSubItem(make({Spec::Check, 3761, "UNICODEファイル使用(&U)"}));
    main->addSubItem(make({Spec::Button, 3251, "エクセル編集用ファイル変換(&E)", 16}));
    main->addSubItem(RibbonElement::separator());
    main->addSubItem(make({Spec::Button, 3262, "新規作成(&N)", 0, 0}));
    // Save-as is the fifth item (index 4). adjustForView replaces the item at SaveAsPosition, so
    // this order decides which item that is.
    main->addSubItem(saveAsButton(form));
    main->addSubItem(make({Spec::Button, 3263, "開く(&O)", 2, 2}));
    main->addSubItem(make({Spec::Menu, RibbonContent::RecentFiles, "最近使ったファイル(&R)", 3, 3}));
    main->addSubItem(make({Spec::Button, 3261, "閉じる(&C)", 9, 9}));
    main->addSubItem(make({Spec::Button, 3221, "印刷(&P)", 5, 5}));
    main->addSubItem(make({Spec::Button, 3352, "印刷設定(&Q)", 6, 6}));

    RibbonElement* bottom = model.bottomPanel();
    bottom->setImageLists(RibbonImages::kMenuSmall, -1);
    bottom->addSubItem(make({Spec::Menu, RibbonContent::Exit, "Morvikの終了(&X)", 11}));
    bottom->addSubItem(make({Spec::Menu, RibbonContent::About, "バージョン情報(&V)", 12}));
    bottom->addSubItem(make({Spec::Menu, RibbonContent::Help, "ヘルプ(&I)", 17}));
}

void buildHome(platform::RibbonModel& model, int zipFile)
{
    RibbonElement* tab = model.addCategory(
        RibbonElement::category(QStringLiteral("ホーム(&H)"), RibbonImages::kTabSmall, RibbonImages::kTabLarge));
    addPanel(tab, "データ保存",
             {{Spec::Button, 3233, "追加\nT", 0}, {Spec::Button, 3234, "上書き\nU", 1}, {Spec::Button, 3231, "削除\nD", 2}});
    addPanel(tab, "選択", {{Spec::Check, 3731, "１件印刷\nJ"}, {Spec::Check, 3771, "脇付印刷\nW"}});
    RibbonElement* postcode = addPanel(tab, "郵便番号検索",
                                       {{Spec::Button, 3583, "郵便番号を検索\nY", 4},
                                        {Spec::Button, 3581, "ファイル取得・設定\nS", 5}},
                                       -1);
    // Inserted at index 0, ahead of the two search buttons. Its caption reads 住所 when zipFile is 0
    // and 事業所 otherwise.
    postcode->addSubItem(RibbonElement::button(RibbonContent::FindAddress,
                                               RibbonContent::findAddressCaption(zipFile), 3),
                         0);
    addPanel(tab, "印刷対象切替",
             {{Spec::Button, 3225, "宛名\nF7", 6, 0},
              {Spec::Button, 3226, "ラベル\nE", 7},
              {Spec::Button, 3227, "のし\nK", 8},
              {Spec::Button, 3228, "郵便振替\nL", 9}});
}

void buildSettings(platform::RibbonModel& model, int form)
{
    RibbonElement* tab = model.addCategory(
        RibbonElement::category(QStringLiteral("設定(&S)"), RibbonImages::kTabSmall, RibbonImages::kTabLarge));
    addPanel(tab, "プリンター",
             {{Spec::Check, 3721, "始点マージン自動取得\nA"},
              {Spec::Button, 3528, "同上手動設定\nM", 10},
              {Spec::Check, RibbonContent::PaperSizeAuto, "用紙サイズ自動変更\nB"},
              {Spec::Button, 3527, "印刷位置 調節\nL", 11, 1}});
    addPanel(tab, "宛名印刷",
             {{Spec::Button, 3541, "書式\nY", 12}, {Spec::Button, 3526, "印刷オプション\nR", 14},
              {Spec::Button, 3522, "行属性\nG", 13}});
    RibbonElement* other =
        addPanel(tab, "その他", {{Spec::Button, 3523, "ラベル設定\nC", 15}, {Spec::Menu, RibbonContent::More, "その他\nT", 16}});
    // Index 1 is the その他 menu button, the second spec of this panel. The following items go into
    // its dropdown.
    RibbonElement* more = other->subItem(1);
    more->addSubItem(make({Spec::Button, 3543, "操作オプション\nO", 17}));
    more->addSubItem(make({Spec::Button, 3511, "設定のエキスポート\nE", 18}));
    more->addSubItem(make({Spec::Button, 3512, "設定のインポート\nI", 19}));
    // For forms 2 and 3 the association item becomes the fourth dropdown entry, index 3, the same
    // index adjustForView inserts at.
    if (form == 2 || form == 3)
        more->addSubItem(associateItem());
}

void buildAddressList(platform::RibbonModel& model)
{
    RibbonElement* tab = model.addCategory(RibbonElement::category(QStringLiteral("宛先一覧表(&L)"),
                                                                   RibbonImages::kTabSmall, RibbonImages::kTabLarge));
    addPanel(tab, "", {{Spec::Button, 3315, "表示／検索 選択印刷\nW", 21, 3}});
    addPanel(tab, "宛先一覧表の印刷",
             {{Spec::Button, 3312, "ページ設定\nS", 22, 4},
              {Spec::Button, 3313, "プレビュー\nH", 23, 5},
              {Spec::Button, 3311, "印刷\nP", 24, 6},
              {Spec::Check, 3722, "始点マージン自動取得\nA"},
              {Spec::Button, 3529, "同上手動設定\nM", 10}});
}

void buildTabRow(platform::RibbonModel& model)
{
    RibbonElement* row = model.tabRow();
    RibbonElement* style = row->addSubItem(RibbonElement::menuButton(0, QStringLiteral("スタイル")));
    style->addSubItem(RibbonElement::button(215, QStringLiteral("Office 2007 (ブルー スタイル)(&B)")));
    style->addSubItem(RibbonElement::button(216, QStringLiteral("Office 2007 (ブラック スタイル)(&L)")));
    style->addSubItem(RibbonElement::button(217, QStringLiteral("Office 2007 (シルバー スタイル)(&S)")));
    style->addSubItem(RibbonElement::button(218, QStringLiteral("Office 2007 (アクア スタイル)(&A)")));
    style->addSubItem(RibbonElement::button(219, QStringLiteral("Windows 7(&D)")));
    style->setTooltip(QStringLiteral("visual スタイルの変更"));
    style->setDescription(QStringLiteral("Office 2007 テーマを 1 つ選択してください"));

    // The help button takes its small image from the panel images and has no large list.
    RibbonElement* help = row->addSubItem(RibbonElement::button(RibbonContent::Help, QStringLiteral("\nI"), kHelpImage));
    help->setImageLists(RibbonImages::kPanelImages, -1);
}

} // namespace

QString RibbonContent::findAddressCaption(int zipFile)
{
    return zipFile == 0 ? QStringLiteral("住所を検索\nR") : QStringLiteral("事業所を検索\nR");
}

platform::StringTable RibbonContent::stringTable()
{
    platform::StringTable table;
    // Each program string is copied under its id into the platform table.
    for (const auto& [id, text] : StringTable::entries())
        table.insert(id, text);
    return table;
}

void RibbonContent::initialize(platform::RibbonModel& model, int form, int zipFile)
{
    model.beginUpdate();
    // The image lists are registered before any element refers to them by bitmap id.
    for (int bitmap : {RibbonImages::kPanelImages, RibbonImages::kMenuSmall, RibbonImages::kMenuLarge,
                       RibbonImages::kTabSmall, RibbonImages::kTabLarge})
        setImageList(model, bitmap);
    model.setPanelImageList(RibbonImages::kPanelImages);

    buildApplicationMenu(model, form);
    buildHome(model, zipFile);
    buildSettings(model, form);
    buildAddressList(model);
    buildTabRow(model);
    // Quick access holds new, open, close and print, by command id.
    model.setQuickAccessCommands({3262, 3263, 3261, 3221});
    model.applyStringTable(stringTable());
    model.endUpdate();
}

void RibbonContent::adjustForView(platform::RibbonModel& model, int form)
{
    // Values outside 1 to 3 leave the ribbon unchanged.
    if (form < 1 || form > 3)
        return;
    model.beginUpdate();
    RibbonElement* main = model.mainPanel();
    // Removing and re-adding at the same index keeps the menu order while swapping the command id.
    main->removeSubItem(SaveAsPosition);
    main->addSubItem(saveAsButton(form), SaveAsPosition);

    RibbonElement* more = model.findById(More);
    // If the model holds no More element, the association item is left as it is.
    if (more) {
        const int at = more->indexOfSubItem(Associate);
        // Example: moving from form 2 to form 1 removes the item, and from 1 to 3 inserts it at
        // index 3. From 2 to 3 nothing changes, because it is already present.
        if (form == 1 && at >= 0)
            more->removeSubItem(at);
        else if (form != 1 && at < 0)
            more->addSubItem(associateItem(), 3);
    }
    // Applied again because the newly added elements have not had their strings yet.
    model.applyStringTable(stringTable());
    model.endUpdate();
}

} // namespace morvik
