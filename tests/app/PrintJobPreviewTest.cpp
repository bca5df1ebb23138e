// The preview during a print job, on the form the program's own factory and
// services build: drawn at most once a screen frame while the records go
// by, it still shows the last record when the job is over, and the pages
// print exactly as they print when every record is drawn.

#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecord.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/RecordedPrintJob.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPolygonF>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// One drawing call of a printed page with all it puts on the paper.
struct PageCall {
    // The text of a text call; stays empty for shapes and images, which PrintTo uses to tell them
    // apart.
    QString text;
    platform::LogFont font;
    QString family;
    QPolygonF where;  // the text's box, the shape's points or rectangle, the image's corners
    // The ShapeCall kind for shape calls; text and image calls keep -1.
    int shape = -1;
    platform::Pen pen;
    platform::Brush brush;
    // Zero for text and shape calls, so only images differ here.
    size_t pixels = 0;  // the image's pixels, hashed
    // The defaulted comparison checks every field, so two pages compare equal only when each call
    // matches in text, font, place, pen, brush and picture.
    bool operator==(const PageCall&) const = default;
};

// gtest calls this to show a PageCall in a failure message: the text or the shape kind, and the
// first point when there is one.
void PrintTo(const PageCall& c, std::ostream* os)
{
    *os << (c.text.isEmpty() ? "shape " + std::to_string(c.shape) : c.text.toStdString());
    if (!c.where.isEmpty())
        *os << " at (" << c.where.first().x() << ", " << c.where.first().y() << ")";
}

// Copies any range of points into a QPolygonF, so text boxes and image corners compare the same
// way as shape points.
QPolygonF corners(const auto& points)
{
    QPolygonF out;
    for (const QPointF& p : points)
        out << p;
    return out;
}

// Flattens a recorded page into PageCalls in drawing order. Any call that is not text, shape or
// image still adds a default PageCall, so the number and order of calls is compared as well.
std::vector<PageCall> pageCalls(const platform::RecordingDc& dc)
{
    std::vector<PageCall> calls;
    for (const platform::RecordingDc::Call& call : dc.calls()) {
        PageCall c;
        if (const auto* text = std::get_if<platform::TextRun>(&call)) {
            c.text = text->text;
            c.font = text->font;
            c.family = text->family;
            c.where = corners(text->deviceBox);
        } else if (const auto* shape = std::get_if<platform::ShapeCall>(&call)) {
            c.shape = shape->kind;
            // A shape drawn from a rectangle has no points; its rectangle stands in, so its place
            // is still compared.
            c.where = shape->points.isEmpty() ? QPolygonF(shape->rect) : shape->points;
            c.pen = shape->pen;
            c.brush = shape->brush;
        } else if (const auto* image = std::get_if<platform::ImageCall>(&call)) {
            c.where = corners(image->device);
            // Hashing the pixel bytes lets two pages compare their pictures without keeping copies
            // of them.
            c.pixels = qHash(QByteArrayView(image->image.constBits(), image->image.sizeInBytes()));
        }
        calls.push_back(c);
    }
    return calls;
}

