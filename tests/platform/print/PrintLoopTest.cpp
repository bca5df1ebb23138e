/*
 * Drives PrintLoop over a MarkView with its printer, dialog, progress, new-page and abort steps
 * swapped for the fixture's own, so each job runs headless into a PDF file that PdfProbe then
 * reads back for page count, paper size, title and mark positions. The fixture's fields record
 * what those steps saw and set how they fail or stop. SetUp runs once per test, so tests that loop
 * over cases reset the view's log, the counters and the PDF file themselves before each
 * loop.print.
 */
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintProgress.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/print/PrintingWindow.h"
#include "platform/ui/OuterWindowRect.h"
#include "tests/platform/print/MarkView.h"
#include "tests/platform/print/PdfProbe.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using morvik::test::MarkView;
using platform::PrintInfo;
using platform::PrintLoop;
using platform::PrintResult;

namespace {

using Calls = std::vector<std::string>;

// A headless printing window: it records the pages it was shown and asks to
// stop once page `stopAfter` has been drawn.
struct FakeProgress : platform::PrintProgress {
    // Points at the fixture's pagesShown; it must be set before showPage is called.
    std::vector<int>* pages = nullptr;
    int stopAfter = 0;
    void showPage(int page) override { pages->push_back(page); }
    // Zero never stops. With stopAfter 4 this turns true right after showPage(4), so the job ends
    // after page 4.
    bool stopRequested() const override { return stopAfter > 0 && !pages->empty() && pages->back() >= stopAfter; }
};

// Every printing window open now.
std::vector<platform::PrintingWindow*> printingWindows()
{
    // qobject_cast gives null for every other kind of top-level widget, so only printing windows
    // are kept.
    std::vector<platform::PrintingWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<platform::PrintingWindow*>(w))
            found.push_back(window);
    return found;
}

// A print loop on PDF output, with a 長形3号 sheet as the application's paper
// and the print dialog replaced by `dialog`.
class PrintLoopTest : public testing::Test {
protected:
    void SetUp() override
    {
        pdfPath = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("job.pdf"));
        // Sizes are in tenths of a millimetre: 1200 × 2350 is the 120 × 235 mm the PDF checks
        // expect.
        defaults.deviceMode().setUserPaper(1200, 2350);
        loop.setPrinterConfig([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        });
        // The step goes through the dialog member on each call, so a test can swap dialog after
        // SetUp.
        loop.setDialogStep([this](QPrinter&, PrintInfo& info, QWidget*) {
            ++dialogShown;
            return dialog(info);
        });
        // stopAfter is read when the step runs, at the start of each job, so a test must set it
        // before loop.print.
        loop.setProgressStep([this](const QString& document, const QString& printer, QWidget*) {
            windowTexts = {document, printer};
            auto progress = std::make_unique<FakeProgress>();
            progress->pages = &pagesShown;
            progress->stopAfter = stopAfter;
            return progress;
        });
        // pagesShown.size() + 1 is the page after those already shown, so failNewPageOf 2 fails
        // once page 1 is out; 0 never matches. The && skips startNewPage for the failing page.
        loop.setNewPageStep([this](QPrinter& printer) {
            return failNewPageOf != pagesShown.size() + 1 && PrintLoop::startNewPage(printer);
        });
        // The real abort still runs after counting, which is why the tests find no PDF file left
        // after a stopped job.
        loop.setAbortStep([this](QPrinter& printer) {
            ++aborts;
            PrintLoop::abortJob(printer);
        });
    }

    MarkView view;
    platform::PrinterDefaults defaults;
    // Declared after view and defaults, because members are built in declaration order and loop
    // takes both by reference.
    PrintLoop loop{view, defaults};
    QString pdfPath;
    int dialogShown = 0;
    std::function<bool(PrintInfo&)> dialog = [](PrintInfo&) { return true; };
    std::vector<QString> windowTexts;
    std::vector<int> pagesShown;
    int stopAfter = 0;            // the user stops the job after this page
    std::size_t failNewPageOf = 0; // the printer cannot start this page
    int aborts = 0;
};

} // namespace

