#include "tests/support/TestSupport.h"
#include "platform/print/PrinterCaps.h"
#include "platform/print/PrinterSetup.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

using platform::DeviceMode;
using platform::PrinterCaps;
using platform::PrinterSetup;

namespace {

QPrinter* pdfPrinter(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    return &printer;
}

} // namespace

// Envelope and postcard sizes must come back as asked, never as a standard
// size near them. Qt keeps page sizes to whole points, so "as asked" means
// within half a point (0.18 mm).
TEST(PrinterSetupTest, UserPaperKeepsItsExactSize)
{
    struct Case {
        int width, length; // tenths of a millimetre
    };
    const Case cases[] = {
        {1200, 2350}, // 長形3号, also a Qt standard size
        {1200, 2650}, // 長形3号 with a 30 mm flap allowance
        {1000, 1480}, // postcard
        {1201, 2350}, // within half a point of 長形3号
        {1190, 2350}, // a millimetre off 長形3号
        {1050, 2350}, // 長形4号's neighbourhood, but no standard size
        {900, 2050},  // 長形4号
        {2100, 2970}, // A4 for labels and lists
        {1150, 1800}, // the transfer form turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.length);
        constexpr double halfPoint = 25.4 / 72 / 2;
        const QSizeF mm = PrinterSetup::userPageSize(c.width, c.length).size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.width / 10.0, halfPoint);
        EXPECT_NEAR(mm.height(), c.length / 10.0, halfPoint);

        QPrinter printer(QPrinter::HighResolution);
        DeviceMode mode;
        mode.setUserPaper(c.width, c.length);
        EXPECT_EQ(PrinterSetup::apply(*pdfPrinter(printer), mode), QString());
        const QPageLayout layout = printer.pageLayout();
        EXPECT_NEAR(layout.fullRect(QPageLayout::Millimeter).width(), c.width / 10.0, halfPoint);
        EXPECT_NEAR(layout.fullRect(QPageLayout::Millimeter).height(), c.length / 10.0, halfPoint);
        EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
        EXPECT_EQ(layout.mode(), QPageLayout::FullPageMode);
        EXPECT_EQ(layout.margins(), QMarginsF(0, 0, 0, 0));
        // The painter's page is the whole sheet.
        EXPECT_EQ(printer.pageRect(QPrinter::DevicePixel), printer.paperRect(QPrinter::DevicePixel));
    }
}

TEST(PrinterSetupTest, LandscapeTurnsThePaper)
{
    QPrinter printer(QPrinter::HighResolution);
    DeviceMode mode;
    mode.orientation = DeviceMode::kLandscape;
    mode.setUserPaper(2100, 2970);
    ASSERT_EQ(PrinterSetup::apply(*pdfPrinter(printer), mode), QString());
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    EXPECT_NEAR(paper.width(), 297.0, 0.01);
    EXPECT_NEAR(paper.height(), 210.0, 0.01);
}

TEST(PrinterSetupTest, ImpossiblePaperIsRefusedWithAReason)
{
    struct Case {
        int width, length;
    };
    for (const Case c : {Case{0, 2350}, Case{1200, 0}, Case{-1200, 2350}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.length);
        QPrinter printer(QPrinter::HighResolution);
        DeviceMode mode;
        mode.setUserPaper(c.width, c.length);
        const QString why = PrinterSetup::apply(*pdfPrinter(printer), mode);
        EXPECT_TRUE(why.contains(QStringLiteral("用紙サイズ"))) << why.toStdString();
    }
}

TEST(PrinterSetupTest, UnknownPrinterIsRefusedWithItsName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    MORVIK_SKIP_UNLESS_AVAILABLE(printer.outputFormat() == QPrinter::NativeFormat,
                                 "an installed printer (CUPS with a queue: scripts/start-cups.sh)");
    DeviceMode mode;
    mode.printerName = QStringLiteral("NoSuchPrinter-Morvik");
    const QString why = PrinterSetup::apply(printer, mode);
    EXPECT_TRUE(why.contains(mode.printerName)) << why.toStdString();
}

TEST(PrinterSetupTest, ReadBackKeepsWhatTheUserChose)
{
    QPrinter printer(QPrinter::HighResolution);
    DeviceMode asked;
    asked.setUserPaper(1200, 2650);
    ASSERT_EQ(PrinterSetup::apply(*pdfPrinter(printer), asked), QString());

    // Nothing changed in the dialog: the device mode stays as it was.
    EXPECT_EQ(PrinterSetup::readBack(printer, asked), asked);

    // The user chose A5 landscape in the dialog: that is what later jobs start from.
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    const DeviceMode chosen = PrinterSetup::readBack(printer, asked);
    EXPECT_EQ(chosen.orientation, DeviceMode::kLandscape);
    EXPECT_EQ(chosen.paperSize, DeviceMode::kPaperUser);
    EXPECT_EQ(chosen.paperWidth, 1480);
    EXPECT_EQ(chosen.paperLength, 2100);
}

// The physical offsets are the printer's unprintable margins, in device pixels.
TEST(PrinterCapsTest, OffsetsAreTheUnprintableMargins)
{
    const QPageLayout layout(QPageSize(QSizeF(120, 235), QPageSize::Millimeter, QString(),
                                       QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                             QMarginsF(4.233, 6.35, 2.117, 8.467));
    const platform::DeviceCaps caps = PrinterCaps::fromLayout(layout, 600, 600);
    EXPECT_EQ(caps.logPixelsX, 600);
    EXPECT_EQ(caps.logPixelsY, 600);
    EXPECT_EQ(caps.physicalOffsetX, 100); // 1/6 inch
    EXPECT_EQ(caps.physicalOffsetY, 150); // 1/4 inch
    EXPECT_EQ(caps.physicalWidth, 2835);  // 120 mm
    EXPECT_EQ(caps.physicalHeight, 5551); // 235 mm
    EXPECT_EQ(caps.horzRes, 2835 - 100 - 50);
    EXPECT_EQ(caps.vertRes, 5551 - 150 - 200);
}

TEST(PrinterCapsTest, StartMarginInWholeMillimetres)
{
    struct Case {
        int offset, dpi, mm;
    };
    const Case cases[] = {
        {100, 600, 4}, // 4.23 mm
        {0, 600, 0},
        {118, 600, 5}, // 4.995 mm rounds up
        {59, 600, 2},  // 2.497 mm: 24 tenths, rounds down
        {300, 300, 25},
        {100, 0, 0}, // unknown resolution
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrinterCaps::offsetToWholeMm(c.offset, c.dpi), c.mm) << c.offset << " at " << c.dpi;
}
