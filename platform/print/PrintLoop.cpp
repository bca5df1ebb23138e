#include "platform/print/PrintLoop.h"

#include "platform/gdi/PainterDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintView.h"
#include "platform/print/PrintingWindow.h"
#include "platform/print/PrinterCaps.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/print/PrinterSetup.h"
#include "platform/print/PrinterSetupDialog.h"
#include "platform/ui/OuterWindowRect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace platform {

namespace {

// The Windows spooler keeps 31 characters of a document name.
constexpr int kJobNameLength = 31;

// How often the loop lets events through during a job: often enough for the
// printing window to repaint and to see キャンセル at once, seldom enough that
// repainting it costs a long job next to nothing.
constexpr qint64 kEventIntervalMs = 50;

// The CUPS options of a job (QCupsPrintEngine's PPK_CupsOptions).
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString noPagesText()
{
    return QStringLiteral("印刷するページがありません。");
}

// Qt opens its preview at a size that hides the end of its toolbar (ページ設定
// among it) behind a chevron and shows the page small. It opens as wide as
// its whole toolbar and as tall as the work area of the main window's screen,
// frame and all within that area and in its middle (Qt would centre it over
// the main window, partly off a small screen).
void placePreview(QPrintPreviewDialog& dialog, const QWidget* parent)
{
    const QScreen* screen = parent ? parent->window()->screen() : dialog.screen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const QSize frame(kStandardFrameWidth, kStandardFrameHeight);
    const QSize room = work.size() - frame;
    QSize size = dialog.sizeHint().expandedTo(dialog.size());
    if (const auto* toolbar = dialog.findChild<QToolBar*>()) {
        const QMargins margins = dialog.contentsMargins()
                                 + (dialog.layout() ? dialog.layout()->contentsMargins() : QMargins());
        size.setWidth(std::max(size.width(), toolbar->sizeHint().width() + margins.left() + margins.right()));
    }
    size.setHeight(room.height());
    dialog.resize(size.boundedTo(room));
    const QSize outer = dialog.size() + frame;
    dialog.move(work.x() + std::max((work.width() - outer.width()) / 2, 0),
                work.y() + std::max((work.height() - outer.height()) / 2, 0));
}

QString printerText(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF出力")
                                                          : printer.printerName();
}

} // namespace

PrintLoop::PrintLoop(PrintView& view) : PrintLoop(view, PrinterDefaults::application()) {}

PrintLoop::PrintLoop(PrintView& view, PrinterDefaults& defaults)
    : m_view(view),
      m_defaults(defaults),
      m_dialogStep(&PrintLoop::showPrintDialog),
      m_setupStep(&PrintLoop::showSetupDialog),
      m_progressStep(&PrintLoop::showPrintingWindow),
      m_newPageStep(&PrintLoop::startNewPage),
      m_abortStep(&PrintLoop::abortJob)
{
}

std::unique_ptr<PrintProgress> PrintLoop::showPrintingWindow(const QString& document, const QString& printer,
                                                             QWidget* parent)
{
    auto window = std::make_unique<PrintingWindow>(document, printer, parent);
    window->show();
    return window;
}

bool PrintLoop::startNewPage(QPrinter& printer)
{
    return printer.newPage();
}

void PrintLoop::abortJob(QPrinter& printer)
{
    if (printer.abort())
        return;
    // Qt's PDF engine, under its CUPS output too, cannot abort: ending the
    // painter hands the spooler whatever was drawn. A job asking for no copies
    // is refused by the CUPS server ("Bad copies value"), so none of it prints.
    // PDF file output is removed by the loop once the painter has ended.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine())
        return;
    const QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options.at(i) != QLatin1String("copies"))
            kept << options.at(i) << options.at(i + 1);
    }
    kept << QStringLiteral("copies") << QStringLiteral("0");
    printer.printEngine()->setProperty(kCupsOptions, kept);
}

PrintResult PrintLoop::print()
{
    return run(false);
}

PrintResult PrintLoop::printDirect()
{
    return run(true);
}

