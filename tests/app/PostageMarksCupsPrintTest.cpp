// The postage-paid stamp printed through the CUPS queue and read back from
// the rasterised PDF: a 25 mm round stamp of radius 12.4 mm about
// (19.8, 22.4) mm from the envelope's top-left corner, and with the
// 180-degree option about the same point from the bottom-right corner.
// Without a queue the test skips.

#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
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

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int Dpi = 600;

class PostageMarksCupsPrint : public test::CupsPrintQueue {
protected:
    std::unique_ptr<CMorvikView1> build(int upsideDown)
    {
        const QString path = books.filePath(u"宛先.csv"_s);
        if (!writeBook(path))
            return nullptr;
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        store.writeInt(u"SizeCho3"_s, u"A UpSideDown"_s, upsideDown);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        store.writeInt(u"Ukebarai"_s, u"StampPrint"_s, 1);
        store.writeInt(u"Ukebarai"_s, u"RyokinShurui"_s, 1);
        store.writeString(u"Ukebarai"_s, u"Hyokimoji"_s, u"料金別納郵便"_s);

        std::unique_ptr<CMorvikView1> owned = startFormOnQueue(frame, store, printer);
        if (!owned)
            return nullptr;
        return owned;
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(PostageMarksCupsPrint, RoundStampWhereThePaperNeedsIt)
{
    for (const int upsideDown : {0, 1}) {
        SCOPED_TRACE(upsideDown ? "turned 180 degrees" : "upright");
        auto form = build(upsideDown);
        ASSERT_TRUE(form);
        const QString pdf = printThroughCups(*form, 1);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
        const QImage raster = test::rasterPage(pdf, 1, Dpi);
        ASSERT_FALSE(raster.isNull());
        const double pixelsPerMm = Dpi / 25.4;
        // The stamp's corner of the sheet, 36 mm square: nothing else prints there.
        const int side = int(36 * pixelsPerMm);
        const QRect corner = upsideDown ? QRect(raster.width() - side, raster.height() - side, side, side)
                                        : QRect(0, 0, side, side);
        const test::Ink ink = test::inkOf(raster, Dpi, corner);
        ASSERT_GT(ink.pixels, 0) << "no stamp printed";
        const double widthMm = raster.width() / pixelsPerMm;
        const double heightMm = raster.height() / pixelsPerMm;
        QPointF centre = ink.boxMm.center();
        if (upsideDown)
            centre = QPointF(widthMm - centre.x(), heightMm - centre.y());
        EXPECT_NEAR(centre.x(), 19.8, 0.3);
        EXPECT_NEAR(centre.y(), 22.4, 0.3);
        EXPECT_NEAR(ink.boxMm.width() / 2, 12.4, 0.3);
        EXPECT_NEAR(ink.boxMm.height() / 2, 12.4, 0.3);
    }
}

} // namespace
} // namespace morvik
