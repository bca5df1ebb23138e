#pragma once

#include "platform/gdi/DeviceCaps.h"

class QPageLayout;
class QPrinter;

namespace platform {

// GetDeviceCaps for a printer. Qt draws on the whole sheet (full-page mode,
// zero margins), so its paint rectangle is the paper; the printer's
// unprintable margins are the layout's minimum margins, and those become the
// physical offsets: the distance from the paper's corner to the printable
// area's corner, where a Windows printer page has its origin.
class PrinterCaps {
public:
    static DeviceCaps fromLayout(const QPageLayout& layout, int dpiX, int dpiY);
    static DeviceCaps fromPrinter(const QPrinter& printer);

    // An offset in device pixels as whole millimetres, rounded half up, in the
    // integer arithmetic the printer start margins have always used:
    // (offset × 254 / dpi + 5) / 10. 0 when the resolution is unknown.
    static int offsetToWholeMm(int offsetPixels, int pixelsPerInch);
};

} // namespace platform
