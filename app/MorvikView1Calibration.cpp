// The printer calibration commands of the address form: automatic start
// margins on or off (3721), the start margins typed while it is off (3528)
// and the print position offsets (3527, Ctrl+L). Envelopes keep them in the
// size's layout section; label sheets keep one set of start margins in
// "Label" and have no offsets.

#include "app/MorvikView1.h"
#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "platform/registry/Registry.h"

namespace morvik {

namespace {

// Command ids that the three calibration handlers below are registered under.
constexpr int AutoMarginCommand = 3721;
constexpr int ManualMarginCommand = 3528;
constexpr int PrintPositionCommand = 3527;

} // namespace

// The update handlers set the state of each command: the automatic toggle is always enabled and is
// checked only while AutoStartMargin is 1. Manual margins are enabled only while it is 0. The
// offsets are enabled only outside label mode, because label sheets have no offsets.
void CMorvikView1::registerCalibrationCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(AutoMarginCommand, [this] { OnTogglePrinterMarginAutoGet(); });
    map.onUpdate(AutoMarginCommand, [this](platform::CommandUi& ui) {
        ui.enable(true);
        ui.setCheck(FormState.AutoStartMargin == 1);
    });
    map.on(ManualMarginCommand, [this] { OnSetPrinterMarginManually(); });
    map.onUpdate(ManualMarginCommand,
                 [this](platform::CommandUi& ui) { ui.enable(FormState.AutoStartMargin == 0); });
    map.on(PrintPositionCommand, [this] { OnAdjustPrintPosition(); });
    map.onUpdate(PrintPositionCommand, [this](platform::CommandUi& ui) { ui.enable(Labels.LabelMode == 0); });
}

// Only LabelMode 1 picks "Label"; every other value, 0 included, picks the current size's layout
// section.
QString CMorvikView1::startMarginSection() const
{
    return Labels.LabelMode == 1 ? QStringLiteral("Label") : LayoutSectionName;
}

// Any value other than 1 counts as off. So 1 becomes 0, and 0 (or 2) becomes 1. The form state,
// the form settings and the store all get the same value.
void CMorvikView1::OnTogglePrinterMarginAutoGet()
{
    const int on = FormState.AutoStartMargin == 1 ? 0 : 1;
    FormState.AutoStartMargin = on;
    FormSettings.PrinterMarginAutoGet = on;
    store_->writeInt(startMarginSection(), QStringLiteral("PrinterMarginAutoGet"), on);
}

void CMorvikView1::OnSetPrinterMarginManually()
{
    // The dialog is built on first use and then kept, so its registry is set only once.
    if (!marginDialog_) {
        marginDialog_ = new CDlgPrinterMargin(this);
        marginDialog_->setRegistry(store_);
    }
    CDlgPrinterMargin& d = *marginDialog_;
    // The fields are seeded from the form at every opening, so the dialog shows the current
    // margins and not the ones from its previous run.
    d.m_FormKind = 0;
    d.m_SizeNumber = FormFields.FutoSize;
    d.m_LabelMode = Labels.LabelMode;
    d.m_Left = Calibration.PrinterMarginLeft;
    d.m_Top = Calibration.PrinterMarginTop;
    d.m_ProgramFolder = FormState.ProgramFolder;
    // Cancel leaves both the form and the store untouched.
    if (runModal(d) != QDialog::Accepted)
        return;
    Calibration.PrinterMarginLeft = d.m_Left;
    Calibration.PrinterMarginTop = d.m_Top;
    // The section is chosen at save time, so margins typed in label mode go to "Label" and all
    // others go to the layout section.
    const QString section = startMarginSection();
    store_->writeInt(section, QStringLiteral("PrinterMarginLeft"), d.m_Left);
    store_->writeInt(section, QStringLiteral("PrinterMarginTop"), d.m_Top);
}

void CMorvikView1::OnAdjustPrintPosition()
{
    if (!positionDialog_) {
        positionDialog_ = new CDlgPrintPos(this);
        positionDialog_->setRegistry(store_);
    }
    CDlgPrintPos& d = *positionDialog_;
    d.m_FormKind = 0;
    d.m_SizeNumber = FormFields.FutoSize;
    d.m_Yoko = Calibration.PositionAdjustYoko;
    d.m_Tate = Calibration.PositionAdjustTate;
    d.m_ProgramFolder = FormState.ProgramFolder;
    if (runModal(d) != QDialog::Accepted)
        return;
    Calibration.PositionAdjustYoko = d.m_Yoko;
    Calibration.PositionAdjustTate = d.m_Tate;
    // The offsets always go to the layout section, never to "Label", because the command is
    // disabled in label mode.
    store_->writeInt(LayoutSectionName, QStringLiteral("PositionAdjustTate"), d.m_Tate);
    store_->writeInt(LayoutSectionName, QStringLiteral("PositionAdjustYoko"), d.m_Yoko);
}

} // namespace morvik
