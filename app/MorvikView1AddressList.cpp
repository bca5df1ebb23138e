// 3315 "表示／検索 選択印刷" (Ctrl+W): the address list on the addressee file,
// and what its closing carries into the form — the record to show, a new
// page order (the file rewritten in it, or only the pages renumbered), cell
// edits and check marks, each written to the file when there are any.
//
// The list shows the file as stored and writes edits, marks and the page
// order into the form's tables row for row, so the tables must hold what the
// file holds when it opens: a file changed outside the program is read into
// them first.

#include "addresslist/DlgAddressList.h"
#include "app/MorvikView1.h"
#include "data/DataFileReader.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include <memory>

namespace morvik {

namespace {

using platform::WaitCursor;

constexpr int ShowAddressListCommand = 3315;

const QString OpenQuestion = QStringLiteral(
    "一覧表には、ファイルに保存されているデータが表示されます。\n現在の編集内容が失われる場合があります。\n"
    "このまま一覧表を開きますか？");

const QString PagesChangedText = QStringLiteral(
    "ページ番号が変わりました。\n\nページ指定で印刷する場合は、\n新しいページ番号を指定してください。\n"
    "連続印刷のときは、ページ番号スピンボタンを使って、\n新しいページ番号で印刷範囲を確認してください。");

const QString RenumberedNote = QStringLiteral(
    "\n\n【この並びの解除】\nこの並びは、次のいずれかの操作を行うと解除され、\nファイルに保存されている並び順に戻ります。\n"
    "・再び宛先一覧表表示\n・差出人に切り替えて宛先に戻る\n・のし袋・のし紙印刷に切り替えて戻る\n"
    "・郵便振替用紙印刷に切り替えて戻る");

} // namespace

QString CMorvikView1::pagesChangedText(bool renumbered)
{
    return renumbered ? PagesChangedText + RenumberedNote : PagesChangedText;
}

void CMorvikView1::registerAddressListCommand()
{
    commandMap().on(ShowAddressListCommand, [this] { OnShowAddressList(); });
    commandMap().onUpdate(ShowAddressListCommand,
                          [this](platform::CommandUi& ui) { ui.enable(addressListAvailable()); });
}

bool CMorvikView1::addressListAvailable() const
{
    return FormFields.SwitchNumber == 0 && fileInUse(AddressPath);
}

CDlgListView& CMorvikView1::addressListDialog()
{
    if (!addressListDialog_)
        addressListDialog_ = new CDlgListView(this);
    return *addressListDialog_;
}

bool CMorvikView1::addressTablesMatchFile()
{
    auto pages = std::make_unique<AddressRecordTable>();
    auto file = std::make_unique<AddressRecordTable>();
    PageToRowMap map{};
    const ReadResult r = DataFileReader::readAddressFile(
        AddressPath, static_cast<DataEncoding>(FormState.UnicodeFiles != 0), *pages, *file, map);
    if (!r.ok())
        return true;  // nothing the list could show either; the tables stay
    const auto stored = file->rows();
    const auto held = Tables.AddressFileTable.rows();
    return std::equal(stored.begin(), stored.end(), held.begin(), held.end());
}

void CMorvikView1::syncPagesWithFile()
{
    // Pages are in file order while the list is open and after it closes
    // without a reorder; what the list wrote into the file table (postcodes,
    // check marks) is then what every page shows.
    for (int row = 0; row < MaxDataRecords; ++row)
        Tables.AddressTable[row] = Tables.AddressFileTable[row];
}

void CMorvikView1::OnShowAddressList()
{
    if (!addressListAvailable())
        return;
    if (!askBeforeLeaving(OpenQuestion, UnsavedEditGuard::FileRule::NeedsFile))
        return;

    AddressFormTables& t = Tables;
    int& page = Pages.AddressPage;
    // The list always opens with the pages in file order.
    if (OperationOptions.PageRenumbered != 0) {
        if (page >= 1 && page <= MaxDataRecords)
            page = t.PageToRowMap[static_cast<size_t>(page - 1)];
        syncPagesWithFile();
        t.resetPageMap();
        OperationOptions.PageRenumbered = 0;
        fillRegisteredNames();
        setPageControls(page);
    }
    // Edits, checks and the page order go into the tables row for row: they
    // must be the file's rows.
    if (!addressTablesMatchFile())
        readAddressFile();

    CDlgListView& list = addressListDialog();
    list.setRegistry(store_);
    list.ProgramFolder = FormState.ProgramFolder;
    list.PostcodeFolder = FormState.DocumentsFolder;
    list.AddressPath = AddressPath;
    list.GivenRow = page;
    list.NoGridLines = FormState.ShiftDown;
    list.UnicodeFile = FormState.UnicodeFiles;
    list.FormAddressTable = &t.AddressTable;
    list.FormAddressFileTable = &t.AddressFileTable;
    list.FormPageToRowMap = &t.PageToRowMap;
    if (PrintCheckedFromList)
        list.PrintChecked = [this](const std::vector<AddressRecord>& records) { PrintCheckedFromList(records); };
    else
        list.PrintChecked = nullptr;
    // The bulk postcode lookup fetches the tables as the form's searches do.
    list.DownloadPostcodeFiles = [this] {
        return services_.downloadPostcodeFiles ? (services_.downloadPostcodeFiles(*this) ? 1 : 0)
                                               : DownloadPostcodeFiles();
    };
    OperationOptions.ListOpen = 1;
    runModal(list);
    OperationOptions.ListOpen = 0;

    FormState.ShiftDown = 0;
    OperationOptions.PrintSelected = 0;
    RewriteRequested = list.RewriteFile;
    OperationOptions.PageRenumbered = list.RenumberPages;
    ListEdited = list.CellEdited;
    AnyChecked = list.SaveChecks;
    const int result = list.ResultRow;

    if (RewriteRequested != 0 || OperationOptions.PageRenumbered != 0) {
        for (int p = 1; p <= Pages.RecordCount && p <= MaxDataRecords; ++p) {
            const int row = t.PageToRowMap[static_cast<size_t>(p - 1)];
            if (row >= 1 && row <= MaxDataRecords)
                t.AddressTable[p - 1] = t.AddressFileTable[row - 1];
        }
        fillRegisteredNames();
        page = result;
        setPageControls(page);
        // The record on display is loaded again: what the list changed in it
        // (an edited cell, a found postcode) shows, and no later overwrite
        // puts the old values back.
        loadPage(page);
        platform::messageBox(this, pagesChangedText(OperationOptions.PageRenumbered != 0), platform::MbButtons::Ok,
                             platform::MbIcon::None);
        FormState.FormDirty = 0;
    } else if (result == page && ListEdited == 0 && AnyChecked == 0) {
        syncPagesWithFile();
        if (page >= 1 && page <= MaxDataRecords) {
            FormFields.Yubin = t.AddressFileTable[page - 1][AddressRecord::Yubin];
            if (FormControls.Yubin && FormControls.Yubin->text() != FormFields.Yubin) {
                FormControls.Yubin->setText(FormFields.Yubin);
                PrepareYubinText();
                drawPreview();
            }
        }
        FormState.FormDirty = 0;
        return;
    } else {
        syncPagesWithFile();
        page = result;
        setPageControls(page);
        if (ListEdited != 0)
            fillRegisteredNames();
        if (page > 0) {
            loadPage(page);
            FormState.FormDirty = 0;
        }
    }

    if (RewriteRequested == 0 && ListEdited == 0 && AnyChecked == 0)
        return;
    const WaitCursor wait;
    AnyChecked = 0;
    for (const AddressRecord& r : t.AddressFileTable.rows())
        if (r[AddressRecord::CheckMark] == AddressRecord::checkedMark())
            AnyChecked = 1;
    if (RewriteRequested != 0) {
        t.AddressFileTable = t.AddressTable;
        t.resetPageMap();
    }
    writeSideFile(t.AddressFileTable, AddressPath, false, OperationOptions.FileBackup == 1, 0);
    FormState.FormDirty = 0;
}

} // namespace morvik
