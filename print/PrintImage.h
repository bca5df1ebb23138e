#pragma once

// The print image: the picture file the user chose for a face, loaded once
// and shared by the form (which prints it) and its preview (which shows it
// and lets it be dragged). Sizes and the corrected top-left corner are
// worked out here for both, so that a page prints where the preview shows
// the picture even when the preview has not been painted since.
//
// Units: preview pixels for corners and preview sizes; hundredths of an inch
// for printed sizes.

#include "platform/gdi/Picture.h"
#include "platform/ui/MessageBox.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace platform {
class Dc;
}

namespace morvik {

struct LabelCell;
struct PictureOptions;
struct PreviewState;
struct PrinterPage;

// What the user is told when a picture does not load; nothing for success.
struct PrintImageMessage {
    QString text;
    platform::MbIcon icon = platform::MbIcon::None;
};
std::optional<PrintImageMessage> printImageLoadMessage(platform::PictureError error);

// The screen resolution a picture's natural size is taken at: the primary
// screen's logical dots per inch, 96 without a screen.
int pictureScreenDpi();

// Loads the picture file `path`; on failure tells the user why (one box) and
// returns null.
std::shared_ptr<const platform::Picture> loadPrintPicture(const QString& path, QWidget* parent);

// The printed size in hundredths of an inch: the given millimetres × 3.937,
// truncated, or the natural size in screen pixels taken as hundredths.
QSize printedImageSize(const PictureOptions& options, const platform::Picture& picture, int dpi);
// The size on the preview: the given millimetres × 3.94 × scale, or the
// natural size in screen pixels × scale, each truncated.
QSize previewImageSize(const PictureOptions& options, const platform::Picture& picture, int dpi,
                       double previewScale);

// The corner on an envelope or postcard page of W × H pixels (a double
// postcard lays the picture on its left half): an axis the picture fills is
// pinned at 3; a corner still at or left of / above the page's edge with a
// picture that fits is centred.
QPoint correctedPageCorner(QPoint corner, QSize size, int pageWidth, int pageHeight, bool doublePostcard);
// A label sheet refuses a picture as wide or as high as the preview's cell.
bool labelCellRefuses(QSize size, const LabelCell& cell);
// The corner kept 2 pixels inside the preview's cell.
QPoint correctedCellCorner(QPoint corner, QSize size, const LabelCell& cell);

// The corner the preview shows the picture at, from its stored position and
// size; nothing when a label cell refuses it.
std::optional<QPoint> correctedImageCorner(const PreviewState& state, QSize previewSize);

// On the printer: the picture at the image block of an envelope or postcard
// page, at its printed size, upside down with the 180-degree option.
// Nothing without a picture.
void DrawPrintImage(const PreviewState& state, const PrinterPage& page, const platform::Picture* picture,
                    platform::Dc& dc);
// On a label sheet: at the same offset within the cell whose top-left corner
// on the sheet (page units, y down) is `cellOrigin`; never turned, never
// moved by the position adjustment; nothing when the preview refuses it.
void DrawPrintImageInLabelCell(const PreviewState& state, const PrinterPage& page,
                               const platform::Picture* picture, QPoint cellOrigin, platform::Dc& dc);

} // namespace morvik
