// One address-frame drag step in the preview window plus a full
// composition of its page: 長３号 at scale 0.6 with every vertical block of
// the envelope (all addressee lines, split title, three joint names, framed
// side note, the sender beside it with the date), the stamp area, the
// margins and the 5 mm grid, drawn through the window's device context.
// Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_preview_drag_bench
// Target: <= 4 ms.

#include "app/PreviewRendererTable.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"

#include "bench/VerticalEnvelopeFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace morvik;

namespace {

using morvik::bench::composition;

void send(CDlgPreview& window, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

void BM_DragStepAndComposition(benchmark::State& state)
{
    platform::Registry store;
    CDlgPreview window(store, nullptr);
    window.State = composition();
    PreviewState& s = window.State;
    s.DataFileCreated = 1;
    s.FirstDrawPending = 0;
    s.GuidesShown = 1;
    s.ShiftHeld = 1;
    s.BaseScale = 0.6;
    s.Zoom = 1.0;
    s.LayoutSection = QStringLiteral("SizeCho3");
    s.HitCode = hit::Nothing;
    installPreviewRenderers(window.Renderers);
    window.setFixedSize(s.PageWidthPx, s.PageHeightPx);
    window.show();
    QApplication::processEvents();

    const QPoint grab(145, 290);
    send(window, QEvent::MouseMove, grab, Qt::NoButton);
    send(window, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        const QPoint to = grab + QPoint(0, (i++ % 2) ? 2 : -2);
        send(window, QEvent::MouseMove, to, Qt::LeftButton);
        window.drawPreview();
    }
    send(window, QEvent::MouseButtonRelease, grab, Qt::NoButton);
}
BENCHMARK(BM_DragStepAndComposition)->Unit(benchmark::kMicrosecond);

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
