// The noshi form as the program builds it: its preview is the noshi page
// (placed by the form's paper, titled, with the frames' texts drawn), and
// its print command prints the page from the preview's frames.

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "noshi/NoshiDataFile.h"
#include "noshi/NoshiView.h"
#include "platform/print/PrintLoop.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "tests/app/PrintedPdf.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

TEST(NoshiFormPrint, ThePreviewShowsTheFramesAndThePrintCommandPrintsThem)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    NoshiFileData d;
    d.frames[0].text = u"寿"_s;
    d.frames[2].text = u"山田太郎"_s;
    const QString path = test::scratchDir() + u"/print.nos"_s;
    ASSERT_TRUE(NoshiDataFile::write(path, d).ok);

    CMainFrame frame(store);
    ASSERT_EQ(CMorvikApp::startFirstForm(frame, CommandLine::fromArguments({u"/usr/bin/morvik"_s, path}), store), 2);
    auto* noshi = dynamic_cast<CMorvikView2*>(frame.activeView());
    ASSERT_NE(noshi, nullptr);
    CDlgPreview* preview = noshi->preview();
    ASSERT_NE(preview, nullptr);
    const PreviewState& s = preview->State;
    EXPECT_EQ(s.PreviewMode, int(PreviewModeKind::Noshi));
    EXPECT_TRUE(preview->windowTitle().startsWith(u"プレビュー　-　のし袋・のし紙"_s));
    EXPECT_GT(s.PreviewScale, 0.0);
    EXPECT_EQ(s.NoshiCopy[0].lines[0], u"寿"_s);

    // The page drawn: the green frame's text leaves ink inside its outline.
    preview->drawPreview();
    const QImage& shown = preview->windowImage();
    const Polygon& green = s.NoshiPolygon[0];
    ASSERT_FALSE(green.isEmpty());
    int dark = 0;
    for (int y = green.top() + 2; y < green.bottom() - 1; ++y)
        for (int x = green.left() + 2; x < green.right() - 1; ++x)
            dark += qGray(shown.pixel(x * shown.width() / preview->width(), y * shown.height() / preview->height())) < 128;
    EXPECT_GT(dark, 0);

    // 57608 prints without the dialog: into a PDF here.
    const QString pdf = test::scratchDir() + u"/noshi-form.pdf"_s;
    QFile::remove(pdf);
    noshi->SetUpPrintLoop = [&pdf](platform::PrintLoop& loop) {
        loop.setPrinterConfig([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
    };
    noshi->runPrintLoop(57608);
    const test::PdfFacts facts = test::pdfFacts(pdf);
    EXPECT_EQ(facts.pages, 1);
    const QImage page = test::rasterPage(pdf, 1, 100);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(test::inkOf(page, 100).pixels, 0);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

} // namespace
} // namespace morvik
