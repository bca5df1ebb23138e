// The printer calibration commands of the noshi form: automatic start
// margins on or off (3721), the start margins typed while it is off (3528)
// and the print position offsets (3527), all kept in "SizeNoshi".

#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "noshi/NoshiSettings.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandUi.h"

namespace morvik {

namespace {

constexpr int AutoMarginCommand = 3721;
constexpr int ManualMarginCommand = 3528;
constexpr int PrintPositionCommand = 3527;
constexpr int NoshiFormKind = 1;

} // namespace

void CMorvikView2::registerCalibrationCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(AutoMarginCommand, [this] { onTogglePrinterMarginAutoGet(); });
    map.onUpdate(AutoMarginCommand, [this](platform::CommandUi& ui) {
        ui.enable(true);
        ui.setCheck(State.printerMarginAutoGet == 1);
    });
    map.on(ManualMarginCommand, [this] { onSetPrinterMarginManually(); });
    map.onUpdate(ManualMarginCommand,
                 [this](platform::CommandUi& ui) { ui.enable(State.printerMarginAutoGet == 0); });
    map.on(PrintPositionCommand, [this] { onAdjustPrintPosition(); });
}

void CMorvikView2::onTogglePrinterMarginAutoGet()
{
    State.printerMarginAutoGet = State.printerMarginAutoGet == 1 ? 0 : 1;
    store().writeInt(NoshiSettings::section(), QStringLiteral("PrinterMarginAutoGet"), State.printerMarginAutoGet);
}

void CMorvikView2::onSetPrinterMarginManually()
{
    CDlgPrinterMargin d(this);
    d.setRegistry(store_);
    d.m_FormKind = NoshiFormKind;
    d.m_Left = State.printerMarginLeft;
    d.m_Top = State.printerMarginTop;
    d.m_ProgramFolder = ProgramFolder;
    if (runModal(d) != QDialog::Accepted)
        return;
    State.printerMarginLeft = d.m_Left;
    State.printerMarginTop = d.m_Top;
    store().writeInt(NoshiSettings::section(), QStringLiteral("PrinterMarginLeft"), d.m_Left);
    store().writeInt(NoshiSettings::section(), QStringLiteral("PrinterMarginTop"), d.m_Top);
}

void CMorvikView2::onAdjustPrintPosition()
{
    CDlgPrintPos d(this);
    d.setRegistry(store_);
    d.m_FormKind = NoshiFormKind;
    d.m_Yoko = State.positionAdjustYoko;
    d.m_Tate = State.positionAdjustTate;
    d.m_ProgramFolder = ProgramFolder;
    if (runModal(d) != QDialog::Accepted)
        return;
    State.positionAdjustYoko = d.m_Yoko;
    State.positionAdjustTate = d.m_Tate;
    store().writeInt(NoshiSettings::section(), QStringLiteral("PositionAdjustTate"), d.m_Tate);
    store().writeInt(NoshiSettings::section(), QStringLiteral("PositionAdjustYoko"), d.m_Yoko);
}

} // namespace morvik
