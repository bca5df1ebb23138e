/*
 * Works out where and how large the chosen picture appears, both on the preview (in preview
 * pixels) and on the printer (in page units), and draws it through a device context.
 * loadPrintPicture turns a load error into at most one message box and shares the loaded picture
 * as a const shared pointer. The preview size drives corner correction, through
 * correctedPageCorner or, in label mode, labelCellRefuses and correctedCellCorner. The printed
 * size only sets how large renderPicture draws. Both draw functions recompute the corrected corner
 * from the state, so printing needs no earlier paint of the preview.
 */
#include "print/PrintImage.h"

#include "platform/gdi/Dc.h"
#include "preview/PreviewState.h"
#include "print/LayoutTarget.h"
#include "print/VerticalPrinterLayouts.h"
#include "settings/LayoutValues.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace morvik {

namespace {

// Appended to the last three messages of printImageLoadMessage; the not-found message has no
// suffix and is the only one with an icon.
const QString StopSuffix = QStringLiteral("\n画像の表示・印刷を中止します");

// Cuts toward zero, so 196.85 becomes 196 and a negative value rounds up toward zero.
int truncated(double v)
{
    return static_cast<int>(v);
}

} // namespace

std::optional<PrintImageMessage> printImageLoadMessage(platform::PictureError error)
{
    using platform::MbIcon;
    using platform::PictureError;
    // NotPicture and Unreadable leave the switch and get the general failure message below, as
    // would any error value not listed.
    switch (error) {
    case PictureError::None:
        return std::nullopt;
    case PictureError::NotFound:
    case PictureError::NotRegular:
        return PrintImageMessage{QStringLiteral("画像ファイルが見つかりません"), MbIcon::Exclamation};
    case PictureError::TooLarge:
        return PrintImageMessage{QStringLiteral("メモリが確保できないので") + StopSuffix, MbIcon::None};
    case PictureError::ReadFailed:
        return PrintImageMessage{QStringLiteral("読み込めないので") + StopSuffix, MbIcon::None};
    case PictureError::NotPicture:
    case PictureError::Unreadable:
        break;
    }
    return PrintImageMessage{QStringLiteral("画像ロード失敗のため") + StopSuffix, MbIcon::None};
}

int pictureScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The logical DPI is rounded to the nearest integer; a missing screen or a result of zero or
    // less falls back to 96.
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;
    return dpi > 0 ? dpi : 96;
}

std::shared_ptr<const platform::Picture> loadPrintPicture(const QString& path, QWidget* parent)
{
    const int dpi = pictureScreenDpi();
    platform::Picture::Result loaded = platform::Picture::load(path, dpi, dpi);
    if (const std::optional<PrintImageMessage> message = printImageLoadMessage(loaded.error)) {
        platform::messageBox(parent, message->text, platform::MbButtons::Ok, message->icon);
        return nullptr;
    }
    // The loaded picture is moved into a shared const object, so the form and the preview hold the
    // same instance.
    return std::make_shared<const platform::Picture>(std::move(loaded.picture));
}

QSize printedImageSize(const PictureOptions& options, const platform::Picture& picture, int dpi)
{
    // Example: 50 mm gives 50 × 3.937 = 196.85, truncated to 196 hundredths of an inch.
    if (options.givenSize == 1)
        return {truncated(options.widthMm * 3.937), truncated(options.heightMm * 3.937)};
    return {picture.naturalWidth(dpi), picture.naturalHeight(dpi)};
}

QSize previewImageSize(const PictureOptions& options, const platform::Picture& picture, int dpi,
                       double previewScale)
{
    // Example: 50 mm at preview scale 0.5 gives 50 × 3.94 × 0.5 = 98.5, truncated to 98 pixels.
    if (options.givenSize == 1)
        return {truncated(options.widthMm * 3.94 * previewScale), truncated(options.heightMm * 3.94 * previewScale)};
    return {truncated(picture.naturalWidth(dpi) * previewScale), truncated(picture.naturalHeight(dpi) * previewScale)};
}

QPoint correctedPageCorner(QPoint corner, QSize size, int W, int H, bool doublePostcard)
{
    // E is the usable width: on a double postcard, only the left half counts.
    const int E = doublePostcard ? W / 2 : W;
    int x = corner.x();
    int y = corner.y();
    if (size.width() >= E)
        x = 3;
    if (size.height() >= H)
        y = 3;
    // Centring happens only when both axes fit. Example: W 400, H 600, size 100 × 150, corner (0,
    // 50) gives x = 150, y = 225. For a double postcard with W 800, x = 800 / 4 − 50 = 150, the
    // centre of the left half.
    if ((x < 1 || y < 1) && size.width() < E && size.height() < H) {
        x = doublePostcard ? W / 4 - size.width() / 2 : (W - size.width()) / 2;
        y = (H - size.height()) / 2;
    }
    return {x, y};
}

