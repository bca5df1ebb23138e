/*
 * Binds three command ids to handlers and update handlers that work on the form's values through
 * the pointers in PrinterCalibration. Each accepted change updates the value in place and writes
 * it to the store at once.
 */
#include "forms/PrinterCalibrationCommands.h"

#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandUi.h"

namespace morvik {

namespace {

constexpr int AutoMarginCommand = 3721;
constexpr int ManualMarginCommand = 3528;
constexpr int PrintPositionCommand = 3527;

} // namespace

void registerPrinterCalibrationCommands(platform::CommandMap& map, const PrinterCalibration& calibration)
{
    // Copied into every handler, so the pointers it holds must stay valid for as long as the map
    // can run the handlers.
    const PrinterCalibration c = calibration;
    // 1 becomes 0 and any other value becomes 1, and the new value is written straight away.
    map.on(AutoMarginCommand, [c] {
        *c.autoGet = *c.autoGet == 1 ? 0 : 1;
        c.store->writeInt(c.section, QStringLiteral("PrinterMarginAutoGet"), *c.autoGet);
    });
    // Always enabled; checked only while automatic margins are on (1).
    map.onUpdate(AutoMarginCommand, [c](platform::CommandUi& ui) {
        ui.enable(true);
        ui.setCheck(*c.autoGet == 1);
    });
    map.on(ManualMarginCommand, [c] {
        CDlgPrinterMargin d(c.parent);
        d.setRegistry(c.store);
        d.m_FormKind = c.formKind;
        d.m_Left = *c.marginLeft;
        d.m_Top = *c.marginTop;
        d.m_ProgramFolder = *c.programFolder;
        // Only an accepted dialog changes the form's values and the store; a cancel leaves both as
        // they were.
        if (c.runModal(d) != QDialog::Accepted)
            return;
        *c.marginLeft = d.m_Left;
        *c.marginTop = d.m_Top;
        c.store->writeInt(c.section, QStringLiteral("PrinterMarginLeft"), d.m_Left);
        c.store->writeInt(c.section, QStringLiteral("PrinterMarginTop"), d.m_Top);
    });
    // Typed margins can be edited only while automatic margins are off (0).
    map.onUpdate(ManualMarginCommand, [c](platform::CommandUi& ui) { ui.enable(*c.autoGet == 0); });
    map.on(PrintPositionCommand, [c] {
        CDlgPrintPos d(c.parent);
        d.setRegistry(c.store);
        d.m_FormKind = c.formKind;
        d.m_Yoko = *c.adjustYoko;
        d.m_Tate = *c.adjustTate;
        d.m_ProgramFolder = *c.programFolder;
        if (c.runModal(d) != QDialog::Accepted)
            return;
        *c.adjustYoko = d.m_Yoko;
        *c.adjustTate = d.m_Tate;
        // Both offsets are written to the store only after both have been copied back from the
        // dialog.
        c.store->writeInt(c.section, QStringLiteral("PositionAdjustTate"), d.m_Tate);
        c.store->writeInt(c.section, QStringLiteral("PositionAdjustYoko"), d.m_Yoko);
    });
}

} // namespace morvik
