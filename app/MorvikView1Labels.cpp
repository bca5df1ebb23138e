// Label mode of the address form: the switch from envelopes to label sheets,
// the label preset's loader, the sheet count and the sheet print driver.

#include "app/AddressFormIds.h"
#include "app/AddressFormPreview.h"
#include "app/LabelCellLayouts.h"
#include "app/MainFrame.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "labels/LabelGrid.h"
#include "labels/LabelPageCount.h"
#include "labels/LabelSideNoteBox.h"
#include "platform/gdi/Dc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/UpDown.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeData.h"
#include "print/CustomerBarcodePaper.h"
#include "print/PrintImage.h"
#include "print/VerticalPrinterLayouts.h"
#include "settings/CommonWindowPlace.h"
#include "settings/FileSettings.h"
#include "settings/LayoutSection.h"
#include "settings/LineAttributeFamily.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

// Registry section for program-wide values, as opposed to LayoutSectionName, which names the
// section of the current envelope size or label preset and changes when the form switches to label
// mode.
const QString Common = QStringLiteral("Common");
// Command that switches the form into label mode; its enabled state comes from
// printLabelAvailable().
constexpr int PrintLabelCommand = 3226;

// Question shown by askBeforeLeaving before the switch, with the note that the file is not
// rewritten unless the user saves.
const QString ToLabelQuestion = UnsavedEditGuard::withNote(QStringLiteral("このままラベル印刷に切り替えますか？"),
                                                           QStringLiteral("保存しなければファイルは書き換えられません。"));

} // namespace

// Registers both the handler and its enabling rule; onPrintLabel still checks LabelMode itself, so
// a call while already in label mode does nothing.
void CMorvikView1::registerLabelCommands()
{
    commandMap().on(PrintLabelCommand, [this] { onPrintLabel(); });
    commandMap().onUpdate(PrintLabelCommand, [this](platform::CommandUi& ui) { ui.enable(printLabelAvailable()); });
}

// Saves the envelope form's state to the store, then switches to label mode. The order matters:
// every write under LayoutSectionName must come before loadLabelSettings, which replaces
// LayoutSectionName with the label preset's section.
void CMorvikView1::onPrintLabel()
{
    if (Labels.LabelMode != 0)
        return;
    if (!askBeforeLeaving(ToLabelQuestion, UnsavedEditGuard::FileRule::NeedsFile))
        return;
    // The user has agreed to leave, so the form no longer counts as edited before its fields are
    // replaced by the label layout.
    FormState.FormDirty = 0;
    // Pulls the controls' values into FormFields, the opposite direction of the updateData(false)
    // calls that push fields out, so the writes below store what the user sees.
    updateData(true);
    platform::Registry& s = *store_;
    // Stored under the envelope's section while LayoutSectionName still names it.
    storeWindowPlacement(LayoutSectionName);
    // The size number is kept program-wide under Common; only a free size also has its own width
    // and length, stored in the layout's section.
    s.writeInt(Common, QStringLiteral("FutoSize"), FormFields.FutoSize);
    if (LayoutSection::isFreeSize(FormFields.FutoSize)) {
        s.writeInt(LayoutSectionName, QStringLiteral("FutoHaba"), FormFields.FutoHaba);
        s.writeInt(LayoutSectionName, QStringLiteral("FutoNagasa"), FormFields.FutoNagasa);
    }
    s.writeInt(LayoutSectionName, QStringLiteral("ASDojiPrint"), FormFields.ASDojiPrint);
    // The title position is written only while the addressee side (SwitchNumber 0) is being
    // edited.
    if (FormFields.SwitchNumber == 0)
        s.writeInt(LayoutSectionName, QStringLiteral("A Mibun"), FormFields.MibunPosition);
    // The envelope's preview goes; loadDataFiles either places a new one for the label cell or
    // leaves the page to the refresh timer.
    destroyPreviewWindow();
    // LabelMode is set and persisted under Common "Label" before loading, because
    // loadLabelSettings, loadDataFiles and placePreviewWindow all branch on it.
    Labels.LabelMode = 1;
    s.writeInt(Common, QStringLiteral("Label"), 1);

    // Envelope-only controls are hidden: both sides, size, width, length, upside down and flap.
    for (int id : {ids::BothSides, ids::LabelSizeGroup, ids::SizeList, ids::LabelWidth, ids::Width, ids::WidthSpin,
                   ids::LabelWidthUnit, ids::LabelLength, ids::Length, ids::LengthSpin, ids::LabelLengthUnit,
                   ids::UpSideDown, ids::LabelFlap, ids::Flap, ids::FlapSpin, ids::LabelFlapUnit})
        if (QWidget* w = control(id))
            w->hide();
    // The whole label-sheet range is shown here; in addressee mode loadLabelSettings hides its
    // first two controls again.
    for (int id = ids::LabelSheetFirst; id <= ids::LabelSheetLast; ++id)
        if (QWidget* w = control(id))
            w->show();
    // Count and start controls are shown for both sides; loadLabelSettings hides the count again
    // for the addressee.
    for (int id : {ids::LabelCount, ids::LabelCountSpin, ids::LabelStart, ids::LabelStartSpin})
        if (QWidget* w = control(id))
            w->show();
    FormControls.PageCaption->setText(QStringLiteral("データ番号(&P)"));
    loadLabelSettings();
}

