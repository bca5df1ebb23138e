// The transfer form through the CUPS PDF queue: a requester job of a sender
// file of three records prints three pages, each with its requester's
// requester, and the turned form lies on its own 115 × 180 mm paper.

#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/support/TestSupport.h"
#include "transfer/TransferView.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QImage>

#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

class TransferFormCupsPrint : public test::CupsPrintQueue {
protected:
    std::unique_ptr<CMorvikView3> start(bool paperSizeAuto)
    {
        TransferViewServices services;
        services.paperSizeAuto = [paperSizeAuto] { return paperSizeAuto; };
        auto form = std::make_unique<CMorvikView3>(store, services);
        form->onInitialUpdate();
        form->PrinterSettings = &printer;
        printer.deviceMode().printerName = queue;
        form->SetUpPrintLoop = [](platform::PrintLoop& loop) {
            loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        };
        return form;
    }

    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(TransferFormCupsPrint, ARequesterJobPrintsOnePagePerRequester)
{
    const QString sender = QDir(test::scratchDir()).filePath(u"sender.csv"_s);
    QFile f(sender);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a,111-1111,addr1,,,,,name1,tel1,\r\n"
            "b,222-2222,addr2,,,,,name2,tel2,\r\n"
            "c,333-3333,addr3,,,,,name3,tel3,\r\n");
    f.close();
    store.writeInt(u"YFurikae"_s, u"SashidasFile"_s, 1);
    store.writeString(u"FileSashidas"_s, u"Path"_s, sender);
    auto form = start(true);
    const QString pdf = printJobThroughCups([&form] { return form->runPrintLoop(57607); }, 3);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(test::pdfFacts(pdf).pages, 3);
    // cups-pdf re-encodes the faces page by page, so neither the digits nor
    // the extracted texts tell the pages apart; their pictures do.
    std::vector<QImage> pages;
    for (int page = 1; page <= 3; ++page) {
        pages.push_back(test::rasterPage(pdf, page, 100));
        ASSERT_FALSE(pages.back().isNull());
        EXPECT_GT(test::inkOf(pages.back(), 100).pixels, 0);
    }
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_NE(pages[1], pages[2]);
    EXPECT_NE(pages[0], pages[2]);
    EXPECT_EQ(form->controls().Yubinbango->text(), u"333-3333"_s);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

TEST_F(TransferFormCupsPrint, TheTurnedFormPrintsOnItsOwnPaper)
{
    store.writeInt(u"YFurikae"_s, u"Yoshimuki"_s, 1);
    store.writeString(u"YFurikae"_s, u"Kouzabangou"_s, u"00120345678"_s);
    auto form = start(true);
    const QString pdf = printJobThroughCups([&form] { return form->runPrintLoop(57607); }, 1);
    ASSERT_FALSE(pdf.isEmpty());
    const test::PdfFacts facts = test::pdfFacts(pdf);
    EXPECT_EQ(facts.pages, 1);
    // 115 × 180 mm in points, ±1 mm.
    EXPECT_NEAR(facts.sizePt.width(), 115 / 25.4 * 72, 3);
    EXPECT_NEAR(facts.sizePt.height(), 180 / 25.4 * 72, 3);
    const QImage page = test::rasterPage(pdf, 1, 100);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(test::inkOf(page, 100).pixels, 0);
}

} // namespace
} // namespace morvik
