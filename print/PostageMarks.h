#pragma once

// The postal payment markings printed instead of a stamp: the postage-paid
// stamp, the domestic business-reply marking (料金受取人払) with its approval
// number and validity, and the international business-reply card. On paper
// every place is in hundredths of an inch on the upright sheet as fed, put on
// the page by the page placement (margins, offsets, flap, the 180-degree
// turn).

#include "print/PostageMarkItems.h"
#include "settings/StampMarks.h"

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;
struct PrinterPage;

struct PaperMarksInput {
    StampMarks marks;
    int international = 0;        // "A Kokusai"
    int orientation = 0;          // "A FutoMuki": 1 turns the stamp a quarter
    int envelopeWidthMm = 0;      // "FutoHaba"
    int sheetLength = 0;          // page units
};

// Half the stamp's size on paper: trunc(trunc(size × 3.937) / 2).
int paperStampHalf(int sizeMm);
// The width of a sheet in whole millimetres from its page units
// (mm × 3.937 + 0.7, truncated).
int sheetWidthMm(int pageUnits);

MarkItems layoutBusinessReplyOnPaper(const StampMarks& marks, int envelopeWidthMm, const MarkExtentOf& extentOf);
MarkItems layoutInternationalReplyOnPaper(const StampMarks& marks, int envelopeWidthMm, int sheetLength,
                                          const MarkExtentOf& extentOf);
// The marking the settings choose, on the upright sheet.
MarkItems layoutPostageMarksOnPaper(const PaperMarksInput& input, const MarkExtentOf& extentOf);

// Prints the marking of the preview's stamp settings on the printer's page.
void DrawPostageMarks(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

} // namespace morvik