// Rebuilds the label form from the store: preset and grid, window place, start margins, the
// printed side's options and controls. It then resets the start cell to 1 (and the sender's count
// to 1), recounts pages and hands over to loadDataFiles, which brings the page and preview up.
// Used both on entering label mode and after the label settings dialog.
void CMorvikView1::loadLabelSettings()
{
    platform::Registry& s = *store_;
    AddressFormFields& f = FormFields;
    AddressFormControls& c = FormControls;
    // Label mode prints one side only: either addressee records one per cell, or the sender's data
    // repeated.
    const bool sender = f.SwitchNumber == 1;

    // Preset and grid: read within the dialog's limits, nothing written back.
    const labels::LabelPreset preset = labels::readLabelPreset(s);
    // The previous grid's BarcodeFits goes into the computation; the new grid's value is then
    // copied to FormState.
    Labels.Grid = labels::computeLabelGrid(preset, Labels.Grid.BarcodeFits);
    const labels::LabelGrid& g = Labels.Grid;
    Labels.PresetName = preset.Name;
    Labels.PresetSection = preset.Section;
    Labels.MojiMuki = preset.MojiMuki;
    for (std::size_t i = 0; i < g.Origins.size(); ++i)
        Labels.CellOrigins[i] = {g.Origins[i].X, g.Origins[i].Y};
    // LabelGridCells is the start spin's upper end and the cell count countLabelPages works with.
    LabelGridCells = g.cells();
    FormState.BarcodeCellFits = g.BarcodeFits;
    // From here on, placePreviewWindow and every later read under LayoutSectionName use the
    // preset's section.
    LayoutSectionName = preset.Section;

    // Window: the preset's own place, else the Common one kept on its screen.
    const platform::WindowPlace commonPlace = commonWindowPlace(
        s, platform::screenAreas(), static_cast<int>(std::trunc(FormState.BaseScale * 500)));
    LayoutValueDefaults defaults;
    defaults.windowLeft = commonPlace.at.x();
    defaults.windowTop = commonPlace.at.y();
    // A preset with no side of its own follows the program-wide "Right Side Preview".
    defaults.rightSidePreview = s.readInt(Common, QStringLiteral("Right Side Preview"), 0);

    EnvelopeLayout l;
    l.section = preset.Section;
    l.values = LayoutValues::load(preset.Section, defaults, s);
    const LayoutValues& v = l.values;
    l.window = layoutWindowPlace(s, preset.Section, commonPlace);
    // A label has a single writing direction, so both sides take the preset's.
    l.aMojiMuki = preset.MojiMuki;
    l.sMojiMuki = preset.MojiMuki;
    l.centring = preset.YokoCenter;
    l.mibun = v.aMibun;
    // International and picture settings come from the side being printed.
    l.international = sender ? v.sKokusai : v.aKokusai;
    l.picture = sender ? v.sPicture : v.aPicture;
    l.printerMarginLeftList = s.readInt(Common, QStringLiteral("PrinterMarginLeftList"), 0);
    l.printerMarginTopList = s.readInt(Common, QStringLiteral("PrinterMarginTopList"), 0);
    l.printerMarginAutoGetList = s.readInt(Common, QStringLiteral("PrinterMarginAutoGetList"), 1);
    CMainFrame::moveOnScreen(*window(), l.window);
    window()->raise();

    // Start margins of label mode live in "Label", not in the preset.
    Calibration.PrinterMarginLeft = s.readInt(QStringLiteral("Label"), QStringLiteral("PrinterMarginLeft"), 0);
    Calibration.PrinterMarginTop = s.readInt(QStringLiteral("Label"), QStringLiteral("PrinterMarginTop"), 0);
    FormState.AutoStartMargin = s.readInt(QStringLiteral("Label"), QStringLiteral("PrinterMarginAutoGet"), 1);
    FormSettings.PrinterMarginAutoGet = FormState.AutoStartMargin;
    Calibration.PrinterMarginLeftList = l.printerMarginLeftList;
    Calibration.PrinterMarginTopList = l.printerMarginTopList;
    FormState.ListAutoStartMargin = l.printerMarginAutoGetList;
    FormSettings.PrinterMarginAutoGetList = l.printerMarginAutoGetList;
    // A label has no envelope placement of its own.
    Calibration.PositionAdjustYoko = 0;
    Calibration.PositionAdjustTate = 0;

    // Labels are not turned, and no sender date prints in label mode.
    FormSettings.FutoMuki = 0;
    FormSettings.AMojiMuki = preset.MojiMuki;
    FormSettings.SMojiMuki = preset.MojiMuki;
    FormSettings.Kokusai = l.international;
    FormSettings.Picture = l.picture.on;
    FormSettings.PictureFile = l.picture.file;
    FormSettings.SenderDate = 0;
    // Label mode has no both-sides printing; clearing ASDojiPrint also keeps loadDataFiles out of
    // its both-sides branches.
    f.UpSideDown = 0;
    f.ASDojiPrint = 0;

    // The style picks which line attribute family is loaded for the printed side.
    const WritingStyle style = writingStyleOf(l.international, preset.MojiMuki);
    // The sender's name row prints no honorific.
    c.NameCaption->setText(sender ? QStringLiteral("名前") : QStringLiteral("名前+敬称"));
    if (auto* hint = qobject_cast<QLabel*>(control(ids::LabelSheetLast)))
        hint->setText(sender ? QStringLiteral("表示されているデータを\n繰り返し印刷します")
                             : QStringLiteral("宛先ファイルのデータを最初から最後まで順に印刷します\n"
                                              "宛先一覧表を開いて、選択したデータ（複数）を順に印刷することもできます"));
    if (!sender) {
        for (int id : {ids::LabelCount, ids::LabelCountSpin})
            if (QWidget* w = control(id))
                w->hide();
        // "印刷するラベルの枚数" and "枚": the count is the sender's.
        for (int id : {ids::LabelSheetFirst, ids::LabelSheetFirst + 1})
            if (QWidget* w = control(id))
                w->hide();
        // The title position applies only to vertical writing (MojiMuki 0).
        setEnabledIds({ids::LabelMibunRow, ids::MibunAbove, ids::MibunRight}, preset.MojiMuki == 0);
        f.MibunPosition = v.aMibun;
        FormState.SideNoteOnFace = v.aWakiBanmen;
        // International addresses hide the small-honorific option.
        if (v.aKokusai == 1)
            c.KeishoIkiSmall->hide();
        FormSettings.Barcode = v.aBarcode;
        SideNotePreset& n = l.sideNote;
        // The side note's text, frame, size, font and direction are read from the side note preset
        // chosen by aWakiIndex.
        const QString notePreset = waki::presetSection(v.aWakiIndex);
        n.text = waki::WakiMoji.readIn(notePreset, s);
        n.frame = waki::WakiWaku.readIn(notePreset, s);
        n.size = waki::WakiSize.readIn(notePreset, s);
        n.charSet = waki::WakiCharSet.readIn(notePreset, s);
        n.face = waki::WakiFont.readIn(notePreset, s);
        n.colour = waki::WakiColor.readIn(notePreset, s);
        n.direction = waki::WakiMuki.readIn(notePreset, s);
        // The side note prints only when it is switched on and has text; SideNoteAvailable follows
        // that result.
        l.sideNotePrints = v.aWaki != 0 && !n.text.isEmpty();
        FormState.SideNoteAvailable = l.sideNotePrints ? 1 : 0;
        // Only the printed side's attributes are loaded; the Loaded flag marks which set Envelope
        // holds.
        LineAttributeFamily::load(s, preset.Section, Party::Addressee, style, 0, true, l.addresseeAttributes);
        l.addresseeAttributesLoaded = true;
    } else {
        for (int id : {ids::LabelCount, ids::LabelCountSpin, ids::LabelSheetFirst, ids::LabelSheetFirst + 1})
            if (QWidget* w = control(id))
                w->show();
        FormSettings.Barcode = 0;
        FormState.SideNoteOnFace = 0;
        OperationOptions.SideTorokumeiTensha = s.readInt(Common, QStringLiteral("S TorokumeiTensha"), 6);
        LineAttributeFamily::load(s, preset.Section, Party::Sender, style, 0, true, l.senderAttributes);
        l.senderAttributesLoaded = true;
    }
    // Envelope is replaced whole, so pushSettingsToPreview and printLabelSheet read this label
    // layout and not the last envelope's.
    Envelope = l;

    {
        // Pushing the fields out must not run the Page control's change handler.
        const QSignalBlocker block(c.Page);
        updateData(false);
    }
    // The start cell resets to 1 on each load and the spin's range is 1 to the sheet's cells; a 3
    // × 4 preset gives 1–12, so the start can never point beyond the sheet.
    f.LabelStart = 1;
    c.LabelStart->setText(QStringLiteral("1"));
    c.LabelStartSpin->setRange(1, LabelGridCells);
    c.LabelStartSpin->setPos(1);
    if (sender) {
        f.LabelCount = 1;
        c.LabelCount->setText(QStringLiteral("1"));
        c.LabelCountSpin->setRange(1, 3000);
        c.LabelCountSpin->setPos(1);
    }
    // Needs LabelStart and, for the sender, LabelCount set first.
    countLabelPages();
    loadDataFiles();
}

