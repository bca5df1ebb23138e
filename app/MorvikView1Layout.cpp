// Loading the layout of the current envelope size or label preset into the
// form, and the preview window's place in it. The loaders fill what the form
// itself shows (the size, the size list, the flap, the turn, the data files
// and pages) and decide how the page comes up: at once, or after the
// addressee file was read by the refresh timer. The layout values that only
// printing and the preview use join as those parts are written.

#include "app/AddressFormIds.h"
#include "app/MainFrame.h"
#include "app/MorvikView1.h"
#include "app/PreviewPlacement.h"
#include "app/RecentFileList.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CaptionButton.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "settings/CheckedSettings.h"
#include "settings/LayoutSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace morvik {

namespace ids = AddressFormIds;

namespace {
// Registry section for program-wide values; layout values live under LayoutSectionName.
const QString Common = QStringLiteral("Common");
}

// Loads the current envelope size's layout through EnvelopeLayoutLoader into Envelope, copies it
// into the form's fields, controls and calibration, sets the side's options, and ends in
// loadDataFiles, which decides how the page comes up.
void CMorvikView1::loadEnvelopeSettings()
{
    AddressFormFields& f = FormFields;
    AddressFormControls& c = FormControls;

    EnvelopeLayoutLoader::Input in;
    in.mode = f.SwitchNumber;
    in.baseScale = FormState.BaseScale;
    // The date is given only when a month is known; the stored year counts from 1900.
    if (FormState.Today.Month != 0)
        in.today = QDate(FormState.Today.Year1900 + 1900, FormState.Today.Month, FormState.Today.Day);
    in.screens = platform::screenAreas();
    // Envelope is replaced whole, so the preview and printing see only this layout.
    Envelope = EnvelopeLayoutLoader::load(*store_, in);
    const EnvelopeLayout& l = Envelope;
    const LayoutValues& v = l.values;

    // Size.
    FreeSizeOrder = l.freeSizeOrder;
    f.FutoSize = l.sizeNumber;
    LayoutSectionName = l.section;
    f.FutoHaba = l.widthMm;
    f.FutoNagasa = l.lengthMm;

    // Window: this layout's own place, same size, on top.
    CMainFrame::moveOnScreen(*window(), l.window);
    window()->raise();
    FormState.PreviewTurned = l.previewTurned;

    {
        // Blocked so refilling the list does not run its selection handler.
        const QSignalBlocker block(c.SizeList);
        c.SizeList->clear();
        c.SizeList->addItems(l.sizeCaptions);
    }
    // Width and length can be edited only for a free size.
    c.Width->setReadOnly(!l.freeSize);
    c.Length->setReadOnly(!l.freeSize);
    c.WidthSpin->setEnabled(l.freeSize);
    c.LengthSpin->setEnabled(l.freeSize);

    f.ASDojiPrint = v.asDojiPrint;
    f.Futa = l.futa;
    // A postcard has no flap, so its controls are disabled.
    setEnabledIds({ids::LabelFlap, ids::Flap, ids::FlapSpin, ids::LabelFlapUnit}, !l.postcard);

    FormSettings.Shikirisen = v.shikirisen;
    Calibration.PrinterMarginLeft = v.printerMarginLeft;
    Calibration.PrinterMarginTop = v.printerMarginTop;
    FormState.AutoStartMargin = v.printerMarginAutoGet;
    FormSettings.PrinterMarginAutoGet = v.printerMarginAutoGet;
    Calibration.PositionAdjustYoko = v.positionAdjustYoko;
    Calibration.PositionAdjustTate = v.positionAdjustTate;
    Calibration.PrinterMarginLeftList = l.printerMarginLeftList;
    Calibration.PrinterMarginTopList = l.printerMarginTopList;
    FormState.ListAutoStartMargin = l.printerMarginAutoGetList;
    FormSettings.PrinterMarginAutoGetList = l.printerMarginAutoGetList;

    // The form's slots.
    FormSettings.FutoMuki = l.orientation;
    FormSettings.AMojiMuki = l.aMojiMuki;
    FormSettings.SMojiMuki = l.sMojiMuki;
    FormSettings.Kokusai = l.international;
    FormSettings.Picture = l.picture.on;
    FormSettings.PictureFile = l.picture.file;
    f.UpSideDown = l.upsideDown;
    const bool both = f.ASDojiPrint != 0;

    // Addressee side: the title position, one-record printing, side note and barcode come from the
    // layout, and the sender date only when both sides print.
    if (f.SwitchNumber == 0) {
        c.NameCaption->setText(QStringLiteral("名前+敬称"));
        f.MibunPosition = l.mibun;
        FormState.OneRecordPrint = l.ikkenPrint;
        FormState.SideNoteOnFace = v.aWakiBanmen;
        FormSettings.Barcode = v.aBarcode;
        FormSettings.SenderDate = both ? v.sDate : 0;
        if (both && v.sDate == 1)
            f.Sashidashibi = v.sDateMoji;
        // The title position applies to vertical writing only.
        setEnabledIds({ids::LabelMibunRow, ids::MibunAbove, ids::MibunRight}, v.aMojiMuki == 0);
        if (v.aKokusai == 1)
            c.KeishoIkiSmall->hide();
    } else {
        c.NameCaption->setText(QStringLiteral("名前"));
        FormSettings.SenderDate = v.sDate;
        c.Sashidashibi->setEnabled(v.sDate == 1);
        if (v.sDate == 1)
            f.Sashidashibi = v.sDateMoji;
        // Sender side with both sides printing also carries the addressee's title position, small
        // honorific, barcode and side note.
        if (both) {
            f.MibunPosition = l.mibun;
            f.KeishoIkiSmall = store_->readInt(Common, QStringLiteral("Keisho Iki Small"), 0);
            FormSettings.Barcode = v.aBarcode;
            FormState.SideNoteOnFace = v.aWakiBanmen;
        } else {
            FormSettings.Barcode = 0;
        }
    }
    // A layout that prints the date gets today's, in its format.
    if (v.sDate == 1)
        BuildPrintDate();
    {
        const QSignalBlocker block(c.Page);
        updateData(false);
    }
    // Spin ranges in millimetres: width 90–999, length 140–999, flap 0–300.
    c.WidthSpin->setRange(90, 999);
    c.LengthSpin->setRange(140, 999);
    c.FlapSpin->setRange(0, 300);

    loadDataFiles();
}

