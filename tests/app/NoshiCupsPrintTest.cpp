// A noshi page printed through the CUPS PDF queue in each feed orientation,
// with the paper set from the form ("用紙サイズ自動変更") and a 20 mm flap:
// the sheet is the face plus the flap, turned across for 右向き and 左向き;
// every frame's ink lies inside the frame's rectangle as it lands on the
// sheet, and "ー" prints as a bar along the column.

#include "tests/support/TestSupport.h"
#include "noshi/NoshiFormState.h"
#include "noshi/NoshiPrint.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintView.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace morvik {
namespace {

constexpr int Dpi = 100;

// The face 105 × 185 mm at preview scale 1 (one pixel a hundredth of an
// inch): four frames apart from each other, blue not linked to green.
class NoshiPage : public platform::PrintView {
public:
    explicit NoshiPage(int muki)
    {
        form.haba = 105;
        form.nagasa = 185;
        form.futa = 20;
        form.muki = muki;
        form.printerMarginAutoGet = 1;
        const QString texts[] = {QStringLiteral("寿\r\n御祝"), QStringLiteral("ー"), QStringLiteral("山田太郎"),
                                 QStringLiteral("内祝")};
        // Frames in hundredths of an inch on the face.
        const Polygon boxes[] = {Polygon::fromEdges(160, 40, 260, 300), Polygon::fromEdges(310, 60, 350, 200),
                                 Polygon::fromEdges(170, 400, 240, 700), Polygon::fromEdges(40, 380, 100, 640)};
        for (int i = 0; i < 4; ++i) {
            form.frames[size_t(i)].text = texts[i];
            form.frames[size_t(i)].kotei = 1;
            preview.NoshiPolygon[size_t(i)] = boxes[i];
        }
        preview.PreviewMode = int(PreviewModeKind::Noshi);
        preview.PreviewScale = 1.0;
        preview.PageWidthPx = 413;
        preview.PageHeightPx = 728;
    }

    bool onPreparePrinting(platform::PrintInfo& info) override
    {
        info.setPageCount(1);
        return info.doPreparePrinting();
    }
    void onBeginPrinting(platform::Dc& dc, platform::PrintInfo&) override
    {
        measureNoshiStartMargins(dc.deviceCaps(), form, store);
    }
    void onPrint(platform::Dc& dc, platform::PrintInfo&) override { printNoshiPage(dc, form, &preview); }
    QString printJobTitle() const override { return QStringLiteral("Morvik"); }

    NoshiFormState form;
    PreviewState preview;
    platform::Registry store;
};

// A face rectangle (mm, y down from the face's top) where it lands on the
// sheet in the feed orientation.
QRectF onSheet(const QRectF& face, int muki)
{
    const double W = 105, L = 185, F = 20;
    switch (muki) {
    case 1: return QRectF(QPointF(W - face.right(), L - face.bottom()), QPointF(W - face.left(), L - face.top()));
    case 2: return QRectF(QPointF(L - face.bottom(), face.left()), QPointF(L - face.top(), face.right()));
    case 3: return QRectF(QPointF(F + face.top(), W - face.right()), QPointF(F + face.bottom(), W - face.left()));
    default: return face.translated(0, F);
    }
}

class NoshiCupsPrint : public test::CupsPrintQueue {};

TEST_F(NoshiCupsPrint, EachOrientationsSheetAndEveryFramesInk)
{
    for (int muki = 0; muki < 4; ++muki) {
        SCOPED_TRACE(muki);
        NoshiPage page(muki);
        platform::PrinterDefaults printer;
        printer.deviceMode().printerName = queue;
        prepareNoshiDeviceMode(printer.deviceMode(), page.form, true);
        platform::PrintLoop loop(page, printer);
        loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        const QString pdf = printJobThroughCups([&loop] { return loop.print(); }, 1);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();

        const test::PdfFacts facts = test::pdfFacts(pdf);
        const QSizeF paperMm = facts.sizePt / 72.0 * 25.4;
        const QSizeF wanted = muki < 2 ? QSizeF(105, 205) : QSizeF(205, 105);
        EXPECT_NEAR(paperMm.width(), wanted.width(), 1.0);
        EXPECT_NEAR(paperMm.height(), wanted.height(), 1.0);

        const QImage raster = test::rasterPage(pdf, 1, Dpi);
        ASSERT_FALSE(raster.isNull());
        const double pxPerMm = Dpi / 25.4;
        const test::Ink all = test::inkOf(raster, Dpi);
        int inside = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Polygon& q = page.preview.NoshiPolygon[size_t(i)];
            const QRectF faceMm(QPointF(q.left() * 0.254, q.top() * 0.254), QPointF(q.right() * 0.254, q.bottom() * 0.254));
            const QRectF sheet = onSheet(faceMm, muki).adjusted(-1, -1, 1, 1);
            const QRect area(int(sheet.left() * pxPerMm), int(sheet.top() * pxPerMm), int(sheet.width() * pxPerMm),
                             int(sheet.height() * pxPerMm));
            const test::Ink ink = test::inkOf(raster, Dpi, area);
            EXPECT_GT(ink.pixels, 0);
            inside += ink.pixels;
            if (i == 1) {
                // "ー" stands as a bar along the column: long down the face.
                const bool across = muki >= 2;
                const double along = across ? ink.boxMm.width() : ink.boxMm.height();
                const double thick = across ? ink.boxMm.height() : ink.boxMm.width();
                EXPECT_GT(along, 2 * thick) << ink.boxMm.width() << " × " << ink.boxMm.height();
            }
        }
        // No ink anywhere else on the sheet.
        EXPECT_EQ(inside, all.pixels);
    }
}

