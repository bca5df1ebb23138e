// The print image on the preview: its size and corrected corner, the polygon
// the hit test and the mover read (upright and in a turned window, where a
// drag must move the picture by the pointer's step), the copy scaled once per
// size, and the label-cell refusal told once, outside the redraw.

#include "preview_render/PrintImageScreen.h"

#include "platform/gdi/Picture.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/BlockDrag.h"
#include "preview/HitTest.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/PrintImage.h"
#include "print/VerticalPrinterLayouts.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

using namespace morvik;

namespace {

std::shared_ptr<const platform::Picture> pictureOf(QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = test::scratchDir() + QStringLiteral("/screen_%1x%2.png").arg(pixels.width()).arg(pixels.height());
    EXPECT_TRUE(image.save(path, "PNG"));
    platform::Picture::Result r = platform::Picture::load(path, pictureScreenDpi(), pictureScreenDpi());
    EXPECT_TRUE(r.ok());
    return std::make_shared<const platform::Picture>(std::move(r.picture));
}

// A page of 463 × 237 pixels in its own orientation (a width and a height far
// apart, so that a turn mixing them up shows), at scale 0.5, with a
// 30 × 20 mm picture (59 × 39 pixels).
PreviewState landscapeState()
{
    PreviewState s;
    s.PreviewScale = 0.5;
    s.PageWidthPx = 463;
    s.PageHeightPx = 237;
    s.CaptionBandPx = 24;
    s.EnvelopeOrientation = 1;
    s.Settings.Picture.on = 1;
    s.Settings.Picture.givenSize = 1;
    s.Settings.Picture.widthMm = 30;
    s.Settings.Picture.heightMm = 20;
    s.ImagePosition = QPoint(100, 50);
    s.LoadedPicture = pictureOf(QSize(64, 48));
    return s;
}

std::vector<platform::ImageCall> draw(PreviewState& s)
{
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1000, 1000), {}));
    PreviewPrintImage(s, dc);
    return dc.images();
}

QPoint centreOf(const Polygon& p)
{
    return QPoint((p.left() + p.right()) / 2, (p.top() + p.bottom()) / 2);
}

} // namespace

TEST(PrintImageOnScreen, NothingWithoutAPicture)
{
    PreviewState s = landscapeState();
    s.LoadedPicture.reset();
    EXPECT_TRUE(draw(s).empty());
    EXPECT_EQ(s.ImagePosition, QPoint(100, 50));
    EXPECT_TRUE(s.ImagePolygon.isEmpty());
}

TEST(PrintImageOnScreen, UprightPolygonAndFirstDrawCentres)
{
    PreviewState s = landscapeState();
    s.EnvelopeOrientation = 0;
    s.ImagePosition = QPoint(0, 0);
    const std::vector<platform::ImageCall> images = draw(s);
    // Centred: ((463 − 59) / 2, (237 − 39) / 2), stored back.
    EXPECT_EQ(s.ImagePosition, QPoint(202, 99));
    EXPECT_EQ(s.ImageSize, QSize(59, 39));
    EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(202, 99, 261, 138));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].device[0], QPointF(202, 99));
    EXPECT_EQ(images[0].device[1], QPointF(261, 99));
    EXPECT_EQ(images[0].device[2], QPointF(202, 138));
    EXPECT_EQ(hitTest(s, QPoint(230, 120)), hit::Image);
}

TEST(PrintImageOnScreen, ScaledOncePerSizeNotPerRedraw)
{
    PreviewState s = landscapeState();
    const std::vector<platform::ImageCall> first = draw(s);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].image.size(), QSize(59, 39));
    const qint64 copy = s.ImageMemo.scaled.cacheKey();
    draw(s);
    EXPECT_EQ(s.ImageMemo.scaled.cacheKey(), copy);

    s.Settings.Picture.widthMm = 40;
    const std::vector<platform::ImageCall> wider = draw(s);
    EXPECT_NE(s.ImageMemo.scaled.cacheKey(), copy);
    EXPECT_EQ(wider[0].image.size(), QSize(78, 39));

    // Another picture of the same size is scaled anew.
    const qint64 second = s.ImageMemo.scaled.cacheKey();
    s.LoadedPicture = pictureOf(QSize(10, 10));
    draw(s);
    EXPECT_NE(s.ImageMemo.scaled.cacheKey(), second);
}

TEST(PrintImageOnScreen, TurnedWindowsTurnThePictureWithItsFace)
{
    struct Case {
        const char* name;
        int orientation;
        int side;
        int international;
        bool r1;   // (H − y, x + B), else (y, W − x + B)
    };
    const Case cases[] = {
        {"addressee, 〒 right", 1, 0, 0, true},
        {"addressee, 〒 left", 2, 0, 0, false},
        {"sender alone, 〒 right: the back, turned the other way", 1, 1, 0, false},
        {"sender alone, 〒 right, international: the front", 1, 1, 1, true},
        {"sender alone, 〒 left", 2, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewState s = landscapeState();
        s.PreviewTurned = 1;
        s.EnvelopeOrientation = c.orientation;
        s.Side = c.side;
        s.International = c.international;
        const std::vector<platform::ImageCall> images = draw(s);
        ASSERT_EQ(images.size(), 1u);
        const int x = 100, y = 50, w = 59, h = 39, W = 463, H = 237, B = 24;
        if (c.r1) {
            EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(H - y - h, x + B, H - y, x + w + B));
            EXPECT_EQ(images[0].device[0], QPointF(H - y, x + B));
            EXPECT_EQ(images[0].device[1], QPointF(H - y, x + w + B));
            EXPECT_EQ(images[0].device[2], QPointF(H - y - h, x + B));
        } else {
            EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(y, W - x - w + B, y + h, W - x + B));
            EXPECT_EQ(images[0].device[0], QPointF(y, W - x + B));
            EXPECT_EQ(images[0].device[1], QPointF(y, W - x - w + B));
            EXPECT_EQ(images[0].device[2], QPointF(y + h, W - x + B));
        }
        EXPECT_EQ(s.ImagePosition, QPoint(100, 50));
    }
}

