#pragma once

// What a print test finds in the PDF a job wrote: pdfinfo's page count and
// paper size, a page rasterised by pdftoppm, and the box of its ink.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace morvik::test {

struct PdfFacts {
    int pages = 0;    // 0 when pdfinfo cannot read the file
    QSizeF sizePt;    // the first page's paper in points
};

PdfFacts pdfFacts(const QString& pdf);

// One page (from 1) rasterised in 8-bit grey at `dpi`; a null image when
// pdftoppm fails.
QImage rasterPage(const QString& pdf, int page, int dpi);
// The same page in colour (RGB32).
QImage rasterPageInColour(const QString& pdf, int page, int dpi);

// The dark pixels (grey < 128) of a page: how many, and their box in
// millimetres from the paper's top-left corner.
struct Ink {
    int pixels = 0;
    QRectF boxMm;
};

// The ink of `image` inside `area` (pixels; the whole image when null).
Ink inkOf(const QImage& image, int dpi, QRect area = {});

} // namespace morvik::test
