// The print option dialog and its apply step on the address form as the
// program builds it (its own preview window).
//
//   bench_print_options_bench           (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// Targets: the dialog opens within 100 ms (warm) with 100 side-note presets
// stored; ApplyPrintOptions within 30 ms with 3000-record addressee and
// sender files open and both sides printed: the store written and saved to
// its file, the preview made anew and drawn, every print text rebuilt. The
// picture is off (arg 0); arg 1 prints a 2-megapixel picture, which every new
// preview reads afresh.

#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "bench/BenchBooks.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecord.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgPrintOptionPresets.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/ProgramAddressForm.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace {

void storePresets(platform::Registry& store, int count)
{
    morvik::SideNotePresetStore presets(store);
    for (int i = 0; i < count; ++i) {
        morvik::SideNotePreset p;
        p.text = QStringLiteral("脇付%1").arg(i);
        presets.write(i, p);
    }
}

// The both-sides store with 100 side-note presets.
bool prepareStore(platform::Registry& store, const QString& dir, bool picture)
{
    if (!morvik::bench::prepareBothSidesStore(store, dir, picture))
        return false;
    storePresets(store, 100);
    return true;
}

void BM_ApplyPrintOptions(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::MessageBoxRecorder boxes;
    platform::Registry store(QDir(dir.path()).filePath("settings.reg"));
    if (!prepareStore(store, dir.path(), state.range(0) == 1)) {
        state.SkipWithError("could not write the data files");
        return;
    }
    QWidget frame;
    auto form = morvik::test::startProgramAddressForm(frame, store);
    if (!form || form->Pages.RecordCount != 3000) {
        state.SkipWithError("the form did not read its file");
        return;
    }
    morvik::CDlgPrintOption& d = form->printOptionDialog();
    d.m_Bitmap = form->Envelope.picture.on;
    d.m_BitmapFile = form->Envelope.picture.file;
    d.m_Barcode = 1;
    d.m_Waki = 1;
    d.m_WakiMoji = QStringLiteral("親展");
    d.m_MojiSize = 32;
    int turn = 0;
    for (auto _ : state) {
        // Alternate the side-note preset so that each apply changes the page.
        d.m_WakiIndex = turn++ % 2;
        form->ApplyPrintOptions();
        store.flush();
    }
    if (!form->PreviewWindow)
        state.SkipWithError("no preview was made");
    form->onDestroy();
}
BENCHMARK(BM_ApplyPrintOptions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the dialog: the 100 presets listed, the chosen one read, the
// opening rules run, the window shown and its events delivered.
void BM_OpenPrintOptions(benchmark::State& state)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store;
    storePresets(store, 100);
    QWidget frame;
    auto form = morvik::test::startProgramAddressForm(frame, store);
    morvik::CDlgPrintOption& d = form->printOptionDialog();
    d.m_SwitchNumber = int(state.range(0));
    d.m_Waki = 1;
    d.m_WakiIndex = 50;
    d.m_Date = 1;
    for (auto _ : state) {
        d.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        d.reject();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    form->onDestroy();
}
// 0 the addressee side with its presets, 1 the sender side.
BENCHMARK(BM_OpenPrintOptions)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    QDir().mkpath(QDir(home.path()).filePath("Documents"));
    QApplication app(argc, argv);
    morvik::CMorvikApp::installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
