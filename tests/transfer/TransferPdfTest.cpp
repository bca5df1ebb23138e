// The transfer form's page printed through the print loop into a PDF: the
// paper of each feed and where the digits land on it.

#include "tests/support/TestSupport.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintView.h"
#include "platform/print/PrinterDefaults.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferPreviewWindow.h"
#include "transfer/TransferPrint.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik {
namespace {

// A print view for a one-page job: it prints the transfer page from its own form and preview, so
// each run fills those two fields before printing.
class OnePageView : public platform::PrintView {
public:
    bool onPreparePrinting(platform::PrintInfo& info) override
    {
        // Fixes the job at one page before doPreparePrinting runs, then passes on that call's
        // answer.
        info.setPageCount(1);
        return info.doPreparePrinting();
    }
    // The preview is passed by address because PrintTransferPage draws nothing when it gets no
    // preview.
    void onPrint(platform::Dc& dc, platform::PrintInfo&) override { PrintTransferPage(dc, form, &preview); }
    QString printJobTitle() const override { return transferJobTitle(QString(), QString()); }

    TransferFormState form;
    PreviewState preview;
};

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;  // points from the page's top-left corner
};

// Runs pdftotext -bbox with "-" as the output, so the HTML comes back on standard output, and
// pulls every word element out of it. A run that fails, exits non-zero or takes over 30 s yields
// no words, so the checks below fail on an empty list.
std::vector<Word> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Captures 1 to 4 are xMin, yMin, xMax and yMax in that attribute order, and capture 5 is the
    // word's text; a word whose attributes come in another order is not matched.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()});
    }
    return out;
}

// Reads the page size in points from pdfinfo's "Page size" line. On any failure it returns a
// default QSizeF, whose negative sides fail the size checks.
QSizeF pdfPageSize(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto m = size.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// 72 points per inch over 100 units per inch: form position 31 is 22.32 points.
constexpr double kPointsPerUnit = 0.72;  // a hundredth of an inch
// Points per millimetre, about 2.835; it also serves as a one-millimetre tolerance.
constexpr double kMm = 72 / 25.4;

TEST(TransferPdf, PaperOfEachFeedAndTheDigitsWhereTheFormWantsThem)
{
    MORVIK_REQUIRE_TOOL("pdftotext", "poppler-utils");
    MORVIK_REQUIRE_TOOL("pdfinfo", "poppler-utils");

    // 0 prints the form as fed; 1 prints it turned, on paper with its sides swapped.
    for (int yoshimuki : {0, 1}) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
        OnePageView view;
        view.form.yoshimuki = yoshimuki;
        // 0 keeps the form's own start margins instead of taking them from the device, so the
        // expected positions below stay fixed.
        view.form.printerMarginAutoGet = 0;
        // One digit: cell 1 of the payment part and of the receipt.
        view.form.kouzabangouDigits = QStringLiteral("7");
        view.form.kingaku = QStringLiteral("98765432");
        view.preview.PreviewMode = static_cast<int>(PreviewModeKind::Transfer);
        view.preview.BaseScale = 1.0;
        view.preview.PageWidthPx = 709;
        view.preview.PageHeightPx = 449;
        view.preview.AddressPolygon = percentToPolygon({36, 40, 29, 8}, 709, 449);
        view.preview.SenderPolygon = percentToPolygon({26, 65, 17, 9}, 709, 449);
        // Must follow the form edits above: it copies the form's values into the preview that
        // PrintTransferPage draws from.
        copyTransferFormIntoPreview(view.form, view.preview);

        platform::PrinterDefaults defaults;
        const TransferPaper paper = transferPaper(yoshimuki);
        // Paper sides are in tenths of a millimetre: 1800 × 1150 is 180 × 115 mm, which the size
        // check expects back as about 510.2 × 326.0 points.
        defaults.deviceMode().setUserPaper(paper.width, paper.length);
        platform::PrintLoop loop(view, defaults);
        // Sends the job to a PDF file instead of a printer.
        loop.setPrinterConfig([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        ASSERT_TRUE(loop.printDirect().printed());

        const QSizeF size = pdfPageSize(pdf);
        EXPECT_NEAR(size.width(), paper.width / 10.0 * kMm, 1.0) << yoshimuki;
        EXPECT_NEAR(size.height(), paper.length / 10.0 * kMm, 1.0) << yoshimuki;

        const std::vector<Word> words = pdfWords(pdf);
        std::vector<Word> sevens;
        // Every word is appended, so digits printed one per cell still join into "98765432", as
        // long as no other word is read out between them.
        QString digits;  // one cell each, in reading order
        for (const Word& w : words) {
            if (w.text == QStringLiteral("7"))
                sevens.push_back(w);
            digits += w.text;
        }
        EXPECT_TRUE(digits.contains(QStringLiteral("98765432"))) << digits.toStdString();
        // A "7" can come from the account cells and from the amount, so the payment part's cell is
        // picked below by its place.
        ASSERT_FALSE(sevens.empty()) << yoshimuki;
        // The payment part's cell: centred on x 31 with its top at 65 as fed;
        // turned, its top faces the paper's right edge at 384 and it is
        // centred 31 down.
        const Word& cell = *std::min_element(sevens.begin(), sevens.end(), [yoshimuki](const Word& a, const Word& b) {
            // As fed, the leftmost 7 is taken; turned, the part runs down the page, so the topmost
            // is taken.
            return yoshimuki == 0 ? a.xMin < b.xMin : a.yMin < b.yMin;
        });
        if (yoshimuki == 0) {
            // 31 × 0.72 = 22.32 points across and 65 × 0.72 = 46.8 points down, each within about
            // 2.83 points.
            EXPECT_NEAR((cell.xMin + cell.xMax) / 2, 31 * kPointsPerUnit, kMm);
            EXPECT_NEAR(cell.yMin, 65 * kPointsPerUnit, kMm);
        } else {
            // 384 = 449 − 65 units, or 276.48 points; the glyph lies on its side, so its top is
            // the box's right edge, xMax.
            EXPECT_NEAR(cell.xMax, 384 * kPointsPerUnit, kMm);
            EXPECT_NEAR((cell.yMin + cell.yMax) / 2, 31 * kPointsPerUnit, kMm);
        }
    }
}

} // namespace
} // namespace morvik
