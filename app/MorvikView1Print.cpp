// Printing from the address form: the print commands and toggles, and the
// print hooks the print loop calls — the job's name and pages, the paper, the
// printer's start margins, the record each page shows and the layouts that
// draw it.
//
// A job prints what the preview window shows: every block takes its place
// from the preview, so without a preview the job is refused before anything
// is spooled. The address list's pages use nothing of the preview and print
// without one. An addressee job with one page per record and no records is
// refused by the print loop ("印刷するページがありません。") rather than
// printing an empty form.

#include "app/AddressFormPrintRules.h"
#include "app/MainFrame.h"
#include "app/MorvikDoc.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "app/PrinterLayoutTable.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterCaps.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "preview/PreviewState.h"
#include "print/PrintImage.h"
#include "print/VerticalPrinterLayouts.h"
#include "settings/CommonSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>

namespace morvik {

namespace {

constexpr int PrintCommand = 3221;
constexpr int RibbonPreviewCommand = 3351;
constexpr int PrintSetupCommand = 3352;
constexpr int OneRecordPrintCommand = 3731;
constexpr int SideNoteCommand = 3771;

const QString Common = QStringLiteral("Common");

// What "はい" prints stands with the question, before the note on "いいえ".
const QString LoadRecordsQuestion = UnsavedEditGuard::withNote(
    QStringLiteral("ファイルに保存されているデータが印刷されます（編集中の内容は印刷されません）。"
                   "このまま印刷しますか？"),
    QString(), QStringLiteral("印刷されます"));

} // namespace

namespace rules = AddressFormPrintRules;

QString CMorvikView1::noPreviewPrintText()
{
    return QStringLiteral("プレビューが表示されていないと\n印刷できません");
}

void CMorvikView1::registerPrintCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(PrintCommand, [this] { onFilePrintCommand(); });
    map.on(PrintSetupCommand, [this] { onPrintSetup(); });
    map.on(PrintCommandIds::Print, [this] { runPrintLoop(PrintCommandIds::Print); });
    map.on(PrintCommandIds::PrintDirect, [this] { runPrintLoop(PrintCommandIds::PrintDirect); });
    map.on(PrintCommandIds::Preview, [this] { runPrintLoop(PrintCommandIds::Preview); });
    map.on(RibbonPreviewCommand, [this] {
        ListPrintMode = 0;
        runPrintLoop(PrintCommandIds::Preview);
    });
    map.on(OneRecordPrintCommand, [this] { onToggleOneRecordPrint(); });
    map.onUpdate(OneRecordPrintCommand, [this](platform::CommandUi& ui) {
        ui.setCheck(FormState.OneRecordPrint != 0);
        ui.enable(FormState.OneRecordPrintAvailable != 0 && FormState.CopyMode == 0 && Labels.LabelMode == 0);
    });
    map.on(SideNoteCommand, [this] { onToggleSideNote(); });
    map.onUpdate(SideNoteCommand, [this](platform::CommandUi& ui) {
        ui.setCheck(FormState.SideNoteOnFace != 0);
        ui.enable(FormState.SideNoteAvailable != 0 && FormState.CopyMode == 0);
    });
}

// ---- commands ------------------------------------------------------------------

void CMorvikView1::onFilePrintCommand()
{
    ListPrintMode = 0;
    if (Labels.LabelMode == 1 && services_.countLabelPages)
        services_.countLabelPages(*this);
    // The print command goes through the frame, which hands it to the view
    // it shows; a form outside a frame prints itself.
    CMainFrame* frame = CMainFrame::mainFrame();
    if (frame && frame->activeView() == this)
        frame->router().execute(PrintCommandIds::Print);
    else
        runPrintLoop(PrintCommandIds::Print);
}

void CMorvikView1::onPrintSetup()
{
    // The set-up shows the paper the form's next job takes (the envelope's,
    // or A4 for label sheets), not the last job's of whichever form printed.
    ListPrintMode = 0;
    preparePrinterPaper();
    CMainFrame* frame = CMainFrame::mainFrame();
    if (frame && frame->activeView() == this && frame->router().execute(PrintCommandIds::PrintSetup))
        return;
    // Without the application's handler the form shows the set-up itself.
    platform::PrintLoop loop(*this, printerDefaults());
    loop.setParent(this);
    if (SetUpPrintLoop)
        SetUpPrintLoop(loop);
    loop.printSetup();
}

