// The vertical blocks of one 長３号 preview composition: the addressee with
// every line, a split title and three joint names, the framed side note and
// the sender beside it with its date, drawn on the preview's backing image.
// Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_vertical_blocks_bench
// Target: the whole composition of a drag step (with the page outline,
// guides and grid that the window adds) <= 4 ms; these blocks take part of it.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/PainterDc.h"
#include "preview/PreviewState.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/AddresseeVerticalLayout.h"
#include "print/LayoutTarget.h"
#include "print/PreviewVerticalInputs.h"

#include "bench/VerticalEnvelopeFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace morvik;

namespace {

using morvik::bench::composition;

void BM_VerticalBlocksOnPreviewImage(benchmark::State& state)
{
    PreviewState preview = composition();
    QImage image(300, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::PainterDc dc(painter, platform::DeviceCaps::forImage(image, 96));
        PreviewAddresseeVertical(preview, dc);
    }
}
BENCHMARK(BM_VerticalBlocksOnPreviewImage)->Unit(benchmark::kMicrosecond);

// The addressee layout alone, without drawing.
void BM_AddresseeLayoutOnly(benchmark::State& state)
{
    const PreviewState preview = composition();
    const LayoutTarget target = LayoutTarget::screen(preview.PreviewScale);
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutAddresseeVertical(addresseeVerticalInput(preview, preview.Texts), target));
}
BENCHMARK(BM_AddresseeLayoutOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::installFaceSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
