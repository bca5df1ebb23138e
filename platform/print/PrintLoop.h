#pragma once

#include "platform/print/PrintResult.h"

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

class PrintInfo;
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
// The print dialog and the printer's output can be replaced, so the loop
// runs headless with a preconfigured printer (tests, batch printing).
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

    explicit PrintLoop(PrintView& view);
    PrintLoop(PrintView& view, PrinterDefaults& defaults);

    void setParent(QWidget* parent) { m_parent = parent; }
    void setDialogStep(DialogStep step) { m_dialogStep = std::move(step); }
    void setPrinterConfig(PrinterConfig config) { m_printerConfig = std::move(config); }
    void setSetupStep(SetupStep step) { m_setupStep = std::move(step); }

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
    // The standard print set-up dialog: printer, paper and orientation.
    static bool showSetupDialog(QPrinter& printer, QWidget* parent);

private:
    PrintResult run(bool direct);
    bool prepare(QPrinter& printer, PrintInfo& info);
    PrintResult printPages(QPrinter& printer, PrintInfo& info);
    int drawPages(QPrinter& printer, QPainter& painter, PrintInfo& info, bool& pageFailed);

    PrintView& m_view;
    PrinterDefaults& m_defaults;
    QWidget* m_parent = nullptr;
    DialogStep m_dialogStep;
    PrinterConfig m_printerConfig;
    SetupStep m_setupStep;
    PrintResult m_failure;  // why doPreparePrinting said no
    QString m_jobName;
};

} // namespace platform
