// The address list printout of a 3000-record CP932 addressee file through
// the address form as the program builds it: the command builds the row
// texts and pages, and the print loop draws every page into a PDF.
// Argument: 0 portrait (both remarks in one cell), 1 landscape (two remark
// columns). Target: at most 3 s for the job.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "bench/AddressFormBench.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using morvik::AddressRecord;
using morvik::CMorvikView1;

void BM_ThreeThousandRecordList(benchmark::State& state)
{
    // The fixture is built once, before the timing loop. All 3000 rows carry the same fields, with
    // only a few varying: every third row (i % 3 == 0, so 1000 rows) has a company, every fourth
    // (750 rows) has a joint name with its honorific, and every row fills both remarks so that the
    // two remark settings below have text to print.
    constexpr int Records = 3000;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    std::vector<AddressRecord> book(Records);
    for (int i = 0; i < Records; ++i) {
        AddressRecord& r = book[static_cast<std::size_t>(i)];
        r[AddressRecord::Torokumei] = QStringLiteral("登録%1").arg(i + 1);
        r[AddressRecord::Yubin] = QStringLiteral("１００－０００%1").arg(i % 10);
        r[AddressRecord::Jusho1] = QStringLiteral("東京都千代田区千代田一丁目%1番一号").arg(i % 50 + 1);
        r[AddressRecord::Jusho2] = QStringLiteral("千代田マンション１０１号室");
        if (i % 3 == 0)
            r[AddressRecord::Kaisha1] = QStringLiteral("株式会社千代田商事");
        r[AddressRecord::Namae] = QStringLiteral("山田　太郎%1").arg(i + 1);
        r[AddressRecord::Keisho] = QStringLiteral("様");
        if (i % 4 == 0) {
            r[AddressRecord::Renmei1] = QStringLiteral("花子");
            r[AddressRecord::Keisho1] = QStringLiteral("様");
        }
        r[AddressRecord::Bikou1] = QStringLiteral("年賀状");
        r[AddressRecord::Bikou2] = QStringLiteral("喪中");
    }
    // The file is written in Shift_JIS, matching the Unicode setting of 0 given to the form. If
    // the write fails, the whole benchmark is skipped.
    const QString file = dir.filePath(QStringLiteral("宛先.csv"));
    if (!morvik::DataFileWriter::write(book, file, morvik::DataEncoding::ShiftJis,
                                       morvik::DataFileWriter::Mode::Replace, false)
             .ok()) {
        state.SkipWithError("the records could not be written");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        // A fresh store is made each iteration, so no setting from the previous run carries into
        // the next.
        platform::Registry store;
        store.writeInt(QStringLiteral("Common"), QStringLiteral("Unicode"), 0);
        store.writeInt(QStringLiteral("Common"), QStringLiteral("PrinterPaperSize"), 1);
        // The page orientation setting takes the benchmark argument (0 or 1). Both remark settings
        // are switched on.
        store.writeInt(QStringLiteral("Common"), QStringLiteral("A ListPrintPageYoshiMuki"),
                       static_cast<int>(state.range(0)));
        store.writeInt(QStringLiteral("Common"), QStringLiteral("A ListPrintPageBikou1"), 1);
        store.writeInt(QStringLiteral("Common"), QStringLiteral("A ListPrintPageBikou2"), 1);
        store.writeString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), file);
        morvik::bench::AddressFormBench bench(store);
        // On a false answer the benchmark ends here. No error of its own is reported at this
        // point.
        if (!bench.ready(state))
            return;
        CMorvikView1* form = bench.form;
        // Every modal dialog the form opens is answered Accepted at once, so the print dialogs
        // never wait for a user.
        form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
        form->onInitialUpdate();
        // If the initial update started the refresh timer, its handler is called directly. This
        // brings the form up to date before printing, without waiting for the event loop.
        if (form->timers().isActive(morvik::AddressFormIds::RefreshTimer))
            form->onRefreshTimer();
        platform::PrinterDefaults printer;
        // The form keeps a pointer to this local object. It must stay alive until onListPrint
        // returns, which it does within the iteration.
        form->PrinterSettings = &printer;
        morvik::bench::printAcceptedIntoPdf(*form, pdf);
        // Any PDF left by setup is removed. The file that remains afterwards is then the one
        // written by the timed job.
        QFile::remove(pdf);
        state.ResumeTiming();

        // This is the only timed step: building the rows and pages, then drawing every page.
        form->onListPrint();

        state.PauseTiming();
        // Any text collected in the boxes also counts as failure, even when pages were made.
        if (form->ListPrint.ListPageCount() == 0 || !bench.boxes.texts().isEmpty()) {
            state.SkipWithError("the list did not print");
            return;
        }
        state.counters["pages"] = form->ListPrint.ListPageCount();
        state.ResumeTiming();
    }
    // This reads the PDF left by the last iteration only.
    state.counters["pdf_pages"] = morvik::bench::pdfPages(pdf);
}

BENCHMARK(BM_ThreeThousandRecordList)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return morvik::bench::runBenchmarks(argc, argv);
}
