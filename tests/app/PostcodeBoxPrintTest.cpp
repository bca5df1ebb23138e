// The addressee's postcode boxes printed from the address form as the
// program builds it, the layout values as a .reg import leaves them: on a
// 長形3号 the boxes land where the postal form wants them, on the recording
// device and, through the CUPS queue, in the rasterised PDF.

#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int Dpi = 600;

double mm(double devicePixels)
{
    return devicePixels * 25.4 / Dpi;
}

struct LayoutValue {
    QString name;
    int value;
};

// The form on a book of one addressee whose postcode is 〒123-4567, the
// 長形3号 section holding `values`.
std::unique_ptr<CMorvikView1> buildForm(QWidget& frame, platform::Registry& store, const QTemporaryDir& files,
                                        const std::vector<LayoutValue>& values)
{
    const QString book = files.filePath(u"宛先.csv"_s);
    AddressRecord r;
    r[AddressRecord::Torokumei] = u"R1"_s;
    r[AddressRecord::Yubin] = u"〒123-4567"_s;
    r[AddressRecord::Jusho1] = u"東京都千代田区1丁目2番3号"_s;
    r[AddressRecord::Namae] = u"山田　太郎"_s;
    r[AddressRecord::Keisho] = u"様"_s;
    if (!DataFileWriter::write(std::vector<AddressRecord>{r}, book, DataEncoding::ShiftJis,
                               DataFileWriter::Mode::Replace, false)
             .ok())
        return nullptr;
    store.writeInt(u"Common"_s, u"Unicode"_s, 0);
    store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
    store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
    store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
    store.writeString(u"FileAtesaki"_s, u"Path"_s, book);
    for (const LayoutValue& v : values)
        store.writeInt(u"SizeCho3"_s, v.name, v.value);
    return test::startProgramAddressForm(frame, store);
}

// The seven boxes of the page: the shapes 5 to 6 mm wide in the frame colour.
std::vector<platform::ShapeCall> boxesOf(const std::vector<platform::ShapeCall>& shapes)
{
    std::vector<platform::ShapeCall> out;
    for (const platform::ShapeCall& s : shapes) {
        if (s.kind == platform::ShapeCall::Rectangle && s.pen.color == 255u)
            out.push_back(s);
    }
    return out;
}

class PostcodeBoxPrint : public testing::Test {
protected:
    QTemporaryDir files;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(PostcodeBoxPrint, NormalBoxesOnAChokei3)
{
    auto form = buildForm(frame, store, files, {{u"A YubinIchi"_s, 0}, {u"A YubinWakuPrint"_s, 1}});
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow || !form->PrinterLayouts.drawPostcodeFrame) << "the program has no postcode box layout";
    platform::RecordingDc dc(platform::DeviceCaps::forPage(Dpi, Dpi, QSize(2835, 5551), {}));
    platform::PrintInfo info;
    info.currentPage = 1;
    form->onPrepareDC(dc, info);
    form->onPrint(dc, info);

    const std::vector<platform::ShapeCall> row = boxesOf(dc.shapes());
    ASSERT_EQ(row.size(), 7u);
    EXPECT_NEAR(120.0 - mm(row[6].rect.right()), 8.1, 0.3);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(mm(row[k].rect.top()), 11.9, 0.3);
        EXPECT_NEAR(mm(row[k].rect.width()), 5.6, 0.3);
        EXPECT_NEAR(mm(row[k].rect.height()), 8.1, 0.3);
        EXPECT_EQ(row[k].pen.width, k < 3 ? 2 : 1);
    }
    // The seven digits, each inside its box.
    int digits = 0;
    for (const platform::TextRun& run : dc.texts()) {
        for (std::size_t k = 0; k < 7; ++k) {
            if (run.text == QString(QChar(u"1234567"[k])) && row[k].rect.contains(run.deviceReference))
                ++digits;
        }
    }
    EXPECT_EQ(digits, 7);
}

class PostcodeBoxCupsPrint : public test::CupsPrintQueue {
protected:
    QTemporaryDir files;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

// The large boxes in the PDF: their ink from 18.0 mm below the top, the
// last ending 18.0 mm from the right edge, 13.5 mm high.
TEST_F(PostcodeBoxCupsPrint, LargeBoxesInThePdf)
{
    auto form = buildForm(frame, store, files,
                          {{u"A YubinIchi"_s, 0}, {u"A YubinWakuPrint"_s, 1}, {u"A YubinWakuLarge"_s, 1}});
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow || !form->PrinterLayouts.drawPostcodeFrame) << "the program has no postcode box layout";
    printOnQueue(*form, printer);
    const QString pdf = printThroughCups(*form, 1);
    ASSERT_FALSE(pdf.isEmpty());
    const QImage raster = test::rasterPage(pdf, 1, Dpi);
    ASSERT_FALSE(raster.isNull());
    const auto px = [](double millimetres) { return static_cast<int>(millimetres * Dpi / 25.4); };
    // Box 7's upper part, above the address column that starts beside it.
    const test::Ink upper = test::inkOf(raster, Dpi, QRect(QPoint(px(91), px(15)), QPoint(px(119), px(27))));
    ASSERT_GT(upper.pixels, 0) << "no boxes in the print";
    EXPECT_NEAR(upper.boxMm.top(), 18.0, 0.3);
    EXPECT_NEAR(120.0 - upper.boxMm.right(), 18.0, 0.3);
    // Its left edge, from top to bottom.
    const test::Ink edge = test::inkOf(raster, Dpi, QRect(QPoint(px(91.8), px(15)), QPoint(px(92.6), px(40))));
    ASSERT_GT(edge.pixels, 0);
    EXPECT_NEAR(edge.boxMm.height(), 13.5, 0.3);
}

} // namespace
} // namespace morvik
