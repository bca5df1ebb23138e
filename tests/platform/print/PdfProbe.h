#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace morvik::test {

// What pdfinfo says about a PDF file.
struct PdfFacts {
    bool ok = false;
    QString error;
    int pages = 0;
    QSizeF pageSizePt; // of the first page
    QString title;
};

PdfFacts pdfFacts(const QString& pdfPath);

// The page's size as pdfinfo gives it for one page.
std::optional<QSizeF> pdfPageSizePt(const QString& pdfPath, int page);

// The centre, in millimetres from the paper's top-left corner, of the dark
// pixels on one page rasterised by pdftoppm; empty when the page has none.
std::optional<QPointF> markCentreMm(const QString& pdfPath, int page, int dpi = 300);

} // namespace morvik::test
