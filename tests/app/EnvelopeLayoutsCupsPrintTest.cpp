// Horizontal and international envelopes from the address form as the
// program builds it, through the CUPS queue: every text the page records on
// a recording device context is found in the rasterised PDF where it was
// recorded (within half a millimetre), running the way it was recorded, and
// drawn the same way the program's own painter draws it (the ink inside each
// text's box matches, so a line turned the other way or mirrored fails).
// Without a queue, or while the program lacks the layout, the tests skip.

#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecord.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewComposition.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/GlyphCell.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int Dpi = 300;
constexpr double MmPerPixel = 25.4 / Dpi;

struct LayoutValue {
    QString name;
    int value;
};

// The page as the program draws it: the texts it records and the same page
// painted by the program's painter at the raster's resolution.
struct DrawnPage {
    std::vector<platform::TextRun> texts;
    std::vector<platform::ShapeCall> shapes;
    QImage painted;
};

bool dark(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x] < 128;
}

// The box of the dark pixels of `image` inside `area`; null when there are none.
QRect inkBox(const QImage& image, QRect area)
{
    area &= image.rect();
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Dark pixels inside `area` that both images share, over those either has.
double sharedInk(const QImage& a, const QImage& b, QRect area)
{
    area &= a.rect() & b.rect();
    int both = 0, either = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inA = dark(a, x, y);
            const bool inB = dark(b, x, y);
            both += inA && inB;
            either += inA || inB;
        }
    return either == 0 ? 1.0 : double(both) / either;
}

QRect deviceRect(const platform::TextRun& run)
{
    QPolygonF box;
    for (const QPointF& p : run.deviceBox)
        box << p;
    return box.boundingRect().toAlignedRect();
}

// The direction a text runs on the paper, 0 to 359 degrees clockwise from
// the paper's x axis (270: up the paper).
int direction(const platform::TextRun& run)
{
    return (int(std::lround(run.deviceAngle)) % 360 + 360) % 360;
}

// The device cell of the first `character` among `texts`, with the face
// that draws it; a null cell when no text holds it.
struct FoundCharacter {
    QRect cell;
    QString family;
    QString runFamily;
};

FoundCharacter findCharacter(const std::vector<platform::TextRun>& texts, const QString& character)
{
    for (const platform::TextRun& run : texts) {
        for (std::size_t i = 0; i < run.characters.size(); ++i) {
            if (run.characters[i].text == character)
                return {test::characterCell(run, i), run.characters[i].family, run.family};
        }
    }
    return {};
}

class EnvelopeLayoutsCupsPrint : public test::CupsPrintQueue {
protected:
    // The address form on a book of one addressee and a sender file of one
    // sender, the layout section 長形3号 holding `values`.
    std::unique_ptr<CMorvikView1> build(const std::vector<LayoutValue>& values, const AddressRecord& addressee,
                                        DataEncoding encoding = DataEncoding::ShiftJis)
    {
        const QString book = files.filePath(u"宛先.csv"_s);
        const QString senders = files.filePath(u"差出人.csv"_s);
        if (!DataFileWriter::write(std::vector<AddressRecord>{addressee}, book, encoding,
                                   DataFileWriter::Mode::Replace, false)
                 .ok())
            return nullptr;
        SenderRecord sender;
        sender[SenderRecord::Torokumei] = u"自宅"_s;
        sender[SenderRecord::Yubin] = u"150-0001"_s;
        sender[SenderRecord::Jusho1] = u"東京都渋谷区神宮前1-2-3"_s;
        sender[SenderRecord::Kaisha1] = u"見本商事株式会社"_s;
        sender[SenderRecord::Namae] = u"鈴木一郎（連名）鈴木花子"_s;
        sender[SenderRecord::Sonota1] = u"電話 03-1234-5678"_s;
        if (!DataFileWriter::write(std::vector<SenderRecord>{sender}, senders, encoding,
                                   DataFileWriter::Mode::Replace, false)
                 .ok())
            return nullptr;
        store.writeInt(u"Common"_s, u"Unicode"_s, encoding == DataEncoding::Utf16 ? 1 : 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, book);
        store.writeString(u"FileSashidas"_s, u"Path"_s, senders);
        for (const LayoutValue& v : values)
            store.writeInt(u"SizeCho3"_s, v.name, v.value);

        std::unique_ptr<CMorvikView1> form = startFormOnQueue(frame, store, printer);
        if (!form)
            return nullptr;
        return form;
    }