// Works out how many sheets the print takes and which record or label each sheet starts with;
// printLabelSheet reads both results.
void CMorvikView1::countLabelPages()
{
    // Cells are held at 1 or more before they reach the counters.
    const int cells = std::max(1, LabelGridCells);
    const int start = FormFields.LabelStart;
    labels::LabelPageCount count;
    if (FormFields.SwitchNumber == 1) {
        count = labels::countSenderLabelPages(cells, start, FormFields.LabelCount);
    } else {
        const bool selected = OperationOptions.PrintSelected != 0;
        int records = 0;
        QString firstName;
        if (selected) {
            // The count is capped at the table's real size as well as at SelectedPrintCount.
            records = std::min<int>(Tables.SelectedPrintCount, int(Tables.SelectedPrintTable.size()));
            if (records > 0)
                firstName = Tables.SelectedPrintTable.front()[0];
        } else {
            records = std::min(Pages.RecordCount, Tables.AddressTable.count());
            if (records > 0)
                firstName = Tables.AddressTable[0][0];
        }
        // A source whose first record has no registered name is empty.
        if (firstName.isEmpty())
            records = 0;
        // The addressee count comes from records, the sender's from LabelCount.
        count = labels::countAddresseeLabelPages(cells, start, records);
    }
    Labels.LabelPageCount = count.Pages;
    // PageStarts is moved, not copied; count is not used afterwards.
    Labels.LabelPageStarts = std::move(count.PageStarts);
}