// On A4 with unequal unprintable margins, the paper left as it is and the
// start margins measured: upright and turned faces still land in place.
TEST_F(NoshiCupsPrint, MeasuredMarginsKeepTheFramesInPlaceOnA4)
{
    const QString marginQueue = qEnvironmentVariable("MORVIK_CUPS_MARGIN_QUEUE");
    MORVIK_SKIP_UNLESS_AVAILABLE(!marginQueue.isEmpty(), "no CUPS queue with unprintable margins (scripts/start-cups.sh sets MORVIK_CUPS_MARGIN_QUEUE)");
    for (const int muki : {0, 1}) {
        SCOPED_TRACE(muki);
        NoshiPage page(muki);
        platform::PrinterDefaults printer;
        printer.deviceMode().printerName = marginQueue;
        printer.deviceMode().setUserPaper(2100, 2970);
        prepareNoshiDeviceMode(printer.deviceMode(), page.form, false);
        platform::PrintLoop loop(page, printer);
        loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        const QString pdf = printJobThroughCups([&loop] { return loop.print(); }, 1);
        ASSERT_FALSE(pdf.isEmpty());
        // 18 and 36 points unprintable: measured as 6 and 13 mm.
        EXPECT_EQ(page.form.printerMarginLeft, 6);
        EXPECT_EQ(page.form.printerMarginTop, 13);
        const QImage raster = test::rasterPage(pdf, 1, Dpi);
        ASSERT_FALSE(raster.isNull());
        const double pxPerMm = Dpi / 25.4;
        const test::Ink all = test::inkOf(raster, Dpi);
        int inside = 0;
        for (int i = 0; i < 4; ++i) {
            const Polygon& q = page.preview.NoshiPolygon[size_t(i)];
            const QRectF faceMm(QPointF(q.left() * 0.254, q.top() * 0.254), QPointF(q.right() * 0.254, q.bottom() * 0.254));
            const QRectF sheet = onSheet(faceMm, muki).adjusted(-1, -1, 1, 1);
            const test::Ink ink = test::inkOf(raster, Dpi,
                                              QRect(int(sheet.left() * pxPerMm), int(sheet.top() * pxPerMm),
                                                    int(sheet.width() * pxPerMm), int(sheet.height() * pxPerMm)));
            EXPECT_GT(ink.pixels, 0) << i;
            inside += ink.pixels;
        }
        EXPECT_EQ(inside, all.pixels);
    }
}

} // namespace
} // namespace morvik
