// 3000 addressee labels of a generated CP932 file on the default preset
// (2 × 6 cells on A4, 250 sheets) from the address form as the program builds
// it, in label mode with its preview window, through the print loop into a
// PDF. Argument 0: horizontal writing (the preset's default), 1: vertical.
// Target: at most 2.0 s wall and 150 MB peak for the whole process;
// bench/labels_bench.sh runs it as a whole process and checks the PDF.
//
// MORVIK_LABELS_BENCH_PDF names the PDF to keep (the script reads it back);
// without it the PDF goes to a temporary folder.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "bench/AddressFormBench.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using morvik::CMorvikView1;

void BM_ThreeThousandAddresseeLabels(benchmark::State& state)
{
    constexpr int Records = 3000;
    QTemporaryDir dir;
    const QByteArray kept = qgetenv("MORVIK_LABELS_BENCH_PDF");
    const QString pdf = kept.isEmpty() ? dir.filePath(QStringLiteral("labels.pdf")) : QString::fromLocal8Bit(kept);
    std::vector<morvik::AddressRecord> book(Records);
    for (int i = 0; i < Records; ++i) {
        auto& r = book[static_cast<std::size_t>(i)];
        r[morvik::AddressRecord::Torokumei] = QStringLiteral("登録%1").arg(i + 1);
        r[morvik::AddressRecord::Yubin] = QStringLiteral("100-0001");
        r[morvik::AddressRecord::Jusho1] = QStringLiteral("東京都千代田区千代田一丁目%1番一号").arg(i % 50 + 1);
        r[morvik::AddressRecord::Jusho2] = QStringLiteral("千代田マンション１０１号室");
        r[morvik::AddressRecord::Namae] = QStringLiteral("山田　太郎%1").arg(i + 1);
        r[morvik::AddressRecord::Keisho] = QStringLiteral("様");
    }
    const QString file = dir.filePath(QStringLiteral("宛先.csv"));
    if (!morvik::DataFileWriter::write(book, file, morvik::DataEncoding::ShiftJis,
                                       morvik::DataFileWriter::Mode::Replace, false)
             .ok()) {
        state.SkipWithError("the records could not be written");
        return;
    }

    for (auto _ : state) {
        platform::Registry store;
        store.writeInt(QStringLiteral("Common"), QStringLiteral("Unicode"), 0);
        store.writeInt(QStringLiteral("Common"), QStringLiteral("Label"), 1);
        store.writeInt(QStringLiteral("Common"), QStringLiteral("PrinterPaperSize"), 1);
        store.writeInt(QStringLiteral("Label\\Settei00"), QStringLiteral("Moji Muki"), state.range(0) == 1 ? 0 : 1);
        store.writeString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), file);
        morvik::bench::AddressFormBench bench(store);
        if (!bench.ready(state))
            return;
        CMorvikView1* form = bench.form;
        form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
        form->onInitialUpdate();
        if (form->timers().isActive(morvik::AddressFormIds::RefreshTimer))
            form->onRefreshTimer();
        platform::PrinterDefaults printer;
        form->PrinterSettings = &printer;
        morvik::bench::printAcceptedIntoPdf(*form, pdf);
        form->countLabelPages();
        const platform::PrintResult result = form->runPrintLoop(morvik::PrintCommandIds::Print);
        if (!result.printed() || result.pagesPrinted != 250) {
            state.SkipWithError("the job did not print 250 sheets");
            return;
        }
        morvik::bench::setJobMemoryCounters(state);
    }
    state.counters["pdf_pages"] = morvik::bench::pdfPages(pdf);
}

BENCHMARK(BM_ThreeThousandAddresseeLabels)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return morvik::bench::runBenchmarks(argc, argv);
}