// One instance for the whole program, made on its first call; printLabelSheet draws cell text only
// when a drawCellText callback is set in it.
LabelCellLayouts& LabelCellLayouts::program()
{
    static LabelCellLayouts layouts;
    return layouts;
}

// Draws the sheet of page LabelCurrentPage on dc, cell by cell, row by row. Nothing is drawn
// without a preview state, since the pictures, text, barcode and side note are all placed through
// it.
void CMorvikView1::printLabelSheet(platform::Dc& dc)
{
    PreviewState* state = PreviewWindow ? PreviewWindow->state() : nullptr;
    if (!state)
        return;
    const labels::LabelGrid& g = Labels.Grid;
    // Columns and rows are each held at least 1, so cells is at least 1 too.
    const int columns = std::clamp(g.Preset.Retsusu, 1, labels::kMaxColumns);
    const int rows = std::clamp(g.Preset.Dansu, 1, labels::kMaxRows);
    const int cells = columns * rows;
    // The whole sheet works with the start cell the arrows show now.
    const int start = std::clamp(FormControls.LabelStartSpin->pos(), 1, cells);
    FormFields.LabelStart = start;
    const bool sender = FormFields.SwitchNumber == 1;
    const int page = std::max(1, Labels.LabelCurrentPage);

    const bool selected = OperationOptions.PrintSelected != 0;
    const int records = selected ? std::min<int>(Tables.SelectedPrintCount, int(Tables.SelectedPrintTable.size()))
                                 : std::min(Pages.RecordCount, Tables.AddressTable.count());
    // a is the index of the first record, or for the sender the number of the first label, on this
    // sheet. The addressee's comes from the page starts countLabelPages recorded, indexed by page;
    // a page with no entry starts at 0.
    int a = 0;
    if (sender)
        a = labels::firstSenderLabel(cells, start, page);
    else if (page < int(Labels.LabelPageStarts.size()))
        a = Labels.LabelPageStarts[static_cast<std::size_t>(page)];

    const LabelCellLayouts& layouts = LabelCellLayouts::program();
    // A copy: changes below affect only this sheet's drawing.
    PrinterPage paper = printerPage();
    // A label sheet has no flap: the last envelope's allowance, which the
    // form still holds, must not shift the pictures and cells.
    paper.paper.futa = 0;
    paper.paper.upsideDown = 0;

    // The side note is measured once per sheet on the printer and placed
    // in every addressee cell.
    const bool sideNote = !sender && FormState.SideNoteOnFace == 1;
    labels::LabelSideNoteInput note;
    if (sideNote) {
        const SideNotePreset& n = Envelope.sideNote;
        const bool vertical = n.direction == 0;
        platform::LogFont lf;
        lf.height = n.size;
        lf.weight = platform::FW_NORMAL;
        lf.charSet = n.charSet;
        lf.clipPrecision = platform::CLIP_LH_ANGLES;
        // Vertical direction (0) rotates the font 90 degrees, escapement being in tenths of a
        // degree, and uses the "@" face, as GDI does for vertical CJK text.
        lf.escapement = vertical ? 900 : 0;
        lf.faceName = vertical ? QStringLiteral("@") + n.face : n.face;
        // The old font goes back in as soon as the text is measured.
        const platform::Font old = dc.selectObject(platform::Font(lf));
        const platform::Size extent = dc.getTextExtentPoint32(n.text);
        dc.selectObject(old);
        SideNoteTextHeight = extent.cy;
        paper.sideNoteHeight = extent.cy;
        note.textWidth = extent.cx;
        note.textHeight = extent.cy;
        note.printMuki = g.Preset.PrintMuki;
        note.wakiMuki = n.direction;
        // The preview's scale, side note centre and cell corner, with the printer margins, let
        // labelSideNoteBox turn each cell's origin into a box on the printer.
        note.previewScale = state->PreviewScale;
        note.centreXPx = state->SideNoteCentre.x();
        note.centreYPx = state->SideNoteCentre.y();
        note.cellLeftPx = state->PreviewLabelCell.left;
        note.cellTopPx = state->PreviewLabelCell.top;
        note.marginLeftMm = Calibration.PrinterMarginLeft;
        note.marginTopMm = Calibration.PrinterMarginTop;
    }
    const bool picture = FormSettings.Picture == 1;
    // A barcode prints only for domestic addressee labels with the barcode switched on.
    const bool barcode = !sender && FormSettings.Barcode == 1 && FormSettings.Kokusai == 0;
    // On the first sheet only, cells before the start are left empty. With start 3, cells 1 and 2
    // are skipped and the first record goes into cell 3; later sheets fill from cell 1.
    int skip = 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (page == 1 && skip < start) {
                ++skip;
                continue;
            }
            // Runs out of records or labels mid-sheet: the remaining cells stay blank.
            if (a >= (sender ? FormFields.LabelCount : records))
                return;
            if (!sender) {
                const AddressRecord& record = selected ? Tables.SelectedPrintTable[static_cast<std::size_t>(a)]
                                                       : Tables.AddressTable[a];
                // Each cell loads its record into the form, so the form and preview show the last
                // record drawn; LastLabelRecord counts from 1.
                loadLabelRecord(record);
                Labels.LastLabelRecord = a + 1;
                if (barcode)
                    BuildCustomerBarcode(PrintTexts, Envelope.values.aBarcodeType, state);
                // The cell prints the label's record as the form prepared it.
                paper.texts = pageTexts();
            }
            const labels::LabelGrid::Origin o = g.origin(r, c);
            if (sideNote) {
                note.originX = o.X;
                note.originY = o.Y;
                const labels::LabelSideNoteBox box = labels::labelSideNoteBox(note);
                paper.sideNoteBox = platform::Rect{box.left, box.top, box.right, box.bottom};
                // The box goes both to this sheet's paper and to Calibration.
                Calibration.SideNoteBox = {box.left, box.top, box.right, box.bottom};
            }
            if (picture)
                DrawPrintImageInLabelCell(*state, paper, PrintPicture.get(), QPoint(o.X, -o.Y), dc);
            if (layouts.drawCellText)
                layouts.drawCellText(*state, paper, o.X, o.Y, dc);
            // The barcode is drawn only when the grid found room for it in a cell.
            if (barcode && g.BarcodeFits == 1)
                DrawLabelCustomerBarcode(*state, paper, o.X, o.Y, dc);
            ++a;
        }
    }
}

