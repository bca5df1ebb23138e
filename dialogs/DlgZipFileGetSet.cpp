#include "dialogs/DlgZipFileGetSet.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace morvik
{

CDlgZipFileGetSet::CDlgZipFileGetSet(QWidget* parent) : TemplateDialog(QSize(222, 150), parent)
{
    setWindowTitle(QStringLiteral("検索ファイル取得・設定"));

    tableGroup_ = place(new QGroupBox(QStringLiteral("検索ファイルの選択(&F)"), this), 8, 6, 206, 36);
    address_ = place(new QRadioButton(QStringLiteral("住所"), this), 18, 20, 80, 12);
    address_->setObjectName(QString::number(IdAddressTable));
    business_ = place(new QRadioButton(QStringLiteral("事業所"), this), 108, 20, 80, 12);
    business_->setObjectName(QString::number(IdBusinessTable));
    // The group box is created before its radio buttons, so it is lowered to stay behind them
    // instead of covering them.
    tableGroup_->lower();

    // Each check box stretches from its x to 214 dialog units. The indented exceptions at 22 come
    // out 192 wide and the others at 10 come out 204 wide.
    const auto box = [this](int id, const QString& caption, int x, int y) {
        auto* b = place(new QCheckBox(caption, this), x, y, 214 - x, 10);
        b->setObjectName(QString::number(id));
        return b;
    };
    cut_ = box(IdTodofukenCut, QStringLiteral("住所検索結果の都道府県名を省く(&T)"), 10, 50);
    tokyoKu_ = box(IdTokyoKuNoCut, QStringLiteral("東京都の区の場合は省かない(&K)"), 22, 63);
    gun_ = box(IdGunNoCut, QStringLiteral("郡の場合は省かない(&G)"), 22, 76);
    silent_ = box(IdSearchSilent, QStringLiteral("住所検索時の音を鳴らさない(&M)"), 10, 92);

    download_ = place(new QPushButton(QStringLiteral("郵便番号ファイルの取得／更新(&D)"), this), 10, 108, 202, 14);
    download_->setObjectName(QString::number(IdDownload));
    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 96, 130, 56, 14);
    // Object names carry the control ids as text, which checkBox looks up; OK and Cancel take 1
    // and 2.
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    cancel_ = place(new QPushButton(QStringLiteral("キャンセル"), this), 156, 130, 56, 14);
    cancel_->setObjectName(QStringLiteral("2"));

    connect(cut_, &QCheckBox::clicked, this, &CDlgZipFileGetSet::onClickTodofukenCut);
    connect(download_, &QPushButton::clicked, this, &CDlgZipFileGetSet::onDownload);
    connect(ok_, &QPushButton::clicked, this, &CDlgZipFileGetSet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CDlgZipFileGetSet::reject);
}

CDlgZipFileGetSet::~CDlgZipFileGetSet() = default;

QCheckBox* CDlgZipFileGetSet::checkBox(int id) const
{
    // Matches by the id held in the object name, so the id of a radio button or push button gives
    // nullptr.
    for (QCheckBox* b : {cut_, tokyoKu_, gun_, silent_}) {
        if (b->objectName() == QString::number(id))
            return b;
    }
    return nullptr;
}

QRadioButton* CDlgZipFileGetSet::radio(int id) const
{
    return id == IdAddressTable ? address_ : id == IdBusinessTable ? business_ : nullptr;
}

void CDlgZipFileGetSet::doDataExchange(platform::DataExchange& dx)
{
    dx.radio({address_, business_}, ZipFileChoice);
    dx.check(cut_, TodofukenCut);
    dx.check(tokyoKu_, TodofukenTokyoKuNoCut);
    dx.check(gun_, TodofukenGunNoCut);
    dx.check(silent_, ZipSearchSilent);
}

void CDlgZipFileGetSet::onInitDialog()
{
    // A choice outside the two tables would leave no button set and be
    // taken back as -1; the address table is shown instead.
    if (ZipFileChoice != 0 && ZipFileChoice != 1)
        ZipFileChoice = 0;
    enableExceptions(TodofukenCut != 0);
    updateData(false);
}

void CDlgZipFileGetSet::enableExceptions(bool on)
{
    tokyoKu_->setEnabled(on);
    gun_->setEnabled(on);
}

void CDlgZipFileGetSet::onClickTodofukenCut()
{
    // The field is flipped rather than read from the box. It mirrors the check state only because
    // updateData(false) in onInitDialog makes the two start equal and each user click fires
    // clicked once.
    TodofukenCut = TodofukenCut ? 0 : 1;
    enableExceptions(TodofukenCut != 0);
}

void CDlgZipFileGetSet::onDownload()
{
    if (platform::messageBox(this,
                             QStringLiteral("日本郵便のホームページから\n郵便番号ファイルの最新版をダウンロードします。\n\n"
                                            "インターネットに接続していることを確認してください。\n\n"
                                            "これには少々時間がかかります。"),
                             platform::MbButtons::OkCancel, platform::MbIcon::Information)
        != platform::MbResult::Ok)
        return;
    // With no downloader set, renewed is 0 and the "not renewed" message is shown.
    const int renewed = DownloadPostcodeFiles ? DownloadPostcodeFiles() : 0;
    platform::messageBox(this,
                         renewed == 1 ? QStringLiteral("郵便番号ファイルが取得／更新されました。")
                                      : QStringLiteral("郵便番号ファイルは取得／更新されませんでした。"),
                         platform::MbButtons::Ok, platform::MbIcon::None);
}

void CDlgZipFileGetSet::accept()
{
    // When the exchange reports a refused control, the dialog stays open.
    if (!updateData(true))
        return;
    TemplateDialog::accept();
}

} // namespace morvik
