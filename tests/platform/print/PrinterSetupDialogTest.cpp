/*
 * Tests PrinterSetupDialog on a QPrinter that PrinterSetup::apply has set up from a DeviceMode,
 * with PDF output in most of them. They click the dialog's OK, Cancel and orientation controls
 * directly and check what reaches the printer's page layout or, through readBack, a DeviceMode.
 * One test finds the system's printers on the dialog's face, skipped without a CUPS queue, and
 * another opens the dialog through PrintLoop::printSetup.
 */
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/print/PrinterSetup.h"
#include "platform/print/PrinterSetupDialog.h"
#include "platform/print/PrintView.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using platform::DeviceMode;
using platform::PrinterSetup;
using platform::PrinterSetupDialog;

namespace {

// Selects each entry in turn to read chosenPaper, so it leaves the list on the match, or on the
// last entry when it returns −1; the test uses that selection.
int paperIndex(const PrinterSetupDialog& dialog, QPageSize::PageSizeId id)
{
    for (int i = 0; i < dialog.paperList()->count(); ++i) {
        dialog.paperList()->setCurrentIndex(i);
        if (dialog.chosenPaper().id() == id)
            return i;
    }
    return -1;
}

struct NoView final : platform::PrintView {
    // Refuses every job; the set-up command below needs a view but prints nothing.
    bool onPreparePrinting(platform::PrintInfo&) override { return false; }
    void onPrint(platform::Dc&, platform::PrintInfo&) override {}
    QString printJobTitle() const override { return QStringLiteral("Morvik"); }
};

} // namespace

// The set-up dialog is confirmed with OK and prints nothing: its face holds
// the printer, the paper and the orientation, and only OK hands them over.
TEST(PrinterSetupDialogTest, OkHandsOverPaperAndOrientationCancelKeepsThem)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // A fresh printer and mode each round, so the cancelled round cannot colour the OK round.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        DeviceMode mode;
        mode.setUserPaper(2100, 2970);
        // apply reports success with an empty string.
        ASSERT_EQ(PrinterSetup::apply(printer, mode), QString());

        PrinterSetupDialog dialog(printer);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("印刷設定"));
        EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("OK"));
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            EXPECT_FALSE(button->text().contains(QStringLiteral("印刷"))) << button->text().toStdString();
        EXPECT_EQ(dialog.printerList()->currentText(), QStringLiteral("PDF出力"));
        EXPECT_EQ(dialog.chosenPaper().id(), QPageSize::A4);
        EXPECT_TRUE(dialog.portraitButton()->isChecked());

        // Besides finding B5, this leaves B5 chosen in the list.
        ASSERT_GE(paperIndex(dialog, QPageSize::B5), 0);
        dialog.landscapeButton()->setChecked(true);
        (ok ? dialog.okButton() : dialog.cancelButton())->click();

        const QPageLayout layout = printer.pageLayout();
        // Cancel leaves the A4 portrait layout that apply set.
        EXPECT_EQ(layout.pageSize().id(), ok ? QPageSize::B5 : QPageSize::A4);
        EXPECT_EQ(layout.orientation(), ok ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
}

// The job's own paper (an envelope) is no standard size: it is offered as the
// user's own and stays chosen when the user only turns the page.
TEST(PrinterSetupDialogTest, AnOwnPaperStaysOnOffer)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    DeviceMode mode;
    // Tenths of a millimetre, hence 110.0 × 220.0 mm in the list below.
    mode.setUserPaper(1100, 2200);
    ASSERT_EQ(PrinterSetup::apply(printer, mode), QString());

    PrinterSetupDialog dialog(printer);
    EXPECT_EQ(dialog.paperList()->currentText(), QStringLiteral("ユーザー定義サイズ (110.0 × 220.0 mm)"));
    dialog.landscapeButton()->setChecked(true);
    dialog.okButton()->click();

    // Reads the printer's layout back over mode, so the paper must still be the user size after
    // the turn.
    const DeviceMode back = PrinterSetup::readBack(printer, mode);
    EXPECT_EQ(back.paperSize, DeviceMode::kPaperUser);
    EXPECT_EQ(back.paperWidth, 1100);
    EXPECT_EQ(back.paperLength, 2200);
    EXPECT_EQ(back.orientation, DeviceMode::kLandscape);
}

// The printers of the system are on the dialog's face with the papers of the
// one chosen.
TEST(PrinterSetupDialogTest, ListsTheSystemsPrinters)
{
    const QString queue = qEnvironmentVariable("MORVIK_CUPS_QUEUE");
    // Skipped unless the variable names a queue that Qt knows.
    MORVIK_SKIP_UNLESS_AVAILABLE(!queue.isEmpty() && !QPrinterInfo::printerInfo(queue).isNull(),
                                 "a CUPS queue (scripts/start-cups.sh sets MORVIK_CUPS_QUEUE)");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    PrinterSetupDialog dialog(printer);
    EXPECT_TRUE(dialog.printerList()->isEnabled());
    EXPECT_EQ(dialog.printerList()->currentText(), queue);
    EXPECT_GT(dialog.paperList()->count(), 0);
    // One entry for each printer the system lists.
    EXPECT_EQ(dialog.printerList()->count(), QPrinterInfo::availablePrinterNames().size());
}

// The print set-up command opens this dialog, not a print dialog.
TEST(PrinterSetupDialogTest, PrintSetUpCommandOpensIt)
{
    NoView view;
    platform::PrinterDefaults defaults;
    platform::PrintLoop loop(view, defaults);
    loop.setPrinterConfig([](QPrinter& printer) { printer.setOutputFormat(QPrinter::PdfFormat); });
    bool seen = false;
    // Fires once printSetup's modal loop is running; any other modal widget is closed so the test
    // cannot hang.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (dialog) {
            dialog->landscapeButton()->setChecked(true);
            dialog->okButton()->click();
        } else if (QApplication::activeModalWidget()) {
            QApplication::activeModalWidget()->close();
        }
    });
    // printSetup returns true after OK, and the orientation chosen lands in defaults.
    EXPECT_TRUE(loop.printSetup());
    EXPECT_TRUE(seen);
    EXPECT_EQ(defaults.deviceMode().orientation, DeviceMode::kLandscape);
}
