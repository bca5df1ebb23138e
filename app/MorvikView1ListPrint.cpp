// The address list printout of the address form — page set-up (3312),
// preview (3313), print (3311), the list's own start margins (3722, 3529) and
// the page hook — and the print of the records checked in the address list.
//
// The list prints from the form's addressee table in page order; its pages
// use nothing of the preview window, so they print without one.

#include "addresslist/DlgListPrintPage.h"
#include "app/MainFrame.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "dialogs/DlgPrinterMargin.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "settings/CommonSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace morvik {

namespace {

constexpr int ListPrintCommand = 3311;
constexpr int ListPageSetupCommand = 3312;
constexpr int ListPreviewCommand = 3313;
constexpr int ListAutoMarginCommand = 3722;
constexpr int ListManualMarginCommand = 3529;

const QString Common = QStringLiteral("Common");

} // namespace

void CMorvikView1::registerListPrintCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(ListPageSetupCommand, [this] { onListPageSetup(); });
    map.onUpdate(ListPageSetupCommand, [](platform::CommandUi& ui) { ui.enable(true); });
    map.on(ListPreviewCommand, [this] { onListPreview(); });
    map.onUpdate(ListPreviewCommand, [this](platform::CommandUi& ui) { ui.enable(listPrintAvailable()); });
    map.on(ListPrintCommand, [this] { onListPrint(); });
    map.onUpdate(ListPrintCommand, [this](platform::CommandUi& ui) { ui.enable(listPrintAvailable()); });
    map.on(ListAutoMarginCommand, [this] { onToggleListStartMargin(); });
    map.onUpdate(ListAutoMarginCommand, [this](platform::CommandUi& ui) {
        ui.enable(true);
        ui.setCheck(FormState.ListAutoStartMargin == 1);
    });
    map.on(ListManualMarginCommand, [this] { onSetListStartMarginManually(); });
    map.onUpdate(ListManualMarginCommand,
                 [this](platform::CommandUi& ui) { ui.enable(FormState.ListAutoStartMargin == 0); });
    // The address list's "選択されたページを印刷する".
    PrintCheckedFromList = [this](const std::vector<AddressRecord>& records) { printSelectedRecords(records); };
}

bool CMorvikView1::listPrintAvailable() const
{
    // The list is the addressee file's, as the address list itself.
    return FormFields.SwitchNumber == 0 && fileInUse(AddressPath);
}

// ---- commands ------------------------------------------------------------------

void CMorvikView1::onListPageSetup()
{
    CDlgListPrintPage dialog(this);
    dialog.setRegistry(store_);
    dialog.m_Orientation = FormSettings.ListPrintPageYoshiMuki;
    dialog.m_Remark1 = FormSettings.ListPrintPageBikou1;
    dialog.m_Remark2 = FormSettings.ListPrintPageBikou2;
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // The dialog has written them to Common already.
    FormSettings.ListPrintPageYoshiMuki = dialog.m_Orientation;
    FormSettings.ListPrintPageBikou1 = dialog.m_Remark1;
    FormSettings.ListPrintPageBikou2 = dialog.m_Remark2;
}

void CMorvikView1::onListPreview()
{
    if (!listPrintAvailable())
        return;
    // The preview draws from the form: the main window stays until it ends
    // (onEndPrintPreview gives the window back).
    ListPrint.PreviewLock = std::make_unique<MainWindowLock>(window());
    ListPrintMode = 1;
    buildAddressListRows();
    runPrintLoop(PrintCommandIds::Preview);
    ListPrint.PreviewLock.reset();
}

void CMorvikView1::onListPrint()
{
    if (!listPrintAvailable())
        return;
    if (!askBeforeLeaving(QStringLiteral("ファイルに保存されているデータが印刷されます。"),
                          UnsavedEditGuard::FileRule::NeedsFile))
        return;
    ListPrintMode = 1;
    buildAddressListRows();
    CMainFrame* frame = CMainFrame::mainFrame();
    if (frame && frame->activeView() == this)
        frame->router().execute(PrintCommandIds::Print);
    else
        runPrintLoop(PrintCommandIds::Print);
}

void CMorvikView1::onToggleListStartMargin()
{
    const int on = FormState.ListAutoStartMargin == 1 ? 0 : 1;
    FormState.ListAutoStartMargin = on;
    FormSettings.PrinterMarginAutoGetList = on;
    store_->writeInt(Common, QStringLiteral("PrinterMarginAutoGetList"), on);
}

