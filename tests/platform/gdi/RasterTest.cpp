// What the painter Dc puts on a QImage: vertical forms, turned half-width
// characters, escapement on the y-down screen, condensing, shapes and images.

#include "InkTools.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/RecordingDc.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;
using gditest::inkBox;
using gditest::inkCentre;
using gditest::inkCount;

namespace {

const QString kMincho = QString::fromUtf8("ＭＳ 明朝");

LogFont font(int height, int width, int escapement, const QString& face = kMincho)
{
    return createFont(height, width, escapement, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class Raster : public ::testing::Test {
protected:
    void SetUp() override { installFaceSubstitutes(); }
};

TEST_F(Raster, VerticalFaceDrawsVerticalFormsAndTurnsHalfWidth)
{
    const int em = 60;
    const int right = 200;
    const int top = 10;
    QImage image = blank(240, 700);
    {
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(font(em, 0, -900, u'@' + kMincho)));
        dc.textOut(right, top, QString::fromUtf8("一ー二「あ」、。A1"));
    }
    // Cells down the column: eight full-width ones of one em, then two half-width ones.
    auto cell = [&](int index) {
        const int start = index <= 8 ? top + index * em : top + 8 * em + (index - 8) * em / 2;
        const int length = index < 8 ? em : em / 2;
        // Inset along the column: antialiased edges of a neighbour may touch the cell.
        return QRect(right - em, start + 2, em, length - 4);
    };
    // Nothing outside the column.
    EXPECT_EQ(inkCount(image, QRect(0, 0, right - em - 1, image.height())), 0);
    EXPECT_EQ(inkCount(image, QRect(right + 1, 0, 40, image.height())), 0);

    const QRect bar = inkBox(image, cell(1)); // ー stands as a vertical bar
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_GT(bar.height(), 2 * bar.width());
    const QRect one = inkBox(image, cell(0)); // 一 stays a horizontal stroke
    EXPECT_GT(one.width(), 2 * one.height());

    for (int i : {3, 5}) { // 「 」 lie across the column in their vertical forms
        const QRect bracket = inkBox(image, cell(i));
        ASSERT_FALSE(bracket.isEmpty()) << i;
        EXPECT_GT(bracket.width(), bracket.height()) << i;
    }
    for (int i : {6, 7}) { // 、。 sit in the upper right of their cell
        const QPointF c = inkCentre(image, cell(i));
        EXPECT_GT(c.x(), right - em / 2.0) << i;
        EXPECT_LT(c.y(), cell(i).top() + em / 2.0) << i;
    }
    for (int i : {8, 9}) { // A and 1 lie turned: wider across the column than along it
        const QRect glyph = inkBox(image, cell(i));
        ASSERT_FALSE(glyph.isEmpty()) << i;
        EXPECT_GT(glyph.width(), glyph.height()) << i;
        EXPECT_GE(glyph.top(), cell(i).top() - 1) << i;
        EXPECT_LE(glyph.bottom(), cell(i).bottom() + 1) << i;
    }
    // Turned clockwise: the apex of A points to the right, its feet to the left.
    const QRect a = inkBox(image, cell(8));
    const int leftSpan = inkBox(image, QRect(a.left(), a.top(), a.width() / 5, a.height())).height();
    const int rightSpan = inkBox(image, QRect(a.right() - a.width() / 5, a.top(), a.width() / 5, a.height())).height();
    EXPECT_GT(leftSpan, rightSpan);
}

// "丁": its heavy stroke shows which way the character tops face.
struct ScreenTurn {
    int escapement;
    QRect box;        // where the ink must lie, reference point (300, 300), em 50, 3 characters
    const char* tops; // "up", "down", "left", "right"
};

class ScreenEscapement : public Raster, public ::testing::WithParamInterface<ScreenTurn> {};

TEST_P(ScreenEscapement, TurnsCounterclockwiseOnTheYDownScreen)
{
    const ScreenTurn& t = GetParam();
    QImage image = blank(600, 600);
    {
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(font(50, 0, t.escapement)));
        dc.textOut(300, 300, QString::fromUtf8("丁丁丁"));
    }
    const QRect ink = inkBox(image, image.rect());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(t.box.adjusted(-1, -1, 1, 1).contains(ink)) << t.escapement;
    EXPECT_GT(std::max(ink.width(), ink.height()), 120) << t.escapement;
    // The stroke of 丁 is at the character tops: more ink on that side.
    const QPointF c = inkCentre(image, ink);
    const QPointF mid = QRectF(ink).center();
    const std::string tops = t.tops;
    if (tops == "up")
        EXPECT_LT(c.y(), mid.y());
    else if (tops == "down")
        EXPECT_GT(c.y(), mid.y());
    else if (tops == "right")
        EXPECT_GT(c.x(), mid.x());
    else
        EXPECT_LT(c.x(), mid.x());
}

INSTANTIATE_TEST_SUITE_P(Turns, ScreenEscapement,
                         ::testing::Values(ScreenTurn{0, QRect(300, 300, 150, 50), "up"},
                                           ScreenTurn{-900, QRect(250, 300, 50, 150), "right"},
                                           ScreenTurn{900, QRect(300, 150, 50, 150), "left"},
                                           ScreenTurn{1800, QRect(150, 250, 150, 50), "down"}));

TEST_F(Raster, WidthAQuarterOfTheHeightDrawsAtHalfTheAdvance)
{
    auto inkLength = [](int width) {
        QImage image = blank(800, 100);
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(font(40, width, 0)));
        dc.textOut(0, 10, QString::fromUtf8("一一一一一一一一一一"));
        p.end();
        return inkBox(image, image.rect()).width();
    };
    const int natural = inkLength(0);
    EXPECT_NEAR(natural, 400, 8);
    EXPECT_NEAR(inkLength(20), natural, 2); // half the height: natural
    EXPECT_NEAR(inkLength(10), natural / 2.0, 4);
}

