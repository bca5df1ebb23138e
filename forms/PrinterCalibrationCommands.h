#pragma once

// The printer calibration commands of the noshi and transfer forms:
// automatic start margins on or off (3721), the start margins typed while it
// is off (3528) and the print position offsets (3527). Each change is kept
// at once in the form's settings section.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace platform {
class CommandMap;
class Registry;
}

namespace morvik {

struct PrinterCalibration {
    QWidget* parent = nullptr;               // owns the dialogs
    platform::Registry* store = nullptr;     // where the values are kept
    QString section;
    int formKind = 0;                        // the dialogs' form kind
    const QString* programFolder = nullptr;  // read when a dialog opens
    std::function<int(QDialog&)> runModal;
    // The form's values, changed in place. Margins in whole mm, offsets in
    // quarter mm.
    int* autoGet = nullptr;
    int* marginLeft = nullptr;
    int* marginTop = nullptr;
    int* adjustYoko = nullptr;
    int* adjustTate = nullptr;

    // The five values of a form state that names them as both forms do.
    template <class State>
    void useValuesOf(State& s)
    {
        autoGet = &s.printerMarginAutoGet;
        marginLeft = &s.printerMarginLeft;
        marginTop = &s.printerMarginTop;
        adjustYoko = &s.positionAdjustYoko;
        adjustTate = &s.positionAdjustTate;
    }
};

void registerPrinterCalibrationCommands(platform::CommandMap& map, const PrinterCalibration& calibration);

} // namespace morvik