    // The page on a device of the raster's size: the PDF's paper in whole pixels.
    static DrawnPage drawPage(CMorvikView1& form, QSize paperPixels)
    {
        DrawnPage page;
        platform::RecordingDc recording(platform::DeviceCaps::forPage(Dpi, Dpi, paperPixels, {}));
        platform::PrintInfo info;
        info.currentPage = 1;
        form.onPrepareDC(recording, info);
        form.onPrint(recording, info);
        page.texts = recording.texts();
        page.shapes = recording.shapes();

        page.painted = QImage(paperPixels, QImage::Format_Grayscale8);
        page.painted.fill(255);
        QPainter painter(&page.painted);
        platform::PainterDc painted(painter, platform::DeviceCaps::forImage(page.painted, Dpi));
        form.onPrepareDC(painted, info);
        form.onPrint(painted, info);
        return page;
    }

    // The form's one page printed through the queue and rasterised, and the
    // page as the program draws it at the raster's size.
    void printAndDraw(CMorvikView1& form, QImage& raster, DrawnPage& page)
    {
        const QString pdf = printThroughCups(form, 1);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
        raster = test::rasterPage(pdf, 1, Dpi);
        ASSERT_FALSE(raster.isNull());
        page = drawPage(form, raster.size());
    }

    // Every recorded text with ink is in the PDF's raster where it was
    // recorded and drawn as the program's painter draws it.
    static void expectPrintedAsRecorded(const DrawnPage& page, const QImage& raster, int expectedDirection)
    {
        ASSERT_EQ(raster.size(), page.painted.size());
        int checked = 0;
        for (const platform::TextRun& run : page.texts) {
            if (run.text.trimmed().isEmpty())
                continue;
            // Inside the recorded box only: a neighbour (the honorific beside
            // a name, the next line) may stand closer than half a millimetre.
            const QRect box = deviceRect(run);
            const QRect painted = inkBox(page.painted, box);
            if (painted.isNull())
                continue;  // a text without ink (a blank or a mark the face lacks)
            ++checked;
            const std::string what = run.text.toStdString();
            EXPECT_EQ(direction(run), expectedDirection) << what;
            const QRect printed = inkBox(raster, box);
            ASSERT_FALSE(printed.isNull()) << what << " is missing from the print";
            EXPECT_NEAR(printed.left() * MmPerPixel, painted.left() * MmPerPixel, 0.5) << what;
            EXPECT_NEAR(printed.right() * MmPerPixel, painted.right() * MmPerPixel, 0.5) << what;
            EXPECT_NEAR(printed.top() * MmPerPixel, painted.top() * MmPerPixel, 0.5) << what;
            EXPECT_NEAR(printed.bottom() * MmPerPixel, painted.bottom() * MmPerPixel, 0.5) << what;
            EXPECT_GT(sharedInk(page.painted, raster, box), 0.5) << what << " printed unlike it is drawn";
        }
        EXPECT_GE(checked, 6) << "too few texts on the page";
    }

    QTemporaryDir files;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

AddressRecord addresseeRecord(QString name, QString honorific, QString address, QString postcode)
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = u"R1"_s;
    r[AddressRecord::Yubin] = std::move(postcode);
    r[AddressRecord::Jusho1] = std::move(address);
    r[AddressRecord::Kaisha1] = u"株式会社見本商事"_s;
    r[AddressRecord::Mibun] = u"営業部長"_s;
    r[AddressRecord::Namae] = std::move(name);
    r[AddressRecord::Keisho] = std::move(honorific);
    r[AddressRecord::Renmei1] = u"山田　花子"_s;
    r[AddressRecord::Keisho1] = u"様"_s;
    return r;
}

// Horizontal writing on an upright envelope, the horizontal sender beside
// the addressee with the dividing line: every line runs left to right.
TEST_F(EnvelopeLayoutsCupsPrint, HorizontalBothSidesPrintsWhereItIsRecorded)
{
    auto form = build({{u"A MojiMuki"_s, 1}, {u"S MojiMuki"_s, 1}, {u"ASDojiPrint"_s, 1}, {u"Shikirisen"_s, 1},
                       {u"A YubinIchi"_s, 1}},
                      addresseeRecord(u"山田　太郎"_s, u"様"_s, u"東京都千代田区千代田1-1-1"_s, u"100-0001"_s));
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow || !form->PrinterLayouts.drawAddresseeHorizontal) << "the program has no horizontal addressee layout";
    ASSERT_EQ(form->FormSettings.AMojiMuki, 1);
    ASSERT_EQ(form->FormFields.ASDojiPrint, 1);

    QImage raster;
    DrawnPage page;
    ASSERT_NO_FATAL_FAILURE(printAndDraw(*form, raster, page));
    bool senderName = false;
    for (const auto& run : page.texts)
        senderName = senderName || run.text.contains(u"鈴木"_s);
    EXPECT_TRUE(senderName) << "the sender is not beside the addressee";
    EXPECT_FALSE(page.shapes.empty()) << "no dividing line";
    expectPrintedAsRecorded(page, raster, 0);
}

