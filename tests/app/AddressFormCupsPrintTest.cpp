// Addressee envelopes from the address form as the program builds it (form
// factory, the program's services and preview window, the printer layouts it
// has) through the CUPS queues that scripts/start-cups.sh starts: the plain
// one, and the one whose A4 cannot be printed to its edges. Without a queue,
// or while the program has no preview window or vertical layout, the tests
// skip and say why.

#include "app/AddressFormIds.h"
#include "app/FormFactory.h"
#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "app/PrintCommandIds.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "preview/CDlgPreview.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLockFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPair>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

using test::inkOf;
using test::pdfFacts;

constexpr int RasterDpi = 300;

// Millimetres of `units` hundredths of an inch.
double unitsToMm(double units)
{
    return units * 0.254;
}

// The rightmost band of ink across the page's rows from `fromRow` down
// (columns of pixels with ink, closed by `gapMm` of blank columns), in
// millimetres from the paper's left edge: in vertical writing the first
// address column.
QPair<double, double> rightmostInkBandMm(const QImage& image, int dpi, int fromRow, double gapMm = 1.0)
{
    std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
    for (int y = std::max(0, fromRow); y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (line[x] < 128)
                inked[static_cast<std::size_t>(x)] = true;
    }
    const int gap = static_cast<int>(gapMm * dpi / 25.4);
    int right = image.width() - 1;
    while (right >= 0 && !inked[static_cast<std::size_t>(right)])
        --right;
    if (right < 0)
        return {-1, -1};
    int left = right;
    for (int x = right, blank = 0; x >= 0 && blank <= gap; --x) {
        if (inked[static_cast<std::size_t>(x)]) {
            left = x;
            blank = 0;
        } else {
            ++blank;
        }
    }
    const double mm = 25.4 / dpi;
    return {left * mm, (right + 1) * mm};
}

class AddressFormCupsPrint : public test::CupsPrintQueue {
protected:
    // The address form the frame would put in, on a book of `count` records
    // (at most three).
    std::unique_ptr<CMorvikView1> build(int upsideDown, std::size_t count = 3)
    {
        const QString path = books.filePath(u"宛先.csv"_s);
        if (!writeBook(path, count))
            return nullptr;
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        store.writeInt(u"SizeCho3"_s, u"A UpSideDown"_s, upsideDown);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);