TEST(PrintImageOnScreen, ADragInATurnedWindowMovesThePictureByTheStep)
{
    for (int orientation : {1, 2}) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(orientation * 10 + side);
            PreviewState s = landscapeState();
            s.PreviewTurned = 1;
            s.EnvelopeOrientation = orientation;
            s.Side = side;
            draw(s);
            const Polygon before = s.ImagePolygon;
            const QPoint press = centreOf(before);
            s.HitCode = hitTest(s, press);
            ASSERT_EQ(s.HitCode, hit::Image);
            beginDrag(s, press);
            dragTo(s, press + QPoint(12, -9));
            endDrag(s);
            // The redraw after the release draws the picture where it was dropped.
            draw(s);
            EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(before.left() + 12, before.top() - 9,
                                                         before.right() + 12, before.bottom() - 9));
        }
    }
}

TEST(PrintImageOnScreen, LabelCellRefusalIsToldOnceOutsideTheRedraw)
{
    PreviewState s = landscapeState();
    s.EnvelopeOrientation = 0;
    s.LabelMode = 1;
    s.PreviewLabelCell = LabelCell{0, 0, 59, 120, 10, 40, 69, 160};   // exactly as wide as the picture
    PreviewRenderers table;
    installPrintImageRenderer(table);

    platform::MessageBoxRecorder boxes;
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1000, 1000), {}));
    s.ImagePolygon = Polygon::fromEdges(20, 50, 79, 89);   // from an earlier size that fitted
    callRenderer(table.PreviewPrintImage, s, dc);
    EXPECT_TRUE(dc.images().empty());
    EXPECT_NE(hitTest(s, QPoint(40, 60)), hit::Image);   // nothing left to drag
    EXPECT_EQ(boxes.count(), 0);   // never from inside the redraw
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().front().text, QStringLiteral("ラベルより大きい画像は印刷されません"));
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("ラベル印刷"));
    EXPECT_EQ(boxes.boxes().front().icon, platform::MbIcon::Exclamation);

    // Redraws of the same picture in the same cell say nothing more.
    callRenderer(table.PreviewPrintImage, s, dc);
    callRenderer(table.PreviewPrintImage, s, dc);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);

    // Another cell, or another picture: told again.
    s.PreviewLabelCell.widthPx = 50;
    callRenderer(table.PreviewPrintImage, s, dc);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 2);
    s.LoadedPicture = pictureOf(QSize(64, 48));
    callRenderer(table.PreviewPrintImage, s, dc);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 3);

    // A picture that fits is kept 2 pixels inside the cell and drawn.
    s.PreviewLabelCell = LabelCell{0, 0, 100, 120, 10, 40, 110, 160};
    s.ImagePosition = QPoint(0, 0);
    dc.clear();
    callRenderer(table.PreviewPrintImage, s, dc);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(s.ImagePosition, QPoint(12, 42));
    EXPECT_EQ(dc.images().size(), 1u);
}

TEST(PrintImageOnScreen, PaperPrintsThePictureWhereTheTurnedPreviewDroppedIt)
{
    // Dragged in a turned window, printed upright and turned 180 degrees: the
    // printed corner is the preview's corner in page units.
    PreviewState s = landscapeState();
    s.PreviewTurned = 1;
    s.EnvelopeOrientation = 2;
    draw(s);
    const QPoint press = centreOf(s.ImagePolygon);
    s.HitCode = hitTest(s, press);
    beginDrag(s, press);
    dragTo(s, press + QPoint(-20, 30));
    endDrag(s);
    draw(s);
    const QPoint corner = s.ImagePosition;
    EXPECT_NE(corner, QPoint(100, 50));

    PrinterPage page;
    page.paper.paperWidth = 925;
    page.paper.paperLength = 473;
    for (int upsideDown : {0, 1}) {
        SCOPED_TRACE(upsideDown);
        page.paper.upsideDown = upsideDown;
        platform::RecordingDc dc(platform::DeviceCaps::forPage(100, 100, QSize(2000, 2000), QRect(0, 0, 2000, 2000)));
        dc.setMapMode(platform::MM_LOENGLISH);
        DrawPrintImage(s, page, s.LoadedPicture.get(), dc);
        const std::vector<platform::ImageCall> images = dc.images();
        ASSERT_EQ(images.size(), 1u);
        // The picture's own top-left corner, on the sheet as fed.
        const QPointF at = images[0].device[0];
        if (upsideDown == 0) {
            EXPECT_NEAR(at.x(), corner.x() / 0.5, 1.0);
            EXPECT_NEAR(at.y(), corner.y() / 0.5, 1.0);
        } else {
            EXPECT_NEAR(at.x(), 925 - corner.x() / 0.5, 1.0);
            EXPECT_NEAR(at.y(), 473 - corner.y() / 0.5, 1.0);
        }
    }
}
