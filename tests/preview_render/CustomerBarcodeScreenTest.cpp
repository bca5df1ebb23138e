// The preview's customer barcode: the box it lays out around the barcode
// centre (the block the user drags), its bar lines in each form, and the
// printed barcode standing where the preview shows it, before and after a
// drag.

#include "platform/gdi/RecordingDc.h"
#include "preview/BlockDrag.h"
#include "preview/HitTest.h"
#include "preview/PreviewState.h"
#include "preview_render/CustomerBarcodeScreen.h"
#include "print/CustomerBarcodeBox.h"
#include "print/CustomerBarcodePaper.h"
#include "print/VerticalPrinterLayouts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvik;
using namespace Qt::StringLiterals;

namespace {

PreviewState barcodePage(double scale)
{
    PreviewState s;
    s.PreviewScale = scale;
    s.PageWidthPx = 472;
    s.PageHeightPx = 925;
    s.CaptionBandPx = 48;
    s.BarcodeCentre = {236, 800};
    s.BarcodeYoko = 1;
    s.Settings.ABarcode = 1;
    s.Texts.A.PostcodeDigits = u"123-4567"_s;
    s.Texts.BarcodeAddressPart = u"1-2-3$$$$$$$$"_s;
    return s;
}

std::vector<ScreenBarLine> linesOf(const platform::RecordingDc& dc)
{
    std::vector<ScreenBarLine> out;
    for (const platform::ShapeCall& c : dc.shapes())
        if (c.kind == platform::ShapeCall::Line)
            out.push_back({c.points[0].toPoint(), c.points[1].toPoint()});
    return out;
}

TEST(CustomerBarcodeScreen, BoxAndBarPlacesAtScaleOneAndPointEight)
{
    PreviewState s = barcodePage(1.0);
    platform::RecordingDc dc;
    PreviewCustomerBarcode(s, dc);
    // 300 × 30 around the centre, filled white, bars 8 pixels inside.
    EXPECT_EQ(s.BarcodePolygon, Polygon::fromEdges(86, 785, 386, 815));
    const std::vector<platform::ShapeCall> shapes = dc.shapes();
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes[0].kind, platform::ShapeCall::FillRect);
    EXPECT_EQ(shapes[0].brush.color, platform::rgb(255, 255, 255));
    EXPECT_EQ(shapes[0].rect, QRectF(86, 785, 300, 30));
    const std::vector<ScreenBarLine> lines = linesOf(dc);
    ASSERT_EQ(lines.size(), 67u);
    // Places 0, 4, 8, … 279, 283 from the first: trunc(k × 4.3).
    EXPECT_EQ(lines[0], (ScreenBarLine{{94, 807}, {94, 792}}));    // long
    EXPECT_EQ(lines[1], (ScreenBarLine{{98, 807}, {98, 797}}));    // lower semi-long
    EXPECT_EQ(lines[4].from.x(), 94 + 17);
    EXPECT_EQ(lines[4], (ScreenBarLine{{111, 802}, {111, 797}}));  // timing of "1"
    EXPECT_EQ(lines[7], (ScreenBarLine{{124, 802}, {124, 792}}));  // upper semi-long of "2"
    EXPECT_EQ(lines[65].from.x(), 94 + 279);
    EXPECT_EQ(lines[66].from.x(), 94 + 283);
    EXPECT_EQ(shapes[1].pen.width, 2);

    PreviewState small = barcodePage(0.8);
    platform::RecordingDc dc08;
    PreviewCustomerBarcode(small, dc08);
    EXPECT_EQ(small.BarcodePolygon, Polygon::fromEdges(236 - 120, 800 - 12, 236 + 120, 800 + 12));
    EXPECT_EQ(dc08.shapes()[1].pen.width, 1);
    // The renderer leaves the pen it found.
    platform::RecordingDc fresh;
    for (platform::RecordingDc* dc : {&fresh, &dc08}) {
        dc->moveTo(0, 0);
        dc->lineTo(1, 1);
    }
    EXPECT_EQ(dc08.shapes().back().pen, fresh.shapes().back().pen);
}

