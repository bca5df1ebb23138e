#pragma once

#include <QString>

namespace platform {

// The printer settings a job starts from, kept by the application between jobs
// the way Windows keeps a DEVMODE: the views change the orientation and, when
// the user lets the program choose the paper, a user paper size before the
// print dialog opens; the dialog may then change the printer.
struct DeviceMode {
    static constexpr int kPortrait = 1;     // DMORIENT_PORTRAIT
    static constexpr int kLandscape = 2;    // DMORIENT_LANDSCAPE
    static constexpr int kPaperDefault = 0; // keep the printer's own paper
    static constexpr int kPaperUser = 256;  // DMPAPER_USER: paperWidth × paperLength

    int orientation = kPortrait;
    int paperSize = kPaperDefault;
    int paperWidth = 0;  // tenths of a millimetre, with kPaperUser
    int paperLength = 0; // tenths of a millimetre, with kPaperUser
    QString printerName; // empty: the system's default printer

    // Sets a user paper of width × length tenths of a millimetre.
    void setUserPaper(int widthTenthsMm, int lengthTenthsMm)
    {
        paperSize = kPaperUser;
        paperWidth = widthTenthsMm;
        paperLength = lengthTenthsMm;
    }

    bool operator==(const DeviceMode&) const = default;
};

} // namespace platform
