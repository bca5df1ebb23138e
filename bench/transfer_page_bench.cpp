// One transfer form page through the print loop to PDF, as fed and turned,
// every entry filled and the preview's values worked out again for the page
// as a job does: target at most 200 ms a page (run by hand; CI only builds it).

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

class TransferPageView : public bench::BenchPrintView {
public:
    explicit TransferPageView(int yoshimuki) : BenchPrintView(1)
    {
        form.yoshimuki = yoshimuki;
        bench::fillTransferPage(form, preview);
        form.kingaku = QStringLiteral("12000");
        form.tsushinran = QStringLiteral("いつもご利用いただきありがとうございます。\r\n"
                                         "ご注文の品：季刊誌　年間購読（４冊）\r\n"
                                         "お届け先：ご依頼人様と同じ\r\n"
                                         "お問い合わせは平日９時から１７時まで");
        form.yubinbango = QStringLiteral("〒１００－０００１");
        form.haraikominin = QStringLiteral("東京都千代田区千代田１－１\r\n千代田ハイツ１０１号室");
        form.haraikominin2 = QStringLiteral("山田　太郎\r\n山田　花子");
        form.denwabango = QStringLiteral("０３－１２３４－５６７８");
        copyTransferFormIntoPreview(form, preview);
    }

    void onPrint(platform::Dc& dc, platform::PrintInfo&) override { PrintTransferPage(dc, form, &preview); }

    TransferFormState form;
    PreviewState preview;
};

void BM_TransferPageToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transfer.pdf"));
    const int yoshimuki = static_cast<int>(state.range(0));
    TransferPageView view(yoshimuki);
    platform::PrinterDefaults defaults;
    const TransferPaper paper = transferPaper(yoshimuki);
    defaults.deviceMode().setUserPaper(paper.width, paper.length);
    bench::timePdfJobs(state, view, defaults, path);
}
BENCHMARK(BM_TransferPageToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return morvik::bench::runBenchmarksOffscreen(argc, argv);
}