TEST(CustomerBarcodeScreen, TheUprightFormTurnedAsAWhole)
{
    PreviewState s = barcodePage(1.0);
    const CustomerBarcodeBars bars = customerBarcodeBars(u"12345671-2-3$$$$$$$$"_s);
    struct Row {
        const char* name;
        int orientation, turned, yoko, label, moji, print;
        ScreenBarcodeForm form;
    } rows[] = {
        {"upright envelope, across", 0, 0, 1, 0, 0, 0, ScreenBarcodeForm::Upright},
        {"upright envelope, down", 0, 0, 0, 0, 0, 0, ScreenBarcodeForm::QuarterLeft},
        {"landscape, not turned", 1, 0, 0, 0, 0, 0, ScreenBarcodeForm::QuarterLeft},
        {"turned, feed 1", 1, 1, 0, 0, 0, 0, ScreenBarcodeForm::Upright},
        {"turned, feed 2", 2, 1, 0, 0, 0, 0, ScreenBarcodeForm::HalfTurn},
        {"label, horizontal writing upright", 0, 0, 0, 1, 1, 0, ScreenBarcodeForm::Upright},
        {"label, vertical writing sideways", 0, 0, 0, 1, 0, 1, ScreenBarcodeForm::HalfTurn},
        {"label, vertical writing upright", 0, 0, 0, 1, 0, 0, ScreenBarcodeForm::QuarterLeft},
        {"label, horizontal writing sideways", 0, 0, 0, 1, 1, 1, ScreenBarcodeForm::QuarterLeft},
    };
    for (const Row& r : rows) {
        s.EnvelopeOrientation = r.orientation;
        s.PreviewTurned = r.turned;
        s.BarcodeYoko = r.yoko;
        s.LabelMode = r.label;
        s.Settings.LabelMojiMuki = r.moji;
        s.Settings.LabelPrintMuki = r.print;
        EXPECT_EQ(screenBarcodeForm(s), r.form) << r.name;
    }

    const Polygon across = Polygon::fromEdges(100, 200, 400, 230);
    const Polygon down = Polygon::fromEdges(100, 200, 130, 500);
    const auto half = screenBarcodeLines(bars, across, ScreenBarcodeForm::HalfTurn, 1.0);
    EXPECT_EQ(half[0], (ScreenBarLine{{392, 208}, {392, 223}}));   // from the right, hanging down
    EXPECT_EQ(half[1], (ScreenBarLine{{388, 208}, {388, 218}}));
    EXPECT_EQ(half[66].from.x(), 392 - 283);
    const auto quarter = screenBarcodeLines(bars, down, ScreenBarcodeForm::QuarterLeft, 1.0);
    EXPECT_EQ(quarter[0], (ScreenBarLine{{122, 492}, {107, 492}}));  // from the bottom, reaching left
    EXPECT_EQ(quarter[1], (ScreenBarLine{{122, 488}, {112, 488}}));
    EXPECT_EQ(quarter[66].from.y(), 492 - 283);
}

TEST(CustomerBarcodeScreen, LabelSheetsSetTheOrientationFromTheLabelsDirections)
{
    PreviewState s = barcodePage(1.0);
    s.LabelMode = 1;
    s.LabelBarcodeFits = 1;
    s.BarcodeYoko = 1;
    s.Settings.LabelMojiMuki = 0;
    s.Settings.LabelPrintMuki = 0;
    platform::RecordingDc dc;
    PreviewCustomerBarcode(s, dc);
    EXPECT_EQ(s.BarcodeYoko, 0);
    EXPECT_EQ(s.BarcodePolygon, Polygon::fromEdges(221, 650, 251, 950));
    s.Settings.LabelPrintMuki = 1;
    PreviewCustomerBarcode(s, dc);
    EXPECT_EQ(s.BarcodeYoko, 1);
    EXPECT_EQ(s.BarcodePolygon, Polygon::fromEdges(86, 785, 386, 815));
}

TEST(CustomerBarcodeScreen, NoBarcodeNorBoxForAShortOrMistypedPostcodeOrASmallLabel)
{
    const Polygon previous = Polygon::fromEdges(1, 2, 3, 4);
    struct Row {
        const char* name;
        QString postcode;
        int type;
        int label;
    } rows[] = {
        {"six digits", u"123-456"_s, 0, 0},
        {"a letter in the postcode", u"1O0-0001"_s, 0, 0},
        // What the postcode preparer makes of a pasted "‐" between the groups.
        {"a pasted hyphen", u"123-‐456-7"_s, 0, 0},
        {"a control code in the reference", u"123-4567-12$4"_s, 6, 0},
        {"label cell too small", u"123-4567"_s, 0, 1},
    };
    for (const Row& r : rows) {
        PreviewState s = barcodePage(1.0);
        s.Texts.A.PostcodeDigits = r.postcode;
        s.Settings.ABarcodeType = r.type;
        s.LabelMode = r.label;
        s.BarcodePolygon = previous;
        platform::RecordingDc dc;
        PreviewCustomerBarcode(s, dc);
        EXPECT_TRUE(dc.calls().empty()) << r.name;
        EXPECT_EQ(s.BarcodePolygon, previous) << r.name;
    }
}

// ---- the printed barcode where the preview shows it ----------------------------