TEST_F(Raster, OpaqueBackgroundFillsTheTurnedBox)
{
    QImage image = blank(300, 300);
    {
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.setBkMode(OPAQUE);
        dc.setBkColor(rgb(0, 0, 255));
        dc.selectObject(Font(font(40, 0, -900, u'@' + kMincho)));
        dc.textOut(200, 20, QString::fromUtf8("一二"));
    }
    EXPECT_EQ(image.pixel(165, 25), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(165, 95), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(205, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(155, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(180, 105), qRgb(255, 255, 255));
}

TEST_F(Raster, ShapesKeepExclusiveRightAndBottomEdges)
{
    QImage image = blank(100, 100);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.fillRect(Rect{10, 10, 20, 20}, Brush::solid(rgb(255, 0, 0)));
        // A new Dc's brush is the white stock brush, its pen the black one.
        dc.rectangle(30, 10, 40, 20);
        dc.selectObject(Brush::null());
        dc.selectObject(Pen::solid(0, rgb(0, 255, 0)));
        dc.rectangle(50, 10, 60, 20);
        // A one-pixel line stops before its end point.
        dc.moveTo(10, 40);
        dc.lineTo(20, 40);
        dc.moveTo(10, 50);
        dc.lineTo(10, 60);
        // Without an outline a rectangle loses its last column and row too.
        dc.selectObject(Pen::null());
        dc.selectObject(Brush::solid(rgb(0, 0, 255)));
        dc.rectangle(70, 10, 80, 20);
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(20, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 0)); // black outline on its own first pixel
    EXPECT_EQ(image.pixel(39, 15), qRgb(0, 0, 0)); // and on its last one
    EXPECT_EQ(image.pixel(35, 15), qRgb(255, 255, 255)); // white inside
    EXPECT_EQ(image.pixel(40, 15), qRgb(0, 0, 0));       // background past the edge
    EXPECT_EQ(image.pixel(50, 15), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(59, 15), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(55, 15), qRgb(0, 0, 0)); // null brush leaves the inside
    EXPECT_EQ(image.pixel(10, 40), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(19, 40), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(20, 40), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 59), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(10, 60), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(70, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(78, 18), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(79, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(75, 19), qRgb(0, 0, 0));
}

TEST_F(Raster, HatchAndDotsLeaveGaps)
{
    QImage image = blank(200, 100);
    {
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Pen::null());
        dc.selectObject(Brush::hatched(HS_DIAGCROSS, rgb(255, 0, 0)));
        dc.rectangle(0, 0, 80, 80);
        dc.selectObject(Pen::dotted(0));
        dc.moveTo(100, 50);
        dc.lineTo(190, 50);
    }
    int red = 0, white = 0;
    for (int y = 10; y < 70; ++y)
        for (int x = 10; x < 70; ++x)
            (image.pixel(x, y) == qRgb(255, 0, 0) ? red : white) += 1;
    EXPECT_GT(red, 300);
    EXPECT_GT(white, 1500);
    int dark = 0;
    for (int x = 100; x < 190; ++x)
        dark += gditest::isInk(image.pixel(x, 50)) ? 1 : 0;
    EXPECT_GT(dark, 30);
    EXPECT_LT(dark, 60);
}

TEST_F(Raster, PictureWithNegativeExtentsTurnsAndParallelogramBlitsTurnAQuarter)
{
    QImage source(20, 10, QImage::Format_RGB32);
    source.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            source.setPixel(x, y, qRgb(0, 0, 255)); // right half blue
    QImage image = blank(200, 200);
    {
        QPainter p(&image);
        PainterDc dc(p, DeviceCaps::forImage(image, 96));
        dc.setMapMode(MM_LOENGLISH); // 0.96 px per unit
        // Upright: top-left at (0,0), right 100, down 50.
        dc.plgBlt({Point{0, 0}, Point{100, 0}, Point{0, -50}}, source, Rect{0, 0, 20, 10});
        dc.setMapMode(MM_TEXT);
        // A quarter turn clockwise: the top edge runs down the page at x 150.
        dc.plgBlt({Point{150, 100}, Point{150, 180}, Point{110, 100}}, source, Rect{0, 0, 20, 10});
    }
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(80, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(130, 110), qRgb(255, 0, 0)); // the left half is now on top
    EXPECT_EQ(image.pixel(130, 170), qRgb(0, 0, 255));

    RecordingDc rec(DeviceCaps::forPage(100, 100, QSize(1000, 1000), {}));
    rec.setMapMode(MM_LOENGLISH);
    Picture none;
    EXPECT_FALSE(rec.renderPicture(none, 0, 0, 10, 10));
}

} // namespace
