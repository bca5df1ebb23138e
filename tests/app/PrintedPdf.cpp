/*
 * Runs the pdfinfo and pdftoppm command-line tools on a PDF a print job wrote and reads back what
 * they report. pdfFacts parses the page count and paper size from pdfinfo's text. The two raster
 * functions have pdftoppm write one page into a temporary directory and load it. inkOf then scans
 * an 8-bit grey raster for dark pixels and converts their bounding box from pixels into
 * millimetres, so tests can compare where marks landed.
 */
#include "tests/app/PrintedPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace morvik::test {

PdfFacts pdfFacts(const QString& pdf)
{
    PdfFacts facts;
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    // A run longer than 30 seconds or an error exit leaves facts at its defaults: pages 0 and an
    // invalid sizePt.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return facts;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    // Two decimal numbers separated by " x " become width and height in that order, e.g. "297.64 x
    // 419.53" gives 297.64 by 419.53 points.
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
    if (pages.hasMatch())
        facts.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        facts.sizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return facts;
}

namespace {

// pdftoppm's page in grey (PGM) or in colour (PPM).
QImage pdftoppm(const QString& pdf, int page, int dpi, bool grey)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    QStringList args;
    if (grey)
        args << QStringLiteral("-gray");
    // Setting -f and -l to the same number limits output to that one page, and -singlefile makes
    // the file name base plus the extension with no page number, which is the name loaded below.
    args << QStringLiteral("-r") << QString::number(dpi) << QStringLiteral("-f") << n << QStringLiteral("-l") << n
         << QStringLiteral("-singlefile") << pdf << base;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // The file is read here, before dir's destructor removes the directory.
    return QImage(base + (grey ? QStringLiteral(".pgm") : QStringLiteral(".ppm")));
}

} // namespace

QImage rasterPage(const QString& pdf, int page, int dpi)
{
    // The conversion gives one byte per pixel, which inkOf needs because it indexes scanline bytes
    // by x.
    return pdftoppm(pdf, page, dpi, true).convertToFormat(QImage::Format_Grayscale8);
}

QImage rasterPageInColour(const QString& pdf, int page, int dpi)
{
    return pdftoppm(pdf, page, dpi, false).convertToFormat(QImage::Format_RGB32);
}

Ink inkOf(const QImage& image, int dpi, QRect area)
{
    // A null area means the whole image; any other area is clipped so no scanline is read out of
    // range.
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    Ink ink;
    int left = area.right() + 1, top = area.bottom() + 1, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            // Bytes of 128 or more count as paper.
            if (line[x] >= 128)
                continue;
            ++ink.pixels;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (ink.pixels > 0) {
        const double mm = 25.4 / dpi;
        // The box covers the last pixel's full width: at 600 dpi one dark pixel at (0,0) gives a
        // box from 0 to about 0.0423 mm each way.
        ink.boxMm = QRectF(QPointF(left * mm, top * mm), QPointF((right + 1) * mm, (bottom + 1) * mm));
    }
    return ink;
}

} // namespace morvik::test
