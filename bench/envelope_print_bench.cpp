// 3000 addressee envelopes from the address form through the print loop into
// a PDF: for every page the record is loaded into the form, its print texts
// prepared, the preview brought up to date (drawn at most once a screen
// frame, and at the job's end) and the page drawn by the program's printer
// layouts. Target: at most 10 s and at most 300 MB peak memory (VmHWM) for
// the whole job. Run by hand; CI only builds it.
//
// Argument 1 runs the job as the program does, with the printing window up
// and the event loop let through between pages; argument 2 lets the events
// through with no window to draw, and argument 0 neither: the window costs
// the difference between 1 and 2 (at most 2 % of the job). Between 2 and 0
// lies the work the program's own windows post during the job, which without
// the pauses for events waits until the job has ended.

#include "app/AddressFormPreview.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "bench/AddressFormBench.h"
#include "bench/BenchSupport.h"
#include "data/SenderRecord.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintProgress.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/print/PrintingWindow.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using morvik::CMorvikView1;

// The stand-in when the program's services make no preview window.
struct QuietPreview : morvik::AddressFormPreview {
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override {}
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
};

// Time spent on the printing window during a job: its page text set, and
// every event delivered to it or its children (layout, repaint) when the
// loop lets events through.
double g_windowSeconds = 0;

class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || !qobject_cast<platform::PrintingWindow*>(widget->window()))
            return QApplication::notify(receiver, event);
        const auto start = std::chrono::steady_clock::now();
        const bool handled = QApplication::notify(receiver, event);
        g_windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return handled;
    }
};

struct TimedWindow : platform::PrintProgress {
    std::unique_ptr<platform::PrintProgress> window;
    void showPage(int page) override
    {
        const auto start = std::chrono::steady_clock::now();
        window->showPage(page);
        g_windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    bool stopRequested() const override { return window->stopRequested(); }
};

// The printing window without a window: the loop still lets events through.
struct NoWindow : platform::PrintProgress {
    void showPage(int) override {}
    bool stopRequested() const override { return false; }
};

// The job's layout: vertical addressee alone, or horizontal addressee with
// the horizontal sender beside it (both sides of one sheet, separator line,
// date and joint names).
enum class JobLayout { VerticalAddressee, HorizontalBothSides };

// How the pages reach the print loop: as the program prints them, each page
// its own record loaded into the form, its print texts prepared and the
// preview brought up to date; or the plain loop, which draws the form's page
// for every page with the first record loaded once, the reference that
// shows what the per-page work of the form costs.
enum class JobPages { FromTheForm, PlainLoop };

// The plain loop of the same pages: the form draws each page as it stands.
class SamePagesView : public morvik::bench::BenchPrintView {
public:
    SamePagesView(CMorvikView1& form, int pages) : BenchPrintView(pages), form_(form) {}