TEST_F(PrintLoopTest, PrintsEveryPageOnTheAskedPaperWithItsMark)
{
    view.pageCount = 3;
    const PrintResult result = loop.print();
    ASSERT_TRUE(result.printed()) << result.message.toStdString();
    EXPECT_EQ(result.pagesPrinted, 3);
    EXPECT_EQ(dialogShown, 1);
    // One prepare, begin and end around a dc/print pair for each page, in page order.
    EXPECT_EQ(view.calls, (Calls{"prepare", "begin", "dc1", "print1", "dc2", "print2", "dc3", "print3", "end"}));
    EXPECT_EQ(view.previewFlags, (std::vector<bool>{false, false, false}));

    const auto facts = morvik::test::pdfFacts(pdfPath);
    ASSERT_TRUE(facts.ok) << facts.error.toStdString();
    EXPECT_EQ(facts.pages, 3);
    EXPECT_NEAR(facts.pageSizePt.width(), 340.2, 1.0); // 120 mm
    EXPECT_NEAR(facts.pageSizePt.height(), 666.1, 1.0); // 235 mm
    for (int page : {1, 3}) {
        SCOPED_TRACE(page);
        const auto mark = morvik::test::markCentreMm(pdfPath, page);
        ASSERT_TRUE(mark.has_value());
        // MarkView moves the square 50 hundredths of an inch per page, so page 3's centre sits 2 ×
        // 50 × 0.254 = 25.4 mm right of page 1's.
        EXPECT_NEAR(mark->x(), MarkView::markCentreMm(page).x(), 0.5);
        EXPECT_NEAR(mark->y(), MarkView::markCentreMm(page).y(), 0.5);
    }
    // PDF output has no unprintable margin, so the printer origin is the corner.
    EXPECT_EQ(view.caps.physicalOffsetX, 0);
    EXPECT_EQ(view.caps.physicalOffsetY, 0);
    EXPECT_EQ(view.caps.logPixelsX, 1200);
    // The printing window followed the job, and the job was not thrown away.
    EXPECT_EQ(windowTexts, (std::vector<QString>{QStringLiteral("Morvik"), QStringLiteral("PDF出力")}));
    EXPECT_EQ(pagesShown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(aborts, 0);
}

// The user stops a job of 6 pages after page k, or the printer cannot start
// page k + 1: pages 1..k are drawn and nothing after, the view's end hook
// still runs, and the job is thrown away at the printer.
TEST_F(PrintLoopTest, StoppedOrFailedJobEndsAfterThePageBeingDrawn)
{
    struct Case {
        const char* what;
        int stopAfter;
        std::size_t failPage;
        int k;
        PrintResult::Status status;
    };
    // For a stop, k equals stopAfter; for a failure, k is failPage − 1 and the failing page gets
    // its dc entry but no print entry.
    const Case cases[] = {
        {"stopped after page 1", 1, 0, 1, PrintResult::Status::Cancelled},
        {"stopped after page 4", 4, 0, 4, PrintResult::Status::Cancelled},
        {"printer fails page 2", 0, 2, 1, PrintResult::Status::Failed},
        {"printer fails page 5", 0, 5, 4, PrintResult::Status::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.calls.clear();
        view.pageCount = 6;
        pagesShown.clear();
        aborts = 0;
        stopAfter = c.stopAfter;
        failNewPageOf = c.failPage;
        // Removing the file keeps the existence check below about this case and not about an
        // earlier one.
        QFile::remove(pdfPath);

        const PrintResult result = loop.print();
        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.printed());
        Calls expected{"prepare", "begin"};
        for (int page = 1; page <= c.k; ++page) {
            expected.push_back("dc" + std::to_string(page));
            expected.push_back("print" + std::to_string(page));
        }
        if (c.failPage != 0)
            expected.push_back("dc" + std::to_string(c.failPage));
        expected.push_back("end");
        EXPECT_EQ(view.calls, expected);
        EXPECT_EQ(aborts, 1);
        // The half job is no document: the PDF output is gone.
        EXPECT_FALSE(QFileInfo::exists(pdfPath));
        if (c.status == PrintResult::Status::Cancelled) {
            EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
            EXPECT_EQ(result.pagesPrinted, c.k);
        } else {
            // One message naming the printer and what went wrong.
            EXPECT_TRUE(result.message.contains(QStringLiteral("「PDF出力」"))) << result.message.toStdString();
            // The failing page is named by number; for "printer fails page 5" the message must
            // contain 5 ページ目.
            EXPECT_TRUE(result.message.contains(QStringLiteral("%1 ページ目").arg(c.failPage)))
                << result.message.toStdString();
        }
    }
}

// The real printing window, offscreen: modal over the program's window while
// the job prints, its page text following the pages, and gone afterwards;
// キャンセル and Esc both stop the job after the page being drawn.
TEST_F(PrintLoopTest, PrintingWindowShowsThePagesAndStopsTheJob)
{
    // Uses the loop's real window instead of FakeProgress, so stopAfter and pagesShown play no
    // part in this test.
    loop.setProgressStep(&PrintLoop::showPrintingWindow);
    QWidget mainWindow;
    mainWindow.show();
    // The window is expected to take this as its parent, as checked inside whilePrinting.
    loop.setParent(&mainWindow);
    view.title = QStringLiteral("Morvik - 宛先.csv");
    view.pageCount = 5;

    struct Case {
        const char* what;
        int stopAt; // 0: the job runs to its end
        bool escape;
        int pages;
    };
    const Case cases[] = {
        {"to the end", 0, false, 5},
        {"キャンセル on page 2", 2, false, 2},
        {"Esc on page 3", 3, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.calls.clear();
        aborts = 0;
        std::vector<QString> pageTexts;
        // Runs inside onPrint while the job is live; an ASSERT failing here returns only from this
        // lambda, not from the test.
        view.whilePrinting = [&](int page) {
            const auto windows = printingWindows();
            ASSERT_EQ(windows.size(), 1u);
            platform::PrintingWindow* window = windows.front();
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(window->parentWidget(), &mainWindow);
            EXPECT_EQ(window->windowTitle(), QStringLiteral("印刷中"));
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("document"))->text(), view.title);
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("printer"))->text(), QStringLiteral("PDF出力"));
            pageTexts.push_back(window->pageText());
            if (page != c.stopAt)
                return;
            if (c.escape) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers the key at once, so the stop request is in place before
                // onPrint returns.
                QCoreApplication::sendEvent(window, &esc);
            } else {
                auto* cancel = window->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
                cancel->click();
            }
        };
        const PrintResult result = loop.print();
        // Cleared so the view keeps no lambda that refers to this iteration's pageTexts once it
        // goes out of scope.
        view.whilePrinting = nullptr;
        EXPECT_TRUE(printingWindows().empty());
        std::vector<QString> expected;
        for (int page = 1; page <= c.pages; ++page)
            expected.push_back(QStringLiteral("ページ %1").arg(page));
        EXPECT_EQ(pageTexts, expected);
        EXPECT_EQ(result.status, c.stopAt == 0 ? PrintResult::Status::Printed : PrintResult::Status::Cancelled);
        EXPECT_EQ(result.pagesPrinted, c.pages);
        EXPECT_EQ(view.calls.back(), "end");
        EXPECT_EQ(aborts, c.stopAt == 0 ? 0 : 1);
        // A PDF file is left only when the job ran to its end; both stops throw it away.
        EXPECT_EQ(QFileInfo::exists(pdfPath), c.stopAt == 0);
    }
}