std::vector<PaperRect> printedRects(const PreviewState& s)
{
    const std::optional<CustomerBarcodePlan> plan = planCustomerBarcode(s, s.Texts);
    EXPECT_TRUE(plan.has_value());
    if (!plan)
        return {};
    PaperBarcodeInput in;
    in.box = plan->box;
    in.yoko = plan->yoko;
    in.previewScale = s.PreviewScale;
    in.pageWidthPx = s.PageWidthPx;
    in.pageHeightPx = s.PageHeightPx;
    in.captionBandPx = s.CaptionBandPx;
    in.turned = s.PreviewTurned == 1 && s.EnvelopeOrientation > 0;
    in.envelopeOrientation = s.EnvelopeOrientation;
    return paperBarcodeRects(in, plan->bars);
}

// Window pixels to tenths of a millimetre on the page.
double tenths(int pixels, double scale) { return pixels / scale * 2.54; }

TEST(CustomerBarcodeScreen, PrintedBarsStandWhereThePreviewShowsThemAfterADrag)
{
    PreviewState s = barcodePage(0.6);
    s.BarcodeCentre = {150, 300};
    platform::RecordingDc screen;
    PreviewCustomerBarcode(s, screen);

    // The box is found and dragged by its polygon.
    mouseMove(s, s.BarcodeCentre);
    ASSERT_EQ(s.HitCode, hit::Barcode);
    beginDrag(s, s.BarcodeCentre);
    mouseMove(s, s.BarcodeCentre + QPoint(40, 25));
    endDrag(s);
    EXPECT_EQ(s.BarcodeCentre, QPoint(190, 325));

    // The print reads the moved centre, whether or not the preview has
    // painted since.
    const std::vector<PaperRect> printed = printedRects(s);
    platform::RecordingDc after;
    PreviewCustomerBarcode(s, after);
    const Polygon& box = s.BarcodePolygon;
    const PaperRect& white = printed.front();
    // No placement: device x = page x, device y = −page distance from the top.
    EXPECT_NEAR(white.left, tenths(box.left(), 0.6), 5);
    EXPECT_NEAR(white.right, tenths(box.right(), 0.6), 5);
    EXPECT_NEAR(-white.top, tenths(box.top(), 0.6), 5);
    EXPECT_NEAR(-white.bottom, tenths(box.bottom(), 0.6), 5);

    // The screen draws its bars trunc(8s) pixels in at a pitch of 4.3
    // hundredths (1.09 mm), each place truncated to a whole pixel; the paper
    // 2 mm in at 1.1 mm. The first bar stands within 0.7 mm of its line, the
    // last within 1.6 mm.
    const std::vector<ScreenBarLine> lines = linesOf(after);
    ASSERT_EQ(lines.size() + 1, printed.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const double centre = (printed[k + 1].left + printed[k + 1].right) / 2.0;
        EXPECT_NEAR(centre, tenths(lines[k].from.x(), 0.6), k == 0 ? 7 : 16) << k;
    }
}

TEST(CustomerBarcodeScreen, TurnedPreviewBoxIsFoundDraggedAndPrintedUpThePaper)
{
    PreviewState s = barcodePage(0.6);
    s.PageWidthPx = 560;    // 長形3号 shown turned: the page's own width and length
    s.PageHeightPx = 280;
    s.EnvelopeOrientation = 1;
    s.PreviewTurned = 1;
    s.BarcodeYoko = 0;
    s.BarcodeCentre = {140, 300};
    platform::RecordingDc screen;
    PreviewCustomerBarcode(s, screen);
    EXPECT_GT(s.BarcodePolygon.right() - s.BarcodePolygon.left(), s.BarcodePolygon.bottom() - s.BarcodePolygon.top());

    mouseMove(s, s.BarcodeCentre + QPoint(60, 0));
    ASSERT_EQ(s.HitCode, hit::Barcode);
    beginDrag(s, s.BarcodeCentre + QPoint(60, 0));
    mouseMove(s, s.BarcodeCentre + QPoint(30, 0));
    endDrag(s);
    EXPECT_EQ(s.BarcodeCentre, QPoint(110, 300));

    const std::vector<PaperRect> printed = printedRects(s);
    // A step right in the turned window is a step up the paper; the bars
    // run up the paper, one long bar first.
    const PaperRect& first = printed[1];
    const PaperRect& last = printed[67];
    EXPECT_EQ(first.top - first.bottom, 6);
    EXPECT_EQ(last.bottom - first.bottom, 726);
    // The box's left edge in the window is the page's bottom side: the
    // first bar starts 2 mm above it.
    const int boxBottomOnPage = static_cast<int>((s.PageHeightPx - s.BarcodePolygon.left()) * 2.54 / 0.6 + 0.7);
    EXPECT_NEAR(-first.bottom, boxBottomOnPage - 20, 5);
}

} // namespace