// Reads the stored data file paths and pages for the edited side, then brings up the page. If an
// addressee file is to be read, it sets the refresh timer and returns, and the page comes up after
// the file is read; otherwise it places the preview if needed, pushes the settings and rebuilds
// the texts at once.
void CMorvikView1::loadDataFiles()
{
    platform::Registry& s = *store_;
    AddressFormFields& f = FormFields;
    auto disableNavigation = [this] {
        setEnabledIds({ids::LabelPage, ids::Page, ids::PageSpin, ids::PagePrevious, ids::PageNext}, false);
    };
    auto notePath = [this, &s](const char* list, const QString& path) {
        RecentFileList::pushFront(s, QString::fromLatin1(list), path);
        if (services_.rebuildRecentFileMenu)
            services_.rebuildRecentFileMenu();
    };

    if (f.SwitchNumber == 0) {
        SenderPath = s.readString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), noFileText());
        // Pages are held at 1 or more; RegisteredNameIndex is zero-based, so page 1 gives index 0.
        Pages.SenderPage = std::max(1, s.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 1));
        // With both sides on an envelope, the sender file is read as well, for the back.
        if (f.ASDojiPrint != 0 && Labels.LabelMode == 0 && fileInUse(SenderPath) && services_.readSenderFile)
            services_.readSenderFile(*this);
        f.FilePathText = s.readString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), noFileText());
        Pages.AddressPage = std::max(1, s.readInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), 1));
        Pages.RegisteredNameIndex = Pages.AddressPage - 1;
        FormControls.FilePath->setText(f.FilePathText);
        // A new entry skips the stored file: navigation and one-record state are left as they are
        // and the page comes up directly.
        if (f.NewEntry == 0) {
            if (fileInUse(f.FilePathText)) {
                FormState.OneRecordPrintAvailable = 1;
                enableNavigation(true);
                notePath("Common\\RecentAte", f.FilePathText);
                AddressPath = f.FilePathText;
                timers_->set(ids::RefreshTimer, layoutReadDelayMs());
                return;
            }
            // No usable file: only one-record printing remains and page navigation is off.
            FormState.OneRecordPrint = 1;
            FormState.OneRecordPrintAvailable = 0;
            disableNavigation();
        }
        // Only when no preview exists, as after onPrintLabel destroyed the envelope's.
        if (!PreviewWindow) {
            placePreviewWindow();
            pushSettingsToPreview();
        }
        if (f.ASDojiPrint != 0 && FormSettings.SenderDate == 1 && PreviewWindow)
            PreviewWindow->setDateText(f.Sashidashibi);
        rebuildTextsAndPreview();
        return;
    }

    f.FilePathText = s.readString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), noFileText());
    Pages.SenderPage = std::max(1, s.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 1));
    Pages.RegisteredNameIndex = Pages.SenderPage - 1;
    FormControls.FilePath->setText(f.FilePathText);
    if (f.NewEntry == 0) {
        if (fileInUse(f.FilePathText)) {
            notePath("Common\\RecentSashi", f.FilePathText);
            SenderPath = f.FilePathText;
            FormState.OneRecordPrintAvailable = 1;
            enableNavigation(true);
            if (services_.readSenderFile)
                services_.readSenderFile(*this);
        } else {
            FormState.OneRecordPrintAvailable = 0;
            disableNavigation();
        }
    }
    // The record count after the sender file was read is kept and put back before the preview is
    // placed when no addressee file is read.
    Pages.SavedRecordCount = Pages.RecordCount;
    AddressPath = s.readString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), noFileText());
    Pages.AddressPage = std::max(1, s.readInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), 1));
    // Only an envelope printing both sides reads the addressee file; in label mode the sender page
    // comes up at once.
    if (f.ASDojiPrint != 0 && Labels.LabelMode == 0 && fileInUse(AddressPath)) {
        timers_->set(ids::RefreshTimer, layoutReadDelayMs());
        return;
    }
    Pages.RecordCount = Pages.SavedRecordCount;
    // placePreviewWindow makes a preview only if none exists, so calling it here for an existing
    // one just places it again.
    placePreviewWindow();
    pushSettingsToPreview();
    if (FormSettings.SenderDate == 1 && PreviewWindow)
        PreviewWindow->setDateText(f.Sashidashibi);
    rebuildTextsAndPreview();
}

