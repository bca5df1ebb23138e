/*
 * Fills DeviceCaps from a resolution, a paper size and a printable rectangle, all in device
 * pixels. The image, plain device and paged device helpers work out those values and pass them to
 * forPage.
 */
#include "platform/gdi/DeviceCaps.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>

#include <cmath>

namespace platform {

DeviceCaps DeviceCaps::forPage(int dpiX, int dpiY, QSize paperPixels, QRect printablePixels)
{
    DeviceCaps caps;
    caps.logPixelsX = dpiX;
    caps.logPixelsY = dpiY;
    caps.physicalWidth = paperPixels.width();
    caps.physicalHeight = paperPixels.height();
    if (printablePixels.isNull())
        printablePixels = QRect(QPoint(0, 0), paperPixels);
    caps.physicalOffsetX = printablePixels.left();
    caps.physicalOffsetY = printablePixels.top();
    caps.horzRes = printablePixels.width();
    caps.vertRes = printablePixels.height();
    return caps;
}

DeviceCaps DeviceCaps::forDevice(const QPaintDevice& device)
{
    const QSize size(device.width(), device.height());
    return forPage(device.logicalDpiX(), device.logicalDpiY(), size, QRect(QPoint(0, 0), size));
}

DeviceCaps DeviceCaps::forImage(const QImage& image, int dpi)
{
    int dpiX = dpi;
    int dpiY = dpi;
    if (dpi <= 0) {
        // Dots per metre times 0.0254 gives dots per inch: 3780 gives 96.012, which rounds to 96.
        // An image with no resolution set falls back to 96.
        dpiX = image.dotsPerMeterX() > 0 ? static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254)) : 96;
        dpiY = image.dotsPerMeterY() > 0 ? static_cast<int>(std::lround(image.dotsPerMeterY() * 0.0254)) : 96;
    }
    return forPage(dpiX, dpiY, image.size(), QRect(QPoint(0, 0), image.size()));
}

DeviceCaps DeviceCaps::forPagedDevice(const QPagedPaintDevice& device)
{
    const int dpi = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    // Both rects are in pixels at the x resolution; the paint rect's top-left gives the printable
    // area's offset on the paper.
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    return forPage(dpi, device.logicalDpiY(), full.size(), paint);
}

} // namespace platform
