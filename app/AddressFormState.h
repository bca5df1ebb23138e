#pragma once

#include <QColor>
#include <QString>

namespace morvik {

// The working values of the address form that are not bound to a control.
struct AddressFormState {
    int SettingsVersion = 0;

    // Preview pixels per hundredth of an inch: the main window's height over
    // 603, so the scale is 1 on a 603-pixel-high window. Never 0 (see
    // MorvikView1::computeBaseScale).
    double BaseScale = 1.0;
    double PreviewScale = 1.0;

    QString ProgramFolder;   // with a trailing separator
    QString DocumentsFolder; // empty when the system has none

    struct Date {
        int Day = 0;
        int Month = 0;       // 1 to 12
        int Year1900 = 0;    // year − 1900
    };
    Date Today;

    int ShiftDown = 0;
    int CopyMode = 0;        // F9 copy taken, the next add appends the copy
    int FormKind = 0;        // 0: the address form
    int FileSakuseiKeiken = 0;

    int AddressFileEmpty = 0;
    int SenderFileEmpty = 0;

    int PreviewTurned = 0;
    int AutoStartMargin = 0;
    int ListAutoStartMargin = 0;
    int UnicodeFiles = 0;

    int OneRecordPrint = 0;
    int OneRecordPrintAvailable = 0;
    int SideNoteOnFace = 0;
    int SideNoteAvailable = 0;

    int AddedFlag = 0;
    int DeletedFlag = 0;
    int FormDirty = 0;
    int SizeChanging = 0;

    int BarcodeCellFits = 0;   // used by the customer-barcode layout
    int BarcodeWidthUnits = 0;

    int PaperWidth100 = 0;     // hundredths of an inch, set per printed page
    int PaperLength100 = 0;

    int PreviewPageWidth = 0;  // preview pixels
    int PreviewPageHeight = 0;
    double PreviewZoom = 1.0;
    int PreviewTextsPending = 0;
    int PreviewCaptionAllowance = 0;

    int DialogFrameWidth = 0;  // pixels: window size minus client size of a captioned dialog
    int DialogFrameHeight = 0;

    QColor HighlightColour = QColor(255, 0, 0);
};

} // namespace morvik
