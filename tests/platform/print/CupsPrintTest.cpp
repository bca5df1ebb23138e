#include "tests/support/TestSupport.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintProgress.h"
#include "platform/print/PrinterCaps.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/print/PrinterSetup.h"
#include "tests/platform/print/MarkView.h"
#include "tests/platform/print/PdfProbe.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

using morvik::test::MarkView;
using platform::PrintInfo;
using platform::PrintLoop;

namespace {

// The private CUPS server that scripts/start-cups.sh starts, with its cups-pdf
// queue and the folder the queue writes into.
class CupsPrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        queue = qEnvironmentVariable("MORVIK_CUPS_QUEUE");
        output = qEnvironmentVariable("MORVIK_CUPS_OUTPUT");
        MORVIK_SKIP_UNLESS_AVAILABLE(!queue.isEmpty() && !output.isEmpty(),
                                     "a CUPS queue to print to: MORVIK_CUPS_QUEUE and MORVIK_CUPS_OUTPUT are set "
                                     "by eval \"$(scripts/start-cups.sh)\" (packages cups, printer-driver-cups-pdf)");
        MORVIK_SKIP_UNLESS_AVAILABLE(!QPrinterInfo::printerInfo(queue).isNull(),
                                     "Qt's view of the CUPS queue " + queue.toStdString()
                                         + " (is CUPS_SERVER set and Qt's CUPS print plugin installed?)");
        // CTest runs the tests side by side; one job at a time in the queue lets
        // each test know which new PDF is its own.
        queueLock = std::make_unique<QLockFile>(QDir(output).filePath(QStringLiteral(".morvik-test.lock")));
        queueLock->setStaleLockTime(180000);
        ASSERT_TRUE(queueLock->tryLock(300000)) << "another print test holds the queue";
    }

    // Every PDF in the output folder with the time it was last written.
    // cups-pdf names a file after the job's title and id, and a restarted
    // server can hand out ids again, so a job may overwrite an older file of
    // the same name: a file counts as new when its name or its time is.
    using PdfSnapshot = QHash<QString, QDateTime>;
    PdfSnapshot pdfsNow() const
    {
        PdfSnapshot files;
        const QFileInfoList infos = QDir(output).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QFileInfo& info : infos)
            files.insert(info.fileName(), info.lastModified());
        return files;
    }

    // Waits for cups-pdf to finish a PDF that was not there before.
    QString waitForNewPdf(const PdfSnapshot& before, int timeoutMs = 90000) const
    {
        QElapsedTimer timer;
        timer.start();
        QString found;
        qint64 lastSize = -1;
        while (timer.elapsed() < timeoutMs) {
            const PdfSnapshot now = pdfsNow();
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const auto old = before.constFind(it.key());
                if (old == before.cend() || old.value() != it.value())
                    found = QDir(output).filePath(it.key());
            }
            if (!found.isEmpty()) {
                // Ghostscript writes the file in place; wait until it stops growing
                // and pdfinfo can read it.
                const qint64 size = QFileInfo(found).size();
                if (size > 0 && size == lastSize && morvik::test::pdfFacts(found).ok)
                    return found;
                lastSize = size;
            }
            QThread::msleep(250);
        }
        return {};
    }

    // What the server and cups-pdf logged last, for a job that left no PDF.
    std::string serverLogs() const
    {
        const QString dir = qEnvironmentVariable("MORVIK_CUPS_LOG");
        if (dir.isEmpty())
            return {};
        std::string text;
        const QStringList logs = QDir(dir).entryList({QStringLiteral("error_log"), QStringLiteral("cups-pdf-*_log")},
                                                     QDir::Files);
        for (const QString& name : logs) {
            QFile file(QDir(dir).filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            text += "\n--- " + name.toStdString() + " (end) ---\n" + content.right(1500).toStdString();
        }
        return text;
    }

    QString queue;
    QString output;
    std::unique_ptr<QLockFile> queueLock;
};

} // namespace

TEST_F(CupsPrintTest, EnvelopeReachesThePrinterAtItsSizeWithTheMarkInPlace)
{
    MarkView view;
    view.title = QStringLiteral("Morvik - 長形3号.csv");
    platform::PrinterDefaults defaults;
    defaults.deviceMode().printerName = queue;
    defaults.deviceMode().setUserPaper(1200, 2350); // 長形3号
    PrintLoop loop(view, defaults);
    loop.setDialogStep([](QPrinter&, PrintInfo&, QWidget*) { return true; });

    const PdfSnapshot before = pdfsNow();
    const auto result = loop.print();
    ASSERT_TRUE(result.printed()) << result.message.toStdString();
    EXPECT_EQ(result.pagesPrinted, 1);

    const QString pdf = waitForNewPdf(before);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString()
                                << " within 90 s" << serverLogs();
    const auto facts = morvik::test::pdfFacts(pdf);
    ASSERT_TRUE(facts.ok) << facts.error.toStdString();
    EXPECT_EQ(facts.pages, 1);
    EXPECT_NEAR(facts.pageSizePt.width(), 340.0, 1.0);
    EXPECT_NEAR(facts.pageSizePt.height(), 666.0, 1.0);

    // The queue has no unprintable margin, so the printable corner is the
    // paper's and the mark lands where the view put it, unscaled.
    EXPECT_EQ(view.caps.physicalOffsetX, 0);
    EXPECT_EQ(view.caps.physicalOffsetY, 0);
    const auto mark = morvik::test::markCentreMm(pdf, 1);
    ASSERT_TRUE(mark.has_value()) << "no mark on the printed page";
    EXPECT_NEAR(mark->x(), MarkView::markCentreMm(1).x(), 0.5);
    EXPECT_NEAR(mark->y(), MarkView::markCentreMm(1).y(), 0.5);
}