// The international form on a landscape envelope with the postcode on the
// right: the addressee's lines run up the paper, the name first.
TEST_F(EnvelopeLayoutsCupsPrint, InternationalLandscapePrintsWhereItIsRecorded)
{
    auto form = build({{u"A FutoMuki"_s, 1}, {u"A Kokusai"_s, 1}, {u"A MojiMuki"_s, 1}},
                      addresseeRecord(u"Mr. John Smith"_s, u""_s, u"1600 Pennsylvania Avenue NW"_s,
                                      u"Washington, DC 20500 U.S.A."_s));
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow || !form->PrinterLayouts.drawAddresseeLandscape) << "the program has no landscape addressee layout";
    ASSERT_EQ(form->FormSettings.FutoMuki, 1);
    ASSERT_EQ(form->FormSettings.Kokusai, 1);

    QImage raster;
    DrawnPage page;
    ASSERT_NO_FATAL_FAILURE(printAndDraw(*form, raster, page));
    bool name = false;
    for (const auto& run : page.texts)
        name = name || run.text.contains(u"Smith"_s);
    EXPECT_TRUE(name) << "the addressee's name is not printed";
    expectPrintedAsRecorded(page, raster, 270);
}

// 𠮷 (U+20BB7) of 𠮷田 from a UTF-16 book is in none of the IPA faces: on a
// vertical and a horizontal envelope it prints in a face that has it, in its
// place in the name and as the program's painter draws it, never as the
// face's empty box; the preview window shows it the same way. (Neither the
// queue's PDF, whose fonts cups-pdf turns into pictures, nor Qt's PDF, whose
// text map holds only the basic plane, carries 𠮷 as text to look for.)
TEST_F(EnvelopeLayoutsCupsPrint, ANameOutsideTheIpaFacesPrintsAndPreviewsItsOwnGlyph)
{
    const QString kichi = QString::fromUcs4(U"\U00020BB7");
    for (int horizontal : {0, 1}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        // Someone who has opened a book before: the preview shows the page,
        // not the first-use help.
        store.writeInt(u"Common"_s, u"File Sakusei Keiken"_s, 1);
        auto form = build({{u"A MojiMuki"_s, horizontal}},
                          addresseeRecord(kichi + u"田　太郎"_s, u"様"_s, u"東京都千代田区千代田1-1-1"_s, u"100-0001"_s),
                          DataEncoding::Utf16);
        ASSERT_TRUE(form);
        ASSERT_EQ(form->FormSettings.AMojiMuki, horizontal);
        ASSERT_EQ(form->Pages.RecordCount, 1);

        QImage raster;
        DrawnPage page;
        ASSERT_NO_FATAL_FAILURE(printAndDraw(*form, raster, page));
        const FoundCharacter printed = findCharacter(page.texts, kichi);
        ASSERT_FALSE(printed.cell.isNull()) << "the page holds no 𠮷";
        EXPECT_NE(printed.family.toStdString(), printed.runFamily.toStdString()) << "drawn in the chosen face, which lacks it";
        EXPECT_FALSE(test::looksLikeEmptyBox(page.painted, printed.cell)) << "the program paints the empty box";
        EXPECT_FALSE(test::looksLikeEmptyBox(raster, printed.cell)) << "the page shows the empty box";
        EXPECT_GT(sharedInk(page.painted, raster, printed.cell), 0.5) << "printed unlike it is drawn";

        auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
        CDlgPreview* preview = adapter ? adapter->window() : nullptr;
        ASSERT_FALSE(!preview) << "the program's services make no preview window";
        QApplication::processEvents();
        preview->drawPreview();
        const QImage shown = preview->windowImage();
        platform::RecordingDc recording(platform::DeviceCaps::forImage(shown, 96));
        DrawPreview(preview->State, recording, preview->Renderers, &store);
        const FoundCharacter previewed = findCharacter(recording.texts(), kichi);
        ASSERT_FALSE(previewed.cell.isNull()) << "the preview holds no 𠮷";
        EXPECT_NE(previewed.family.toStdString(), previewed.runFamily.toStdString());
        EXPECT_FALSE(test::looksLikeEmptyBox(shown, previewed.cell)) << "the preview shows the empty box";
        EXPECT_FALSE(inkBox(shown.convertToFormat(QImage::Format_Grayscale8), previewed.cell).isNull())
            << "the preview shows nothing for 𠮷";
    }
}

} // namespace
} // namespace morvik
