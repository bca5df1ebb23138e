// The print image and the express mark printed through the CUPS queue and
// read back from the rasterised PDF: the picture at the place the preview
// shows it (±0.5 mm), 29.97 × 19.81 mm for 30 × 20 mm, upside down at the
// mirrored place with the 180-degree option; the express band 58.9 × 4.1 mm,
// 3.0 mm from the top, centred. Without a queue the test skips.

#include "app/AddressFormPreview.h"
#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int Dpi = 600;

class PrintImageCupsPrint : public test::CupsPrintQueue {
protected:
    std::unique_ptr<CMorvikView1> build(int upsideDown)
    {
        const QString path = books.filePath(u"宛先.csv"_s);
        if (!writeBook(path))
            return nullptr;
        QImage picture(QSize(120, 80), QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString picturePath = books.filePath(u"logo.png"_s);
        if (!picture.save(picturePath, "PNG"))
            return nullptr;

        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        // A user who has made a data file: the preview shows the page, not the help.
        store.writeInt(u"Common"_s, u"File Sakusei Keiken"_s, 1);
        const QString section = u"SizeCho3"_s;
        store.writeInt(section, u"A UpSideDown"_s, upsideDown);
        store.writeInt(section, u"A Bitmap"_s, 1);
        store.writeString(section, u"A BitmapFile"_s, picturePath);
        store.writeInt(section, u"A BitmapSize"_s, 1);
        store.writeInt(section, u"A BitmapWidth"_s, 30);
        store.writeInt(section, u"A BitmapHeight"_s, 20);
        store.writeInt(section, u"A SokutatsuPrint"_s, 1);
        store.writeInt(section, u"A SokutatsuStamp"_s, 0);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);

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

TEST_F(PrintImageCupsPrint, PictureWhereThePreviewShowsItAndTheExpressBand)
{
    for (const int upsideDown : {0, 1}) {
        SCOPED_TRACE(upsideDown ? "turned 180 degrees" : "upright");
        auto form = build(upsideDown);
        ASSERT_TRUE(form);
        PreviewState* preview = form->PreviewWindow ? form->PreviewWindow->state() : nullptr;
        ASSERT_TRUE(preview);
        form->drawPreview();
        // Dropped low on the left, clear of the address block, as a drag leaves it.
        preview->ImagePosition = QPoint(preview->PageWidthPx * 6 / 100, preview->PageHeightPx * 80 / 100);
        form->drawPreview();
        ASSERT_FALSE(preview->ImagePolygon.isEmpty()) << "the preview did not draw the picture";
        // Where the preview shows the picture's top-left corner, in mm.
        const double s = preview->PreviewScale;
        const QPointF shownMm(preview->ImagePosition.x() / s * 0.254, preview->ImagePosition.y() / s * 0.254);

        const QString pdf = printThroughCups(*form, 1);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
        const QImage raster = test::rasterPage(pdf, 1, Dpi);
        ASSERT_FALSE(raster.isNull());
        const double pxPerMm = Dpi / 25.4;
        const double widthMm = raster.width() / pxPerMm;
        const double heightMm = raster.height() / pxPerMm;

        // The picture: the ink near its place (mirrored when turned).
        QPointF corner = shownMm;
        if (upsideDown)
            corner = QPointF(widthMm - shownMm.x() - 29.97, heightMm - shownMm.y() - 19.81);
        const QRect around(int((corner.x() - 4) * pxPerMm), int((corner.y() - 4) * pxPerMm), int(38 * pxPerMm),
                           int(28 * pxPerMm));
        const test::Ink picture = test::inkOf(raster, Dpi, around.intersected(raster.rect()));
        ASSERT_GT(picture.pixels, 0) << "no picture printed";
        EXPECT_NEAR(picture.boxMm.left(), corner.x(), 0.5);
        EXPECT_NEAR(picture.boxMm.top(), corner.y(), 0.5);
        EXPECT_NEAR(picture.boxMm.width(), 29.97, 0.3);
        EXPECT_NEAR(picture.boxMm.height(), 19.81, 0.3);

        // The band along the top edge (the bottom edge when turned).
        const int band = int(9 * pxPerMm);
        const QRect edge = upsideDown ? QRect(0, raster.height() - band, raster.width(), band)
                                      : QRect(0, 0, raster.width(), band);
        const test::Ink mark = test::inkOf(raster, Dpi, edge);
        ASSERT_GT(mark.pixels, 0) << "no express mark printed";
        EXPECT_NEAR(mark.boxMm.width(), 58.9, 0.3);
        EXPECT_NEAR(mark.boxMm.height(), 4.1, 0.3);
        EXPECT_NEAR(upsideDown ? heightMm - mark.boxMm.bottom() : mark.boxMm.top(), 3.0, 0.3);
        EXPECT_NEAR(mark.boxMm.center().x(), widthMm / 2, 0.3);
    }
}

} // namespace
} // namespace morvik
