// The print image's share of a preview redraw: a 1600 × 1200 picture drawn
// at its block on a 長３号 preview at a 1080-line screen's scale, upright and
// in a turned window, the redraw that follows a drag step (same size: the
// scaled copy is reused), and the first draw at a new size (scaled anew).

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/Picture.h"
#include "preview/PreviewState.h"
#include "preview_render/PrintImageScreen.h"
#include "print/PrintImage.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace morvik;

namespace {

std::shared_ptr<const platform::Picture> bigPicture()
{
    static std::shared_ptr<const platform::Picture> picture = [] {
        QImage image(QSize(1600, 1200), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        const QString path = QDir::temp().filePath(QStringLiteral("morvik_bench_picture.png"));
        image.save(path, "PNG");
        platform::Picture::Result r = platform::Picture::load(path, pictureScreenDpi(), pictureScreenDpi());
        return std::make_shared<const platform::Picture>(std::move(r.picture));
    }();
    return picture;
}

// 長３号 (473 × 925 units) at 1080 / 603 × a zoom that fits 1000 lines.
PreviewState state(bool turned)
{
    PreviewState s;
    s.PreviewScale = 1000.0 / 925.0;
    s.PageWidthPx = 511;
    s.PageHeightPx = 1000;
    s.CaptionBandPx = 52;
    s.EnvelopeOrientation = turned ? 1 : 0;
    s.PreviewTurned = turned ? 1 : 0;
    s.Settings.Picture.on = 1;
    s.Settings.Picture.givenSize = 1;
    s.Settings.Picture.widthMm = 40;
    s.Settings.Picture.heightMm = 30;
    s.ImagePosition = QPoint(60, 80);
    s.LoadedPicture = bigPicture();
    return s;
}

void BM_PrintImageRedraw(benchmark::State& bench)
{
    const bool turned = bench.range(0) != 0;
    PreviewState s = state(turned);
    QImage back(turned ? QSize(1000, 600) : QSize(511, 1000), QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter painter(&back);
    platform::PainterDc dc(painter, platform::DeviceCaps::forImage(back, 96));
    PreviewPrintImage(s, dc);
    // A pixel inside the block is no longer the page's white: it was drawn.
    const QPoint inside = s.ImagePolygon.topLeft + QPoint(3, 3);
    bench.counters["drawn"] = back.pixel(inside) != qRgb(255, 255, 255) ? 1 : 0;
    int step = 0;
    for (auto _ : bench) {
        // One drag step moves the block; the size stays.
        s.ImagePosition += QPoint((step++ % 2) ? 1 : -1, 0);
        PreviewPrintImage(s, dc);
    }
}
BENCHMARK(BM_PrintImageRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrintImageNewSize(benchmark::State& bench)
{
    PreviewState s = state(false);
    QImage back(QSize(511, 1000), QImage::Format_RGB32);
    QPainter painter(&back);
    platform::PainterDc dc(painter, platform::DeviceCaps::forImage(back, 96));
    int step = 0;
    for (auto _ : bench) {
        s.Settings.Picture.widthMm = 40 + (step++ % 2);
        PreviewPrintImage(s, dc);
    }
}
BENCHMARK(BM_PrintImageNewSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
