// The noshi picture on the preview: the print image's renderer in the noshi
// mode sizes it from the form's given millimetres, centres it while its
// corner is not yet set, never turns it, and lays out the polygon through
// which the noshi page finds and drags it.

#include "preview_render/PrintImageScreen.h"

#include "platform/gdi/Picture.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/BlockDrag.h"
#include "preview/HitCode.h"
#include "preview/HitTest.h"
#include "preview/PreviewState.h"
#include "print/PrintImage.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace morvik;

namespace {

std::shared_ptr<const platform::Picture> noshiPicture()
{
    QImage image(QSize(80, 60), QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = test::scratchDir() + QStringLiteral("/noshi_picture.png");
    EXPECT_TRUE(image.save(path, "PNG"));
    platform::Picture::Result r = platform::Picture::load(path, pictureScreenDpi(), pictureScreenDpi());
    EXPECT_TRUE(r.ok());
    return std::make_shared<const platform::Picture>(std::move(r.picture));
}

// A noshi face of 400 × 700 pixels at scale 0.5 with a 40 × 30 mm picture
// (78 × 59 pixels).
PreviewState noshiState()
{
    PreviewState s;
    s.PreviewMode = int(PreviewModeKind::Noshi);
    s.PreviewScale = 0.5;
    s.PageWidthPx = 400;
    s.PageHeightPx = 700;
    s.HitCode = hit::NoshiNothing;
    s.Settings.Picture.on = 1;
    s.Settings.Picture.givenSize = 1;
    s.Settings.Picture.widthMm = 40;
    s.Settings.Picture.heightMm = 30;
    s.LoadedPicture = noshiPicture();
    return s;
}

TEST(NoshiPictureScreen, CentredUntilPlacedThenFoundAndDraggedUpright)
{
    PreviewState s = noshiState();
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1000, 1000), {}));
    PreviewPrintImage(s, dc);
    ASSERT_EQ(dc.images().size(), 1u);
    // 40 mm × 3.94 × 0.5 = 78.8, 30 mm: 59.1; centred on the page.
    EXPECT_EQ(s.ImageSize, QSize(78, 59));
    EXPECT_EQ(s.ImagePosition, QPoint((400 - 78) / 2, (700 - 59) / 2));
    EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(161, 320, 239, 379));
    const auto d = dc.images()[0].device; // a copy: images() returns a new list
    EXPECT_EQ(d[1] - d[0], QPointF(78, 0));   // upright: no turn in the noshi form

    // Found under the pointer and moved by the pointer's step.
    mouseMove(s, {200, 350});
    EXPECT_EQ(s.HitCode, hit::Image);
    beginDrag(s, {200, 350});
    mouseMove(s, {150, 300});
    endDrag(s);
    EXPECT_EQ(s.ImagePosition, QPoint(111, 270));
    // A placed picture stays where it was put at the next redraw.
    dc.clear();
    PreviewPrintImage(s, dc);
    EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(111, 270, 189, 329));
}

} // namespace
