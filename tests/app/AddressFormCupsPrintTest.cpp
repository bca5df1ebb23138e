// Addressee envelopes from the address form as the program builds it (form
// factory, the program's services and preview window, the printer layouts it
// has) through the CUPS queue that scripts/start-cups.sh starts. Without that
// queue, or while the program has no preview window or vertical layout, the
// tests skip and say why.

#include "app/AddressFormIds.h"
#include "app/FormFactory.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "tests/support/TestSupport.h"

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
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

int pdfPages(const QString& pdf, QSizeF* sizePt = nullptr)
{
    QProcess p;
    p.start(u"pdfinfo"_s, {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s).match(out);
    if (sizePt && size.hasMatch())
        *sizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(out).captured(1).toInt();
}

// One page rasterised by pdftoppm in grey at `dpi`.
QImage raster(const QString& pdf, int page, int dpi = 100)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u"page"_s);
    QProcess p;
    p.start(u"pdftoppm"_s, {u"-gray"_s, u"-r"_s, QString::number(dpi), u"-f"_s, QString::number(page), u"-l"_s,
                            QString::number(page), u"-singlefile"_s, pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(base + u".pgm"_s);
}

// The dark pixels of a page: how many, and their box in millimetres from the
// paper's top-left corner.
struct Ink {
    int pixels = 0;
    QRectF boxMm;
};

Ink inkOf(const QImage& image, int dpi = 100)
{
    Ink ink;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= 128)
                continue;
            ++ink.pixels;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (ink.pixels > 0) {
        const double mm = 25.4 / dpi;
        ink.boxMm = QRectF(QPointF(left * mm, top * mm), QPointF((right + 1) * mm, (bottom + 1) * mm));
    }
    return ink;
}

class AddressFormCupsPrint : public testing::Test {
protected:
    void SetUp() override
    {
        queue = qEnvironmentVariable("MORVIK_CUPS_QUEUE");
        output = qEnvironmentVariable("MORVIK_CUPS_OUTPUT");
        if (queue.isEmpty() || output.isEmpty())
            GTEST_SKIP() << "no CUPS queue to print to: eval \"$(scripts/start-cups.sh)\" sets MORVIK_CUPS_QUEUE "
                            "and MORVIK_CUPS_OUTPUT";
        if (QPrinterInfo::printerInfo(queue).isNull())
            GTEST_SKIP() << "Qt does not see the CUPS queue " << queue.toStdString();
        lock = std::make_unique<QLockFile>(QDir(output).filePath(u".morvik-test.lock"_s));
        lock->setStaleLockTime(180000);
        ASSERT_TRUE(lock->tryLock(300000)) << "another print test holds the queue";
    }

    // The address form the frame would put in, on a book of three records.
    std::unique_ptr<CMorvikView1> build(int upsideDown)
    {
        std::vector<AddressRecord> records(3);
        const char16_t* names[] = {u"山田　太郎", u"佐藤　花子", u"鈴木　一郎"};
        const char16_t* addresses[] = {u"東京都千代田区千代田一丁目一番一号", u"大阪府大阪市北区梅田二丁目",
                                       u"北海道札幌市中央区北一条西三丁目"};
        for (std::size_t i = 0; i < 3; ++i) {
            records[i][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
            records[i][AddressRecord::Yubin] = u"100-000%1"_s.arg(i + 1);
            records[i][AddressRecord::Jusho1] = QString::fromUtf16(addresses[i]);
            records[i][AddressRecord::Namae] = QString::fromUtf16(names[i]);
            records[i][AddressRecord::Keisho] = u"様"_s;
        }
        const QString path = books.filePath(u"宛先.csv"_s);
        if (!DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok())
            return nullptr;
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        store.writeInt(u"SizeCho3"_s, u"A UpSideDown"_s, upsideDown);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);

        FormContext context;
        context.parent = &frame;
        context.store = &store;
        std::unique_ptr<platform::FormView> view = FormFactory::create(1, context);
        auto* form = dynamic_cast<CMorvikView1*>(view.get());
        if (!form)
            return nullptr;
        view.release();
        std::unique_ptr<CMorvikView1> owned(form);
        owned->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
        owned->onInitialUpdate();
        if (owned->timers().isActive(AddressFormIds::RefreshTimer))
            owned->onRefreshTimer();
        owned->PrinterSettings = &printer;
        printer.deviceMode().printerName = queue;
        owned->SetUpPrintLoop = [](platform::PrintLoop& loop) {
            loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        };
        return owned;
    }

    // Prints the form's records and returns the PDF cups-pdf wrote.
    QString printThroughCups(CMorvikView1& form)
    {
        QHash<QString, QDateTime> before;
        for (const QFileInfo& info : QDir(output).entryInfoList({u"*.pdf"_s}, QDir::Files))
            before.insert(info.fileName(), info.lastModified());
        const platform::PrintResult result = form.runPrintLoop(PrintCommandIds::Print);
        EXPECT_TRUE(result.printed()) << result.message.toStdString();
        EXPECT_EQ(result.pagesPrinted, 3);
        QElapsedTimer timer;
        timer.start();
        qint64 lastSize = -1;
        while (timer.elapsed() < 90000) {
            QString found;
            for (const QFileInfo& info : QDir(output).entryInfoList({u"*.pdf"_s}, QDir::Files)) {
                const auto old = before.constFind(info.fileName());
                if (old == before.cend() || old.value() != info.lastModified())
                    found = info.filePath();
            }
            if (!found.isEmpty()) {
                const qint64 size = QFileInfo(found).size();
                if (size > 0 && size == lastSize && pdfPages(found) > 0)
                    return found;
                lastSize = size;
            }
            QThread::msleep(250);
        }
        return {};
    }

    QString queue;
    QString output;
    std::unique_ptr<QLockFile> lock;
    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(AddressFormCupsPrint, EveryRecordOnItsOwnEnvelopeUprightAndTurned)
{
    std::array<std::vector<Ink>, 2> inks;
    for (int upsideDown : {0, 1}) {
        auto form = build(upsideDown);
        ASSERT_TRUE(form);
        if (!form->PreviewWindow || !form->PreviewWindow->state())
            GTEST_SKIP() << "the program's services make no preview window yet";
        if (!form->PrinterLayouts.drawAddresseeVertical)
            GTEST_SKIP() << "the program has no vertical addressee layout yet";
        ASSERT_EQ(form->Pages.RecordCount, 3);
        ASSERT_EQ(form->FormFields.UpSideDown, upsideDown);

        const QString pdf = printThroughCups(*form);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
        QSizeF size;
        EXPECT_EQ(pdfPages(pdf, &size), 3);
        EXPECT_NEAR(size.width(), 340.0, 1.0);   // 長形3号, 120 × 235 mm
        EXPECT_NEAR(size.height(), 666.0, 1.0);
        EXPECT_EQ(form->Pages.AddressPage, 3);
        for (int page = 1; page <= 3; ++page) {
            const QImage image = raster(pdf, page);
            ASSERT_FALSE(image.isNull()) << "pdftoppm could not read page " << page;
            inks[static_cast<std::size_t>(upsideDown)].push_back(inkOf(image));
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

} // namespace
} // namespace morvik
