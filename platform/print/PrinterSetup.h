#pragma once

#include "platform/print/DeviceMode.h"

#include <QPageSize>
#include <QString>

class QPrinter;

namespace platform {

// Puts a QPrinter into the state the print layouts are written for: the whole
// sheet as the page (full-page mode, zero margins), the paper of the device
// mode taken exactly, the CUPS option that stops the spooler from scaling the
// page to another paper. Every step that the printer may refuse is checked.
class PrinterSetup {
public:
    // A paper of width × length tenths of a millimetre, never replaced by a
    // standard size that is merely close to it.
    static QPageSize userPageSize(int widthTenthsMm, int lengthTenthsMm);

    // Chooses the device mode's printer (when it names one) and applies its
    // orientation and paper. Returns an empty text, or why the printer refused
    // as one Japanese sentence.
    static QString apply(QPrinter& printer, const DeviceMode& mode);

    // Full page with zero margins; the page size and orientation stay.
    static QString usePaperAsPage(QPrinter& printer);

    // Sends print-scaling=none to a CUPS printer, keeping the options the print
    // dialog set. Does nothing for PDF output.
    static void sendCupsOptions(QPrinter& printer);

    // Qt's print dialog puts a paper its printer does not list back to the
    // printer's default paper, as if the user had chosen it. When the printer
    // now holds that default in place of the job's user paper (`before`), the
    // job's paper and orientation are applied again on the printer chosen; a
    // paper the user picked that is not the default stays. Returns an empty
    // text, or why the printer refused.
    static QString keepJobPaper(QPrinter& printer, const DeviceMode& before);

    // The device mode after the user chose in a dialog: printer, orientation and
    // paper (as a user paper when it is not the one mode asked for).
    static DeviceMode readBack(const QPrinter& printer, const DeviceMode& before);
};

} // namespace platform
