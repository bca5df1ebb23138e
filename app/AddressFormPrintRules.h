#pragma once

// The decisions of a print job from the address form that need no printer:
// the job's name, how many pages it has, the paper a job asks for, the paper
// in page units, and where the side note and the date stand on the printed
// page. Page units are hundredths of an inch with y upwards.

#include <QString>

namespace morvik {

namespace AddressFormPrintRules {

// "Morvik - " and the data file's name (what follows the last separator),
// or "Morvik" when no data file is in use (`inUse` false).
QString jobTitle(const QString& filePathText, bool inUse);

struct PageCountInput {
    int listPrintMode = 0;   // the address list prints itself
    int listPageCount = 0;
    int labelMode = 0;
    int labelPageCount = 0;
    int printSelected = 0;   // the records checked in the address list
    int selectedCount = 0;
    int switchNumber = 0;    // 0 addressee, 1 sender
    int oneRecordPrint = 0;  // "１件印刷": the form's record alone
    int recordCount = 0;
};

// The job's page count. A count of 0 stays 0: a job without records is
// refused rather than printing an empty form.
int pageCount(const PageCountInput& in);

// The user paper of an envelope job in tenths of a millimetre: the width,
// and the length with the flap allowance added.
struct PaperTenths {
    int width = 0;
    int length = 0;
};
PaperTenths envelopePaper(int widthMm, int lengthMm, int flapMm);
// A4 for the address list and label sheets.
inline constexpr PaperTenths A4Paper{2100, 2970};

// Millimetres as page units: int(mm × 3.937 + 0.7).
int mmToPageUnits(int mm);

// A box on the printed page, page units, y upwards.
struct PageBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageBox&) const = default;
};

// Where a block whose centre the preview holds at (x, y) preview pixels
// prints, for a box extentX wide and extentY tall in page units. Upright, the
// flap allowance moves the page down; printed turned by 180 degrees the box
// is mirrored against the preview page (right < left, bottom > top) and the
// flap is not taken off.
struct BoxPlacement {
    double scale = 1.0;          // preview pixels per page unit
    int previewPageWidth = 0;    // pixels
    int previewPageHeight = 0;
    int marginLeftMm = 0;        // printer start margins, whole mm
    int marginTopMm = 0;
    int adjustX = 0;             // position adjustments, quarter mm
    int adjustY = 0;
    int flapMm = 0;
    bool upsideDown = false;
};
PageBox placeBox(const BoxPlacement& p, double x, double y, int extentX, int extentY);

// The date's extent: of the first 32 characters each half-width one counts 1
// and every other 2; L = count × size. Landscape envelopes (orientation 1, 2)
// and upright ones with vertical sender writing run the date down the page
// (size wide, L/2 tall); upright with horizontal sender writing across it.
// False for any other orientation value: the box is left as it was.
int dateHalfWidthUnits(const QString& date);
bool dateExtent(const QString& date, int dateSize, int orientation, int senderWriting, int& extentX, int& extentY);

// The side note's extent from its measured text (W along the text, H its
// height): turned when a vertical note stands on an upright envelope or a
// horizontal one on a landscape envelope.
void sideNoteExtent(int textWidth, int textHeight, int orientation, bool vertical, int& extentX, int& extentY);

} // namespace AddressFormPrintRules

} // namespace morvik