bool PrintLoop::showPrintDialog(QPrinter& printer, PrintInfo& info, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, info.pageCountKnown());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (info.pageCountKnown())
        dialog.setMinMax(info.minPage(), info.maxPage());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        info.setFromPage(dialog.fromPage());
        info.setToPage(dialog.toPage());
    }
    return true;
}

bool PrintLoop::prepare(QPrinter& printer, PrintInfo& info)
{
    if (info.pageCountKnown() && info.maxPage() < info.minPage()) {
        m_failure = PrintResult::nothing(noPagesText());
        return false;
    }
    if (m_printerConfig)
        m_printerConfig(printer);
    if (const QString why = PrinterSetup::apply(printer, m_defaults.deviceMode()); !why.isEmpty()) {
        m_failure = PrintResult::failed(why + QStringLiteral("印刷を中止しました。"));
        return false;
    }
    info.printer = &printer;
    if (info.direct || info.preview)
        return true;

    const DeviceMode before = m_defaults.deviceMode();
    if (!m_dialogStep(printer, info, m_parent)) {
        m_failure = PrintResult::cancelled();
        return false;
    }
    if (const QString why = PrinterSetup::keepJobPaper(printer, before); !why.isEmpty()) {
        m_failure = PrintResult::failed(why + QStringLiteral("印刷を中止しました。"));
        return false;
    }
    // As on Windows, what the user chose in the dialog stays for later jobs.
    m_defaults.setDeviceMode(PrinterSetup::readBack(printer, before));
    if (const QString why = PrinterSetup::usePaperAsPage(printer); !why.isEmpty()) {
        m_failure = PrintResult::failed(why);
        return false;
    }

    const bool inRange = info.fromPage() >= info.minPage() && info.fromPage() <= info.toPage()
                         && (!info.pageCountKnown() || info.toPage() <= info.maxPage());
    if (!inRange) {
        m_failure = PrintResult::failed(
            info.pageCountKnown()
                ? QStringLiteral("ページ範囲 %1～%2 は正しくありません。%3～%4 ページの中から選んでください。")
                      .arg(info.fromPage())
                      .arg(info.toPage())
                      .arg(info.minPage())
                      .arg(info.maxPage())
                : QStringLiteral("ページ範囲 %1～%2 は正しくありません。")
                      .arg(info.fromPage())
                      .arg(info.toPage()));
        return false;
    }
    return true;
}

PrintResult PrintLoop::run(bool direct)
{
    QPrinter printer(QPrinter::HighResolution);
    PrintInfo info;
    info.direct = direct;
    m_failure = PrintResult::cancelled();
    info.m_prepare = [this, &printer](PrintInfo& job) { return prepare(printer, job); };

    if (!m_view.onPreparePrinting(info))
        return m_failure;
    if (!info.printer) // the view said yes without asking the loop
        return PrintResult::failed(QStringLiteral("印刷の準備ができていません。"));

    m_jobName = m_view.printJobTitle().left(kJobNameLength);
    printer.setDocName(m_jobName);
    return printPages(printer, info);
}

int PrintLoop::drawPages(QPrinter& printer, QPainter& painter, PrintInfo& info, PrintProgress* progress,
                         Stop& stop)
{
    stop = Stop::None;
    int printed = 0;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    PainterDc dc(painter, PrinterCaps::fromPrinter(printer));
    m_view.onBeginPrinting(dc, info);
    for (int page = info.fromPage(); page <= info.toPage(); ++page) {
        info.currentPage = page;
        // Without a page count a view prints one page unless it says more.
        info.continuePrinting = info.pageCountKnown() || page == 1;
        m_view.onPrepareDC(dc, info);
        if (!info.continuePrinting)
            break;
        if (printed > 0 && !m_newPageStep(printer)) {
            stop = Stop::PageFailed;
            break;
        }
        if (progress)
            progress->showPage(page);
        m_view.onPrint(dc, info);
        ++printed;
        if (!progress)
            continue;
        // The printing window repaints and takes キャンセル here; the other
        // windows take no input while it is up.
        if (printed == 1 || sinceEvents.elapsed() >= kEventIntervalMs) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        if (progress->stopRequested()) {
            stop = Stop::User;
            break;
        }
    }
    m_view.onEndPrinting(dc, info);
    return printed;
}