bool labelCellRefuses(QSize size, const LabelCell& cell)
{
    // A size equal to the cell counts as refusing, so a picture must be strictly smaller on both
    // axes.
    return size.width() >= cell.widthPx || size.height() >= cell.heightPx;
}

QPoint correctedCellCorner(QPoint corner, QSize size, const LabelCell& cell)
{
    int x = corner.x();
    int y = corner.y();
    // Example: with cell left 10, right 210 and width 50, x = 5 becomes 12, and x = 190 (beyond
    // 160) becomes 158.
    if (x < cell.left)
        x = cell.left + 2;
    if (x > cell.right - size.width())
        x = cell.right - size.width() - 2;
    if (y < cell.top)
        y = cell.top + 2;
    if (y > cell.bottom - size.height())
        y = cell.bottom - size.height() - 2;
    return {x, y};
}

std::optional<QPoint> correctedImageCorner(const PreviewState& s, QSize size)
{
    // Only label mode can return nothing; the page path always yields a corner.
    if (s.LabelMode == 1) {
        if (labelCellRefuses(size, s.PreviewLabelCell))
            return std::nullopt;
        return correctedCellCorner(s.ImagePosition, size, s.PreviewLabelCell);
    }
    return correctedPageCorner(s.ImagePosition, size, s.PageWidthPx, s.PageHeightPx, s.EnvelopeSize == 11);
}

void DrawPrintImage(const PreviewState& s, const PrinterPage& page, const platform::Picture* picture,
                    platform::Dc& dc)
{
    if (!picture || picture->isNull())
        return;
    const int dpi = pictureScreenDpi();
    const PictureOptions& options = s.Settings.Picture;
    const double scale = s.PreviewScale;
    // The corner is corrected with the preview size because it is in preview pixels; the printed
    // size below is used only for drawing.
    const std::optional<QPoint> corner = correctedImageCorner(s, previewImageSize(options, *picture, dpi, scale));
    if (!corner)
        return;
    const QSize size = printedImageSize(options, *picture, dpi);
    const PaperPlacement& paper = page.paper;
    if (paper.upsideDown == 0) {
        // LayoutTarget maps the corner, converted from preview pixels to page units, onto the
        // printer page for this paper placement.
        const LayoutTarget target = LayoutTarget::printer(scale, paper);
        const int x = target.placeX(pageUnitsOfPixels(corner->x(), scale));
        const int y = target.placeY(pageUnitsOfPixels(corner->y(), scale));
        dc.renderPicture(*picture, x, y, size.width(), -size.height());
        return;
    }
    // Turned: the corner measured from the far edges of the page, no flap,
    // and the picture drawn back along both axes from there.
    const int x = pageUnitsOfPixels(s.PageWidthPx - corner->x(), scale) - paper.adjustYoko - paper.marginLeft * 4;
    const int y = paper.marginTop * 4 + paper.adjustTate - pageUnitsOfPixels(s.PageHeightPx - corner->y(), scale);
    // Here the width is passed negated where the upright branch negates the height.
    dc.renderPicture(*picture, x, y, -size.width(), size.height());
}

void DrawPrintImageInLabelCell(const PreviewState& s, const PrinterPage& page, const platform::Picture* picture,
                               QPoint cellOrigin, platform::Dc& dc)
{
    if (!picture || picture->isNull())
        return;
    const int dpi = pictureScreenDpi();
    const PictureOptions& options = s.Settings.Picture;
    const double scale = s.PreviewScale;
    const LabelCell& cell = s.PreviewLabelCell;
    const QSize previewSize = previewImageSize(options, *picture, dpi, scale);
    // A picture the preview refuses would cover the neighbouring labels.
    if (labelCellRefuses(previewSize, cell))
        return;
    // The same correction the preview applies, so the offset inside the cell matches what the
    // preview shows.
    const QPoint corner = correctedCellCorner(s.ImagePosition, previewSize, cell);
    const QSize size = printedImageSize(options, *picture, dpi);
    const PaperPlacement& paper = page.paper;
    // The corner's offset from the cell's left edge is converted to page units and added to the
    // cell origin; adjustYoko is not applied here.
    const int x = cellOrigin.x() + pageUnitsOfPixels(corner.x() - cell.left, scale) - paper.marginLeft * 4;
    // The y-down position inside the sheet, plus four times the flap, is subtracted from the top
    // margin term. This gives the sign convention that pairs with the negated height below.
    const int y = paper.marginTop * 4 - (cellOrigin.y() + pageUnitsOfPixels(corner.y() - cell.top, scale) + 4 * paper.futa);
    dc.renderPicture(*picture, x, y, size.width(), -size.height());
}

} // namespace morvik
