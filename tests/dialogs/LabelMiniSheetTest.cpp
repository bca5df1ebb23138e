/*
 * Checks how the label preview draws a sheet for a client size and a preset. A recording device
 * context captures the fill, cell rectangles and sample text with their font settings, to test the
 * geometry in numbers. A painter device context on an image tests the pixels actually drawn: white
 * cells with dark outlines and a sample text that turns with the two direction settings. Cells are
 * counted from rectangle calls and the sheet from the first filled rectangle.
 */
#include "dialogs/LabelMiniSheet.h"

#include "platform/gdi/PainterDc.h"
#include "platform/gdi/RecordingDc.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace morvik::labelsettei {
namespace {

using platform::ShapeCall;

// The default preset gives 2 columns of 6 rows, recorded column by column: cells 0 to 5 run down
// the left column and 6 to 11 the right.
TEST(LabelMiniSheet, CellsOfTheDefaultSheetColumnByColumn)
{
    // A 400 x 600 client: the sheet area is (40, 66)-(204, 270); the cells
    // are 90.0 x 37.8 mm with 10.0 mm margins and gaps.
    platform::RecordingDc dc;
    drawLabelMiniSheet(dc, QSize(400, 600), labels::LabelPreset{});
    std::vector<ShapeCall> cells;
    const ShapeCall* fill = nullptr;
    for (const ShapeCall& s : dc.shapes()) {
        if (s.kind == ShapeCall::Rectangle)
            cells.push_back(s);
        else if (s.kind == ShapeCall::FillRect && !fill)
            fill = &s;
    }
    ASSERT_NE(fill, nullptr);
    // The recorded fill ends at 202, 268, two pixels short of the area's stated corner.
    EXPECT_EQ(fill->rect, QRectF(QPointF(40, 66), QPointF(202, 268)));
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0].rect, QRectF(QPointF(47, 72), QPointF(117, 97)));
    // The row pitch is 105 - 72 = 33, so the sixth cell's top is 72 + 5 × 33 = 237. The column
    // pitch is 125 - 47 = 78.
    EXPECT_EQ(cells[1].rect.top(), 105);
    EXPECT_EQ(cells[5].rect, QRectF(QPointF(47, 237), QPointF(117, 262)));
    EXPECT_EQ(cells[6].rect, QRectF(QPointF(125, 72), QPointF(195, 97)));
    EXPECT_EQ(cells[11].rect, QRectF(QPointF(125, 237), QPointF(195, 262)));
    for (const ShapeCall& c : cells)
        EXPECT_EQ(c.brush.color, platform::rgb(255, 255, 255));
}

// On a 1000 x 1000 client, every cell must lie within 100..510 by 110..450, have a positive width,
// and appear once for each column and row.
TEST(LabelMiniSheet, ExtremeSheetsStayInsideTheArea)
{
    struct Case {
        int columns, rows, left, right, top, bottom, gapX, gapY;
    };
    const Case cases[] = {
        {7, 20, 0, 0, 0, 0, 0, 0},         // 30.0 mm cells, the full sheet
        {1, 1, 1000, 1000, 1000, 1000, 0, 0}, // a 10.0 x 97.0 mm cell in the middle
        {7, 1, 0, 0, 0, 0, 291, 0},
    };
    for (const Case& c : cases) {
        labels::LabelPreset p;
        p.Retsusu = c.columns;
        p.Dansu = c.rows;
        p.MarginLeft = c.left;
        p.MarginRight = c.right;
        p.MarginTop = c.top;
        p.MarginBottom = c.bottom;
        p.MarginCol = c.gapX;
        p.MarginRow = c.gapY;
        platform::RecordingDc dc;
        drawLabelMiniSheet(dc, QSize(1000, 1000), p);
        int count = 0;
        for (const ShapeCall& s : dc.shapes())
            if (s.kind == ShapeCall::Rectangle) {
                ++count;
                EXPECT_GE(s.rect.left(), 100);
                EXPECT_GE(s.rect.top(), 110);
                EXPECT_LE(s.rect.right(), 510);
                EXPECT_LE(s.rect.bottom(), 450);
                EXPECT_GT(s.rect.width(), 0);
            }
        EXPECT_EQ(count, c.columns * c.rows) << c.columns << "x" << c.rows;
    }
}

