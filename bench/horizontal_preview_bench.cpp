// One full page composition of the preview window, as after a drag step,
// with every block of a horizontal, landscape or international envelope:
// both sides (addressee with every line and three joint names, sender beside
// it with four names, other lines, dividing line and date) and the framed
// side note, 長３号 at scale 0.6 on the window's backing image.
// Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_horizontal_preview_bench
// Target: <= 4 ms for each layout (Release).
//
// The counter "blocks" is 1 when the program has the layout of the variant
// (its renderer is installed); a variant without it measures the page alone.

#include "app/PreviewRendererTable.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"

#include "bench/HorizontalEnvelopeFixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace morvik;

namespace {

enum Variant { Horizontal, LandscapeRight, LandscapeRightTurned, International };

void BM_HorizontalComposition(benchmark::State& state)
{
    const auto variant = static_cast<Variant>(state.range(0));
    platform::Registry store;
    CDlgPreview window(store, nullptr);
    window.State = bench::horizontalComposition();
    PreviewState& s = window.State;
    s.DataFileCreated = 1;
    s.FirstDrawPending = 0;
    s.GuidesShown = 1;
    s.BaseScale = 0.6;
    s.Zoom = 1.0;
    s.LayoutSection = QStringLiteral("SizeCho3");
    s.HitCode = hit::Nothing;
    // Landscape: the address frame across most of the envelope's length, the
    // sender's beside it toward the reading bottom; a turned window shows the
    // page lying under its caption band, the frames in the window's pixels.
    if (variant != Horizontal) {
        s.EnvelopeOrientation = 1;
        s.AddressPolygon = Polygon::fromEdges(60, 60, 200, 520);
        s.SenderPolygon = Polygon::fromEdges(210, 60, 270, 520);
    }
    if (variant == LandscapeRightTurned) {
        s.PreviewTurned = 1;
        s.CaptionBandPx = int(s.BaseScale * 48 + 0.7);
        s.AddressPolygon = Polygon::fromEdges(35, s.CaptionBandPx + 83, 495, s.CaptionBandPx + 223);
        s.SenderPolygon = Polygon::fromEdges(35, s.CaptionBandPx + 13, 495, s.CaptionBandPx + 73);
    }
    if (variant == International) {
        s.International = 1;
        s.Texts.A.Namae = QString::fromUtf8("Mr. John Smith");
        s.Texts.A.Jusho1 = QString::fromUtf8("1600 Pennsylvania Avenue NW");
        s.Texts.A.Jusho2 = QString::fromUtf8("Washington, DC");
        s.Texts.A.Yubin = QString::fromUtf8("20500 U.S.A.");
    }
    installPreviewRenderers(window.Renderers);
    const PreviewRenderers& r = window.Renderers;
    const bool blocks = variant == Horizontal ? bool(r.PreviewAddresseeHorizontal) : bool(r.PreviewAddresseeLandscape);
    window.setFixedSize(s.PreviewTurned ? s.PageHeightPx : s.PageWidthPx,
                        s.PreviewTurned ? s.PageWidthPx + s.CaptionBandPx : s.PageHeightPx);
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        window.drawPreview();
    state.counters["blocks"] = blocks ? 1 : 0;
}
BENCHMARK(BM_HorizontalComposition)
    ->ArgName("layout")
    ->Arg(Horizontal)
    ->Arg(LandscapeRight)
    ->Arg(LandscapeRightTurned)
    ->Arg(International)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFaceSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