int CMorvikView1::layoutReadDelayMs() const
{
    // While the program starts, the addressee file waits the timer's 500 ms:
    // the main window comes up first. Once the window is up, a layout load is
    // the user's switch (print target, size, side or form) and the user waits
    // for its page: the file is read as soon as the loader has returned.
    return window()->isVisible() ? 0 : ids::RefreshDelayMs;
}

// Collects the page size, turn, stored place and screen metrics, lets computePreviewPlacement
// choose the page size, zoom and window rect, and stores those in FormState. It then creates the
// preview if none exists, places it on a screen, hands the keyboard back to the main window and
// loads the picture for a new preview.
void CMorvikView1::placePreviewWindow()
{
    const platform::Registry& s = *store_;
    QWidget* main = window();
    const bool label = Labels.LabelMode == 1;

    PreviewPlacementInput in;
    in.baseScale = FormState.BaseScale;
    in.labelMode = label;
    in.envelopeWidthMm = FormFields.FutoHaba;
    in.envelopeLengthMm = FormFields.FutoNagasa;
    in.orientation = FormSettings.FutoMuki;
    in.turnedFlag = FormState.PreviewTurned;
    in.labelCellWidth = Labels.Grid.CellWidth;
    in.labelCellHeight = Labels.Grid.CellHeight;
    // The turned place ("Yoko" keys) is used only for an envelope with the turned flag and an
    // orientation above 0.
    const bool turned = !label && in.turnedFlag == 1 && in.orientation > 0;
    // In label mode the section is the label preset's.
    const QString& section = LayoutSectionName;
    // -1 marks a place that was never stored.
    in.storedLeft = s.readInt(section, turned ? QStringLiteral("PreviewYokoLeft") : QStringLiteral("PreviewLeft"), -1);
    in.storedTop = s.readInt(section, turned ? QStringLiteral("PreviewYokoTop") : QStringLiteral("PreviewTop"), -1);
    // The section's own value wins, then Common's, then 0.
    in.rightSide = s.readInt(section, QStringLiteral("Right Side Preview"),
                             s.readInt(Common, QStringLiteral("Right Side Preview"), 0));
    in.mainWindow = platform::outerWindowRect(*main);
    in.workArea = platform::workAreaOf(main);
    in.screens = platform::screenAreas();
    in.frameWidth = FormState.DialogFrameWidth;
    in.frameHeight = FormState.DialogFrameHeight;
    in.captionButtonWidth = platform::CaptionButtonWidth;
    in.captionHeight = main->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, main);

    const PreviewPlacement placement = computePreviewPlacement(in);
    FormState.PreviewPageWidth = placement.pageWidthPx;
    FormState.PreviewPageHeight = placement.pageHeightPx;
    FormState.PreviewZoom = placement.zoom;
    FormState.PreviewScale = placement.previewScale;
    // The caption allowance is kept from earlier unless the placement set a new one.
    if (placement.captionAllowanceSet)
        FormState.PreviewCaptionAllowance = placement.captionAllowance;

    // With no factory service no preview is made, and the function stops after storing the sizes.
    const bool created = !PreviewWindow && services_.createPreview;
    if (created)
        PreviewWindow = services_.createPreview(*this);
    if (!PreviewWindow)
        return;
    // A new window holds the form's settings before anything can paint it:
    // a message while the picture loads below lets the window draw.
    if (created)
        pushSettingsToPreview();

    // A place beside a main window at the screen's edge may meet no screen
    // at all and would hide the preview: it comes onto the work area it was
    // placed in instead.
    QList<QRect> screens;
    for (const platform::ScreenArea& each : in.screens)
        screens << each.geometry;
    const QPoint at = CMainFrame::onScreenPosition(placement.window, screens, placement.workArea);
    PreviewWindow->place(at, placement.client);
    CDlgPreview::giveKeyboardBack(main);
    // Every new preview reads the picture file afresh.
    if (created && FormSettings.Picture == 1)
        LoadPrintImage();

    // A one-shot flag: cleared first, then the settings and texts reach the placed window.
    if (FormState.PreviewTextsPending == 1) {
        FormState.PreviewTextsPending = 0;
        pushSettingsToPreview();
        rebuildTextsAndPreview();
    }
}