        return startFormOnQueue(frame, store, printer);
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(AddressFormCupsPrint, EveryRecordOnItsOwnEnvelopeUprightAndTurned)
{
    std::array<std::vector<test::Ink>, 2> inks;
    for (int upsideDown : {0, 1}) {
        auto form = build(upsideDown);
        ASSERT_TRUE(form);
        ASSERT_FALSE(!form->PreviewWindow || !form->PreviewWindow->state()) << "the program's services make no preview window";
        ASSERT_FALSE(!form->PrinterLayouts.drawAddresseeVertical) << "the program has no vertical addressee layout";
        ASSERT_EQ(form->Pages.RecordCount, 3);
        ASSERT_EQ(form->FormFields.UpSideDown, upsideDown);

        const QString pdf = printThroughCups(*form, 3);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
        const test::PdfFacts facts = pdfFacts(pdf);
        EXPECT_EQ(facts.pages, 3);
        EXPECT_NEAR(facts.sizePt.width(), 340.0, 1.0);   // 長形3号, 120 × 235 mm
        EXPECT_NEAR(facts.sizePt.height(), 666.0, 1.0);
        EXPECT_EQ(form->Pages.AddressPage, 3);
        for (int page = 1; page <= 3; ++page) {
            const QImage image = test::rasterPage(pdf, page, 100);
            ASSERT_FALSE(image.isNull()) << "pdftoppm could not read page " << page;
            inks[static_cast<std::size_t>(upsideDown)].push_back(inkOf(image, 100));
            EXPECT_GT(inks[static_cast<std::size_t>(upsideDown)].back().pixels, 200)
                << "page " << page << " is blank";
        }
        // Each page shows its own record: no two pages alike.
        const auto& pages = inks[static_cast<std::size_t>(upsideDown)];
        EXPECT_NE(pages[0].pixels, pages[1].pixels);
        EXPECT_NE(pages[1].pixels, pages[2].pixels);
    }
    // Turned by 180 degrees the ink stands mirrored against the paper's centre.
    for (std::size_t page = 0; page < 3; ++page) {
        const QRectF up = inks[0][page].boxMm;
        const QRectF down = inks[1][page].boxMm;
        EXPECT_NEAR(down.left(), 120.0 - up.right(), 1.5) << "page " << page + 1;
        EXPECT_NEAR(down.top(), 235.0 - up.bottom(), 1.5) << "page " << page + 1;
        EXPECT_NEAR(down.width(), up.width(), 1.0) << "page " << page + 1;
        EXPECT_NEAR(down.height(), up.height(), 1.0) << "page " << page + 1;
    }
}

// The address frame dragged in the preview by real mouse events: the printed
// address columns move by the preview's distance, pixels over the preview's
// scale in hundredths of an inch. The name stays on the centre line, so only
// the first address column (the rightmost ink) is measured.
TEST_F(AddressFormCupsPrint, ADragMovesThePrintedAddressColumnsByThePreviewsDistance)
{
    auto form = build(0, 1);
    ASSERT_TRUE(form);
    auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
    CDlgPreview* preview = adapter ? adapter->window() : nullptr;
    ASSERT_FALSE(!preview) << "the program's services make no preview window";
    ASSERT_FALSE(!form->PrinterLayouts.drawAddresseeVertical) << "the program has no vertical addressee layout";
    QApplication::processEvents();
    const PreviewState& state = preview->State;
    ASSERT_EQ(state.FirstDrawPending, 0) << "the first redraw loads the blocks";

    const QString before = printThroughCups(*form, 1);
    ASSERT_FALSE(before.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();

    // Press inside the address frame, move left, release.
    const Polygon frameBefore = state.AddressPolygon;
    const QPoint grab((frameBefore.left() + frameBefore.right()) / 2, (frameBefore.top() + frameBefore.bottom()) / 2);
    const QPoint to = grab + QPoint(-16, 0);
    QTest::mouseMove(preview, grab);
    ASSERT_EQ(state.HitCode, 0) << "inside the address frame";
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(preview, grab + QPoint(-8, 0));
    QTest::mouseMove(preview, to);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
    const int distancePx = state.AddressPolygon.right() - frameBefore.right();
    ASSERT_EQ(distancePx, -16) << "the drag limits held the frame back";
    ASSERT_EQ(state.AddressPolygon.top(), frameBefore.top());

    const QString after = printThroughCups(*form, 1);
    ASSERT_FALSE(after.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    ASSERT_NE(after, before);

    const QImage first = test::rasterPage(before, 1, RasterDpi);
    const QImage second = test::rasterPage(after, 1, RasterDpi);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // Below the top quarter of the envelope, clear of the postcode boxes
    // and the stamp corner.
    const int fromRow = first.height() / 4;
    const auto columnBefore = rightmostInkBandMm(first, RasterDpi, fromRow);
    const auto columnAfter = rightmostInkBandMm(second, RasterDpi, fromRow);
    ASSERT_GT(columnBefore.second, 0.0) << "the first page is blank";
    const double expectedMm = unitsToMm(distancePx / state.PreviewScale);
    EXPECT_NEAR(columnAfter.second - columnBefore.second, expectedMm, 0.5)
        << "right edge " << columnBefore.second << " -> " << columnAfter.second << " mm";
    EXPECT_NEAR(columnAfter.first - columnBefore.first, expectedMm, 0.5)
        << "left edge " << columnBefore.first << " -> " << columnAfter.first << " mm";

    // The name and honorific on the centre line, left of the address, stay.
    const QRect nameArea(0, fromRow, static_cast<int>((columnAfter.first - 1.0) * RasterDpi / 25.4),
                         first.height() - fromRow);
    const test::Ink nameBefore = inkOf(first, RasterDpi, nameArea);
    const test::Ink nameAfter = inkOf(second, RasterDpi, nameArea);
    ASSERT_GT(nameBefore.pixels, 200) << "no name printed";
    EXPECT_NEAR(nameAfter.boxMm.left(), nameBefore.boxMm.left(), 0.5);
    EXPECT_NEAR(nameAfter.boxMm.right(), nameBefore.boxMm.right(), 0.5);
    EXPECT_NEAR(nameAfter.boxMm.top(), nameBefore.boxMm.top(), 0.5);
}

// What the program stores for a printer's unprintable edge of `pt` points:
// the offset in the printer's pixels as whole millimetres,
// (px × 254 / dpi + 5) / 10.
int storedMarginMm(double pt, int dpi)
{
    const int px = static_cast<int>(std::lround(pt * dpi / 72.0));
    return (px * 254 / dpi + 5) / 10;
}

// With automatic start margin on, a job measures the printer's unprintable
// edges and stores them in the layout's section; the layout then takes them
// off, so the envelope lands on the paper where it does on a printer that
// prints to the edge, but for the rounding to whole millimetres.
TEST_F(AddressFormCupsPrint, AutomaticStartMarginIsTakenFromTheMarginedQueue)
{
    std::string why;
    const QString marginQueue = marginedQueue(&why);
    MORVIK_SKIP_UNLESS_AVAILABLE(!marginQueue.isEmpty(), why);
    const QString section = u"SizeCho3"_s;
    store.writeInt(section, u"PrinterMarginAutoGet"_s, 1);
    store.writeInt(section, u"PrinterMarginLeft"_s, 2);
    store.writeInt(section, u"PrinterMarginTop"_s, 3);
    auto form = build(0, 1);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow || !form->PreviewWindow->state()) << "the program's services make no preview window";
    ASSERT_FALSE(!form->PrinterLayouts.drawAddresseeVertical) << "the program has no vertical addressee layout";
    ASSERT_EQ(form->LayoutSectionName, section);
    ASSERT_EQ(form->FormState.AutoStartMargin, 1);
    ASSERT_EQ(form->Calibration.PrinterMarginLeft, 2);
    // The margined queue takes only its own paper sizes: both print on A4.
    store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 0);

    // A queue that prints to the edge: no margins.
    const QString edge = printThroughCups(*form, 1);
    ASSERT_FALSE(edge.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    EXPECT_EQ(store.readInt(section, u"PrinterMarginLeft"_s, -1), 0);
    EXPECT_EQ(store.readInt(section, u"PrinterMarginTop"_s, -1), 0);

    // The margined queue: 18 pt left and right, 36 pt top and bottom.
    printer.deviceMode().printerName = marginQueue;
    QPrinter probe;
    probe.setPrinterName(marginQueue);
    const int dpi = probe.resolution();
    const int left = storedMarginMm(18, dpi);
    const int top = storedMarginMm(36, dpi);
    EXPECT_EQ(left, 6);
    EXPECT_EQ(top, 13);
    const QString margined = printThroughCups(*form, 1);
    ASSERT_FALSE(margined.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    EXPECT_EQ(store.readInt(section, u"PrinterMarginLeft"_s, -1), left);
    EXPECT_EQ(store.readInt(section, u"PrinterMarginTop"_s, -1), top);
    EXPECT_EQ(form->Calibration.PrinterMarginLeft, left);
    EXPECT_EQ(form->Calibration.PrinterMarginTop, top);

    for (const QString& pdf : {edge, margined}) {
        const test::PdfFacts facts = pdfFacts(pdf);
        EXPECT_NEAR(facts.sizePt.width(), 595.0, 1.0);
        EXPECT_NEAR(facts.sizePt.height(), 842.0, 1.0);
    }
    const test::Ink atEdge = inkOf(test::rasterPage(edge, 1, RasterDpi), RasterDpi);
    const test::Ink inMargin = inkOf(test::rasterPage(margined, 1, RasterDpi), RasterDpi);
    ASSERT_GT(atEdge.pixels, 200);
    // The printer's origin is the printable area's corner; the layout takes
    // off 4 hundredths of an inch per stored millimetre.
    const double dx = 18 * 25.4 / 72 - unitsToMm(4 * left);
    const double dy = 36 * 25.4 / 72 - unitsToMm(4 * top);
    EXPECT_NEAR(inMargin.boxMm.left() - atEdge.boxMm.left(), dx, 0.5);
    EXPECT_NEAR(inMargin.boxMm.right() - atEdge.boxMm.right(), dx, 0.5);
    EXPECT_NEAR(inMargin.boxMm.top() - atEdge.boxMm.top(), dy, 0.5);
    EXPECT_NEAR(inMargin.boxMm.bottom() - atEdge.boxMm.bottom(), dy, 0.5);
}

} // namespace
} // namespace morvik
