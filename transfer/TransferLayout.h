#pragma once

// The entries of the postal transfer form (払込取扱票 and its receipt) as
// texts placed on the form, for two targets:
// - the preview, in preview pixels: p(c) = int(scale × c + 0.7) of the
//   form's hundredths of an inch, and the place where the fitted heights,
//   digit cells and split postcode and telephone number are worked out;
// - the printer, in hundredths of an inch from the form's top-left corner,
//   y down, taking those values from the preview: u(v) = int(v / scale + 0.7)
//   of each pixel value.
// The two keep their own numbers where the printed form asks for them: the
// cells sit one unit higher on paper (y 65 against 66, the receipt's cells
// 7–13 at 103 against 105), the receipt lines step h + 1 on paper and h on
// screen, and empty name lines after the first are dropped only on screen.

#include "preview/BlockGeometry.h"
#include "preview/TransferPreviewValues.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace morvik {

struct TransferFormState;

// One text of the form in the target's units, placed as the form lies when
// fed as it is (y down). `align` holds TA_ flags.
struct TransferTextRun {
    QString text;
    int x = 0;
    int y = 0;
    unsigned align = 0;
    int height = 0;     // font height
    bool mark = false;  // the registration mark, never turned with the form

    bool operator==(const TransferTextRun&) const = default;
};

// Width in pixels of a text drawn in the entries' face at a pixel height.
using TransferTextWidth = std::function<int(const QString& text, int heightPx)>;

// Preview pixels of hundredths of an inch, and back.
int transferPixels(double baseScale, double hundredths);
int transferUnits(double baseScale, double pixels);

// The requester block: the address lines (at least two, at most four) then
// the name lines (at most four). The screen drops name lines after the first
// that are empty; the printout keeps them.
struct RequesterLines {
    QStringList lines;
    int addressLines = 0;   // a
};
RequesterLines requesterLines(const QString& address, const QString& name, bool dropEmptyNames);

// The receipt's bottom line on paper (hundredths of an inch) by whether the
// address prints there, the name lines and all lines of the block.
int printedReceiptBaseline(bool printJusho, int nameLines, int allLines);

// The receipt's room and bottom line on screen (pixels).
struct ReceiptRoom {
    int height = 0;    // V
    int baseline = 0;  // B
};
ReceiptRoom screenReceiptRoom(double baseScale, bool printJusho, int nameLines, int allLines);

// Everything the redraw works out from the preview's copies, its A and S
// frames, the base scale and the face's widths. Cuts the account copy to 13
// characters and folds the postcode copy in place, as the form's redraw has
// always done.
TransferDerivedValues deriveTransferValues(TransferPreviewCopies& copies, const Polygon& aFrame,
                                           const Polygon& sFrame, double baseScale,
                                           const TransferTextWidth& width);

// The entries as the preview shows them (pixels), from the copies and the
// values just derived.
std::vector<TransferTextRun> transferScreenEntries(const TransferPreviewCopies& copies,
                                                   const TransferDerivedValues& derived,
                                                   const Polygon& aFrame, const Polygon& sFrame,
                                                   double baseScale);

// The entries as the form prints them (hundredths of an inch, as fed): the
// form's own texts, the preview's values, its frames and scale. `message` is
// the message text the page prints (the turned printout takes the preview's
// copy, the upright one the form's; they hold the same text).
std::vector<TransferTextRun> transferPrintEntries(const TransferFormState& form,
                                                  const TransferDerivedValues& derived,
                                                  const QString& message, const Polygon& aFrame,
                                                  const Polygon& sFrame, double baseScale);

} // namespace morvik
