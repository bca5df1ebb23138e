// Start-up and layout loading of the address form.
//
//   bench_startup_bench                 (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// Targets: start to the first shown main window within 400 ms (warm), and
// loading the layout of a size with a 3000-record addressee file in use within
// 50 ms (without the preview).

#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "bench/BenchBooks.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace {

QString documentsFolder;

// The frame with the address form in it, shown: what a start does once the
// single-instance check has passed and the store is loaded.
void BM_StartToShownMainWindow(benchmark::State& state)
{
    platform::MessageBoxRecorder boxes;  // answers any notice at once
    for (auto _ : state) {
        platform::Registry store;
        platform::Registry::setAppOverride(&store);
        {
            morvik::CMainFrame frame(store);
            frame.selectView(1);
            frame.show();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(frame.isVisible());
            state.PauseTiming();
        }
        QCoreApplication::processEvents();
        platform::Registry::setAppOverride(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The layout loader of the current envelope size followed by the read of the
// addressee file it names (3000 records), as the refresh after a size change
// runs it.
void BM_LoadLayoutWith3000Records(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("book.csv");
    if (!morvik::bench::writeAddresseeBook(path, 3000)) {
        state.SkipWithError("could not write the test file");
        return;
    }

    platform::MessageBoxRecorder boxes;
    platform::Registry store;
    store.writeString("FileAtesaki", "Path", path);
    morvik::AddressFormServices services;
    services.documentsFolder = [] { return documentsFolder; };
    morvik::CMorvikView1 form(store, services);
    form.onInitialUpdate();
    for (auto _ : state) {
        form.loadEnvelopeSettings();
        form.readAddressFile();
        benchmark::DoNotOptimize(form.Pages.RecordCount);
    }
    if (form.Pages.RecordCount != 3000)
        state.SkipWithError("the file did not read back whole");
}
BENCHMARK(BM_LoadLayoutWith3000Records)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    documentsFolder = QDir(home.path()).filePath("Documents");
    QDir().mkpath(documentsFolder);
    QApplication app(argc, argv);
    morvik::CMorvikApp::installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
