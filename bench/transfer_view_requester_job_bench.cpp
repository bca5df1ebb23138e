// A requester job of 3000 sender records from the transfer form itself into
// a PDF: the sender file read when requester printing starts, then per page
// the form's page-display step (the requester into the form, its edits,
// their colours and the preview's copies) and the page drawn. Target: at
// most 10 s for the job (run by hand; CI only builds it).

#include "bench/BenchSupport.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintResult.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "transfer/TransferView.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace morvik;

constexpr int kRequesters = 3000;

void BM_TransferFormThreeThousandRequesters(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString sender = dir.filePath(QStringLiteral("sender.csv"));
    {
        QFile f(sender);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the sender file");
            return;
        }
        // The Unicode data files: UTF-16LE after its byte-order mark.
        f.write("\xFF\xFE", 2);
        for (int n = 1; n <= kRequesters; ++n) {
            const QString line = QStringLiteral("%1,%2-%3,東京都千代田区千代田%4丁目%5番,千代田ハイツ%1号室,,,,山田　太郎%1,03-%6-%3,%7\r\n")
                        .arg(n)
                        .arg(100 + n % 900)
                        .arg(n, 4, 10, QLatin1Char('0'))
                        .arg(n % 9 + 1)
                        .arg(n % 30 + 1)
                        .arg(1000 + n % 9000)
                        .arg(1000 + n);
            f.write(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
        }
    }
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    store.writeInt(QStringLiteral("Common"), QStringLiteral("Unicode"), 1);
    store.writeInt(QStringLiteral("YFurikae"), QStringLiteral("SashidasFile"), 1);
    store.writeString(QStringLiteral("YFurikae"), QStringLiteral("Kouzabangou"), QStringLiteral("00120-3-45678"));
    store.writeString(QStringLiteral("YFurikae"), QStringLiteral("Tsushinran"),
                      QStringLiteral("いつもご利用いただきありがとうございます。\r\nご注文の品：季刊誌　年間購読"));
    store.writeString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), sender);

    CMorvikView3 form(store, TransferViewServices{});
    form.onInitialUpdate();
    if (form.requesters().count() != kRequesters) {
        state.SkipWithError("the sender file was not read whole");
        return;
    }
    platform::PrinterDefaults defaults;
    form.PrinterSettings = &defaults;
    const QString pdf = dir.filePath(QStringLiteral("requesters.pdf"));
    form.SetUpPrintLoop = [&pdf](platform::PrintLoop& loop) {
        loop.setPrinterConfig([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
    };
    for (auto _ : state) {
        const platform::PrintResult result = form.runPrintLoop(57608);
        if (!result.printed() || result.pagesPrinted != kRequesters)
            state.SkipWithError("the job did not print every requester");
    }
    bench::setJobMemoryCounters(state);
    form.onDestroy();
}
BENCHMARK(BM_TransferFormThreeThousandRequesters)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