TEST_F(PrintLoopTest, PrintsOnlyThePagesChosenInTheDialog)
{
    view.pageCount = 5;
    dialog = [](PrintInfo& info) {
        info.setFromPage(2);
        info.setToPage(3);
        return true;
    };
    const PrintResult result = loop.print();
    ASSERT_TRUE(result.printed()) << result.message.toStdString();
    // Only pages 2 and 3 reach the hooks, and the PDF holds just those 2 pages.
    EXPECT_EQ(view.calls, (Calls{"prepare", "begin", "dc2", "print2", "dc3", "print3", "end"}));
    EXPECT_EQ(morvik::test::pdfFacts(pdfPath).pages, 2);
}

TEST_F(PrintLoopTest, ViewStopsTheJobBeforeAPage)
{
    struct Case {
        int pageCount, stopAt;
        Calls calls;
        int pages;
    };
    // With stopAt 3 the view clears continuePrinting in dc3, so page 3 is never printed and 2
    // pages remain.
    const Case cases[] = {
        {4, 3, {"prepare", "begin", "dc1", "print1", "dc2", "print2", "dc3", "end"}, 2},
        // Without a page count the view gets one page unless it asks for more.
        {-1, 0, {"prepare", "begin", "dc1", "print1", "dc2", "end"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageCount);
        view.calls.clear();
        view.pageCount = c.pageCount;
        view.stopAtPage = c.stopAt;
        const PrintResult result = loop.print();
        ASSERT_TRUE(result.printed()) << result.message.toStdString();
        EXPECT_EQ(result.pagesPrinted, c.pages);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(morvik::test::pdfFacts(pdfPath).pages, c.pages);
    }
}

TEST_F(PrintLoopTest, JobsThatCannotPrintSayWhyAndDrawNothing)
{
    struct Case {
        const char* what;
        int pageCount;
        int from, to; // chosen in the dialog; 0: all
        bool cancel;
        PrintResult::Status status;
        int dialogs;
    };
    // A view with no pages fails before the dialog opens; the bad ranges fail after it, and only a
    // cancelled dialog gives an empty message. None of the cases gets past prepare or leaves a PDF
    // file.
    const Case cases[] = {
        {"no pages", 0, 0, 0, false, PrintResult::Status::NothingToPrint, 0},
        {"range beyond the last page", 3, 2, 5, false, PrintResult::Status::Failed, 1},
        {"range backwards", 3, 3, 2, false, PrintResult::Status::Failed, 1},
        {"range before the first page", 3, -1, 2, false, PrintResult::Status::Failed, 1},
        {"dialog cancelled", 3, 0, 0, true, PrintResult::Status::Cancelled, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.calls.clear();
        dialogShown = 0;
        view.pageCount = c.pageCount;
        // A from of 0 leaves the range as the loop set it.
        dialog = [c](PrintInfo& info) {
            if (c.from != 0) {
                info.setFromPage(c.from);
                info.setToPage(c.to);
            }
            return !c.cancel;
        };
        QFile::remove(pdfPath);
        const PrintResult result = loop.print();
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.pagesPrinted, 0);
        EXPECT_EQ(result.message.isEmpty(), c.status == PrintResult::Status::Cancelled)
            << result.message.toStdString();
        EXPECT_EQ(dialogShown, c.dialogs);
        EXPECT_EQ(view.calls, Calls{"prepare"});
        EXPECT_FALSE(QFileInfo::exists(pdfPath));
    }
}

TEST_F(PrintLoopTest, PaperThePrinterCannotTakeFailsTheJob)
{
    // A zero paper length fails the job before the dialog opens, and the message must contain
    // 用紙サイズ.
    defaults.deviceMode().setUserPaper(1200, 0);
    const PrintResult result = loop.print();
    EXPECT_EQ(result.status, PrintResult::Status::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("用紙サイズ"))) << result.message.toStdString();
    EXPECT_EQ(view.calls, Calls{"prepare"});
    EXPECT_EQ(dialogShown, 0);
}