// Turns the fields into line texts, gives the preview the date when a sender side prints one, and
// redraws.
void CMorvikView1::rebuildTextsAndPreview()
{
    prepareLineTexts();
    // The sender side prints in sender mode or when both sides print.
    const bool senderPrints = FormFields.SwitchNumber == 1 || FormFields.ASDojiPrint != 0;
    if (senderPrints && FormSettings.SenderDate == 1 && PreviewWindow)
        PreviewWindow->setDateText(FormFields.Sashidashibi);
    drawPreview();
}

// The order matters: destroying first makes placePreviewWindow create a fresh window, which then
// gets the settings before the texts are rebuilt.
void CMorvikView1::makePreviewAnew()
{
    destroyPreviewWindow();
    placePreviewWindow();
    pushSettingsToPreview();
    rebuildTextsAndPreview();
}

// Copies the layout into the preview's state: addressee values when the addressee is edited,
// sender values when the sender is edited, and both for an envelope printing both sides. In label
// mode only the edited side is copied, plus the grid's preset and cell size.
void CMorvikView1::pushSettingsToPreview()
{
    PreviewState* p = PreviewWindow ? PreviewWindow->state() : nullptr;
    if (!p)
        return;
    const EnvelopeLayout& l = Envelope;
    const LayoutValues& v = l.values;
    PreviewSettings& t = p->Settings;
    const bool senderMode = FormFields.SwitchNumber == 1;
    const bool both = FormFields.ASDojiPrint != 0;
    const bool label = Labels.LabelMode == 1;

    // The side being edited.
    p->BothSides = FormFields.ASDojiPrint;
    t.YokoCenter = l.centring;
    t.Picture = l.picture;
    p->International = l.international;

    // In label mode ASDojiPrint is 0, so this reduces to the addressee being edited.
    if (!senderMode || (both && !label)) {
        t.AMibun = FormFields.MibunPosition;
        t.KeishoIkiSmall = FormFields.KeishoIkiSmall;
        t.AMojiMuki = v.aMojiMuki;
        t.AYubinIchi = v.aYubinIchi;
        t.AZipSmall = v.aZipSmall;
        t.AYubinWakuLarge = v.aYubinWakuLarge;
        t.AYubinWakuPrint = v.aYubinWakuPrint;
        t.AFrameDesign = v.aFrame;
        t.ASokutatsuPrint = v.aSokutatsuPrint;
        t.ASokutatsuStamp = v.aSokutatsuStamp;
        t.AYubinHagakiPrint = v.aYubinHagakiPrint;
        t.ABarcode = FormSettings.Barcode;
        t.ABarcodeType = v.aBarcodeType;
        t.AWakiBanmen = FormState.SideNoteOnFace;
        t.SideNote = l.sideNote;
        t.Shikirisen = FormSettings.Shikirisen;
        t.Stamps = l.stamps;
        t.AddresseeLines = l.addresseeAttributes;
    }
    if (senderMode || (both && !label)) {
        t.SMojiMuki = v.sMojiMuki;
        t.SYubinIchi = v.sYubinIchi;
        t.SZipSmall = v.sZipSmall;
        t.SZipYokoStyle = v.sZipYokoStyle;
        t.SYubinWakuPrint = v.sYubinWakuPrint;
        t.SZipLine = v.sZipLine;
        // The addressee's design while the sender shares it.
        t.SFrameDesign = v.senderFrameInUse();
        t.SDate = FormSettings.SenderDate;
        t.SDateSize = v.sDateSize;
        t.SDateFont = v.sDateFont;
        t.SDateCharSet = v.sDateCharSet;
        t.SDateColor = v.sDateColor;
        t.SenderLines = l.senderAttributes;
    }
    if (label) {
        const labels::LabelGrid& g = Labels.Grid;
        t.LabelPresetName = Labels.PresetName;
        t.LabelMojiMuki = g.Preset.MojiMuki;
        t.LabelYokoCenter = g.Preset.YokoCenter;
        t.LabelPrintMuki = g.Preset.PrintMuki;
        p->LabelBarcodeFits = g.BarcodeFits;
        p->PreviewLabelCell.widthTenthMm = g.CellWidth;
        p->PreviewLabelCell.heightTenthMm = g.CellHeight;
        // The preset the form loaded, "SetteiIndex" outside 0–99 read as 0:
        // moved blocks are stored where the form reads them.
        p->LabelIndex = g.Preset.SetteiIndex;
        p->LayoutSection = g.Preset.Section;
    }
}

void CMorvikView1::drawPreview()
{
    if (PreviewWindow)
        PreviewWindow->draw();
}

// Callers place a new preview afterwards through placePreviewWindow or loadDataFiles.
void CMorvikView1::destroyPreviewWindow()
{
    PreviewWindow.reset();
}

} // namespace morvik
