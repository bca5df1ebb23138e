// The printed customer barcode: the blanking box where the preview lays the
// block out and the 67 bars inside it, for each way the barcode runs on the
// paper, and what DrawCustomerBarcode leaves on the printer's context.
//
// The preview scale 0.508 makes a preview pixel exactly 5 tenths of a
// millimetre, so the expected rectangles can be worked out by hand.

#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeBox.h"
#include "print/CustomerBarcodePaper.h"
#include "print/VerticalPrinterLayouts.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace Qt::StringLiterals;

namespace {

constexpr double kScale = 0.508;

CustomerBarcodeBars sampleBars()
{
    return customerBarcodeBars(u"12345671-2-3$$$$$$$$"_s);
}

PaperPlacement placement()
{
    PaperPlacement p;
    p.marginLeft = 3;     // 30 tenths
    p.marginTop = 4;      // 40 tenths
    p.adjustYoko = 10;    // T(10) = 26
    p.adjustTate = 5;
    p.futa = 5;           // with the flap: T(4 × 5 + 5) = 64; without: T(5) = 13
    return p;
}

PaperBarcodeInput input(const Polygon& box, int yoko)
{
    PaperBarcodeInput in;
    in.box = box;
    in.yoko = yoko;
    in.previewScale = kScale;
    in.pageWidthPx = 600;
    in.pageHeightPx = 1000;
    in.captionBandPx = 24;
    in.paper = placement();
    return in;
}

// A box around a centre at this scale: half length 76, half width 7.
Polygon acrossBox(int cx, int cy) { return Polygon::fromEdges(cx - 76, cy - 7, cx + 76, cy + 7); }
Polygon downBox(int cx, int cy) { return Polygon::fromEdges(cx - 7, cy - 76, cx + 7, cy + 76); }

} // namespace

namespace morvik {
void PrintTo(const PaperRect& r, std::ostream* os)
{
    *os << (r.white ? "box" : "bar") << " x " << r.left << ".." << r.right << " y " << r.bottom << ".." << r.top;
}
} // namespace morvik

