#pragma once

// The rules of the print option dialog that do not need its window: the date
// formats a vertical sender can print, the era radios, the size clamps and
// the picture size derived by "＊" from the picture's own aspect.

#include "platform/gdi/Picture.h"

#include <QString>

#include <optional>

namespace morvik::printoption {

// Date formats of the list, by index.
inline constexpr int kDateFormatCount = 12;
const QString& dateFormatCaption(int index);
// Barcode number kinds of the list, by index.
inline constexpr int kBarcodeKindCount = 7;
const QString& barcodeKindCaption(int index);

// A vertical sender (`senderDirection` 0) cannot print slashes, dots or
// English month names upright: "y/m/d", "y.m.d" and the English forms with a
// year become "y年m月d日", the others "m月d日".
int coerceDateType(int dateType, int senderDirection);

// The era radios for a format: which is checked and whether the user may
// choose. `era` (0 令和, 1 西暦) is the member, corrected where the format
// fixes it; formats without a year leave both unchecked.
struct EraRadios {
    int era = 0;
    bool reiwaChecked = false;
    bool westernChecked = false;
    bool enabled = false;
};
EraRadios eraRule(int dateType, int era, bool datePrinted);

// The text size of the side note (addressee side) or of the date (sender).
int clampTextSize(int points, int side);

// The largest picture, in mm: the envelope, or one label cell (tenths of a
// millimetre) less 2 mm.
struct PictureLimits {
    int width = 0;
    int height = 0;
};
PictureLimits pictureLimits(bool labelMode, int envelopeWidthMm, int envelopeLengthMm,
                            int cellWidthTenths, int cellHeightTenths);

// "＊": the dimension the user did not set last, from the picture's pixel
// size, then both held inside the limits. Products are 64-bit and formed
// before the truncating division. Nothing (and no change) when neither
// dimension was set last or the picture has no extent.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};
std::optional<PictureSize> derivePictureSize(int pixelWidth, int pixelHeight, PictureSize given,
                                             bool widthSetLast, bool heightSetLast,
                                             PictureLimits limits);

// What "＊" tells when the picture cannot be measured.
QString pictureLoadMessage(platform::PictureError error);
QString pictureZeroSizeMessage();

} // namespace morvik::printoption
