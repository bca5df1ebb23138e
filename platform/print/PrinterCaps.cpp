/*
 * Turns a printer's page layout and resolution into device capabilities: the paper size in pixels
 * and, inside it, the printable rectangle inset by the layout's minimum margins.
 */
#include "platform/print/PrinterCaps.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace platform {

namespace {

int toPixels(double mm, int dpi)
{
    // Rounds to the nearest pixel: 210 mm at 600 dpi is 210 × 600 / 25.4 = 4960.6, so 4961.
    return static_cast<int>(std::lround(mm * dpi / 25.4));
}

} // namespace

DeviceCaps PrinterCaps::fromLayout(const QPageLayout& layout, int dpiX, int dpiY)
{
    // Millimetres keep the paper's own size; points would round it.
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    const QSizeF paper = mm.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF minimum = mm.minimumMargins();
    const QSize paperPixels(toPixels(paper.width(), dpiX), toPixels(paper.height(), dpiY));
    const int left = toPixels(minimum.left(), dpiX);
    const int top = toPixels(minimum.top(), dpiY);
    // The right and bottom edges are inclusive, hence the -1: the last printable pixel lies one
    // before the far margin starts.
    const QRect printable(QPoint(left, top),
                          QPoint(paperPixels.width() - toPixels(minimum.right(), dpiX) - 1,
                                 paperPixels.height() - toPixels(minimum.bottom(), dpiY) - 1));
    return DeviceCaps::forPage(dpiX, dpiY, paperPixels, printable);
}

DeviceCaps PrinterCaps::fromPrinter(const QPrinter& printer)
{
    const int dpi = printer.resolution();
    return fromLayout(printer.pageLayout(), dpi, dpi);
}

int PrinterCaps::offsetToWholeMm(int offsetPixels, int pixelsPerInch)
{
    if (pixelsPerInch <= 0)
        return 0;
    // Integer steps, e.g. 100 pixels at 600 dpi: 100 × 254 / 600 = 42, then (42 + 5) / 10 = 4 mm.
    return (offsetPixels * 254 / pixelsPerInch + 5) / 10;
}

} // namespace platform
