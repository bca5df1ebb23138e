#include "preview_render/PrintImageScreen.h"

#include "platform/gdi/Dc.h"
#include "platform/gdi/Picture.h"
#include "platform/ui/MessageBox.h"
#include "preview/LayoutType.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/PrintImage.h"

#include <QCoreApplication>
#include <QTimer>

namespace morvik {

const char* const LabelImageTooLargeText = "ラベルより大きい画像は印刷されません";

namespace {

// Above this many pixels the preview size is not kept as a copy: such a
// picture runs far over the page and the painter scales only what shows.
constexpr qint64 MaxScaledPixels = 16LL * 1024 * 1024;

void noteRefusal(PreviewState& s, qint64 picture, QSize size)
{
    PreviewImageMemo& memo = s.ImageMemo;
    const LabelCell& cell = s.PreviewLabelCell;
    if (memo.refusedPicture == picture && memo.refusedSize == size && memo.refusedCell == cell)
        return;
    memo.refusedPicture = picture;
    memo.refusedSize = size;
    memo.refusedCell = cell;
    memo.refusalDue = true;
}

// The turn of the face the picture lies on, as the mover converts it back.
Turn imageTurn(const PreviewState& s)
{
    if (s.PreviewMode != static_cast<int>(PreviewModeKind::Address))
        return Turn::None;
    return addresseeShown(s) ? frontTurn(s) : senderTurn(s);
}

} // namespace

void PreviewPrintImage(PreviewState& s, platform::Dc& dc)
{
    const std::shared_ptr<const platform::Picture> picture = s.LoadedPicture;
    if (!picture || picture->isNull())
        return;
    const QImage& image = picture->image();
    const QSize size = previewImageSize(s.Settings.Picture, *picture, pictureScreenDpi(), s.PreviewScale);
    s.ImageSize = size;

    const std::optional<QPoint> corner = correctedImageCorner(s, size);
    if (!corner) {
        // Not drawn, so nothing there to find or drag either.
        s.ImagePolygon = Polygon{};
        noteRefusal(s, image.cacheKey(), size);
        return;
    }
    s.ImageMemo.refusedPicture = 0;
    s.ImagePosition = *corner;

    const int x = corner->x();
    const int y = corner->y();
    const int w = size.width();
    const int h = size.height();
    const Turn turn = imageTurn(s);
    const PageFrame frame = pageFrameOf(s);
    s.ImagePolygon = turnRect(turn, Polygon::fromEdges(x, y, x + w, y + h), frame);
    if (w <= 0 || h <= 0)
        return;

    auto at = [&](int px, int py) {
        const QPoint p = turnPoint(turn, QPoint(px, py), frame);
        return platform::Point{p.x(), p.y()};
    };
    const std::array<platform::Point, 3> dest{at(x, y), at(x + w, y), at(x, y + h)};

    if (qint64(w) * h > MaxScaledPixels) {
        dc.plgBlt(dest, image, platform::Rect{0, 0, image.width(), image.height()});
        return;
    }
    PreviewImageMemo& memo = s.ImageMemo;
    if (memo.scaledFrom != image.cacheKey() || memo.scaled.size() != size) {
        memo.scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        memo.scaledFrom = image.cacheKey();
    }
    dc.plgBlt(dest, memo.scaled, platform::Rect{0, 0, w, h});
}

bool takeLabelImageRefusal(PreviewState& s)
{
    const bool due = s.ImageMemo.refusalDue;
    s.ImageMemo.refusalDue = false;
    return due;
}

void installPrintImageRenderer(PreviewRenderers& table)
{
    table.PreviewPrintImage = [](PreviewState& s, platform::Dc& dc) {
        PreviewPrintImage(s, dc);
        // A box cannot open inside a paint: the notice waits for the event loop.
        if (takeLabelImageRefusal(s) && QCoreApplication::instance()) {
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                platform::messageBox(nullptr, QString::fromUtf8(LabelImageTooLargeText), platform::MbButtons::Ok,
                                     platform::MbIcon::Exclamation, QStringLiteral("ラベル印刷"));
            });
        }
    };
}

} // namespace morvik
