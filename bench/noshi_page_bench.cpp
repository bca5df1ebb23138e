// One noshi page through the print loop to PDF in each feed orientation:
// four frames of 20 lines each and a picture under them, the frames fitted
// and drawn as a job does: target at most 200 ms a page (run by hand; CI
// only builds it).

#include "bench/BenchSupport.h"
#include "noshi/NoshiFormState.h"
#include "noshi/NoshiPrint.h"
#include "platform/gdi/Picture.h"
#include "platform/print/PrinterDefaults.h"
#include "preview/PreviewState.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace morvik;

// A print view whose print callback draws one noshi page from the form and preview state it owns.
// The constructor fills both, so every job in the timing loop prints the same page.
class NoshiPageView : public bench::BenchPrintView {
public:
    // muki comes from the benchmark argument, 0 to 3, so the page is printed once in each feed
    // orientation.
    NoshiPageView(int muki, const QString& picturePath) : BenchPrintView(1)
    {
        form.haba = 182;
        form.nagasa = 257;
        form.futa = 20;
        form.muki = muki;
        form.printerMarginAutoGet = 0;
        const QString columns[] = {QStringLiteral("寿御祝御結婚御祝"), QStringLiteral("内祝ー快気祝"),
                                   QStringLiteral("山田太郎山田花子"), QStringLiteral("御礼粗品ー")};
        for (int f = 0; f < 4; ++f) {
            QString text;
            for (int line = 0; line < 20; ++line)
                text += (line ? QStringLiteral("\r\n") : QString()) + columns[f].left(3 + line % 6);
            form.frames[size_t(f)].text = text;
            // kotei alternates 0, 1, 0, 1 over the four frames, so both settings are drawn on one
            // page.
            form.frames[size_t(f)].kotei = f % 2;
        }
        form.rendoLeft = 0;
        platform::Picture::Result loaded = platform::Picture::load(picturePath);
        form.picture = std::make_shared<const platform::Picture>(loaded.picture);
        form.bitmapOn = 1;
        form.bitmapSizeOn = 1;
        form.bitmapWidth = 120;
        form.bitmapHeight = 90;

        preview.PreviewMode = static_cast<int>(PreviewModeKind::Noshi);
        preview.PreviewScale = 1.5;
        preview.PageWidthPx = 1075;
        preview.PageHeightPx = 1518;
        preview.ImagePosition = QPoint(200, 300);
        // Each frame is 240 × 600 preview pixels from its corner. For example, frame 0 spans x 500
        // to 740 and y 100 to 700.
        const int left[] = {500, 750, 480, 80};
        const int top[] = {100, 80, 800, 700};
        for (int f = 0; f < 4; ++f)
            preview.NoshiPolygon[size_t(f)] = Polygon::fromEdges(left[f], top[f], left[f] + 240, top[f] + 600);
    }

    void onPrint(platform::Dc& dc, platform::PrintInfo&) override { printNoshiPage(dc, form, &preview); }

    NoshiFormState form;
    PreviewState preview;
};

void BM_NoshiPageToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    image.save(picture);
    const QString path = dir.filePath(QStringLiteral("noshi.pdf"));
    NoshiPageView view(static_cast<int>(state.range(0)), picture);
    platform::PrinterDefaults defaults;
    // The device mode is set up for this form once, before timing, so each timed job starts from
    // the same printer settings.
    prepareNoshiDeviceMode(defaults.deviceMode(), view.form, true);
    bench::timePdfJobs(state, view, defaults, path);
}
BENCHMARK(BM_NoshiPageToPdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return morvik::bench::runBenchmarksOffscreen(argc, argv);
}
