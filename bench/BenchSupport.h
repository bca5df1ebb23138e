#pragma once

// What the benchmark programs share: running the registered benchmarks, the
// page count of a PDF and the process's memory for their counters, and
// a print loop whose jobs go into a PDF file.

#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintView.h"
#include "platform/print/PrinterDefaults.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <benchmark/benchmark.h>

namespace morvik::bench {

// The body of every benchmark main() once its application object stands.
inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A whole benchmark main(): offscreen unless QT_QPA_PLATFORM names a
// platform, under an application object of type App.
template <typename App = QApplication>
int runBenchmarksOffscreen(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    return runBenchmarks(argc, argv);
}

// The page count pdfinfo reads from the file; 0 when it cannot read it.
inline int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return 0;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt();
}

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS", "RssAnon"); 0 when
// unknown.
inline long statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return 0;
}

// The process's peak resident memory (VmHWM) in KiB; 0 when unknown.
inline long peakKb()
{
    return statusKb("VmHWM");
}

// The memory counters of a job, read as it has ended with its form still
// up: the process's peak (peak_MB), the resident memory it still holds
// (held_MB) and of that its own, not pages of files (held_anon_MB).
inline void setJobMemoryCounters(benchmark::State& state)
{
    state.counters["peak_MB"] = static_cast<double>(peakKb()) / 1024.0;
    state.counters["held_MB"] = static_cast<double>(statusKb("VmRSS")) / 1024.0;
    state.counters["held_anon_MB"] = static_cast<double>(statusKb("RssAnon")) / 1024.0;
}

// Sends the loop's jobs into the PDF file at path.
inline void printIntoPdf(platform::PrintLoop& loop, const QString& path)
{
    loop.setPrinterConfig([path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    });
}

// One direct job per iteration; a job that does not print stops the
// benchmark with its message.
inline void timePrintDirect(benchmark::State& state, platform::PrintLoop& loop)
{
    for (auto _ : state) {
        const auto result = loop.printDirect();
        if (!result.printed())
            state.SkipWithError(result.message.toStdString().c_str());
    }
}

// Times direct jobs of view on the printer defaults into the PDF at path.
inline void timePdfJobs(benchmark::State& state, platform::PrintView& view, platform::PrinterDefaults& defaults,
                        const QString& path)
{
    platform::PrintLoop loop(view, defaults);
    printIntoPdf(loop, path);
    timePrintDirect(state, loop);
}

// A job of a fixed number of pages titled as the program titles its jobs;
// the benchmark draws the pages.
class BenchPrintView : public platform::PrintView {
public:
    explicit BenchPrintView(int pages) : m_pages(pages) {}

    bool onPreparePrinting(platform::PrintInfo& info) override
    {
        info.setPageCount(m_pages);
        return info.doPreparePrinting();
    }
    QString printJobTitle() const override { return QStringLiteral("Morvik"); }

private:
    int m_pages;
};

} // namespace morvik::bench