TEST_F(PrintLoopTest, DirectPrintingSkipsTheDialog)
{
    view.pageCount = 2;
    // printDirect writes the whole job with no dialog call at all.
    const PrintResult result = loop.printDirect();
    ASSERT_TRUE(result.printed()) << result.message.toStdString();
    EXPECT_EQ(dialogShown, 0);
    EXPECT_EQ(morvik::test::pdfFacts(pdfPath).pages, 2);
}

TEST_F(PrintLoopTest, JobIsNamedAfterTheTitleCutAsTheSpoolerCutsIt)
{
    struct Case {
        QString title, jobName;
    };
    // The 41-character title keeps its first 31 characters; the shorter titles pass through
    // unchanged, and the PDF's Title matches the job name in every case.
    const Case cases[] = {
        {QStringLiteral("Morvik - 宛先.csv"), QStringLiteral("Morvik - 宛先.csv")},
        {QStringLiteral("Morvik"), QStringLiteral("Morvik")},
        {QStringLiteral("Morvik - 0123456789012345678901234567.csv"),
         QStringLiteral("Morvik - 0123456789012345678901")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        view.title = c.title;
        ASSERT_TRUE(loop.print().printed());
        EXPECT_EQ(loop.jobName(), c.jobName);
        EXPECT_EQ(morvik::test::pdfFacts(pdfPath).title, c.jobName);
    }
}

TEST_F(PrintLoopTest, ViewChangesToTheDeviceModeStayForLaterJobs)
{
    // The view sets the paper in onPreparePrinting, before the dialog, as the
    // address form does with "PrinterPaperSize" on.
    struct PaperView : MarkView {
        // Set below before the job runs; the view writes the paper into these defaults.
        platform::PrinterDefaults* defaults = nullptr;
        bool onPreparePrinting(PrintInfo& info) override
        {
            defaults->deviceMode().setUserPaper(1000, 1480);
            return MarkView::onPreparePrinting(info);
        }
    } paperView;
    paperView.defaults = &defaults;
    // A second loop on the same defaults, so the paper set in onPreparePrinting must reach both
    // this job's printer and later jobs.
    PrintLoop paperLoop(paperView, defaults);
    paperLoop.setPrinterConfig([this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    });
    paperLoop.setDialogStep([](QPrinter&, PrintInfo&, QWidget*) { return true; });
    ASSERT_TRUE(paperLoop.print().printed());
    const auto facts = morvik::test::pdfFacts(pdfPath);
    EXPECT_NEAR(facts.pageSizePt.width(), 283.5, 1.0);  // 100 mm
    EXPECT_NEAR(facts.pageSizePt.height(), 419.5, 1.0); // 148 mm
    EXPECT_EQ(defaults.deviceMode().paperWidth, 1000);
    EXPECT_EQ(defaults.deviceMode().paperLength, 1480);
}

// Qt's print dialog puts a paper its printer does not list back to the
// printer's default. The job keeps its own paper then; a paper the user picks
// in the dialog that is not the default replaces it, for later jobs too.
TEST_F(PrintLoopTest, TheDialogsFallBackToTheDefaultPaperKeepsTheJobsPaper)
{
    view.pageCount = 1;
    // Stands for the dialog falling back to A4: the PDF keeps the job's 120 × 235 mm and the
    // defaults are unchanged.
    loop.setDialogStep([](QPrinter& printer, PrintInfo&, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    ASSERT_TRUE(loop.print().printed());
    auto facts = morvik::test::pdfFacts(pdfPath);
    ASSERT_TRUE(facts.ok) << facts.error.toStdString();
    EXPECT_NEAR(facts.pageSizePt.width(), 340.2, 1.0);  // 120 mm
    EXPECT_NEAR(facts.pageSizePt.height(), 666.1, 1.0); // 235 mm
    EXPECT_EQ(defaults.deviceMode().paperWidth, 1200);
    EXPECT_EQ(defaults.deviceMode().paperLength, 2350);

    // B5 is not the dialog's fallback, so it is taken as the user's choice: 176 × 250 mm, saved as
    // 1760 × 2500 tenths.
    loop.setDialogStep([](QPrinter& printer, PrintInfo&, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::B5));
        return true;
    });
    ASSERT_TRUE(loop.print().printed());
    facts = morvik::test::pdfFacts(pdfPath);
    EXPECT_NEAR(facts.pageSizePt.width(), 498.9, 1.0);  // 176 mm
    EXPECT_NEAR(facts.pageSizePt.height(), 708.7, 1.0); // 250 mm
    EXPECT_EQ(defaults.deviceMode().paperWidth, 1760);
    EXPECT_EQ(defaults.deviceMode().paperLength, 2500);
}

TEST_F(PrintLoopTest, PreviewDrawsThroughTheSameHooks)
{
    view.pageCount = 2;
    // Close the preview window as soon as it shows.
    QTimer closer;
    bool printingWindow = false;
    int outerHeight = -1;
    int workHeight = -1;
    // Polls every 50 ms, since preview runs its own modal loop; rejecting the visible preview
    // dialog ends it, and the sizes are measured just before.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Latches once any printing window has been seen, so a window that later closes still
        // counts.
        printingWindow = printingWindow || !printingWindows().empty();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(w); dialog && dialog->isVisible()) {
                closer.stop();
                outerHeight = platform::outerWindowRect(*dialog).height();
                workHeight = dialog->screen()->availableGeometry().height();
                dialog->reject();
            }
        }
    });
    closer.start(50);
    const PrintResult result = loop.preview();
    EXPECT_EQ(result.status, PrintResult::Status::Cancelled);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_FALSE(printingWindow); // the preview shows no printing window
    // As tall as the work area, frame and all, to show the page large.
    EXPECT_GT(workHeight, 0);
    EXPECT_EQ(outerHeight, workHeight);
    // Preview never goes through the progress step, so no page is shown.
    EXPECT_TRUE(pagesShown.empty());
    ASSERT_GE(view.calls.size(), 3u);
    EXPECT_EQ(view.calls.front(), "prepare");
    EXPECT_EQ(view.calls.back(), "endPreview");
    ASSERT_FALSE(view.previewFlags.empty());
    for (bool preview : view.previewFlags)
        EXPECT_TRUE(preview);
    // The preview drew the second page through onPrint too, not just the first.
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "print2"), view.calls.end());
}