// Fills the form from one address record: columns 1–16 go to the fields in the fixed order below,
// column 0 is the registered name, and each value is cut to its input limit. It then rebuilds the
// addressee line texts and asks the preview to repaint.
void CMorvikView1::loadLabelRecord(const AddressRecord& record)
{
    AddressFormFields& f = FormFields;
    QString* const targets[] = {&f.Yubin,  &f.Jusho1,  &f.Jusho2,  &f.Kaisha1, &f.Kaisha2, &f.Mibun,
                                &f.Namae,  &f.Keisho,  &f.Renmei1, &f.Keisho1, &f.Renmei2, &f.Keisho2,
                                &f.Renmei3, &f.Keisho3, &f.Bikou1, &f.Bikou2};
    for (int i = 0; i < 16; ++i)
        *targets[i] = record[static_cast<std::size_t>(i + 1)].left(AddressRecord::inputLimit(i + 1));
    f.Torokumei = record[0].left(AddressRecord::inputLimit(0));
    {
        const QSignalBlocker blockPage(FormControls.Page);
        const QSignalBlocker blockName(FormControls.Torokumei);
        // Blocked so pushing the record out does not run the Page or Torokumei change handlers.
        updateData(false);
        FormControls.Torokumei->setEditText(f.Torokumei);
    }
    prepareAddresseeLineTexts();
    // The preview's copies are new; it redraws once the loop lets it, never
    // once per cell while the sheet is being drawn.
    if (PreviewWindow)
        PreviewWindow->requestRepaint();
}

} // namespace morvik