namespace {

PaperRect bar(int left, int top, int right, int bottom) { return {left, top, right, bottom, false}; }

// Every bar is 0.6 mm wide, the bars 1.1 mm apart along `step`.
void expectPitchAndWidth(const std::vector<PaperRect>& r, QPoint step)
{
    ASSERT_EQ(r.size(), 68u);   // the box and 67 bars (this data has no gap)
    for (std::size_t k = 1; k < r.size(); ++k) {
        const PaperRect& b = r[k];
        if (step.y() == 0)
            EXPECT_EQ(b.right - b.left, 6) << k;
        else
            EXPECT_EQ(b.top - b.bottom, 6) << k;
        if (k > 1) {
            const PaperRect& a = r[k - 1];
            const int moved = step.y() == 0 ? b.left - a.left : b.bottom - a.bottom;
            EXPECT_EQ(moved, step.x() + step.y()) << k;
        }
    }
}

// Each bar lies inside the box, at least 0.8 mm from every edge.
void expectInsideBox(const std::vector<PaperRect>& r)
{
    const PaperRect& box = r.front();
    for (std::size_t k = 1; k < r.size(); ++k) {
        EXPECT_GE(r[k].left, box.left + 8) << k;
        EXPECT_LE(r[k].right, box.right - 8) << k;
        EXPECT_GE(r[k].bottom, box.bottom + 8) << k;
        EXPECT_LE(r[k].top, box.top - 8) << k;
    }
}

TEST(CustomerBarcodePaper, AcrossAnUprightEnvelopeFromTheBoxBottomLeft)
{
    const PaperBarcodeInput in = input(acrossBox(200, 300), 1);
    ASSERT_EQ(paperBarcodeRun(in), PaperBarcodeRun::Across);
    const std::vector<PaperRect> r = paperBarcodeRects(in, sampleBars());
    // Top-left (124, 293): x 5 × 124 + 26 − 30, y 40 − (5 × 293 + 64); 152 × 14 pixels.
    EXPECT_EQ(r[0], (PaperRect{616, -1489, 1376, -1559, true}));
    // Bottom-left (124, 307) moved 2 mm right and up: (636, −1539).
    EXPECT_EQ(r[1], bar(636, -1503, 642, -1539));           // start: long
    EXPECT_EQ(r[2], bar(647, -1515, 653, -1539));           // start: lower semi-long
    EXPECT_EQ(r[5], bar(680, -1515, 686, -1527));           // "1" = long, long, timing
    EXPECT_EQ(r[8], bar(713, -1503, 719, -1527));           // "2" ends with an upper semi-long
    EXPECT_EQ(r[67], bar(1362, -1503, 1368, -1539));        // stop: long
    expectPitchAndWidth(r, {11, 0});
    expectInsideBox(r);
}

TEST(CustomerBarcodePaper, UpwardFromTheBoxBottomRightWithTheLowerSideRight)
{
    const PaperBarcodeInput in = input(downBox(200, 300), 0);
    ASSERT_EQ(paperBarcodeRun(in), PaperBarcodeRun::Upward);
    const std::vector<PaperRect> r = paperBarcodeRects(in, sampleBars());
    EXPECT_EQ(r[0], (PaperRect{961, -1144, 1031, -1904, true}));
    // Bottom-right (207, 376) → (1031, −1904), moved 2 mm left and up.
    EXPECT_EQ(r[1], bar(975, -1878, 1011, -1884));
    EXPECT_EQ(r[2], bar(987, -1867, 1011, -1873));          // lower semi-long: the right 2.4 mm
    EXPECT_EQ(r[8], bar(975, -1801, 999, -1807));           // upper semi-long: the left 2.4 mm
    EXPECT_EQ(r[5], bar(987, -1834, 999, -1840));           // timing: the middle 1.2 mm
    EXPECT_EQ(r[67], bar(975, -1152, 1011, -1158));
    expectPitchAndWidth(r, {0, 11});
    expectInsideBox(r);
}

TEST(CustomerBarcodePaper, TurnedPreviewOfALandscapeEnvelopePrintsWhereTheUnturnedOneDoes)
{
    // The page's own box (169, 24)–(183, 176) shown unturned, turned for
    // feed 1 (R1: (H − y, x + B)) and turned for feed 2 (R2: (y, W − x + B)).
    PaperBarcodeInput plain = input(Polygon::fromEdges(169, 24, 183, 176), 0);
    plain.pageWidthPx = 600;
    plain.pageHeightPx = 400;
    plain.envelopeOrientation = 1;
    PaperBarcodeInput feed1 = plain;
    feed1.turned = true;
    feed1.box = Polygon::fromEdges(400 - 176, 169 + 24, 400 - 24, 183 + 24);
    PaperBarcodeInput feed2 = plain;
    feed2.turned = true;
    feed2.envelopeOrientation = 2;
    feed2.box = Polygon::fromEdges(24, 600 - 183 + 24, 176, 600 - 169 + 24);
    plain.envelopeOrientation = 2;
    const std::vector<PaperRect> expected = paperBarcodeRects(plain, sampleBars());
    EXPECT_EQ(expected[0], (PaperRect{841, -144, 911, -904, true}));
    EXPECT_EQ(expected[1], bar(855, -878, 891, -884));
    EXPECT_EQ(paperBarcodeRects(feed1, sampleBars()), expected);
    EXPECT_EQ(paperBarcodeRects(feed2, sampleBars()), expected);
    plain.envelopeOrientation = 1;
    EXPECT_EQ(paperBarcodeRects(plain, sampleBars()), expected);
}

TEST(CustomerBarcodePaper, UpsideDownTurnsBarsAndBoxAboutThePageCentreWithoutTheFlap)
{
    PaperBarcodeInput in = input(acrossBox(200, 300), 1);
    in.paper.upsideDown = 1;
    const std::vector<PaperRect> r = paperBarcodeRects(in, sampleBars());
    // Top-left (646, 5 × 293 + 13) mirrored in the 3000 × 5000 page.
    EXPECT_EQ(r[0], (PaperRect{1564, -3412, 2324, -3482, true}));
    // Bottom-left (646, 1548) moved (20, −20), mirrored: (2334, 3472).
    EXPECT_EQ(r[1], bar(2298, -3432, 2304, -3468));
    EXPECT_EQ(r[2], bar(2287, -3432, 2293, -3456));          // lower semi-long hangs from the top
    EXPECT_EQ(r[67], bar(1572, -3432, 1578, -3468));
    expectPitchAndWidth(r, {-11, 0});
    expectInsideBox(r);
}

TEST(CustomerBarcodePaper, LabelCellsRunByTheirDirectionsAndIgnoreEnvelopeOffsets)
{
    BarcodeLabelPlacement cell;
    cell.cellX = 100;     // T(100) = 254
    cell.cellY = -200;    // T(−200) = −507
    cell.cellLeftPx = 10;
    cell.cellTopPx = 20;
    cell.mojiMuki = 0;
    cell.printMuki = 1;
    PaperBarcodeInput in = input(acrossBox(200, 100), 1);
    in.paper.upsideDown = 1;   // labels have no 180-degree option
    in.label = cell;
    ASSERT_EQ(paperBarcodeRun(in), PaperBarcodeRun::Leftward);
    const std::vector<PaperRect> r = paperBarcodeRects(in, sampleBars());
    EXPECT_EQ(r[0], (PaperRect{794, -832, 1554, -902, true}));
    // Top-right (276, 93): (254 + 1330 − 30, −507 − 365 + 40), moved 2 mm left and down.
    EXPECT_EQ(r[1], bar(1528, -852, 1534, -888));
    EXPECT_EQ(r[2], bar(1517, -852, 1523, -876));            // lower side at the top of the sheet
    EXPECT_EQ(r[67], bar(802, -852, 808, -888));
    expectPitchAndWidth(r, {-11, 0});
    expectInsideBox(r);

    struct Row {
        int print, moji;
        PaperBarcodeRun run;
    } rows[] = {{0, 0, PaperBarcodeRun::Upward},
                {0, 1, PaperBarcodeRun::Across},
                {1, 0, PaperBarcodeRun::Leftward},
                {1, 1, PaperBarcodeRun::Upward}};
    for (const Row& row : rows) {
        in.label->printMuki = row.print;
        in.label->mojiMuki = row.moji;
        EXPECT_EQ(paperBarcodeRun(in), row.run) << row.print << row.moji;
    }
}

// ---- the printer entry --------------------------------------------------------

PreviewState barcodeState()
{
    PreviewState s;
    s.PreviewScale = kScale;
    s.PageWidthPx = 600;
    s.PageHeightPx = 1000;
    s.BarcodeCentre = {200, 300};
    s.BarcodeYoko = 1;
    s.Settings.ABarcode = 1;
    s.Texts.A.PostcodeDigits = u"123-4567"_s;
    s.Texts.BarcodeAddressPart = u"1-2-3$$$$$$$$"_s;
    return s;
}

TEST(CustomerBarcodePaper, DrawsBoxAndBarsFromTheCentreWithoutAPreviewPaint)
{
    const PreviewState s = barcodeState();   // BarcodePolygon never laid out
    PrinterPage page;
    page.paper = placement();
    page.texts = s.Texts;  // the record's texts as the preview shows them
    platform::RecordingDc dc;
    dc.setMapMode(platform::MM_LOENGLISH);
    DrawCustomerBarcode(s, page, dc);
    const std::vector<platform::ShapeCall> shapes = dc.shapes();
    ASSERT_EQ(shapes.size(), 68u);
    EXPECT_EQ(shapes[0].brush.color, platform::rgb(255, 255, 255));
    for (std::size_t k = 1; k < shapes.size(); ++k)
        EXPECT_EQ(shapes[k].brush.color, platform::rgb(0, 0, 0)) << k;
    EXPECT_EQ(dc.getMapMode(), platform::MM_LOENGLISH);

    // The first bar, 2 mm inside the box's bottom-left, on the device at 600 dpi.
    platform::RecordingDc lometric;
    lometric.setMapMode(platform::MM_LOMETRIC);
    lometric.fillRect(platform::Rect{636, -1503, 642, -1539}, platform::Brush::solid(0));
    EXPECT_EQ(shapes[1].rect, lometric.shapes().front().rect);
}

TEST(CustomerBarcodePaper, NoBarcodeForAShortOrMistypedPostcode)
{
    for (const QString& postcode : {u"123-456"_s, u"123-45A7"_s, u"123-4567-1#2"_s}) {
        PreviewState s = barcodeState();
        s.Texts.A.PostcodeDigits = postcode;
        s.Settings.ABarcodeType = 6;
        PrinterPage page;
        page.texts = s.Texts;
        platform::RecordingDc dc;
        dc.setMapMode(platform::MM_LOENGLISH);
        DrawCustomerBarcode(s, page, dc);
        EXPECT_TRUE(dc.calls().empty()) << postcode.toStdString();
        EXPECT_EQ(dc.getMapMode(), platform::MM_LOENGLISH);
    }
    // A label cell too small for a barcode.
    PreviewState label = barcodeState();
    label.LabelMode = 1;
    label.LabelBarcodeFits = 0;
    platform::RecordingDc dc;
    PrinterPage cell;
    cell.texts = label.Texts;
    DrawLabelCustomerBarcode(label, cell, 0, 0, dc);
    EXPECT_TRUE(dc.calls().empty());
}

} // namespace
