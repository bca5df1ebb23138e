// The format dialogs and their apply step on the address form as the program
// builds it (its own preview window).
//
//   bench_format_dialog_bench           (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// Targets: each dialog opens within 100 ms (warm); ApplyFormatSettings within
// 30 ms with 3000-record addressee and sender files open and both sides
// printed: the store written and saved to its file, the preview made anew and
// drawn, every print text rebuilt. The picture is off (arg 0); arg 1 prints a
// 2-megapixel picture, which every new preview reads afresh.

#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "bench/BenchBooks.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecord.h"
#include "dialogs/DlgSZipYokoStyle.h"
#include "dialogs/DlgShoshiki.h"
#include "dialogs/DlgYubinwakuDesign.h"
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

QString documentsFolder;

void BM_ApplyFormatSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::MessageBoxRecorder boxes;
    platform::Registry store(QDir(dir.path()).filePath("settings.reg"));
    if (!morvik::bench::prepareBothSidesStore(store, dir.path(), state.range(0) == 1)) {
        state.SkipWithError("could not write the data files");
        return;
    }
    QWidget frame;
    auto form = morvik::test::startProgramAddressForm(frame, store);
    if (!form || form->Pages.RecordCount != 3000) {
        state.SkipWithError("the form did not read its file");
        return;
    }
    morvik::CDlgShoshiki& d = form->formatDialog();
    int turn = 0;
    for (auto _ : state) {
        // Alternate the writing so that each apply changes the families.
        d.m_MojiMuki = turn++ % 2;
        form->ApplyFormatSettings();
        store.flush();
    }
    if (!form->PreviewWindow)
        state.SkipWithError("no preview was made");
    form->onDestroy();
}
BENCHMARK(BM_ApplyFormatSettings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening each dialog: its values in, its opening rules run, the window
// shown and its events delivered.
void BM_OpenDialog(benchmark::State& state)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store;
    QWidget frame;
    auto form = morvik::test::startProgramAddressForm(frame, store);
    morvik::CDlgShoshiki& f = form->formatDialog();
    f.m_SwitchNumber = state.range(0) == 1 ? 1 : 0;
    f.m_YubinIchi = 2;
    QDialog* opened = nullptr;
    f.RunSubDialog = [&opened](QDialog& dialog) {
        dialog.show();
        opened = &dialog;
        return 0;
    };
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
        case 1:
            f.show();
            opened = &f;
            break;
        case 2:
            f.onStyle();
            break;
        default:
            f.onFrameDesign();
            break;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        opened->reject();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    form->onDestroy();
}
// 0 the format dialog (addressee), 1 (sender), 2 the sender postcode style,
// 3 the frame design with its sample.
BENCHMARK(BM_OpenDialog)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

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
