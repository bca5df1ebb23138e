#pragma once

namespace morvik {

// Page geometry computed per printed page and the printer calibration of the
// current layout.
struct AddressFormCalibration {
    struct Box {
        int Left = 0;   // hundredths of an inch, y upwards
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    Box SideNoteBox;
    Box DateBox;
    int PrinterMarginLeft = 0;   // mm
    int PrinterMarginTop = 0;    // mm
    int PositionAdjustTate = 0;  // quarter millimetres
    int PositionAdjustYoko = 0;
    int PrinterMarginLeftList = 0;
    int PrinterMarginTopList = 0;
};

} // namespace morvik
