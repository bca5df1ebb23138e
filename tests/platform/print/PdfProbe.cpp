/*
 * Answers questions about a PDF written by a print job by running the command-line tools pdfinfo
 * and pdftoppm as child processes and reading what they print. run is the only way out to a tool:
 * it waits up to a minute and hands back the tool's standard output, or an empty string on any
 * failure. pdfFacts and pdfPageSizePt pick values out of pdfinfo's text with regular expressions,
 * while markCentreMm rasterises one page into the scratch directory and measures the box around
 * its dark pixels.
 */
#include "tests/platform/print/PdfProbe.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace morvik::test {

namespace {

// An empty result stands for failure, so a tool that succeeds but prints nothing looks the same as
// one that failed; error is written only on failure and only when it is non-null.
QString run(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = program + QStringLiteral(" failed: ")
                     + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<QSizeF> sizeFrom(const QString& info)
{
    // The optional digits let one pattern match both a plain "Page size:" line and one that
    // carries a page number; only the first matching line is read.
    static const QRegularExpression re(QStringLiteral("Page\\s*\\d*\\s*size:\\s*([0-9.]+) x ([0-9.]+) pts"));
    const auto m = re.match(info);
    if (!m.hasMatch())
        return std::nullopt;
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

} // namespace

PdfFacts pdfFacts(const QString& pdfPath)
{
    PdfFacts facts;
    const QString out = run(QStringLiteral("pdfinfo"), {pdfPath}, &facts.error);
    if (out.isEmpty())
        return facts;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s*(\\d+)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"),
                                          QRegularExpression::MultilineOption);
    // A missing line gives an empty capture, which toInt turns into 0, so ok below stays false.
    facts.pages = pages.match(out).captured(1).toInt();
    facts.title = title.match(out).captured(1).trimmed();
    facts.pageSizePt = sizeFrom(out).value_or(QSizeF());
    facts.ok = facts.pages > 0 && !facts.pageSizePt.isEmpty();
    return facts;
}

std::optional<QSizeF> pdfPageSizePt(const QString& pdfPath, int page)
{
    const QString n = QString::number(page);
    return sizeFrom(run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdfPath},
                        nullptr));
}

std::optional<QPointF> markCentreMm(const QString& pdfPath, int page, int dpi)
{
    const QString prefix = QDir(scratchDir()).filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    // The tool's result is ignored: a failed run shows up as a missing image below. With
    // -singlefile the output is prefix plus ".pgm", with no page number in the name.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-r"), QString::number(dpi),
         QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdfPath, prefix},
        nullptr);
    const QImage image(prefix + QStringLiteral(".pgm"));
    if (image.isNull())
        return std::nullopt;
    // The box starts inverted so the first dark pixel sets all four edges; right still below 0
    // afterwards means no pixel was darker than 128.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const double mmPerPixel = 25.4 / dpi;
    // The box spans pixel edges left to right + 1, hence the + 1. At 300 dpi page 1's square
    // covers pixels 300 to 359, so the centre is 330 px, or 330 × 25.4 / 300 = 27.94 mm.
    return QPointF((left + right + 1) / 2.0 * mmPerPixel, (top + bottom + 1) / 2.0 * mmPerPixel);
}

} // namespace morvik::test
