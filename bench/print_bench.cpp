// The print loop on PDF output: 100 pages of 30 vertical address lines each
// should take at most one second (run by hand; CI only builds it).

#include "bench/BenchSupport.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrinterDefaults.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class VerticalLinesView : public morvik::bench::BenchPrintView {
public:
    VerticalLinesView() : BenchPrintView(100) {}

    void onPrint(platform::Dc& dc, platform::PrintInfo&) override
    {
        // In the GDI mapping mode this name follows, one unit is 0.01 inch and y grows upward, so
        // text at y -60 sits below the page's top edge.
        dc.setMapMode(platform::MM_LOENGLISH);
        dc.setBkMode(platform::TRANSPARENT);
        // Height 24 with 900 in the escapement slot of CreateFont's argument order turns the text
        // a quarter turn; the leading @ in the face name selects the face's vertical form.
        const platform::Font font(platform::createFont(
            24, 0, 900, 0, platform::FW_NORMAL, false, false, false, platform::SHIFTJIS_CHARSET,
            platform::OUT_DEFAULT_PRECIS, platform::CLIP_LH_ANGLES, platform::DEFAULT_QUALITY,
            platform::DEFAULT_PITCH, QStringLiteral("@ＭＳ 明朝")));
        // The previous font is kept and selected back after the loop, so the dc is not left
        // holding font once it goes out of scope.
        const platform::Font old = dc.selectObject(font);
        for (int line = 0; line < 30; ++line)
            dc.textOut(440 - 14 * line, -60, QStringLiteral("東京都千代田区千代田一丁目一番一号　様"));
        dc.selectObject(old);
    }
};

void BM_HundredPagesOfVerticalLines(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    VerticalLinesView view;
    platform::PrinterDefaults defaults;
    defaults.deviceMode().setUserPaper(1200, 2350);
    morvik::bench::timePdfJobs(state, view, defaults, path);
}
BENCHMARK(BM_HundredPagesOfVerticalLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return morvik::bench::runBenchmarksOffscreen(argc, argv);
}