platform::PrintResult CMorvikView1::runPrintLoop(int command)
{
    platform::PrintLoop loop(*this, printerDefaults());
    loop.setParent(window());
    if (SetUpPrintLoop)
        SetUpPrintLoop(loop);
    const platform::PrintResult result = command == PrintCommandIds::Preview       ? loop.preview()
                                         : command == PrintCommandIds::PrintDirect ? loop.printDirect()
                                                                                   : loop.print();
    if (!result.message.isEmpty())
        platform::messageBox(this, result.message, platform::MbButtons::Ok, platform::MbIcon::Exclamation);
    return result;
}

void CMorvikView1::onToggleOneRecordPrint()
{
    FormState.OneRecordPrint = FormState.OneRecordPrint == 0 ? 1 : 0;
    common::IkkenPrint.write(FormState.OneRecordPrint, *store_);
}

void CMorvikView1::onToggleSideNote()
{
    FormState.SideNoteOnFace = FormState.SideNoteOnFace == 0 ? 1 : 0;
    store_->writeInt(LayoutSectionName, QStringLiteral("A Waki Banmen"), FormState.SideNoteOnFace);
    if (PreviewState* state = PreviewWindow ? PreviewWindow->state() : nullptr)
        state->Settings.AWakiBanmen = FormState.SideNoteOnFace;
    drawPreview();
}

platform::PrinterDefaults& CMorvikView1::printerDefaults() const
{
    return PrinterSettings ? *PrinterSettings : platform::PrinterDefaults::application();
}

bool CMorvikView1::paperSizeAuto() const
{
    if (const CMainFrame* frame = CMainFrame::mainFrame())
        return frame->PaperSizeAuto == 1;
    return common::PrinterPaperSize.read(*store_) == 1;
}

// ---- print hooks ----------------------------------------------------------------