class PrintJobPreview : public testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = test::scratchDir();
        // Four addressees whose addresses and names differ in length, so each page draws
        // differently; the test checks that the first two pages differ.
        std::vector<AddressRecord> addressees(4);
        const std::array<std::array<QString, 4>, 4> rows{{
            {u"1000001"_s, u"東京都千代田区千代田１－１"_s, u"山田太郎"_s, u"山田花子"_s},
            {u"5300001"_s, u"大阪府大阪市北区梅田三丁目一番三号　梅田ビル十二階"_s, u"鈴木一"_s, QString()},
            {u"9000001"_s, u"沖縄県那覇市港町"_s, u"比嘉次郎左衛門"_s, u"比嘉三郎"_s},
            {u"0600001"_s, u"北海道札幌市中央区北一条西"_s, u"佐藤"_s, QString()},
        }};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            AddressRecord& r = addressees[i];
            r[AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
            r[AddressRecord::Yubin] = rows[i][0];
            r[AddressRecord::Jusho1] = rows[i][1];
            r[AddressRecord::Namae] = rows[i][2];
            r[AddressRecord::Keisho] = u"様"_s;
            r[AddressRecord::Renmei1] = rows[i][3];
            // The honorific for the joint name is left empty when there is no joint name, as in
            // the second and fourth rows.
            r[AddressRecord::Keisho1] = rows[i][3].isEmpty() ? QString() : u"様"_s;
        }
        const QString book = folder + u"/job.csv"_s;
        ASSERT_TRUE(
            DataFileWriter::write(addressees, book, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
        std::vector<SenderRecord> senders(1);
        senders[0][SenderRecord::Torokumei] = u"S1"_s;
        senders[0][SenderRecord::Yubin] = u"1500001"_s;
        senders[0][SenderRecord::Jusho1] = u"東京都渋谷区神宮前１－２－３"_s;
        senders[0][SenderRecord::Namae] = u"鈴木花子"_s;
        const QString senderBook = folder + u"/senders.csv"_s;
        ASSERT_TRUE(
            DataFileWriter::write(senders, senderBook, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false)
                .ok());

        // The data files are written in Shift JIS, and the store has Unicode set to 0.
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"File Sakusei Keiken"_s, 1);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, book);
        store.writeString(u"FileSashidas"_s, u"Path"_s, senderBook);
        // The side note's text and its switches, together with the barcode, give the first layout
        // its side note and barcode.
        store.writeString(u"Common\\Waki00"_s, u"WakiMoji"_s, u"親展"_s);
        const QString section = u"SizeCho3"_s;
        store.writeInt(section, u"A Waki"_s, 1);
        store.writeInt(section, u"A Waki Banmen"_s, 1);
        store.writeInt(section, u"A Barcode"_s, 1);
    }

    // Every page of the job the print command starts.
    static std::vector<std::vector<PageCall>> printJob(CMorvikView1& form)
    {
        std::vector<std::vector<PageCall>> pages;
        // The callback runs once for each printed page, and each page is flattened as it arrives.
        test::recordPrintJob(form, [&pages](const platform::RecordingDc& dc) { pages.push_back(pageCalls(dc)); });
        return pages;
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(PrintJobPreview, PagesPrintAsWhenEveryRecordIsDrawnAndThePreviewEndsOnTheLast)
{
    struct Layout {
        const char* what;
        std::function<void(platform::Registry&)> set;
    };
    const Layout layouts[] = {
        {"vertical addressee with side note and barcode", [](platform::Registry&) {}},
        {"horizontal, both sides with the date",
         [](platform::Registry& s) {
             s.writeInt(u"SizeCho3"_s, u"A MojiMuki"_s, 1);
             s.writeInt(u"SizeCho3"_s, u"S MojiMuki"_s, 1);
             s.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, 1);
             s.writeInt(u"SizeCho3"_s, u"Shikirisen"_s, 1);
             s.writeInt(u"SizeCho3"_s, u"S Date"_s, 1);
         }},
    };
    for (const Layout& layout : layouts) {
        // Each layout writes into the same store before its form is made. The first layout writes
        // nothing, so it runs on the fixture's settings alone.
        layout.set(store);
        std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
        ASSERT_TRUE(form && form->PreviewWindow) << layout.what;
        auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
        ASSERT_TRUE(adapter && adapter->window()) << layout.what;
        const CDlgPreview& window = *adapter->window();
        // The form comes back on the page the last one left.
        form->loadPage(1);
        const QImage firstRecord = window.windowImage().copy();

        // Every record drawn, as a slow job draws them: the clock moves a
        // second at every reading.
        auto now = std::chrono::steady_clock::time_point{} + 1h;
        form->PreviewFrameClock = [&now] { return now += 1s; };
        const std::vector<std::vector<PageCall>> everyRecord = printJob(*form);
        ASSERT_EQ(everyRecord.size(), 4u) << layout.what;
        EXPECT_NE(everyRecord[0], everyRecord[1]) << layout.what << ": the records print differently";
        const QImage lastRecord = window.windowImage().copy();
        // The window must have changed during the job, or the later check on the last record would
        // prove nothing.
        EXPECT_NE(lastRecord, firstRecord) << layout.what;

        // The whole job within one frame: the first record is drawn, the
        // rest only when the job is over.
        form->loadPage(1);
        ASSERT_EQ(window.windowImage(), firstRecord) << layout.what;
        // With the clock frozen no frame ever passes. Only the first record is drawn while the job
        // runs, and the last is drawn once it ends.
        form->PreviewFrameClock = [&now] { return now; };
        const std::vector<std::vector<PageCall>> oneFrame = printJob(*form);
        // The pages match call for call, so drawing fewer records in the preview leaves the
        // printing unchanged.
        EXPECT_EQ(oneFrame, everyRecord) << layout.what;
        EXPECT_EQ(window.windowImage(), lastRecord) << layout.what << ": the preview shows the last record";
        // The form's name field shows the fourth record's name, the last one printed.
        EXPECT_EQ(form->FormControls.Namae->text(), u"佐藤"_s) << layout.what << ": and so does the form";
        EXPECT_EQ(boxes.count(), 0) << layout.what;
    }
}

} // namespace
} // namespace morvik
