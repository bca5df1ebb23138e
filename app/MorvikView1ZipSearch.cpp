// The postcode search from the address form: F3 fills address line 1 (and,
// with the business table, company line 1) from the postcode and steps
// through further entries of the same code; F4 finds the postcode of address
// line 1 (or of the company), putting it in at once when the address names
// one entry and opening the result list otherwise.
//
// Every field the search fills takes its text as typing would give it: the
// field-edit handling runs (print text, edited mark, registered-name copy,
// and for the postcode the search flags).
//
// The tables are read whole at every search: the settings dialog or the age
// check may have renewed them since.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "data/PostcodeSearch.h"
#include "dialogs/DlgZipView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

using platform::WaitCursor;

constexpr int ZipSettingsCommand = 3581;
constexpr int ZipToAddressCommand = 3582;
constexpr int AddressToZipCommand = 3583;

PostcodeTableKind tableKind(int zipFile)
{
    return zipFile == 1 ? PostcodeTableKind::Business : PostcodeTableKind::Address;
}

QString unreadableTableText(PostcodeTableKind kind)
{
    return kind == PostcodeTableKind::Address
        ? QStringLiteral("郵便番号検索用 住所ファイル MVUNIJUSHO.CSV を\n開くことが出来ませんでした。")
        : QStringLiteral("郵便番号検索用 事業所ファイル MVUNIJIGYO.CSV を\n開くことが出来ませんでした。");
}

// The table, or the box that says why there is none to search; nothing then.
std::optional<QString> readTableOrSay(QWidget* owner, const QString& folder, PostcodeTableKind kind)
{
    PostcodeTableText table;
    {
        const WaitCursor wait;
        table = readPostcodeTable(PostcodeTableFiles::path(folder, kind));
    }
    switch (table.status) {
    case PostcodeTableRead::Ok:
        return std::move(table.text);
    case PostcodeTableRead::OutOfMemory:
        platform::messageBox(owner, QStringLiteral("メモリーを確保できませんでした"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, QStringLiteral("ファイル読み込み"));
        return std::nullopt;
    case PostcodeTableRead::Missing:
    case PostcodeTableRead::Unreadable:
        break;
    }
    platform::messageBox(owner, unreadableTableText(kind), platform::MbButtons::Ok, platform::MbIcon::Exclamation);
    return std::nullopt;
}

} // namespace

void CMorvikView1::registerZipSearchCommands()
{
    commandMap().on(ZipToAddressCommand, [this] { OnZipToAddress(); });
    commandMap().on(AddressToZipCommand, [this] { OnAddressToZip(); });
    const auto searchable = [this] { return FormState.CopyMode == 0 && PostcodeOptions.TablesAvailable != 0; };
    commandMap().onUpdate(ZipToAddressCommand, [this, searchable](platform::CommandUi& ui) {
        ui.enable(searchable() && PostcodeOptions.SearchEnabled != 0);
    });
    commandMap().onUpdate(AddressToZipCommand, [searchable](platform::CommandUi& ui) { ui.enable(searchable()); });
    // The settings command is off in copy mode too; otherwise it is
    // available once someone answers it.
    commandMap().onUpdate(ZipSettingsCommand, [this](platform::CommandUi& ui) {
        ui.enable(FormState.CopyMode == 0 && commandMap().hasHandler(ZipSettingsCommand));
    });
}

void CMorvikView1::fillSearchedField(int controlId, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control(controlId));
    if (!edit)
        return;
    edit->setText(text);
    onFieldEdited(controlId);
}