void CMorvikView1::onSetListStartMarginManually()
{
    if (FormState.ListAutoStartMargin != 0)
        return;
    if (!marginDialog_) {
        marginDialog_ = new CDlgPrinterMargin(this);
        marginDialog_->setRegistry(store_);
    }
    CDlgPrinterMargin& d = *marginDialog_;
    d.m_FormKind = 0;
    d.m_SizeNumber = FormFields.FutoSize;
    d.m_LabelMode = Labels.LabelMode;
    d.m_AddressList = 1;
    d.m_Left = Calibration.PrinterMarginLeftList;
    d.m_Top = Calibration.PrinterMarginTopList;
    d.m_ProgramFolder = FormState.ProgramFolder;
    const int result = runModal(d);
    d.m_AddressList = 0;
    if (result != QDialog::Accepted)
        return;
    Calibration.PrinterMarginLeftList = d.m_Left;
    Calibration.PrinterMarginTopList = d.m_Top;
    store_->writeInt(Common, QStringLiteral("PrinterMarginLeftList"), d.m_Left);
    store_->writeInt(Common, QStringLiteral("PrinterMarginTopList"), d.m_Top);
}

// ---- the printout ------------------------------------------------------------------

void CMorvikView1::buildAddressListRows()
{
    AddressFormListPrint& p = ListPrint;
    p.Options.landscape = FormSettings.ListPrintPageYoshiMuki;
    p.Options.remark1 = FormSettings.ListPrintPageBikou1;
    p.Options.remark2 = FormSettings.ListPrintPageBikou2;
    p.Options.international = FormSettings.Kokusai;
    const int count = Tables.AddressTable.count();
    const auto rows = Tables.AddressTable.rows().first(static_cast<std::size_t>(count));
    p.Records.assign(rows.begin(), rows.end());
    p.Rows = buildAddressListRowsFor(p.Records, p.Options);
    p.Title = addressListTitle(AddressPath);
    p.ListCurrentPage = 0;
}

void CMorvikView1::PrintAddressListPage(platform::Dc& dc)
{
    AddressListPageInput in;
    in.rows = &ListPrint.Rows;
    in.records = ListPrint.Records;
    in.options = ListPrint.Options;
    in.title = ListPrint.Title;
    in.marginLeftMm = Calibration.PrinterMarginLeftList;
    in.marginTopMm = Calibration.PrinterMarginTopList;
    in.page = ListPrint.ListCurrentPage;
    morvik::PrintAddressListPage(dc, in);
}

// ---- the records checked in the address list -----------------------------------------

platform::PrintResult CMorvikView1::printSelectedRecords(const std::vector<AddressRecord>& records)
{
    // Each page loads its record into the form; what the form shows now
    // (its record, page and unsaved typing) comes back after the job, so
    // that no later overwrite puts one record's fields under another's page.
    const AddressFormFields shownFields = FormFields;
    const int shownPage = Pages.AddressPage;
    const int shownNameIndex = Pages.RegisteredNameIndex;

    Tables.SelectedPrintTable = records;
    for (AddressRecord& r : Tables.SelectedPrintTable)
        r[AddressRecord::CheckMark].clear();
    Tables.SelectedPrintCount = static_cast<int>(records.size());
    OperationOptions.PrintSelected = 1;
    ListPrintMode = 0;
    if (Labels.LabelMode == 1)
        countLabelPages();

    const platform::PrintResult result = runPrintLoop(PrintCommandIds::Print);

    // The checked records were this job's only: the form's next print is its
    // own file's again.
    OperationOptions.PrintSelected = 0;
    if (Labels.LabelMode == 1)
        countLabelPages();

    FormFields = shownFields;
    Pages.AddressPage = shownPage;
    {
        const QSignalBlocker block(FormControls.Page);
        updateData(false);
    }
    {
        const QSignalBlocker block(FormControls.Torokumei);
        if (shownNameIndex >= 0 && shownNameIndex < FormControls.Torokumei->count())
            FormControls.Torokumei->setCurrentIndex(shownNameIndex);
        FormControls.Torokumei->setEditText(FormFields.Torokumei);
    }
    Pages.RegisteredNameIndex = shownNameIndex;
    setPageControls(shownPage);
    updateSmallHonorificBox();
    rebuildTextsAndPreview();
    // The edited mark is left as the job's question left it: "いいえ" clears
    // it, and the records the job loaded are no typing.
    return result;
}

} // namespace morvik
