#pragma once

#include "platform/print/PrintResult.h"

#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

class PrintInfo;
class PrintProgress;
class PrintView;
class PrinterDefaults;

// The view print loop on Qt printing, as MFC runs it for a view: the view's
// onPreparePrinting sets the page count and the job name and calls
// PrintInfo::doPreparePrinting, which applies the application's printer
// settings to a high-resolution QPrinter and shows the print dialog; then
// onBeginPrinting, onPrepareDC and onPrint for every chosen page, and
// onEndPrinting. The hooks draw through a Dc on the printer whose device
// origin is the printable area's corner, as on a Windows printer.
//
// While a job goes to the printer (not in the print preview) the printing
// window shows the page being drawn; between pages the loop lets events
// through, and when the user stops the job it ends after the page being drawn:
// the end hook runs, the job is aborted at the printer and the result is
// Cancelled. A printer error mid-job ends the job the same way, Failed.
//
// The print dialog, the printing window and the printer's output can be
// replaced, so the loop runs headless with a preconfigured printer (tests,
// batch printing).
class PrintLoop {
public:
    // Shows the print dialog for the job; false when the user cancels. It may
    // narrow the pages with info.setFromPage / setToPage.
    using DialogStep = std::function<bool(QPrinter& printer, PrintInfo& info, QWidget* parent)>;
    // Shows the print set-up dialog on a printer holding the application's
    // settings; false when the user cancels.
    using SetupStep = std::function<bool(QPrinter& printer, QWidget* parent)>;
    // Prepares the printer before the application's settings are applied
    // (for example PDF output to a file instead of a printer).
    using PrinterConfig = std::function<void(QPrinter& printer)>;
    // Shows the printing window of a job; `printer` is the printer's name as
    // the user knows it. May return null to print without one.
    using ProgressStep = std::function<std::unique_ptr<PrintProgress>(const QString& document,
                                                                      const QString& printer, QWidget* parent)>;
    // Starts the next page of the job on the printer; false when the printer
    // failed.
    using NewPageStep = std::function<bool(QPrinter& printer)>;
    // Throws away a job that was stopped or failed after its first page, so the
    // printer gets no half document.
    using AbortStep = std::function<void(QPrinter& printer)>;

    explicit PrintLoop(PrintView& view);
    PrintLoop(PrintView& view, PrinterDefaults& defaults);

    void setParent(QWidget* parent) { m_parent = parent; }
    void setDialogStep(DialogStep step) { m_dialogStep = std::move(step); }
    void setPrinterConfig(PrinterConfig config) { m_printerConfig = std::move(config); }
    void setSetupStep(SetupStep step) { m_setupStep = std::move(step); }
    void setProgressStep(ProgressStep step) { m_progressStep = std::move(step); }
    void setNewPageStep(NewPageStep step) { m_newPageStep = std::move(step); }
    void setAbortStep(AbortStep step) { m_abortStep = std::move(step); }

    // The print command: the print dialog, then the chosen pages.
    PrintResult print();
    // Printing without the print dialog, on the application's printer.
    PrintResult printDirect();
    // The print preview window, modal; its pages are drawn by the same hooks
    // with PrintInfo::preview set. Returns how it ended (Printed when the user
    // printed from it).
    PrintResult preview();
    // The print set-up dialog: printer, paper and orientation for later jobs.
    // False when the user cancelled.
    bool printSetup();

    // The job name the last job was given (the view's title, cut to 31
    // characters as the Windows spooler names jobs).
    const QString& jobName() const { return m_jobName; }

    // The standard print dialog (QPrintDialog) with the job's page range.
    static bool showPrintDialog(QPrinter& printer, PrintInfo& info, QWidget* parent);
    // The print set-up dialog (PrinterSetupDialog): printer, paper and
    // orientation, confirmed with OK.
    static bool showSetupDialog(QPrinter& printer, QWidget* parent);
    // The printing window (PrintingWindow), shown over `parent`.
    static std::unique_ptr<PrintProgress> showPrintingWindow(const QString& document, const QString& printer,
                                                             QWidget* parent);
    static bool startNewPage(QPrinter& printer);
    // QPrinter::abort; where Qt's engine cannot abort (PDF and CUPS output,
    // which send what was drawn when the painter ends) the job is made to be
    // refused: a CUPS job the spooler rejects, a PDF file removed afterwards.
    static void abortJob(QPrinter& printer);

private:
    PrintResult run(bool direct);
    bool prepare(QPrinter& printer, PrintInfo& info);
    PrintResult printPages(QPrinter& printer, PrintInfo& info);
    // How drawPages ended.
    enum class Stop { None, User, PageFailed };
    int drawPages(QPrinter& printer, QPainter& painter, PrintInfo& info, PrintProgress* progress, Stop& stop);

    PrintView& m_view;
    PrinterDefaults& m_defaults;
    QWidget* m_parent = nullptr;
    DialogStep m_dialogStep;
    PrinterConfig m_printerConfig;
    SetupStep m_setupStep;
    ProgressStep m_progressStep;
    NewPageStep m_newPageStep;
    AbortStep m_abortStep;
    PrintResult m_failure;  // why doPreparePrinting said no
    QString m_jobName;
};

} // namespace platform