// The address list prints on landscape A4. The sheet is fed as always and the
// page turned onto it a quarter turn counterclockwise, as printers print
// landscape: the page's top edge runs along the sheet's left edge.
TEST_F(CupsPrintTest, LandscapePageKeepsItsLayout)
{
    MarkView view;
    platform::PrinterDefaults defaults;
    defaults.deviceMode().printerName = queue;
    defaults.deviceMode().orientation = platform::DeviceMode::kLandscape;
    defaults.deviceMode().setUserPaper(2100, 2970);
    PrintLoop loop(view, defaults);
    loop.setDialogStep([](QPrinter&, PrintInfo&, QWidget*) { return true; });

    const PdfSnapshot before = pdfsNow();
    const auto result = loop.print();
    ASSERT_TRUE(result.printed()) << result.message.toStdString();
    const QString pdf = waitForNewPdf(before);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF within 90 s" << serverLogs();
    const auto facts = morvik::test::pdfFacts(pdf);
    EXPECT_NEAR(facts.pageSizePt.width(), 595.0, 1.0);
    EXPECT_NEAR(facts.pageSizePt.height(), 842.0, 1.0);
    EXPECT_EQ(view.caps.physicalWidth, 14031); // 297 mm at 1200 dpi: the view sees a wide page
    EXPECT_EQ(view.caps.physicalHeight, 9921);
    const auto mark = morvik::test::markCentreMm(pdf, 1);
    ASSERT_TRUE(mark.has_value()) << "no mark on the printed page";
    EXPECT_NEAR(mark->x(), MarkView::markCentreMm(1).y(), 0.5);
    EXPECT_NEAR(mark->y(), 297.0 - MarkView::markCentreMm(1).x(), 0.5);
}

// A printer that cannot print the edges of the sheet: the origin of the
// printer's page is the printable area's corner, as on Windows, so the
// views' start margins (measured from the physical offsets) line up again.
TEST_F(CupsPrintTest, PrinterOriginIsThePrintableCorner)
{
    const QString marginQueue = qEnvironmentVariable("MORVIK_CUPS_MARGIN_QUEUE");
    MORVIK_SKIP_UNLESS_AVAILABLE(!marginQueue.isEmpty() && !QPrinterInfo::printerInfo(marginQueue).isNull(),
                                 "scripts/start-cups.sh 's queue with unprintable margins");
    MarkView view;
    platform::PrinterDefaults defaults;
    defaults.deviceMode().printerName = marginQueue;
    defaults.deviceMode().setUserPaper(2100, 2970); // A4, printable 18 pt in, 36 pt down
    PrintLoop loop(view, defaults);
    loop.setDialogStep([](QPrinter&, PrintInfo&, QWidget*) { return true; });

    const PdfSnapshot before = pdfsNow();
    const auto result = loop.print();
    ASSERT_TRUE(result.printed()) << result.message.toStdString();
    EXPECT_EQ(view.caps.logPixelsX, 1200);
    EXPECT_EQ(view.caps.physicalOffsetX, 300); // 18 pt
    EXPECT_EQ(view.caps.physicalOffsetY, 600); // 36 pt
    EXPECT_EQ(platform::PrinterCaps::offsetToWholeMm(view.caps.physicalOffsetX, view.caps.logPixelsX), 6);
    EXPECT_EQ(platform::PrinterCaps::offsetToWholeMm(view.caps.physicalOffsetY, view.caps.logPixelsY), 13);

    const QString pdf = waitForNewPdf(before);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF within 90 s" << serverLogs();
    const auto facts = morvik::test::pdfFacts(pdf);
    EXPECT_NEAR(facts.pageSizePt.width(), 595.0, 1.0);
    EXPECT_NEAR(facts.pageSizePt.height(), 842.0, 1.0);
    const auto mark = morvik::test::markCentreMm(pdf, 1);
    ASSERT_TRUE(mark.has_value()) << "no mark on the printed page";
    EXPECT_NEAR(mark->x(), MarkView::markCentreMm(1).x() + 6.35, 0.5);
    EXPECT_NEAR(mark->y(), MarkView::markCentreMm(1).y() + 12.7, 0.5);
}

