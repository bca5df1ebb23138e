#pragma once

// The default of every stored block value, by layout number and envelope
// size (the free sizes, 19 and up, share one column). Frames in whole
// percent; the points (side note, barcode, date) in percent of the page.

#include "preview/BlockGeometry.h"

#include <QPoint>

namespace morvik {

struct BlockDefaults {
    FramePercents address;
    FramePercents sender;
    QPoint sideNote;
    QPoint barcode;
    QPoint date;
    // Values a layout does not read are left at 0.
};

// Layouts 0 to 15, and the label (18, addressee side and sender side alike)
// and transfer (21) frames.
BlockDefaults blockDefaults(int layoutType, int envelopeSize);

// Defaults that do not depend on the layout.
namespace block_default {
inline constexpr int ImageX = 0;            // "BMPCenterX": 0 centres the image
inline constexpr int ImageY = 0;
inline constexpr int BarcodeYoko = 0;
inline constexpr int SZipCenterX = 82;      // hundredths of an inch
inline constexpr int SZipCenterY = 32;
inline constexpr int SZipWidth = 116;
} // namespace block_default

} // namespace morvik
