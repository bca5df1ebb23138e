/*
 * Computes the parts of an address-form print job that need no printer: its title, page count and
 * paper, and where the date and side-note boxes print, converted from preview pixels to page
 * units.
 */
#include "app/AddressFormPrintRules.h"

#include "platform/gdi/HalfWidth.h"

#include <algorithm>

namespace morvik::AddressFormPrintRules {

namespace {

// v + 0.7, truncated: how every preview length becomes page units.
int roundUp07(double v)
{
    // The 0.7 is added before truncating: 2.3 becomes 3, while 2.29 becomes 2.
    return static_cast<int>(v + 0.7);
}

} // namespace

QString jobTitle(const QString& filePathText, bool inUse)
{
    if (!inUse)
        return QStringLiteral("Morvik");
    // Paths are kept with either separator (imported settings carry "\").
    const qsizetype cut = std::max(filePathText.lastIndexOf(QLatin1Char('/')),
                                   filePathText.lastIndexOf(QLatin1Char('\\')));
    return QStringLiteral("Morvik - ") + filePathText.mid(cut + 1);
}

int pageCount(const PageCountInput& in)
{
    // The checks run in this order: list printing, label sheets, then checked records; a sender
    // form or a one-record print gives one page.
    if (in.listPrintMode == 1)
        return in.listPageCount;
    if (in.labelMode == 1)
        return in.labelPageCount;
    if (in.printSelected == 1)
        return in.selectedCount;
    if (in.switchNumber == 0 && in.oneRecordPrint == 0)
        return in.recordCount;
    return 1;
}

PaperTenths envelopePaper(int widthMm, int lengthMm, int flapMm)
{
    return {widthMm * 10, (flapMm + lengthMm) * 10};
}

int mmToPageUnits(int mm)
{
    // One page unit is 0.254 mm: 10 mm gives int(39.37 + 0.7) = 40.
    return static_cast<int>(mm * 3.937 + 0.7);
}

PageBox placeBox(const BoxPlacement& p, double x, double y, int extentX, int extentY)
{
    // A scale of zero or below is taken as 1 rather than divided by.
    const double s = p.scale > 0 ? p.scale : 1.0;
    PageBox b;
    if (!p.upsideDown) {
        // The box is centred on the point: left is half the extent left of it, and top is half the
        // extent above it because page y runs upwards while preview y runs down.
        b.left = roundUp07(x / s) + p.adjustX - 4 * p.marginLeftMm - extentX / 2;
        b.right = b.left + extentX;
        b.top = 4 * (p.marginTopMm - p.flapMm) - roundUp07(y / s) - p.adjustY + extentY / 2;
        b.bottom = b.top - extentY;
    } else {
        // Turned by 180 degrees, the position is measured from the opposite preview corner and
        // both adjustments change sign.
        b.left = roundUp07((p.previewPageWidth - x) / s) - 4 * p.marginLeftMm - p.adjustX + extentX / 2;
        b.right = b.left - extentX;
        b.top = 4 * p.marginTopMm - roundUp07((p.previewPageHeight - y) / s) - extentY / 2 + p.adjustY;
        b.bottom = b.top + extentY;
    }
    return b;
}

int dateHalfWidthUnits(const QString& date)
{
    const QStringList characters = platform::splitCharacters(date);
    int units = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(characters.size(), 32); ++i)
        units += platform::halfWidthUnits(characters.at(i));
    return units;
}

bool dateExtent(const QString& date, int dateSize, int orientation, int senderWriting, int& extentX, int& extentY)
{
    // Example: ten half-width characters at size 40 give length 400, so a date running down the
    // page is 40 wide and 200 tall.
    const int length = dateHalfWidthUnits(date) * dateSize;
    if (orientation == 1 || orientation == 2 || (orientation == 0 && senderWriting == 0)) {
        extentX = dateSize;
        extentY = length / 2;
        return true;
    }
    if (orientation == 0) {
        extentX = length / 2;
        extentY = dateSize;
        return true;
    }
    return false;
}

void sideNoteExtent(int textWidth, int textHeight, int orientation, bool vertical, int& extentX, int& extentY)
{
    // Every nonzero orientation counts as landscape here.
    const bool upright = orientation == 0;
    if ((upright && vertical) || (!upright && !vertical)) {
        extentX = textHeight;
        extentY = textWidth;
    } else {
        extentX = textWidth;
        extentY = textHeight;
    }
}

} // namespace morvik::AddressFormPrintRules
