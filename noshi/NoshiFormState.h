#pragma once

// What the noshi form holds as plain data: paper, feed orientation, the four
// text frames, the picture, the print calibration and the preview's page
// size and scale. The form view owns one; the preview's creator and the
// noshi printout read it. The frames' places on the page and the picture's
// top-left point are not here: the preview window holds them live
// (PreviewState::NoshiFrame, NoshiPolygon, ImagePosition) and keeps them in
// "SizeNoshi" between previews.
//
// Units: paper, flap and picture sizes in whole millimetres; colours are
// 32-bit values with red in the low byte (0x00BBGGRR); the preview's page
// in preview pixels.

#include <QString>

#include <array>
#include <memory>

namespace platform {
class Picture;
}

namespace morvik {

// The frames in the order of every group of four values: green, yellow,
// blue, red.
enum class NoshiFrameIndex { Green = 0, Yellow = 1, Blue = 2, Red = 3 };

struct NoshiFrameState {
    QString text;               // lines separated by CR LF, at most 20 lines
    QString face = QStringLiteral("ＭＳ ゴシック");
    int charSet = 128;          // Windows character set, 0…255 (128 Shift_JIS)
    int color = 0;              // 0x00BBGGRR
    int centering = 0;          // 1 keeps the frame centred across the page
    int kotei = 1;              // 1 keeps the characters at 1:1

    bool operator==(const NoshiFrameState&) const = default;
};

struct NoshiFormState {
    static constexpr int kFrameCount = 4;

    // ---- paper ---------------------------------------------------------------
    int sizeNumber = 0;         // list position: 0 のし袋, 1…11 named, 12… free sizes
    QString freeSizeOrder = QStringLiteral("!");
    int haba = 105;             // face width, mm
    int nagasa = 185;           // face length, mm
    int futa = 0;               // flap glue margin, mm, 0…300
    int muki = 0;               // 0 縦向き, 1 180度回転, 2 右向き, 3 左向き

    // ---- frames ----------------------------------------------------------------
    std::array<NoshiFrameState, kFrameCount> frames;
    int rendoLeft = 0;          // the blue frame follows the green one's size, face, colour

    const NoshiFrameState& frame(NoshiFrameIndex i) const { return frames[std::size_t(i)]; }
    NoshiFrameState& frame(NoshiFrameIndex i) { return frames[std::size_t(i)]; }

    // ---- picture ---------------------------------------------------------------
    int bitmapOn = 0;           // 画像貼り付け
    QString bitmapFile;
    int bitmapSizeOn = 0;       // 寸法指定: printed at the given size
    int bitmapWidth = 30;       // given size, mm
    int bitmapHeight = 20;
    // The loaded picture; null when none is loaded or the load failed.
    std::shared_ptr<const platform::Picture> picture;

    // ---- files -----------------------------------------------------------------
    QString filePath;           // "FileNoshi" "Path": the file in use, or the no-file text
    QString currentFile;        // the file last opened, created or saved

    // ---- print calibration -------------------------------------------------------
    int printerMarginLeft = 0;  // start margins, whole mm
    int printerMarginTop = 0;
    int printerMarginAutoGet = 1;
    int positionAdjustTate = 0; // quarter mm, −40…40
    int positionAdjustYoko = 0;

    // ---- the preview's page, set by its creator ---------------------------------
    double baseScale = 0.0;     // preview pixels per hundredth of an inch before zoom
    double zoom = 0.0;          // at most 1, positive once a preview was placed
    double scale = 0.0;         // baseScale × zoom
    int pageWidthPx = 0;
    int pageLengthPx = 0;
    int frameBorderX = 0;       // a dialog window's frame and caption, pixels
    int frameBorderY = 0;

    bool operator==(const NoshiFormState&) const = default;
};

} // namespace morvik