bool CMorvikView1::ensurePostcodeTable()
{
    // Without a Documents folder there is no place for the tables (the
    // commands are off; this keeps a direct call from looking elsewhere).
    if (PostcodeOptions.TablesAvailable == 0 || FormState.DocumentsFolder.isEmpty())
        return false;
    const PostcodeTableKind kind = tableKind(PostcodeOptions.ZipFile);
    if (QFileInfo::exists(PostcodeTableFiles::path(FormState.DocumentsFolder, kind)))
        return true;
    const platform::MbResult answer = platform::messageBox(
        this,
        QStringLiteral("郵便番号ファイルが必要です。\n\n日本郵便のホームページから\n最新版をダウンロードすることができます。\n\n"
                       "今すぐダウンロードする場合は\nインターネットに接続していることを確認して\n"
                       "「ＯＫ」ボタンを押してください。\n\nこれには少々時間がかかります。"),
        platform::MbButtons::OkCancel, platform::MbIcon::Information);
    if (answer != platform::MbResult::Ok)
        return false;
    const bool fetched = services_.downloadPostcodeFiles ? services_.downloadPostcodeFiles(*this)
                                                         : DownloadPostcodeFiles() == 1;
    if (!fetched)
        return false;
    platform::messageBox(this, QStringLiteral("郵便番号ファイルを取得しました。\n検索を開始します。"),
                         platform::MbButtons::Ok);
    return true;
}

// ---- F3 -------------------------------------------------------------------------

