// The printer calibration commands of the noshi form: automatic start
// margins on or off (3721), the start margins typed while it is off (3528)
// and the print position offsets (3527), all kept in "SizeNoshi".

#include "forms/PrinterCalibrationCommands.h"
#include "noshi/NoshiSettings.h"
#include "noshi/NoshiView.h"

#include <QDialog>

namespace morvik {

void CMorvikView2::registerCalibrationCommands()
{
    PrinterCalibration c;
    c.parent = this;
    c.store = store_;
    c.section = NoshiSettings::section();
    c.formKind = FormKind;
    c.programFolder = &ProgramFolder;
    c.runModal = [this](QDialog& dialog) { return runModal(dialog); };
    c.useValuesOf(State);
    registerPrinterCalibrationCommands(commandMap(), c);
}

} // namespace morvik
