// A requester job of 3000 sender records through the print loop into a PDF:
// per page the requester's values go into the form and the preview's copies
// and the page is drawn (the cells, parts and fitted heights worked out
// again for it). Target: at most 10 s for the job (run by hand; CI only
// builds it). The view's own page-display step adds its field updates.

#include "bench/BenchSupport.h"
#include "bench/TransferPageFixture.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrinterDefaults.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferPreviewWindow.h"
#include "transfer/TransferPrint.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace morvik;

constexpr int kRequesters = 3000;

class RequesterJobView : public bench::BenchPrintView {
public:
    RequesterJobView() : BenchPrintView(kRequesters)
    {
        form.sashidasFile = true;
        bench::fillTransferPage(form, preview);
        form.tsushinran = QStringLiteral("いつもご利用いただきありがとうございます。\r\nご注文の品：季刊誌　年間購読");
    }

    void onPrepareDC(platform::Dc&, platform::PrintInfo& info) override
    {
        // The requester of the page.
        const int n = info.currentPage;
        form.yubinbango = QStringLiteral("%1-%2").arg(100 + n % 900).arg(n, 4, 10, QLatin1Char('0'));
        form.haraikominin = QStringLiteral("東京都千代田区千代田%1丁目%2番\r\n千代田ハイツ%3号室").arg(n % 9 + 1).arg(n % 30 + 1).arg(n);
        form.haraikominin2 = QStringLiteral("山田　太郎%1").arg(n);
        form.denwabango = QStringLiteral("03-%1-%2").arg(1000 + n % 9000).arg(n, 4, 10, QLatin1Char('0'));
        form.kingaku = QString::number(1000 + n);
        copyTransferFormIntoPreview(form, preview);
    }
    void onPrint(platform::Dc& dc, platform::PrintInfo&) override { PrintTransferPage(dc, form, &preview); }

    TransferFormState form;
    PreviewState preview;
};

void BM_ThreeThousandRequesters(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("requesters.pdf"));
    RequesterJobView view;
    platform::PrinterDefaults defaults;
    const TransferPaper paper = transferPaper(0);
    defaults.deviceMode().setUserPaper(paper.width, paper.length);
    bench::timePdfJobs(state, view, defaults, path);
    bench::setJobMemoryCounters(state);
}
BENCHMARK(BM_ThreeThousandRequesters)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return morvik::bench::runBenchmarksOffscreen(argc, argv);
}