    void onPrepareDC(platform::Dc& dc, platform::PrintInfo& info) override
    {
        if (info.currentPage == 1)
            form_.onPrepareDC(dc, info);
    }
    void onPrint(platform::Dc& dc, platform::PrintInfo& info) override { form_.onPrint(dc, info); }

private:
    CMorvikView1& form_;
};

void runEnvelopeJob(benchmark::State& state, int printingWindow, JobLayout layout,
                    JobPages source = JobPages::FromTheForm, const QString& surname = QStringLiteral("山田"))
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("envelopes.pdf"));
    platform::Registry store;
    const bool horizontal = layout == JobLayout::HorizontalBothSides;
    if (horizontal) {
        const QString section = QStringLiteral("SizeCho3");
        store.writeInt(section, QStringLiteral("A MojiMuki"), 1);
        store.writeInt(section, QStringLiteral("S MojiMuki"), 1);
        store.writeInt(section, QStringLiteral("ASDojiPrint"), 1);
        store.writeInt(section, QStringLiteral("Shikirisen"), 1);
        store.writeInt(section, QStringLiteral("S Date"), 1);
        // A user who has made a data file: the preview shows the envelope,
        // not the first-use help.
        store.writeInt(QStringLiteral("Common"), QStringLiteral("File Sakusei Keiken"), 1);
    }
    morvik::bench::AddressFormBench bench(store);
    if (!bench.ready(state))
        return;
    CMorvikView1* form = bench.form;
    form->onInitialUpdate();
    form->timers().killAll();
    const bool programPreview = form->PreviewWindow != nullptr;
    if (!programPreview)
        form->PreviewWindow = std::make_unique<QuietPreview>();

    constexpr int Records = 3000;
    form->FormFields.FilePathText = dir.filePath(QStringLiteral("宛先.csv"));
    for (int i = 0; i < Records; ++i) {
        auto& row = form->Tables.AddressTable[i];
        row[0] = QStringLiteral("登録%1").arg(i + 1);
        row[1] = QStringLiteral("100-0001");
        row[2] = QStringLiteral("東京都千代田区千代田一丁目%1番一号").arg(i % 50 + 1);
        row[3] = QStringLiteral("千代田マンション１０１号室");
        row[7] = QStringLiteral("%1　太郎%2").arg(surname).arg(i + 1);
        row[8] = QStringLiteral("様");
        if (horizontal) {
            row[4] = QStringLiteral("株式会社見本商事");
            row[6] = QStringLiteral("営業部長");
            row[9] = QStringLiteral("山田　花子");
            row[10] = QStringLiteral("様");
        }
    }
    if (horizontal) {
        auto& sender = form->SenderWorkingTexts;
        sender[morvik::SenderRecord::Yubin] = QStringLiteral("150-0001");
        sender[morvik::SenderRecord::Jusho1] = QStringLiteral("東京都渋谷区神宮前1-2-3");
        sender[morvik::SenderRecord::Kaisha1] = QStringLiteral("見本商事株式会社");
        sender[morvik::SenderRecord::Namae] = QStringLiteral("鈴木一郎（連名）鈴木花子");
        sender[morvik::SenderRecord::Sonota1] = QStringLiteral("電話 03-1234-5678");
    }
    form->Pages.RecordCount = Records;
    form->FormState.OneRecordPrint = 0;
    form->FormFields.SwitchNumber = 0;

    platform::PrinterDefaults printer;
    printer.deviceMode().setUserPaper(1200, 2350);
    form->PrinterSettings = &printer;
    form->SetUpPrintLoop = [&path, printingWindow](platform::PrintLoop& loop) {
        morvik::bench::printIntoPdf(loop, path);
        if (printingWindow == 1)
            loop.setProgressStep([](const QString& document, const QString& printer, QWidget* parent) {
                const auto start = std::chrono::steady_clock::now();
                auto timed = std::make_unique<TimedWindow>();
                timed->window = platform::PrintLoop::showPrintingWindow(document, printer, parent);
                g_windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                return timed;
            });
        else if (printingWindow == 0)
            loop.setProgressStep([](const QString&, const QString&, QWidget*) { return nullptr; });
        else if (printingWindow == 2)
            loop.setProgressStep([](const QString&, const QString&, QWidget*) { return std::make_unique<NoWindow>(); });
    };

    int pages = 0;
    g_windowSeconds = 0;
    if (source == JobPages::PlainLoop) {
        SamePagesView view(*form, Records);
        morvik::bench::timePdfJobs(state, view, printer, path);
        pages = Records;
    } else {
        for (auto _ : state) {
            const platform::PrintResult result = form->runPrintLoop(morvik::PrintCommandIds::PrintDirect);
            if (!result.printed()) {
                state.SkipWithError(result.message.toStdString().c_str());
                break;
            }
            pages = result.pagesPrinted;
        }
    }
    state.counters["pages"] = pages;
    state.counters["window_ms"] = g_windowSeconds * 1000.0;
    state.counters["pdf_pages"] = morvik::bench::pdfPages(path);
    morvik::bench::setJobMemoryCounters(state);
    state.counters["program_preview"] = programPreview ? 1 : 0;
    state.counters["layout"] = horizontal ? (form->PrinterLayouts.drawAddresseeHorizontal ? 1 : 0)
                                          : (form->PrinterLayouts.drawAddresseeVertical ? 1 : 0);
    form->PreviewWindow.reset();
    bench.view.reset();
}

void BM_ThreeThousandAddresseeEnvelopes(benchmark::State& state)
{
    runEnvelopeJob(state, static_cast<int>(state.range(0)), JobLayout::VerticalAddressee);
}
BENCHMARK(BM_ThreeThousandAddresseeEnvelopes)
    ->ArgName("printing_window")
    ->Arg(0)
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The vertical job as the program runs it (printing window up) on names of
// 𠮷田 (kichi:1), whose 𠮷 no IPA face has and a face made for rare names
// draws, against 吉田 (kichi:0): the peak memory each costs. The peak is the
// process's, so bench/glyph_memory.sh runs each in a process of its own.
void BM_ThreeThousandEnvelopesOfName(benchmark::State& state)
{
    runEnvelopeJob(state, 1, JobLayout::VerticalAddressee, JobPages::FromTheForm,
                   state.range(0) ? QString::fromUcs4(U"\U00020BB7田") : QStringLiteral("吉田"));
}
BENCHMARK(BM_ThreeThousandEnvelopesOfName)->ArgName("kichi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// 3000 horizontal envelopes with the horizontal sender beside the addressee,
// as the program prints them (printing window up).
void BM_ThreeThousandHorizontalBothSides(benchmark::State& state)
{
    runEnvelopeJob(state, 1, JobLayout::HorizontalBothSides);
}
BENCHMARK(BM_ThreeThousandHorizontalBothSides)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference of the job above: the same pages through the plain print
// loop (printing window up), the first record loaded once.
void BM_ThreeThousandHorizontalBothSidesPlainLoop(benchmark::State& state)
{
    runEnvelopeJob(state, 1, JobLayout::HorizontalBothSides, JobPages::PlainLoop);
}
BENCHMARK(BM_ThreeThousandHorizontalBothSidesPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the printing window costs one page: its page text set, and (when the
// loop lets events through, every 50 ms of a job) one repaint with it.
void BM_PrintingWindowPageText(benchmark::State& state)
{
    platform::PrintingWindow window(QStringLiteral("Morvik - 宛先.csv"), QStringLiteral("PDF出力"), nullptr);
    window.show();
    QCoreApplication::processEvents();
    const bool repaint = state.range(0) != 0;
    int page = 0;
    for (auto _ : state) {
        window.showPage(++page);
        if (repaint)
            QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PrintingWindowPageText)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return morvik::bench::runBenchmarksOffscreen<TimingApplication>(argc, argv);
}
