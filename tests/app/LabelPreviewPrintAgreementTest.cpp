// The running program's preview cell and the cell it prints agree, block by
// block, in every one of the eight label layouts with the side note, the
// picture and the barcode on: the first cell of the sheet printed through
// the CUPS queue of scripts/start-cups.sh is rasterised, and the ink of each
// block (the text, the red picture, the blue side note with its frame, the
// barcode) lies where the preview window shows it, measured in millimetres
// from the cell's corner. Without a queue the test skips and says why.

#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "data/SenderRecord.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "tests/app/LabelLayouts.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

using test::LabelLayout;
const QString& Preset = test::LabelPreset;

// What a pixel shows: the picture is red, the side note blue, the text and
// the barcode black.
enum Kind { Text, Picture, SideNote, Barcode, KindCount };
const char* const KindNames[] = {"text", "picture", "side note", "barcode"};

// Where each kind's ink lies, in millimetres from the cell's top-left
// corner as the cell lies on the sheet. The text keeps to the cell's top
// left quarter, the barcode (black too) out of it.
struct Inks {
    std::array<QRectF, KindCount> box;

    void add(Kind k, QPointF mm, double pixelMm)
    {
        const QRectF p(mm, QSizeF(pixelMm, pixelMm));
        box[k] = box[k].isNull() ? p : box[k].united(p);
    }
};

std::optional<Kind> kindOf(QRgb c, double xPercent, double yPercent)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 170 && g < 110 && b < 110)
        return Picture;
    if (b > 170 && r < 110 && g < 110)
        return SideNote;
    if (r < 110 && g < 110 && b < 110)
        return xPercent < 52 && yPercent < 55 ? Text : Barcode;
    return std::nullopt;
}

// The ink of `image` in the rectangle `area` (pixels), each pixel `pixelMm`
// wide, its corner at `origin` millimetres, in a cell of `cellMm`.
Inks inksOf(const QImage& image, QRect area, double pixelMm, QPointF originMm, QSizeF cellMm)
{
    Inks inks;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPointF mm((x - area.left()) * pixelMm + originMm.x(), (y - area.top()) * pixelMm + originMm.y());
            if (const std::optional<Kind> k =
                    kindOf(image.pixel(x, y), mm.x() / cellMm.width() * 100, mm.y() / cellMm.height() * 100))
                inks.add(*k, mm, pixelMm);
        }
    }
    return inks;
}