// The same printer has no custom paper sizes: an envelope must not print on
// whatever paper it falls back to.
TEST_F(CupsPrintTest, PrinterWithoutThePaperFailsTheJobWithAReason)
{
    const QString marginQueue = qEnvironmentVariable("MORVIK_CUPS_MARGIN_QUEUE");
    MORVIK_SKIP_UNLESS_AVAILABLE(!marginQueue.isEmpty() && !QPrinterInfo::printerInfo(marginQueue).isNull(),
                                 "scripts/start-cups.sh 's queue without custom paper sizes");
    MarkView view;
    platform::PrinterDefaults defaults;
    defaults.deviceMode().printerName = marginQueue;
    defaults.deviceMode().setUserPaper(1200, 2650); // 長形3号 with a 30 mm flap
    PrintLoop loop(view, defaults);
    int dialogs = 0;
    loop.setDialogStep([&dialogs](QPrinter&, PrintInfo&, QWidget*) { return ++dialogs, true; });

    const auto result = loop.print();
    EXPECT_EQ(result.status, platform::PrintResult::Status::Failed);
    EXPECT_TRUE(result.message.contains(marginQueue)) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("120.0 × 265.0 mm"))) << result.message.toStdString();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(view.calls, std::vector<std::string>{"prepare"});
}

TEST_F(CupsPrintTest, JobAsksTheSpoolerNotToScale)
{
    QPrinter printer(QPrinter::HighResolution);
    platform::DeviceMode mode;
    mode.printerName = queue;
    ASSERT_EQ(platform::PrinterSetup::apply(printer, mode), QString());
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    const auto key = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    // Options set before (as the print dialog sets them) are kept.
    printer.printEngine()->setProperty(key, QStringList{QStringLiteral("number-up"), QStringLiteral("1"),
                                                        QStringLiteral("print-scaling"), QStringLiteral("fit")});
    platform::PrinterSetup::sendCupsOptions(printer);
    EXPECT_EQ(printer.printEngine()->property(key).toStringList(),
              (QStringList{QStringLiteral("number-up"), QStringLiteral("1"), QStringLiteral("print-scaling"),
                           QStringLiteral("none")}));
}

// A long job stopped at page 10 reaches the printer as nothing at all: the
// queue prints a one-page job sent after it, and no PDF of the stopped job
// appears, nor one with more pages than were drawn.
TEST_F(CupsPrintTest, StoppedJobLeavesNoHalfDocument)
{
    struct StopAtTen : platform::PrintProgress {
        int page = 0;
        void showPage(int p) override { page = p; }
        bool stopRequested() const override { return page >= 10; }
    };
    const PdfSnapshot before = pdfsNow();

    MarkView view;
    view.pageCount = 3000;
    view.title = QStringLiteral("MorvikStopped");
    platform::PrinterDefaults defaults;
    defaults.deviceMode().printerName = queue;
    defaults.deviceMode().setUserPaper(1200, 2350);
    PrintLoop loop(view, defaults);
    loop.setDialogStep([](QPrinter&, PrintInfo&, QWidget*) { return true; });
    loop.setProgressStep([](const QString&, const QString&, QWidget*) { return std::make_unique<StopAtTen>(); });
    const auto stopped = loop.print();
    EXPECT_EQ(stopped.status, platform::PrintResult::Status::Cancelled);
    EXPECT_EQ(stopped.pagesPrinted, 10);
    EXPECT_EQ(view.calls.back(), "end");

    // CUPS prints a queue's jobs in order: once the marker job's PDF is
    // there, the stopped job's would be too.
    MarkView marker;
    marker.title = QStringLiteral("MorvikMarker");
    PrintLoop markerLoop(marker, defaults);
    markerLoop.setDialogStep([](QPrinter&, PrintInfo&, QWidget*) { return true; });
    markerLoop.setProgressStep([](const QString&, const QString&, QWidget*) { return nullptr; });
    ASSERT_TRUE(markerLoop.print().printed());

    QString markerPdf;
    QElapsedTimer timer;
    timer.start();
    while (markerPdf.isEmpty() && timer.elapsed() < 90000) {
        const PdfSnapshot now = pdfsNow();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto old = before.constFind(it.key());
            if ((old == before.cend() || old.value() != it.value()) && it.key().contains(QStringLiteral("MorvikMarker")))
                markerPdf = QDir(output).filePath(it.key());
        }
        if (markerPdf.isEmpty())
            QThread::msleep(100);
    }
    ASSERT_FALSE(markerPdf.isEmpty()) << "cups-pdf wrote no PDF of the marker job within 90 s" << serverLogs();
    ASSERT_FALSE(waitForNewPdf(before).isEmpty()); // the marker complete

    const PdfSnapshot now = pdfsNow();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if ((old != before.cend() && old.value() == it.value()) || it.key().contains(QStringLiteral("MorvikMarker")))
            continue;
        const auto facts = morvik::test::pdfFacts(QDir(output).filePath(it.key()));
        EXPECT_LE(facts.pages, 10) << it.key().toStdString();
        ADD_FAILURE() << "the stopped job reached the printer as " << it.key().toStdString() << " ("
                      << facts.pages << " pages)";
    }
}
