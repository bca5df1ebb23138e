#pragma once

// The noshi printout: one page holding the picture under the four frames'
// texts, every position taken from the preview (frame outlines and the
// picture's corner in preview pixels), converted to hundredths of an inch
// and turned on the sheet by the feed orientation. Without a preview the
// page stays blank.
//
// The view's print hooks call, in order: noshiJobTitle and
// prepareNoshiDeviceMode (preparing), measureNoshiStartMargins (beginning),
// printNoshiPage (the one page).

#include "noshi/NoshiLayout.h"

#include <QPoint>
#include <QString>

#include <array>

namespace platform {
class Dc;
struct DeviceCaps;
struct DeviceMode;
class Registry;
} // namespace platform

namespace morvik {

struct NoshiFormState;
struct PreviewState;

// "Morvik" without a file in use (empty or the no-file text), else
// "Morvik - " and the file's name without its folder.
QString noshiJobTitle(const QString& filePath);

// Portrait for every feed orientation; with the automatic paper size the
// face plus its flap as a user paper, turned across for 右向き and 左向き.
void prepareNoshiDeviceMode(platform::DeviceMode& mode, const NoshiFormState& form, bool paperSizeAuto);

// With the automatic measurement on, the printer's start margins in whole
// millimetres from its physical offsets, kept in the form and written to
// "SizeNoshi". Nothing otherwise.
void measureNoshiStartMargins(const platform::DeviceCaps& caps, NoshiFormState& form, platform::Registry& store);

// The sheet placement values of the form.
NoshiPaper noshiPaperOf(const NoshiFormState& form);

// Where the picture goes on the sheet (MM_LOENGLISH). Upright and 180度回転
// render it at (x, y) with extents (cx, cy); 右向き and 左向き blit it onto
// the parallelogram of its top-left, top-right and bottom-left corners.
struct NoshiPicturePlacement {
    bool drawn = false;            // false for an orientation outside 0–3
    bool parallelogram = false;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::array<QPoint, 3> corners{};
};
// From the picture's corner converted from the preview (left, top), the
// same measured from the page's right and bottom edges (leftFromRight,
// topFromBottom) and its printed size.
NoshiPicturePlacement noshiPicturePlacement(const NoshiPaper& paper, int left, int top, int leftFromRight,
                                            int topFromBottom, int width, int height);

void PrintNoshiPicture(platform::Dc& dc, const NoshiFormState& form, const PreviewState* preview);
void PrintNoshiFrames(platform::Dc& dc, const NoshiFormState& form, const PreviewState* preview);

// The page: MM_LOENGLISH, the picture when it is on, then the texts.
void printNoshiPage(platform::Dc& dc, const NoshiFormState& form, const PreviewState* preview);

} // namespace morvik