class LabelPreviewPrintAgreement : public test::CupsPrintQueue, public ::testing::WithParamInterface<LabelLayout> {
protected:
    // A sheet of 2 × 3 cells of 90.0 × 85.6 mm from 10 mm; the frame in the
    // top left quarter of the cell, the picture and the side note at its
    // right, the barcode (76 mm long) down the middle or across the bottom.
    void prepare(const LabelLayout& l)
    {
        const QString picture = books.filePath(u"cell.png"_s);
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(picture));
        ASSERT_TRUE(writeBook(books.filePath(u"宛先.csv"_s), 2));
        store.writeString(u"FileAtesaki"_s, u"Path"_s, books.filePath(u"宛先.csv"_s));
        SenderRecord sender;
        sender[SenderRecord::Torokumei] = u"自宅"_s;
        sender[SenderRecord::Yubin] = u"150-0001"_s;
        sender[SenderRecord::Jusho1] = u"東京都渋谷区神宮前1-2-3"_s;
        sender[SenderRecord::Namae] = u"鈴木一郎"_s;
        const QString senders = books.filePath(u"差出人.csv"_s);
        ASSERT_TRUE(DataFileWriter::write(std::vector<SenderRecord>{sender}, senders, DataEncoding::ShiftJis,
                                          DataFileWriter::Mode::Replace, false)
                        .ok());
        store.writeString(u"FileSashidas"_s, u"Path"_s, senders);
        test::writeLabelPreset(store, l, picture);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        store.writeInt(u"Label"_s, u"PrinterMarginAutoGet"_s, 0);
        for (const QString& side : {u"A "_s, u"S "_s}) {
            store.writeInt(Preset, side + u"BitmapSize"_s, 1);
            store.writeInt(Preset, side + u"BitmapWidth"_s, 12);
            store.writeInt(Preset, side + u"BitmapHeight"_s, 8);
            store.writeInt(Preset, side + u"BMPBeginX"_s, 80);
            store.writeInt(Preset, side + u"BMPBeginY"_s, 5);
        }
        for (const QString& frame : {u"WakuA"_s, u"WakuS"_s}) {
            store.writeInt(Preset, frame + u"CenterX"_s, 27);
            store.writeInt(Preset, frame + u"CenterY"_s, 27);
            store.writeInt(Preset, frame + u"HHaba"_s, 22);
            store.writeInt(Preset, frame + u"HNagasa"_s, 22);
        }
        store.writeInt(Preset, u"WakiCenterX"_s, 85);
        store.writeInt(Preset, u"WakiCenterY"_s, 30);
        // The bars run down the cell when the writing and the turn agree.
        const bool down = l.mojiMuki == l.printMuki;
        store.writeInt(Preset, u"BarcodeCenterX"_s, down ? 68 : 50);
        store.writeInt(Preset, u"BarcodeCenterY"_s, down ? 50 : 82);
        store.writeInt(u"Common\\Waki00"_s, u"WakiColor"_s, 0xFF0000);   // blue
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_P(LabelPreviewPrintAgreement, EveryBlockPrintsWhereThePreviewShowsIt)
{
    const LabelLayout l = GetParam();
    prepare(l);
    auto form = startFormOnQueue(frame, store, printer);
    ASSERT_TRUE(form);
    auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
    ASSERT_NE(adapter, nullptr) << "the program's services make the preview window";
    CDlgPreview* w = adapter->window();
    ASSERT_NE(w, nullptr);
    w->drawPreview();
    const PreviewState& s = w->State;
    const LabelCell cell = s.PreviewLabelCell;
    ASSERT_EQ(cell.widthTenthMm, 900);
    ASSERT_EQ(cell.heightTenthMm, 856);
    const bool addressee = l.side == 0;
    ASSERT_FALSE(s.ImagePolygon.isEmpty());
    if (addressee) {
        ASSERT_FALSE(s.BarcodePolygon.isEmpty()) << "the cell is large enough for the barcode";
    }

    // The preview cell: a pixel is 1 / (3.94 s) mm; the cell's outline is
    // left out.
    const double previewMm = 1.0 / (3.94 * s.PreviewScale);
    const QSizeF cellMm(cell.widthTenthMm / 10.0, cell.heightTenthMm / 10.0);
    const Inks shown = inksOf(w->windowImage().convertToFormat(QImage::Format_RGB32),
                              QRect(QPoint(cell.left + 2, cell.top + 2), QPoint(cell.right - 2, cell.bottom - 2)),
                              previewMm, QPointF(2 * previewMm, 2 * previewMm), cellMm);

    form->countLabelPages();
    ASSERT_EQ(form->Labels.LabelPageCount, 1);
    const QString pdf = printThroughCups(*form, 1);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
    constexpr int dpi = 200;
    const QImage page = test::rasterPageInColour(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    // The first cell's corner: the grid origin in hundredths of an inch,
    // truncated (10 mm × 0.394 = 39).
    const double cornerMm = 39 * 0.254;
    const double paperMm = 25.4 / dpi;
    const double px = dpi / 25.4;
    const QRect printedCell(int(cornerMm * px), int(cornerMm * px), int(90 * px), int(85.6 * px));
    const Inks printed = inksOf(page, printedCell, paperMm,
                                QPointF(int(cornerMm * px) * paperMm - cornerMm, int(cornerMm * px) * paperMm - cornerMm),
                                cellMm);

    std::vector<Kind> kinds = {Text, Picture};
    if (addressee) {
        kinds.push_back(SideNote);
        kinds.push_back(Barcode);
    }
    // A pixel of the preview either way, and what the fonts of the two
    // targets round differently. The screen halves its whole-pixel sizes
    // for the characters' width, so a line of text may end up to a pixel
    // per character short of the paper's: the text is compared where its
    // lines start and across them, not where they end.
    const double tolerance = 2 * previewMm + 0.4;
    // The paper's bars stand 1.1 mm apart and 0.6 mm wide, the screen's 4.3
    // hundredths of an inch apart as lines: the run's far end may differ by
    // 66 × (1.1 − 1.0922) + 0.6 mm more.
    const double barRun = 66 * (1.1 - 4.3 * 0.254) + 0.6;
    const bool vertical = l.mojiMuki == 0;
    const bool turned = l.printMuki == 1;
    for (const Kind k : kinds) {
        SCOPED_TRACE(KindNames[k]);
        const QRectF a = shown.box[k];
        const QRectF b = printed.box[k];
        ASSERT_FALSE(a.isNull()) << "the preview shows it";
        ASSERT_FALSE(b.isNull()) << "the sheet prints it";
        const bool text = k == Text;
        const bool bars = k == Barcode;
        // Where the lines end: down (vertical upright), right (horizontal
        // upright, vertical turned) or up (horizontal turned).
        const bool endsBottom = text && vertical && !turned;
        const bool endsRight = text && vertical == turned;
        const bool endsTop = text && !vertical && turned;
        // Where the bars' run ends: up the cell when the writing and the
        // turn agree, right across an upright cell, left in a turned one.
        const double topSlack = bars && l.mojiMuki == l.printMuki ? barRun : 0;
        const double rightSlack = bars && !vertical && !turned ? barRun : 0;
        const double leftSlack = bars && vertical && turned ? barRun : 0;
        if (!endsRight) {
            EXPECT_NEAR(a.right(), b.right(), tolerance + rightSlack);
        }
        if (!endsBottom) {
            EXPECT_NEAR(a.bottom(), b.bottom(), tolerance);
        }
        if (!endsTop) {
            EXPECT_NEAR(a.top(), b.top(), tolerance + topSlack);
        }
        EXPECT_NEAR(a.left(), b.left(), tolerance + leftSlack);
    }
    if (!addressee) {
        EXPECT_TRUE(printed.box[SideNote].isNull()) << "a sender cell has no side note";
        EXPECT_TRUE(printed.box[Barcode].isNull()) << "nor a barcode";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLabelLayout, LabelPreviewPrintAgreement, test::everyLabelLayout(), test::labelLayoutName);

} // namespace
} // namespace morvik
