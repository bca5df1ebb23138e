// Real page output: a PDF written through QPdfWriter at a known resolution,
// rasterised at 100 dpi with pdftoppm and inspected pixel by pixel.

#include "InkTools.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/PainterDc.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using gditest::inkBox;
using gditest::inkCentre;

namespace {

constexpr int kDpi = 600;
// A 120 × 235 mm envelope whose printer keeps 0.25 inch unprintable at the left
// and 0.3 inch at the top: MM_LOENGLISH's origin lies at that corner.
constexpr int kOffsetX = kDpi / 4;
constexpr int kOffsetY = kDpi * 3 / 10;

QImage renderPage(const std::function<void(Dc&)>& draw)
{
    const QString dir = morvik::test::scratchDir();
    const QString pdf = dir + QStringLiteral("/page.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(120, 235), QPageSize::Millimeter, QString(),
                                                   QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        const QRect paper = writer.pageLayout().fullRectPixels(kDpi);
        const DeviceCaps caps = DeviceCaps::forPage(
            kDpi, kDpi, paper.size(),
            QRect(kOffsetX, kOffsetY, paper.width() - 2 * kOffsetX, paper.height() - 2 * kOffsetY));
        PainterDc dc(painter, caps);
        dc.setMapMode(MM_LOENGLISH);
        draw(dc);
    }
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, dir + QStringLiteral("/page")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(dir + QStringLiteral("/page.png")).convertToFormat(QImage::Format_RGB32);
}

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        MORVIK_REQUIRE_TOOL("pdftoppm", "poppler-utils");
        installFaceSubstitutes();
    }
};

TEST_F(PdfOutput, OneInchSquareLandsOneInchFromThePrintableCorner)
{
    const QImage page = renderPage([](Dc& dc) {
        dc.selectObject(Pen::null());
        dc.selectObject(Brush::solid(0));
        dc.rectangle(100, -100, 200, -200);
    });
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 472.4, 1); // 120 mm at 100 dpi
    const QRect square = inkBox(page, page.rect());
    // Printable corner at (25, 30) pixels of 100 dpi; the square one inch further.
    EXPECT_NEAR(square.left(), 125, 1);
    EXPECT_NEAR(square.top(), 130, 1);
    EXPECT_NEAR(square.right() + 1, 225, 1);
    EXPECT_NEAR(square.bottom() + 1, 230, 1);
}

struct PrinterTurn {
    int escapement;
    const char* tops;
};

class PrinterEscapement : public PdfOutput, public ::testing::WithParamInterface<PrinterTurn> {};

TEST_P(PrinterEscapement, TurnsClockwiseOnTheUprightPage)
{
    const PrinterTurn& t = GetParam();
    const QImage page = renderPage([&](Dc& dc) {
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(createFont(50, 0, t.escapement, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        QString::fromUtf8("ＭＳ 明朝"))));
        dc.textOut(200, -400, QString::fromUtf8("丁丁丁丁"));
    });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBox(page, page.rect());
    ASSERT_FALSE(ink.isEmpty());
    // Reference point on the 100 dpi raster: (25 + 200, 30 + 400).
    const QPoint ref(225, 430);
    const QPointF c = inkCentre(page, ink);
    const QPointF mid = QRectF(ink).center();
    const std::string tops = t.tops;
    if (tops == "right") { // 900: runs down the page from the point, column left of it
        EXPECT_GT(ink.height(), 150);
        EXPECT_NEAR(ink.top(), ref.y(), 8); // the glyph's side bearing
        EXPECT_LE(ink.right(), ref.x() + 1);
        EXPECT_GT(c.x(), mid.x());
    } else if (tops == "left") { // -900: runs up the page, column right of it
        EXPECT_GT(ink.height(), 150);
        EXPECT_NEAR(ink.bottom(), ref.y(), 8); // the glyph's side bearing
        EXPECT_GE(ink.left(), ref.x() - 1);
        EXPECT_LT(c.x(), mid.x());
    } else { // 1800: upside down, runs left, above the point
        EXPECT_GT(ink.width(), 150);
        EXPECT_NEAR(ink.right(), ref.x(), 8);
        EXPECT_LE(ink.bottom(), ref.y() + 1);
        EXPECT_GT(c.y(), mid.y());
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, PrinterEscapement,
                         ::testing::Values(PrinterTurn{900, "right"}, PrinterTurn{-900, "left"},
                                           PrinterTurn{1800, "down"}));

TEST_F(PdfOutput, VerticalColumnStandsAtTheTopRightReference)
{
    const QImage page = renderPage([](Dc& dc) {
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(createFont(60, 0, 900, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        QString::fromUtf8("@ＭＳ 明朝"))));
        dc.textOut(300, -100, QString::fromUtf8("一ー一"));
    });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBox(page, page.rect());
    // Column from x 265 to 325 on the raster, from y 130 down three ems.
    EXPECT_GE(ink.left(), 325 - 60 - 1);
    EXPECT_LE(ink.right(), 325 + 1);
    EXPECT_GE(ink.top(), 130 - 1);
    EXPECT_LE(ink.bottom(), 130 + 180 + 1);
    const QRect bar = inkBox(page, QRect(265, 130 + 62, 60, 56)); // ー upright in the middle cell
    EXPECT_GT(bar.height(), 2 * bar.width());
}

} // namespace