bool CMorvikView1::onPreparePrinting(platform::PrintInfo& info)
{
    PrintJobTitle = rules::jobTitle(FormFields.FilePathText, fileInUse(FormFields.FilePathText));
    if (CMainFrame* frame = CMainFrame::mainFrame())
        frame->document().setTitle(PrintJobTitle);

    if (!PreviewWindow && ListPrintMode != 1) {
        platform::messageBox(this, noPreviewPrintText(), platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return false;
    }
    // Label sheets and the address list are whole pages of their own: while
    // the program cannot draw them, a job would only feed blank sheets.
    const QString unavailable = ListPrintMode == 1 && !PrinterLayouts.printAddressListPage
                                    ? QStringLiteral("住所録の印刷はこのバージョンでは使用できません。")
                                : ListPrintMode == 0 && Labels.LabelMode == 1 && !PrinterLayouts.printLabelSheet
                                    ? QStringLiteral("ラベル印刷はこのバージョンでは使用できません。")
                                    : QString();
    if (!unavailable.isEmpty()) {
        platform::messageBox(this, unavailable, platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return false;
    }
    // Pages that load records print them as they are stored, over the
    // typing in the form.
    if (printLoadsRecords(info.preview)
        && !askBeforeLeaving(LoadRecordsQuestion, UnsavedEditGuard::FileRule::NeedsFile))
        return false;

    rules::PageCountInput pages;
    pages.listPrintMode = ListPrintMode;
    pages.listPageCount = ListPrint.ListPageCount();
    pages.labelMode = Labels.LabelMode;
    pages.labelPageCount = Labels.LabelPageCount;
    pages.printSelected = OperationOptions.PrintSelected;
    pages.selectedCount = Tables.SelectedPrintCount;
    pages.switchNumber = FormFields.SwitchNumber;
    pages.oneRecordPrint = FormState.OneRecordPrint;
    pages.recordCount = Pages.RecordCount;
    info.setPageCount(rules::pageCount(pages));

    preparePrinterPaper();
    return info.doPreparePrinting();
}

void CMorvikView1::preparePrinterPaper()
{
    platform::DeviceMode& mode = printerDefaults().deviceMode();
    mode.orientation = ListPrintMode == 1 && FormSettings.ListPrintPageYoshiMuki != 0
                           ? platform::DeviceMode::kLandscape
                           : platform::DeviceMode::kPortrait;
    if (paperSizeAuto()) {
        const rules::PaperTenths paper = ListPrintMode == 1 || Labels.LabelMode == 1
                                             ? rules::A4Paper
                                             : rules::envelopePaper(FormFields.FutoHaba, FormFields.FutoNagasa,
                                                                    FormFields.Futa);
        mode.setUserPaper(paper.width, paper.length);
    }
}

void CMorvikView1::onBeginPrinting(platform::Dc& dc, platform::PrintInfo&)
{
    const platform::DeviceCaps& caps = dc.deviceCaps();
    const int left = platform::PrinterCaps::offsetToWholeMm(caps.physicalOffsetX, caps.logPixelsX);
    const int top = platform::PrinterCaps::offsetToWholeMm(caps.physicalOffsetY, caps.logPixelsY);
    if (ListPrintMode == 0 && FormState.AutoStartMargin == 1) {
        Calibration.PrinterMarginLeft = left;
        Calibration.PrinterMarginTop = top;
        const QString section = Labels.LabelMode == 1 ? QStringLiteral("Label") : LayoutSectionName;
        store_->writeInt(section, QStringLiteral("PrinterMarginLeft"), left);
        store_->writeInt(section, QStringLiteral("PrinterMarginTop"), top);
    }
    if (ListPrintMode == 1 && FormState.ListAutoStartMargin == 1) {
        Calibration.PrinterMarginLeftList = left;
        Calibration.PrinterMarginTopList = top;
        store_->writeInt(Common, QStringLiteral("PrinterMarginLeftList"), left);
        store_->writeInt(Common, QStringLiteral("PrinterMarginTopList"), top);
    }
    // The loop prints exactly the pages chosen in the print dialog.

    // The job's records reach the form's fields and the preview at most once
    // a frame of the screen the form is on.
    const QScreen* screen = this->screen();
    jobPreviewGate_.emplace(PreviewFrameGate::frameOf(screen ? screen->refreshRate() : 0), PreviewFrameClock);
}

void CMorvikView1::onPrepareDC(platform::Dc&, platform::PrintInfo& info)
{
    const int page = info.currentPage;
    if (ListPrintMode == 1) {
        ListPrint.ListCurrentPage = page;
        return;
    }
    if (Labels.LabelMode == 1) {
        Labels.LabelCurrentPage = page;
        return;
    }
    if (!printLoadsRecords(info.preview))
        return;  // the page prints the form as it stands
    if (OperationOptions.PrintSelected == 1) {
        if (page >= 1 && page <= Tables.SelectedPrintCount
            && page <= static_cast<int>(Tables.SelectedPrintTable.size()))
            loadPrintRecord(Tables.SelectedPrintTable[static_cast<std::size_t>(page - 1)], page);
        else
            info.continuePrinting = false;
        return;
    }
    // Only rows that hold a record are ever loaded into the form.
    if (page < 1 || page > Pages.RecordCount || page > Tables.AddressTable.count()) {
        info.continuePrinting = false;
        return;
    }
    loadPrintRecord(Tables.AddressTable[page - 1], page);
}

bool CMorvikView1::printLoadsRecords(bool preview) const
{
    if (ListPrintMode == 1 || Labels.LabelMode == 1)
        return false;  // whole pages of their own; the form is not loaded
    // The records checked in the address list load in a preview too; the
    // file's records only in addressee mode, one page each, and never into
    // a preview.
    if (OperationOptions.PrintSelected == 1)
        return true;
    return FormFields.SwitchNumber == 0 && !preview && FormState.OneRecordPrint == 0;
}

void CMorvikView1::loadPrintRecord(const AddressRecord& record, int page)
{
    Pages.AddressPage = page;
    AddressFormFields& f = FormFields;
    const QString shownPostcode = f.Yubin;
    // Fields 1 to 16: the registered name is chosen from the list below.
    QString* const targets[] = {&f.Yubin,  &f.Jusho1,  &f.Jusho2,  &f.Kaisha1, &f.Kaisha2, &f.Mibun,
                                &f.Namae,  &f.Keisho,  &f.Renmei1, &f.Keisho1, &f.Renmei2, &f.Keisho2,
                                &f.Renmei3, &f.Keisho3, &f.Bikou1, &f.Bikou2};
    for (int i = 0; i < 16; ++i)
        *targets[i] = record[static_cast<std::size_t>(i + 1)].left(AddressRecord::inputLimit(i + 1));
    f.Torokumei = record[0].left(AddressRecord::inputLimit(0));
    f.PageNumber = page;
    Pages.RegisteredNameIndex = page - 1;
    // A record with another postcode starts F3 afresh, shown or not.
    if (f.Yubin != shownPostcode)
        startPostcodeSearchAfresh();
    preparePageTexts();
    // The form and its preview show the record being printed, at most once
    // a screen frame: records that follow each other faster are not shown,
    // and the job's end shows the last one.
    if (!jobPreviewGate_ || jobPreviewGate_->showNow())
        showPrintedRecord(page);
}

void CMorvikView1::showPrintedRecord(int page)
{
    {
        const QSignalBlocker block(FormControls.Page);
        updateData(false);
    }
    {
        const QSignalBlocker block(FormControls.Torokumei);
        if (page >= 1 && page <= FormControls.Torokumei->count())
            FormControls.Torokumei->setCurrentIndex(page - 1);
        FormControls.Torokumei->setEditText(FormFields.Torokumei);
    }
    setPageControls(page);
    updateSmallHonorificBox();
    drawPreview();
}

void CMorvikView1::onPrint(platform::Dc& dc, platform::PrintInfo&)
{
    if (!PreviewWindow && ListPrintMode != 1)
        return;  // refused when the job was prepared; a page without positions stays empty
    dc.setMapMode(platform::MM_LOENGLISH);
    FormState.PaperWidth100 = rules::mmToPageUnits(FormFields.FutoHaba);
    FormState.PaperLength100 = rules::mmToPageUnits(FormFields.FutoNagasa);
    drawEnvelopePage(PrinterLayouts, printPageSwitches(), dc, *this);
}

void CMorvikView1::onEndPrinting(platform::Dc&, platform::PrintInfo&)
{
    if (jobPreviewGate_ && jobPreviewGate_->showOwed())
        showPrintedRecord(Pages.AddressPage);
    jobPreviewGate_.reset();
    // After label sheets the form shows the record of the last label. Labels
    // of the records checked in the address list count those records, not
    // the file's pages: that job gives the form back itself.
    if (Labels.LabelMode == 1 && FormFields.SwitchNumber == 0 && Labels.LastLabelRecord >= 1
        && OperationOptions.PrintSelected == 0) {
        FormControls.PageSpin->setPos(Labels.LastLabelRecord);
        onPageFieldChange();
    }
}

void CMorvikView1::onEndPrintPreview()
{
    // The address list's preview held the main window open.
    ListPrint.PreviewLock.reset();
}

EnvelopePageSwitches CMorvikView1::printPageSwitches() const
{
    EnvelopePageSwitches on;
    on.listPrintMode = ListPrintMode;
    on.labelMode = Labels.LabelMode;
    on.switchNumber = FormFields.SwitchNumber;
    on.bothSides = FormFields.ASDojiPrint;
    on.envelopeOrientation = FormSettings.FutoMuki;
    on.addresseeWriting = FormSettings.AMojiMuki;
    on.senderWriting = FormSettings.SMojiMuki;
    on.international = FormSettings.Kokusai;
    on.stampPrint = Envelope.stamps.print;
    on.stampKind = Envelope.stamps.feeKind;
    on.picture = FormSettings.Picture;
    on.barcode = FormSettings.Barcode;
    on.express = Envelope.values.aSokutatsuPrint;
    return on;
}

// ---- the print image --------------------------------------------------------------

void CMorvikView1::LoadPrintImage()
{
    // The form and its preview hold the same picture: after a failed load
    // neither shows or prints the one it held before.
    PrintPicture = loadPrintPicture(FormSettings.PictureFile, this);
    if (PreviewState* state = PreviewWindow ? PreviewWindow->state() : nullptr) {
        state->LoadedPicture = PrintPicture;
        if (!PrintPicture)
            state->ImagePolygon = Polygon{};
    }
}

// ---- side note and date ---------------------------------------------------------

void CMorvikView1::measureSideNoteAndDate(platform::Dc& dc)
{
    const std::optional<PrintPositions> preview = printPositions();
    if (!preview)
        return;
    rules::BoxPlacement at;
    at.scale = preview->scale;
    at.previewPageWidth = preview->pageWidth;
    at.previewPageHeight = preview->pageHeight;
    at.marginLeftMm = Calibration.PrinterMarginLeft;
    at.marginTopMm = Calibration.PrinterMarginTop;
    at.adjustX = Calibration.PositionAdjustYoko;
    at.adjustY = Calibration.PositionAdjustTate;
    at.flapMm = FormFields.Futa;
    at.upsideDown = FormFields.UpSideDown != 0;
    auto toCalibration = [](const rules::PageBox& b) {
        return AddressFormCalibration::Box{b.left, b.top, b.right, b.bottom};
    };

    const SideNotePreset& note = Envelope.sideNote;
    const bool vertical = note.direction == 0;
    platform::LogFont lf;
    lf.height = note.size;
    lf.weight = platform::FW_NORMAL;
    lf.charSet = note.charSet;
    lf.clipPrecision = platform::CLIP_LH_ANGLES;
    lf.escapement = vertical ? 900 : 0;
    lf.faceName = vertical ? QStringLiteral("@") + note.face : note.face;
    const platform::Font old = dc.selectObject(platform::Font(lf));
    const platform::Size extent = dc.getTextExtentPoint32(note.text);
    dc.selectObject(old);
    SideNoteTextHeight = extent.cy;
    int ex = 0;
    int ey = 0;
    rules::sideNoteExtent(extent.cx, extent.cy, FormSettings.FutoMuki, vertical, ex, ey);
    Calibration.SideNoteBox
        = toCalibration(rules::placeBox(at, preview->sideNoteCentre.x(), preview->sideNoteCentre.y(), ex, ey));

    if (rules::dateExtent(FormFields.Sashidashibi, Envelope.values.sDateSize, FormSettings.FutoMuki,
                          FormSettings.SMojiMuki, ex, ey))
        Calibration.DateBox
            = toCalibration(rules::placeBox(at, preview->dateCentre.x(), preview->dateCentre.y(), ex, ey));
}

std::optional<CMorvikView1::PrintPositions> CMorvikView1::printPositions() const
{
    const PreviewState* state = PreviewWindow ? PreviewWindow->state() : nullptr;
    if (!state)
        return std::nullopt;
    PrintPositions at;
    at.scale = state->PreviewScale;
    at.pageWidth = state->PageWidthPx;
    at.pageHeight = state->PageHeightPx;
    at.sideNoteCentre = state->SideNoteCentre;
    at.dateCentre = state->DateCentre;
    return at;
}

PrinterPage CMorvikView1::printerPage() const
{
    PrinterPage page;
    page.paper.upsideDown = FormFields.UpSideDown;
    page.paper.futa = FormFields.Futa;
    page.paper.adjustYoko = Calibration.PositionAdjustYoko;
    page.paper.adjustTate = Calibration.PositionAdjustTate;
    page.paper.marginLeft = Calibration.PrinterMarginLeft;
    page.paper.marginTop = Calibration.PrinterMarginTop;
    page.paper.paperWidth = FormState.PaperWidth100;
    page.paper.paperLength = FormState.PaperLength100;
    const AddressFormCalibration::Box& note = Calibration.SideNoteBox;
    const AddressFormCalibration::Box& date = Calibration.DateBox;
    page.sideNoteBox = platform::Rect{note.Left, note.Top, note.Right, note.Bottom};
    page.sideNoteHeight = SideNoteTextHeight;
    page.dateBox = platform::Rect{date.Left, date.Top, date.Right, date.Bottom};
    page.texts = pageTexts();
    return page;
}

// The print texts of the page's record: the one place where printing asks
// for them. The addressee's lines only; the sender's other lines and the
// date stay as the form prepared them.
void CMorvikView1::preparePageTexts()
{
    prepareAddresseeLineTexts();
}

} // namespace morvik
