#pragma once

// What GetDeviceCaps reports, supplied by whoever makes the Dc. Device
// coordinates of a Dc start at the printable area's top-left corner, as on a
// Windows printer: a painter whose origin is the paper corner is shifted by the
// physical offsets.

#include <QRect>
#include <QSize>

class QImage;
class QPagedPaintDevice;
class QPaintDevice;

namespace platform {

struct DeviceCaps {
    int logPixelsX = 96;
    int logPixelsY = 96;
    int physicalWidth = 0;   // paper, device pixels
    int physicalHeight = 0;
    int physicalOffsetX = 0; // unprintable left margin, device pixels
    int physicalOffsetY = 0; // unprintable top margin, device pixels
    int horzRes = 0;         // printable area, device pixels
    int vertRes = 0;

    // A page of paperPixels at dpi whose printable area is printablePixels
    // (in the paper's pixels, origin at the paper corner).
    static DeviceCaps forPage(int dpiX, int dpiY, QSize paperPixels, QRect printablePixels);
    // Whole device printable, at the device's own logical resolution.
    static DeviceCaps forDevice(const QPaintDevice& device);
    // A QImage at the given resolution (its own dots-per-metre when dpi is 0).
    static DeviceCaps forImage(const QImage& image, int dpi = 0);
    // A QPdfWriter or QPrinter: the page layout's full rectangle as the paper and
    // its paint rectangle as the printable area, at the device's resolution.
    static DeviceCaps forPagedDevice(const QPagedPaintDevice& device);
};

} // namespace platform