void CMorvikView1::OnZipToAddress()
{
    const QString code = PostcodeKeywords::normalisePostcode(FormControls.Yubin->text());
    if (code.size() != 7) {
        platform::messageBox(this, QStringLiteral("郵便番号が空白または不適切です。"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, QStringLiteral("警告"));
        return;
    }
    if (!ensurePostcodeTable())
        return;
    const bool business = PostcodeOptions.ZipFile == 1;

    // Stepping needs hits of this table to step through.
    if (PostcodeOptions.NewSearch == 0 && ZipHitCount > 0 && ZipHitsTable == PostcodeOptions.ZipFile) {
        int shown = 0;
        if (ZipHitIndex >= ZipHitCount) {
            shown = 0;
            ZipHitIndex = 1;
        } else {
            shown = ZipHitIndex;
            if (shown + 1 == ZipHitCount && PostcodeOptions.ZipSearchSilent == 0)
                platform::beep(platform::BeepSound::Information);
            ++ZipHitIndex;
        }
        fillSearchedField(ids::Jusho1, ZipHits.value(shown));
        if (business)
            fillSearchedField(ids::Kaisha1, ZipHitCompanies.value(shown));
        PostcodeOptions.SearchEnabled = 1;
        return;
    }

    // The fields stay as they are until the table has been read.
    const PostcodeTableKind kind = tableKind(PostcodeOptions.ZipFile);
    const std::optional<QString> table = readTableOrSay(this, FormState.DocumentsFolder, kind);
    if (!table)
        return;
    const PrefectureCut cut{PostcodeOptions.TodofukenCut, PostcodeOptions.TodofukenTokyoKuNoCut,
                            PostcodeOptions.TodofukenGunNoCut};
    PostcodeHits hits;
    {
        const WaitCursor wait;
        hits = findPostcodeHits(*table, kind, code, cut);
    }
    ZipHits = hits.addresses;
    ZipHitCompanies = hits.companies;
    ZipHitCount = static_cast<int>(hits.addresses.size());
    ZipHitsTable = PostcodeOptions.ZipFile;

    if (ZipHitCount == 0) {
        fillSearchedField(ids::Jusho1, QString());
        if (business)
            fillSearchedField(ids::Kaisha1, QString());
        PostcodeOptions.SearchEnabled = 0;
        if (PostcodeOptions.ZipSearchSilent != 1)
            platform::beep(platform::BeepSound::Plain);
        return;
    }
    fillSearchedField(ids::Jusho1, ZipHits.front());
    FormControls.Jusho1->setFocus();
    FormControls.Jusho1->end(false);
    if (business)
        fillSearchedField(ids::Kaisha1, ZipHitCompanies.front());
    PostcodeOptions.SearchEnabled = ZipHitCount > 1 ? 1 : 0;
    ZipHitIndex = 1;
    PostcodeOptions.NewSearch = 0;
}

// ---- F4 -------------------------------------------------------------------------

void CMorvikView1::OnAddressToZip()
{
    const QString address = FormControls.Jusho1->text();
    const QString company = FormControls.Kaisha1->text();
    const bool business = PostcodeOptions.ZipFile == 1;
    if (!business && address.size() < 2) {
        platform::messageBox(this, QStringLiteral("「住所」が空白または不適切です"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, QStringLiteral("郵便番号検索"));
        return;
    }
    if (business && address.size() < 2 && company.isEmpty()) {
        platform::messageBox(this, QStringLiteral("「住所」または「会社・機関等」が\n空白または不適切です"),
                             platform::MbButtons::Ok, platform::MbIcon::Exclamation, QStringLiteral("郵便番号検索"));
        return;
    }
    if (!ensurePostcodeTable())
        return;

    // The keywords are the search's own: address line 1 keeps what was typed.
    ZipKeywords = business && address.size() < 2 ? PostcodeKeywords::forCompany(company)
                                                 : PostcodeKeywords::forAddress(address);
    // Nothing that names a city, or a company name without a first word.
    if (ZipKeywords.CityKeyword.isEmpty())
        return;

    if (!business) {
        const std::optional<QString> table
            = readTableOrSay(this, FormState.DocumentsFolder, PostcodeTableKind::Address);
        if (!table)
            return;
        std::optional<PostcodeCandidate> chosen;
        {
            const WaitCursor wait;
            chosen = choosePostcodeCandidate(findPostcodeCandidates(*table, ZipKeywords), ZipKeywords);
        }
        if (chosen) {
            applyDeterminedPostcode(chosen->postcode);
            return;
        }
    }
    openZipResultList();
}

void CMorvikView1::applyDeterminedPostcode(const QString& postcode)
{
    const QString typed = FormControls.Yubin->text();
    if (typed.isEmpty()) {
        fillSearchedField(ids::Yubin, postcode);
        return;
    }
    if (PostcodeKeywords::normalisePostcode(typed) == postcode)
        return;

    QString question = QStringLiteral("検索結果： ") + hyphenatedPostcode(postcode);
    const PostcodeTableText businessTable = readPostcodeTable(
        PostcodeTableFiles::path(FormState.DocumentsFolder, PostcodeTableKind::Business));
    if (businessTable.status == PostcodeTableRead::Unreadable || businessTable.status == PostcodeTableRead::OutOfMemory) {
        platform::messageBox(this,
                             QStringLiteral("郵便番号検索用 事業所ファイル MVUNIJIGYO.CSV を\n開くことが出来ませんでした"),
                             platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return;
    }
    // Without a business table the typed code is no business's.
    const std::optional<QString> businessName = businessTable.status == PostcodeTableRead::Ok
        ? findBusinessName(businessTable.text, PostcodeKeywords::normalisePostcode(typed))
        : std::nullopt;
    if (businessName)
        question += QStringLiteral("\n\n事業所の郵便番号がすでに入力されています。\n") + typed + u'\n' + *businessName
                    + QStringLiteral("\n\n検索結果（住所の郵便番号）に置き換えますか？");
    else
        question += QStringLiteral("\n\n異なる郵便番号がすでに入力されています。\n") + typed
                    + QStringLiteral("\n\n上書きしますか？");
    if (platform::messageBox(this, question, platform::MbButtons::YesNo) == platform::MbResult::Yes)
        fillSearchedField(ids::Yubin, postcode);
}

void CMorvikView1::openZipResultList()
{
    CDlgZipView dialog(this);
    dialog.setRegistry(store_);
    dialog.PostcodeFolder = FormState.DocumentsFolder;
    dialog.ZipFileChoice = PostcodeOptions.ZipFile;
    dialog.CompanySearch = ZipKeywords.CompanySearch;
    dialog.TodofukenCut = PostcodeOptions.TodofukenCut;
    dialog.PrefectureKeyword = ZipKeywords.PrefectureKeyword;
    dialog.CityKeyword = ZipKeywords.CityKeyword;
    dialog.TownKeyword = ZipKeywords.TownKeyword;
    dialog.NoGridLines = FormState.ShiftDown;
    const int result = runModal(dialog);
    // A Shift released while the list was up reached the list, not the form.
    FormState.ShiftDown = 0;
    if (dialog.RowChosen != 1 || (result != QDialog::Accepted && result != QDialog::Rejected))
        return;
    fillSearchedField(ids::Yubin, dialog.SelectedPostcode);
    if (PostcodeOptions.ZipFile == 1) {
        fillSearchedField(ids::Jusho1, dialog.SelectedAddress);
        fillSearchedField(ids::Kaisha1, dialog.SelectedCompany);
    }
}

} // namespace morvik
