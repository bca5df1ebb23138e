// One record of the addressee book put into the address form as a label or
// envelope job puts it there before it draws the page: the record's fields
// into the form, its 登録名 selected in the 登録名 list (one entry a record of
// the book), the print texts prepared. The form is built by the form factory
// with a book of 100, 1500 or 3000 records open; every record is loaded once
// per round, and the counter `us_per_record` is the mean per record. The cost
// a record must not grow with the size of the book: a job would then grow
// with its square.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "bench/AddressFormBench.h"
#include "bench/BenchBooks.h"
#include "data/AddressRecord.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using morvik::AddressRecord;
using morvik::CMorvikView1;

void BM_LoadEveryRecordOnce(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("宛先.csv"));
    if (!morvik::bench::writeAddresseeBook(file, records)) {
        state.SkipWithError("the records could not be written");
        return;
    }
    platform::Registry store;
    store.writeInt(QStringLiteral("Common"), QStringLiteral("Unicode"), 0);
    store.writeString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), file);
    morvik::bench::AddressFormBench bench(store);
    if (!bench.ready(state))
        return;
    CMorvikView1* form = bench.form;
    form->onInitialUpdate();
    if (form->timers().isActive(morvik::AddressFormIds::RefreshTimer))
        form->onRefreshTimer();
    if (form->Tables.AddressTable.count() != records
        || form->FormControls.Torokumei->count() != records) {
        state.SkipWithError("the book was not read into the form");
        return;
    }

    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < records; ++i)
            form->loadLabelRecord(form->Tables.AddressTable[i]);
        seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
    // The last record's 登録名 is the list's last entry.
    if (form->FormControls.Torokumei->currentIndex() != records - 1)
        state.SkipWithError("the 登録名 list did not select the record's own entry");
    state.counters["us_per_record"]
        = seconds * 1e6 / (static_cast<double>(state.iterations()) * static_cast<double>(records));
}

BENCHMARK(BM_LoadEveryRecordOnce)->Arg(100)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return morvik::bench::runBenchmarks(argc, argv);
}
