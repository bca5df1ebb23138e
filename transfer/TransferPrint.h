#pragma once

// The transfer form on the printer: the entries only (the form itself is
// pre-printed), in hundredths of an inch on a y-up page, the form fed as it
// is (180 × 115 mm) or turned 90 degrees (115 × 180 mm). Positions come from
// TransferLayout.h; the page is placed by the printer's start margins (whole
// millimetres, 4 units each) and the print-position offsets (quarter
// millimetres, 1 unit each).

#include <QString>

namespace platform {
class Dc;
class PrintInfo;
class Registry;
struct DeviceMode;
} // namespace platform

namespace morvik {

struct PreviewState;
struct TransferFormState;

// The form's paper in tenths of a millimetre, width × length, by the feed
// ("Yoshimuki": 0 as is, 1 turned).
struct TransferPaper {
    int width = 0;
    int length = 0;
};
TransferPaper transferPaper(int yoshimuki);

// The job's name: "Morvik", or "Morvik - " and the file's name after its
// last backslash or slash.
QString transferJobTitle(const QString& filePath, const QString& noFileText);

// The printer's defaults turned portrait and, while the frame's
// "PrinterPaperSize" switch is on, given the form's paper of the form's feed.
// The defaults stay so for later jobs.
void prepareTransferPaper(platform::DeviceMode& defaults, const TransferFormState& form, bool paperSizeAuto);

// The job's preparation before the print dialog: one page, or one page per
// requester while requester printing is on, and the printer's defaults as
// prepareTransferPaper leaves them.
void prepareTransferJob(platform::PrintInfo& info, platform::DeviceMode& defaults, const TransferFormState& form,
                        int requesterCount, bool paperSizeAuto);

// One page as the print loop's page hook draws it: the hundredth-of-an-inch
// mapping mode, then the layout of the form's feed. Without a preview the
// page stays blank (the blocks and fitted heights are the preview's). The
// preview's derived values are worked out again from its copies first, so a
// page never prints what an earlier redraw left.
void PrintTransferPage(platform::Dc& dc, const TransferFormState& form, PreviewState* preview);

// The two layouts, on a Dc already in the hundredth-of-an-inch mode.
void PrintTransferForm(platform::Dc& dc, const TransferFormState& form, const PreviewState* preview);
void PrintTransferFormRotated(platform::Dc& dc, const TransferFormState& form, const PreviewState* preview);

// The start of a job: with automatic start margins on, the printer's
// unprintable margins in whole millimetres become the form's start margins
// and are stored in "YFurikae"; a requester job is narrowed to the pages
// chosen in the print dialog, so exactly those requesters print.
void TransferBeginPrinting(platform::Dc& printerDc, platform::PrintInfo& info, TransferFormState& form,
                           platform::Registry& store);

} // namespace morvik