// One direction case: the expected font face and escapement, the text reference point, and whether
// the ink bounding box runs down.
struct SampleCase {
    int mojiMuki;
    int printMuki;
    const char* face;
    int escapement;
    QPoint reference;
    bool runsDown; // the ink is taller than wide
};

// The sample of each writing and print direction, drawn alone (no cells).
TEST(LabelMiniSheet, SampleTextTurnsWithTheDirections)
{
    // Client 400 x 600: the sheet area's middle is (122, 168).
    const SampleCase cases[] = {
        {0, 0, "@ＭＳ ゴシック", -900, {134, 168}, true},
        {0, 1, "@ＭＳ ゴシック", 0, {122, 156}, false},
        {1, 0, "ＭＳ ゴシック", 0, {122, 156}, false},
        {1, 1, "ＭＳ ゴシック", 900, {110, 168}, true},
    };
    for (const SampleCase& c : cases) {
        labels::LabelPreset p;
        // Retsusu = 0 draws no cells, so the only call left is the sample text, which is why the
        // shape list must be empty.
        p.Retsusu = 0;
        p.MojiMuki = c.mojiMuki;
        p.PrintMuki = c.printMuki;
        platform::RecordingDc dc;
        drawLabelMiniSheet(dc, QSize(400, 600), p);
        const auto texts = dc.texts();
        ASSERT_EQ(texts.size(), 1u);
        const platform::TextRun& t = texts[0];
        EXPECT_EQ(t.text, QStringLiteral("あいうえお"));
        EXPECT_EQ(t.font.faceName, QString::fromUtf8(c.face));
        EXPECT_EQ(t.font.escapement, c.escapement);
        EXPECT_EQ(t.font.height, 24);
        EXPECT_EQ(t.font.width, 12);
        EXPECT_EQ(t.font.charSet, 128);
        EXPECT_EQ(t.font.clipPrecision, 16);
        EXPECT_EQ(t.align, platform::TA_CENTER);
        EXPECT_EQ(t.bkMode, platform::TRANSPARENT);
        // The reference is offset 12 pixels, half the 24 font height, from the middle (122, 168):
        // +12 in x for -900, -12 in y unturned, and -12 in x for 900.
        EXPECT_EQ(t.reference, QPointF(c.reference));
        EXPECT_TRUE(dc.shapes().empty());

        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            platform::PainterDc screen(painter, platform::DeviceCaps::forImage(image, 96));
            drawLabelMiniSheet(screen, image.size(), p);
        }
        // The ink is the bounding box of every pixel darker than grey 128.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.mojiMuki << c.printMuki;
        EXPECT_EQ(ink.height() > ink.width(), c.runsDown) << c.mojiMuki << c.printMuki;
        // Centred on the sheet area's middle along the run.
        const QPoint middle = ink.center();
        if (c.runsDown)
            EXPECT_NEAR(middle.y(), 168, 4) << c.mojiMuki << c.printMuki;
        else
            EXPECT_NEAR(middle.x(), 122, 4) << c.mojiMuki << c.printMuki;
    }
}

// Three columns with y = 85 crossing the first row: each cell's left and right outline makes one
// dark edge, six in all.
TEST(LabelMiniSheet, CellsOnAnImageAreWhiteWithBlackOutlines)
{
    QImage image(400, 600, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    {
        QPainter painter(&image);
        platform::PainterDc dc(painter, platform::DeviceCaps::forImage(image, 96));
        labels::LabelPreset p;
        p.Retsusu = 3;
        drawLabelMiniSheet(dc, image.size(), p);
    }
    // Three columns of 56.6 mm: cells 47-91, 99-143 and 151-195.
    const int y = 85; // inside the first row (72..97), clear of the text
    QList<int> edges;
    for (int x = 30; x < 220; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 64;
        const bool darkBefore = qGray(image.pixel(x - 1, y)) < 64;
        if (dark && !darkBefore)
            edges << x;
    }
    EXPECT_EQ(edges.size(), 6) << edges.size();
    EXPECT_EQ(image.pixel(50, y), qRgb(255, 255, 255)); // inside a cell
    // At x = 43 the point is inside the sheet fill, which starts at 40, but left of the first cell
    // at 47, so it is white. At x = 20 the point is outside the sheet, so the grey background
    // stays.
    EXPECT_EQ(image.pixel(43, y), qRgb(255, 255, 255)); // the sheet's margin
    EXPECT_EQ(image.pixel(20, y), qRgb(192, 192, 192)); // outside the sheet
}

} // namespace
} // namespace morvik::labelsettei