PrintResult PrintLoop::printPages(QPrinter& printer, PrintInfo& info)
{
    PrinterSetup::sendCupsOptions(printer);
    const QString printerName = printerText(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::failed(
            QStringLiteral("プリンター「%1」で印刷を始められませんでした。").arg(printerName));
    // Gone when this function returns, however the job ends, before the
    // caller shows any message.
    std::unique_ptr<PrintProgress> progress =
        m_progressStep ? m_progressStep(m_jobName, printerName, m_parent) : nullptr;
    Stop stop = Stop::None;
    const int printed = drawPages(printer, painter, info, progress.get(), stop);
    progress.reset();

    const bool throwAway = printed == 0 || stop != Stop::None;
    if (throwAway)
        m_abortStep(printer);
    const bool ended = painter.end();
    if (throwAway && printer.printerState() != QPrinter::Aborted && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName()); // a half PDF file is no document either

    if (stop == Stop::User)
        return PrintResult::stopped(printed);
    if (stop == Stop::PageFailed)
        return PrintResult::failed(
            QStringLiteral("プリンター「%1」への印刷に失敗しました。%2 ページ目を始められませんでした。")
                .arg(printerName)
                .arg(info.currentPage));
    if (printed == 0)
        return PrintResult::nothing(noPagesText());
    if (!ended || printer.printerState() == QPrinter::Error)
        return PrintResult::failed(
            QStringLiteral("プリンター「%1」への印刷に失敗しました。印刷データをプリンターに送れませんでした。")
                .arg(printerName));
    return PrintResult::done(printed);
}

PrintResult PrintLoop::preview()
{
    QPrinter printer(QPrinter::HighResolution);
    PrintInfo info;
    info.preview = true;
    m_failure = PrintResult::cancelled();
    info.m_prepare = [this, &printer](PrintInfo& job) { return prepare(printer, job); };
    if (!m_view.onPreparePrinting(info))
        return m_failure;
    if (!info.printer)
        return PrintResult::failed(QStringLiteral("印刷の準備ができていません。"));
    m_jobName = m_view.printJobTitle().left(kJobNameLength);
    printer.setDocName(m_jobName);

    PrintResult outcome = PrintResult::cancelled();
    QPrintPreviewDialog dialog(&printer, m_parent);
    // Called for every redraw of the preview, and once more with the real
    // printer when the user prints from the preview window.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this, &info, &outcome](QPrinter* target) {
                         PrintInfo job = info;
                         job.printer = target;
                         PrinterSetup::sendCupsOptions(*target);
                         QPainter painter;
                         if (!painter.begin(target))
                             return;
                         job.preview = painter.paintEngine()
                                       && painter.paintEngine()->type() == QPaintEngine::Picture;
                         Stop stop = Stop::None;
                         const int pages = drawPages(*target, painter, job, nullptr, stop);
                         painter.end();
                         if (!job.preview)
                             outcome = pages > 0 && stop == Stop::None ? PrintResult::done(pages)
                                                                       : PrintResult::nothing(noPagesText());
                     });
    placePreview(dialog, m_parent);
    dialog.exec();
    m_view.onEndPrintPreview();
    return outcome;
}

bool PrintLoop::showSetupDialog(QPrinter& printer, QWidget* parent)
{
    PrinterSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintLoop::printSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_printerConfig)
        m_printerConfig(printer);
    // A paper the printer refuses is simply not preselected; the user chooses.
    PrinterSetup::apply(printer, m_defaults.deviceMode());
    const DeviceMode before = m_defaults.deviceMode();
    if (!m_setupStep(printer, m_parent))
        return false;
    m_defaults.setDeviceMode(PrinterSetup::readBack(printer, before));
    return true;
}

} // namespace platform
