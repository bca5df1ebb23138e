#pragma once

// The shapes a block of the page takes, live in the preview window and as
// stored: four-corner polygons and boxes in window pixels, frames in whole
// percent of the page, the sender postcode box in hundredths of an inch.
// Window pixels run x to the right and y down; all values are 32-bit ints.

#include <QPoint>

namespace morvik {

// Four corners in the order top-left, top-right, bottom-right, bottom-left.
// The movers keep every polygon an axis-parallel rectangle, so its edges are
// read at fixed corners: left and top at the top-left corner, right at the
// top-right, bottom at the bottom-left.
struct Polygon {
    QPoint topLeft;
    QPoint topRight;
    QPoint bottomRight;
    QPoint bottomLeft;

    int left() const { return topLeft.x(); }
    int right() const { return topRight.x(); }
    int top() const { return topLeft.y(); }
    int bottom() const { return bottomLeft.y(); }

    // A block whose renderer has not laid it out yet has all corners at 0.
    bool isEmpty() const { return *this == Polygon{}; }

    static Polygon fromEdges(int left, int top, int right, int bottom)
    {
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }

    bool operator==(const Polygon&) const = default;
};

// A text block's box (side note, date), edges included, window pixels.
struct EdgeBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(QPoint p) const
    {
        return left <= p.x() && p.x() <= right && top <= p.y() && p.y() <= bottom;
    }

    bool operator==(const EdgeBox&) const = default;
};

// A frame as stored: centre and half sizes in whole percent of the page's own
// width (x, half width) and height (y, half length); of the label cell in
// label mode.
struct FramePercents {
    int centreX = 0;
    int centreY = 0;
    int halfWidth = 0;
    int halfLength = 0;

    bool operator==(const FramePercents&) const = default;
};

// The sender postcode box as stored: centre and length in hundredths of an
// inch, the centre's y measured up from the page's bottom edge. While the box
// is dragged the centre holds window pixels instead (the length stays in
// hundredths); saving works all three out again from the polygon.
struct SenderPostcodeValues {
    int centreX = 0;   // "SZipCenterX" / "SZipCenter2X"
    int centreY = 0;   // "SZipCenterY" / "SZipCenter2Y"
    int width = 0;     // "SZipWidth"

    bool operator==(const SenderPostcodeValues&) const = default;
};

// A text's extent in window pixels: along the writing and across it.
struct TextExtent {
    int along = 0;
    int across = 0;

    bool operator==(const TextExtent&) const = default;
};

// The one label cell shown in label mode.
struct LabelCell {
    int widthTenthMm = 0;    // from the label set-up
    int heightTenthMm = 0;
    int widthPx = 0;         // int(w), w = width × 0.394 × PreviewScale
    int heightPx = 0;
    int left = 0;            // edges in window pixels
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const LabelCell&) const = default;
};

} // namespace morvik
