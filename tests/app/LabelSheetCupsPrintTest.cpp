// Label sheets from the address form as the program builds it, through the
// CUPS queue of scripts/start-cups.sh: A4 portrait, one sheet per twelve
// records on the default preset, and the empty file refused. Without a queue
// the tests skip and say why.

#include "tests/support/TestSupport.h"
#include "app/LabelCellLayouts.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "print/VerticalPrinterLayouts.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

class LabelSheetCupsPrint : public test::CupsPrintQueue {
protected:
    // Writes a Shift-JIS address file of `records` rows into the temporary folder and points
    // FileAtesaki\Path at it, then starts the form on the CUPS queue. It returns null when the
    // file cannot be written or the form does not start. With zero records no file is written and
    // no path is stored, so the form starts without an address file.
    std::unique_ptr<CMorvikView1> build(int records)
    {
        if (records > 0) {
            std::vector<AddressRecord> book(static_cast<std::size_t>(records));
            for (int i = 0; i < records; ++i) {
                // Each row gets its own registered name, address line and name (R1, R2, …), while
                // the postal code and honorific stay the same, so every cell has text to print.
                book[static_cast<std::size_t>(i)][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
                book[static_cast<std::size_t>(i)][AddressRecord::Yubin] = u"100-0001"_s;
                book[static_cast<std::size_t>(i)][AddressRecord::Jusho1] = u"東京都千代田区千代田%1"_s.arg(i + 1);
                book[static_cast<std::size_t>(i)][AddressRecord::Namae] = u"山田　太郎%1"_s.arg(i + 1);
                book[static_cast<std::size_t>(i)][AddressRecord::Keisho] = u"様"_s;
            }
            const QString path = books.filePath(u"宛先.csv"_s);
            // A failed write returns null, so the caller's ASSERT_TRUE stops the test instead of
            // printing from a missing book.
            if (!DataFileWriter::write(book, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false)
                     .ok())
                return nullptr;
            store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        }
        // Unicode 0 matches the Shift-JIS file and Label 1 starts the form in label mode.
        // PrinterPaperSize 1 holds only until a test sets it to 0 before moving the job to the
        // margined queue.
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"Label"_s, 1);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        // The form is bound to `printer`, so a test can change its printer name after the form has
        // started.
        auto form = startFormOnQueue(frame, store, printer);
        if (!form)
            return nullptr;
        return form;
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(LabelSheetCupsPrint, ThirteenRecordsOnTwoA4Sheets)
{
    auto form = build(13);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";
    ASSERT_EQ(form->Pages.RecordCount, 13);
    // With the default preset's twelve cells, 13 records need 2 sheets: twelve on the first and
    // one on the second.
    form->countLabelPages();  // as the print command does before the loop
    ASSERT_EQ(form->Labels.LabelPageCount, 2);
    const QString pdf = printThroughCups(*form, 2);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    const test::PdfFacts facts = test::pdfFacts(pdf);
    // A4 in points is 210 mm and 297 mm times 72/25.4, that is 595.3 by 841.9, checked to within 1
    // pt.
    EXPECT_EQ(facts.pages, 2);
    EXPECT_NEAR(facts.sizePt.width(), 595.0, 1.0);
    EXPECT_NEAR(facts.sizePt.height(), 842.0, 1.0);
    EXPECT_EQ(form->Labels.LastLabelRecord, 13);
    EXPECT_EQ(form->Pages.AddressPage, 13) << "the form shows the last printed record";
}

TEST_F(LabelSheetCupsPrint, AnEmptyFileHasNoPageToPrint)
{
    auto form = build(0);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";
    form->countLabelPages();
    ASSERT_EQ(form->Labels.LabelPageCount, 0);
    // Only the messages raised by the print loop below are checked.
    boxes.clear();
    const platform::PrintResult result = form->runPrintLoop(PrintCommandIds::Print);
    EXPECT_FALSE(result.printed());
    EXPECT_TRUE(boxes.texts().contains(u"印刷するページがありません。"_s)) << boxes.texts().join(u'|').toStdString();
}

// With automatic start margin on, a label job measures the printer's
// unprintable edges into "Label" (never into the preset), and every cell is
// drawn with them.
TEST_F(LabelSheetCupsPrint, StartMarginsAreMeasuredIntoTheLabelSection)
{
    std::string why;
    const QString marginQueue = marginedQueue(&why);
    // marginedQueue returns an empty name and fills `why` when there is no such queue, and the
    // test then skips with that reason.
    MORVIK_SKIP_UNLESS_AVAILABLE(!marginQueue.isEmpty(), why);
    // Turns on the automatic start margin before the form starts; the form reads it into
    // FormState.AutoStartMargin.
    store.writeInt(u"Label"_s, u"PrinterMarginAutoGet"_s, 1);
    auto form = build(3);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";
    ASSERT_EQ(form->FormState.AutoStartMargin, 1);
    // The margined queue takes only its own paper sizes.
    store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 0);
    // The form started on the plain queue, and only the job goes to the margined one.
    printer.deviceMode().printerName = marginQueue;

    // The program-wide cell drawer is swapped for one that notes each cell's page margins. It is
    // put back before the next ASSERT, so a failed print cannot leave the recorder in place for
    // later tests.
    const LabelCellLayouts::CellText saved = LabelCellLayouts::program().drawCellText;
    std::vector<std::pair<int, int>> margins;
    LabelCellLayouts::program().drawCellText = [&margins](const PreviewState&, const PrinterPage& page, int, int,
                                                          platform::Dc&) {
        margins.emplace_back(page.paper.marginLeft, page.paper.marginTop);
    };
    const QString pdf = printThroughCups(*form, 1);
    LabelCellLayouts::program().drawCellText = saved;
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();

    // 18 pt left, 36 pt top: 6 and 13 whole millimetres.
    const int left = store.readInt(u"Label"_s, u"PrinterMarginLeft"_s, -1);
    // 18 pt is 6.35 mm and 36 pt is 12.7 mm, so 13 shows the conversion rounds; truncating would
    // give 12.
    const int top = store.readInt(u"Label"_s, u"PrinterMarginTop"_s, -1);
    EXPECT_EQ(left, 6);
    EXPECT_EQ(top, 13);
    EXPECT_FALSE(store.hasValue(u"Label\\Settei00"_s, u"PrinterMarginLeft"_s));
    // Three records fill three cells of one sheet, and each was drawn with the measured margins.
    ASSERT_EQ(margins.size(), 3u);
    for (const auto& m : margins)
        EXPECT_EQ(m, std::make_pair(left, top));
}

// The start margins undo what the printer cannot reach: the same sheet on the
// queue with unprintable edges puts every cell's ink where the plain queue
// puts it, within 0.6 mm.
TEST_F(LabelSheetCupsPrint, CellsLandOnTheMarginedQueueWhereThePlainQueuePutsThem)
{
    std::string why;
    const QString marginQueue = marginedQueue(&why);
    MORVIK_SKIP_UNLESS_AVAILABLE(!marginQueue.isEmpty(), why);
    store.writeInt(u"Label"_s, u"PrinterMarginAutoGet"_s, 1);
    auto form = build(12);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";

    // Pages are counted again before each job, as the print command does.
    form->countLabelPages();
    const QString plain = printThroughCups(*form, 1);
    ASSERT_FALSE(plain.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 0);
    printer.deviceMode().printerName = marginQueue;
    form->countLabelPages();
    const QString margined = printThroughCups(*form, 1);
    ASSERT_FALSE(margined.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    // A positive left margin shows the second job really measured the margined queue; otherwise
    // two plain prints would be compared.
    ASSERT_GT(store.readInt(u"Label"_s, u"PrinterMarginLeft"_s, 0), 0) << "the margined queue measured nothing";

    // px is pixels per millimetre at 150 dpi, about 5.906.
    constexpr int dpi = 150;
    const QImage a = test::rasterPage(plain, 1, dpi);
    const QImage b = test::rasterPage(margined, 1, dpi);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    ASSERT_EQ(a.size(), b.size()) << "both queues print on A4";
    // Default preset: 2 columns of 90.0 mm, 6 rows of 37.8 mm, from 10 mm; each
    // cell's area taken 1 mm inside the gaps.
    const double px = dpi / 25.4;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 2; ++column) {
            // For cell 1 the box starts at 9 mm, int(53.15) = 53 px, on both axes and is 92 mm by
            // 39.8 mm, 543 by 235 px. Column 2 starts at 109 mm, 643 px.
            const QRect cell(int((10 + column * 100 - 1) * px), int((10 + row * 47.8 - 1) * px), int(92 * px),
                             int(39.8 * px));
            const test::Ink inkA = test::inkOf(a, dpi, cell);
            const test::Ink inkB = test::inkOf(b, dpi, cell);
            SCOPED_TRACE(testing::Message() << "cell " << row * 2 + column + 1);
            // Both prints must put ink in the cell; an empty box would make the edge comparison
            // meaningless.
            ASSERT_GT(inkA.pixels, 0);
            ASSERT_GT(inkB.pixels, 0);
            EXPECT_NEAR(inkA.boxMm.left(), inkB.boxMm.left(), 0.6);
            EXPECT_NEAR(inkA.boxMm.top(), inkB.boxMm.top(), 0.6);
            EXPECT_NEAR(inkA.boxMm.right(), inkB.boxMm.right(), 0.6);
            EXPECT_NEAR(inkA.boxMm.bottom(), inkB.boxMm.bottom(), 0.6);
        }
    }
}

} // namespace
} // namespace morvik