TEST_F(PrintLoopTest, PrintSetUpChangesLaterJobsOnlyWhenAccepted)
{
    // Start from 210 × 297 mm so the later B5 values are plainly a change.
    defaults.deviceMode().setUserPaper(2100, 2970);
    const platform::DeviceMode before = defaults.deviceMode();
    // The rejected round runs first, so the check against before still holds when it runs.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        loop.setSetupStep([accept](QPrinter& printer, QWidget*) {
            printer.setPageSize(QPageSize(QPageSize::B5));
            printer.setPageOrientation(QPageLayout::Landscape);
            return accept;
        });
        EXPECT_EQ(loop.printSetup(), accept);
        if (!accept) {
            EXPECT_EQ(defaults.deviceMode(), before);
        }
    }
    EXPECT_NE(defaults.deviceMode(), before);
    EXPECT_EQ(defaults.deviceMode().orientation, platform::DeviceMode::kLandscape);
    EXPECT_EQ(defaults.deviceMode().paperWidth, 1760);
    EXPECT_EQ(defaults.deviceMode().paperLength, 2500);

    view.pageCount = 1;
    ASSERT_TRUE(loop.print().printed());
    const auto facts = morvik::test::pdfFacts(pdfPath);
    EXPECT_NEAR(facts.pageSizePt.width(), 708.7, 1.0); // B5 turned: 250 mm across
    EXPECT_NEAR(facts.pageSizePt.height(), 498.9, 1.0);
}
