// The customer barcode printed from the address form as the program builds
// it, with "A Barcode" set as a .reg import leaves it and the postcode and
// address typed into the form: the bars read back from the page are the
// reference encoder's rows for the same data, at the printed sizes, where
// the preview shows the barcode box.

#include "app/MorvikView1.h"
#include "app/PreviewRendererTable.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace morvik {
namespace {

using test::typeInto;

using namespace Qt::StringLiterals;

constexpr int Dpi = 600;

double mm(double devicePixels)
{
    return devicePixels * 25.4 / Dpi;
}

// The printed barcode: its white box and its bars in reading order.
struct PrintedBarcode {
    QRectF box;
    std::vector<QRectF> bars;
};

std::optional<PrintedBarcode> findBarcode(const std::vector<platform::ShapeCall>& shapes)
{
    for (std::size_t i = 0; i + 67 < shapes.size(); ++i) {
        const platform::ShapeCall& s = shapes[i];
        if (s.kind != platform::ShapeCall::FillRect || s.brush.color != platform::rgb(255, 255, 255))
            continue;
        PrintedBarcode found;
        found.box = s.rect;
        for (std::size_t k = i + 1; k <= i + 67; ++k) {
            if (shapes[k].kind != platform::ShapeCall::FillRect || shapes[k].brush.color != platform::rgb(0, 0, 0))
                break;
            found.bars.push_back(shapes[k].rect);
        }
        if (found.bars.size() == 67)
            return found;
    }
    return std::nullopt;
}

// The reference encoder's rows (upper and lower part of the bar field) of
// a barcode read up the page: a bar reaches the lower side when it touches
// the field's right edge, the upper side when it touches its left edge.
std::pair<QString, QString> dumpRowsUpward(const std::vector<QRectF>& bars)
{
    double left = bars.front().left();
    double right = bars.front().right();
    for (const QRectF& b : bars) {
        left = std::min(left, b.left());
        right = std::max(right, b.right());
    }
    std::array<unsigned char, 17> upper{};
    std::array<unsigned char, 17> lower{};
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const unsigned char bit = static_cast<unsigned char>(0x80 >> (2 * k % 8));
        if (std::abs(bars[k].left() - left) < 2)
            upper[2 * k / 8] |= bit;
        if (std::abs(bars[k].right() - right) < 2)
            lower[2 * k / 8] |= bit;
    }
    auto hex = [](const std::array<unsigned char, 17>& bytes) {
        QStringList out;
        for (unsigned char c : bytes)
            out << u"%1"_s.arg(c, 2, 16, QChar(u'0')).toUpper();
        return out.join(u' ');
    };
    return {hex(upper), hex(lower)};
}

// The bars of a barcode reading up the page, found in a raster alone: the
// dark runs down a column through every bar's middle third, then each run's
// dark extent across its row. Returned as rectangles in device pixels.
std::vector<QRectF> barsInRaster(const QImage& page, const QRectF& box)
{
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // 3.8 mm in from the box's right edge: 2 mm inset, then half the field.
    const int column = static_cast<int>(box.right() - 3.8 * Dpi / 25.4);
    std::vector<QRectF> bars;
    int y = static_cast<int>(box.bottom()) - 1;
    while (y > box.top()) {
        if (!dark(column, y)) {
            --y;
            continue;
        }
        const int runBottom = y;
        while (y > box.top() && dark(column, y))
            --y;
        const int middle = (runBottom + y + 1) / 2;
        int left = column;
        int right = column;
        while (left > box.left() && dark(left - 1, middle))
            --left;
        while (right + 1 < box.right() && dark(right + 1, middle))
            ++right;
        bars.push_back(QRectF(QPointF(left, y + 1), QPointF(right + 1, runBottom + 1)));
    }
    return bars;
}

class CustomerBarcodePrint : public testing::Test {
protected:
    std::unique_ptr<CMorvikView1> start(const QString& postcode, int upsideDown = 0)
    {
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"SizeCho3"_s, u"A Barcode"_s, 1);
        store.writeInt(u"SizeCho3"_s, u"A BarcodeType"_s, 0);
        store.writeInt(u"SizeCho3"_s, u"A UpSideDown"_s, upsideDown);
        std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
        if (!form)
            return nullptr;
        typeInto(form->FormControls.Yubin, postcode);
        typeInto(form->FormControls.Jusho1, u"東京都千代田区1丁目2番3号"_s);
        return form;
    }

    // One page on a 600 dpi device the size of a 長形3号 envelope.
    std::vector<platform::ShapeCall> print(CMorvikView1& form)
    {
        platform::RecordingDc dc(platform::DeviceCaps::forPage(Dpi, Dpi, QSize(2835, 5551), {}));
        platform::PrintInfo info;
        info.preview = true;
        info.currentPage = 1;
        form.onPrepareDC(dc, info);
        form.onPrint(dc, info);
        return dc.shapes();
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(CustomerBarcodePrint, BarsAreTheReferenceRowsAtTheirSizesInsideThePreviewsBox)
{
    std::unique_ptr<CMorvikView1> form = start(u"1234567"_s);
    ASSERT_TRUE(form);
    const PreviewState* preview = form->PreviewWindow ? form->PreviewWindow->state() : nullptr;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Texts.BarcodeAddressPart, u"1-2-3$$$$$$$$"_s);

    const std::optional<PrintedBarcode> printed = findBarcode(print(*form));
    ASSERT_TRUE(printed) << "no barcode printed";
    // An upright envelope in vertical writing: the barcode reads up the page,
    // the first bar at the bottom.
    std::vector<QRectF> bars = printed->bars;
    const auto [upper, lower] = dumpRowsUpward(bars);
    EXPECT_EQ(upper, u"8A 22 2A 88 8A A2 82 22 20 A0 82 08 20 82 08 28 88"_s);
    EXPECT_EQ(lower, u"AA 28 A2 28 A2 2A 82 28 22 82 08 20 82 08 20 88 A8"_s);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        EXPECT_NEAR(mm(bars[k].height()), 0.6, 0.1) << k;
        if (k > 0) {
            EXPECT_NEAR(mm(bars[k - 1].top() - bars[k].top()), 1.1, 0.1) << k;
        }
    }
    EXPECT_NEAR(mm(bars[0].width()), 3.6, 0.1);
    EXPECT_NEAR(mm(printed->box.right() - bars[0].right()), 2.0, 0.1);
    EXPECT_NEAR(mm(printed->box.bottom() - bars[0].bottom()), 2.0, 0.1);

    // The white box stands where the preview lays the box out.
    const Polygon& box = preview->BarcodePolygon;
    ASSERT_FALSE(box.isEmpty());
    const double px = 0.254 / preview->PreviewScale;
    EXPECT_NEAR(mm(printed->box.left()), box.left() * px, 0.5);
    EXPECT_NEAR(mm(printed->box.right()), box.right() * px, 0.5);
    EXPECT_NEAR(mm(printed->box.top()), box.top() * px, 0.5);
    EXPECT_NEAR(mm(printed->box.bottom()), box.bottom() * px, 0.5);
}

TEST_F(CustomerBarcodePrint, BarsReadBackFromThePaintedPageAreTheReferenceRows)
{
    std::unique_ptr<CMorvikView1> form = start(u"1234567"_s);
    ASSERT_TRUE(form);
    const std::optional<PrintedBarcode> recorded = findBarcode(print(*form));
    ASSERT_TRUE(recorded);

    QImage page(QSize(2835, 5551), QImage::Format_Grayscale8);
    page.fill(255);
    {
        QPainter painter(&page);
        platform::PainterDc dc(painter, platform::DeviceCaps::forImage(page, Dpi));
        platform::PrintInfo info;
        info.preview = true;
        info.currentPage = 1;
        form->onPrepareDC(dc, info);
        form->onPrint(dc, info);
    }
    const std::vector<QRectF> bars = barsInRaster(page, recorded->box);
    ASSERT_EQ(bars.size(), 67u);
    const auto [upper, lower] = dumpRowsUpward(bars);
    EXPECT_EQ(upper, u"8A 22 2A 88 8A A2 82 22 20 A0 82 08 20 82 08 28 88"_s);
    EXPECT_EQ(lower, u"AA 28 A2 28 A2 2A 82 28 22 82 08 20 82 08 20 88 A8"_s);
    EXPECT_NEAR(mm(bars[0].height()), 0.6, 0.1);
    EXPECT_NEAR(mm(bars[0].width()), 3.6, 0.1);
    EXPECT_NEAR(mm(bars[0].top() - bars[66].top()), 66 * 1.1, 0.1);
}

TEST_F(CustomerBarcodePrint, TurnedLandscapePreviewPrintsUpThePaperWhereItShowsTheBox)
{
    store.writeInt(u"SizeCho3"_s, u"A FutoMuki"_s, 1);
    store.writeInt(u"Common"_s, u"PreviewYoko"_s, 1);
    std::unique_ptr<CMorvikView1> form = start(u"1234567"_s);
    ASSERT_TRUE(form);
    const PreviewState* preview = form->PreviewWindow ? form->PreviewWindow->state() : nullptr;
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->PreviewTurned, 1);
    const std::optional<PrintedBarcode> printed = findBarcode(print(*form));
    ASSERT_TRUE(printed) << "no barcode printed";
    // The bars run up the paper, the first at the bottom.
    EXPECT_NEAR(mm(printed->bars[0].height()), 0.6, 0.1);
    EXPECT_NEAR(mm(printed->bars[0].top() - printed->bars[66].top()), 66 * 1.1, 0.1);
    const auto [upper, lower] = dumpRowsUpward(printed->bars);
    EXPECT_EQ(upper, u"8A 22 2A 88 8A A2 82 22 20 A0 82 08 20 82 08 28 88"_s);

    // Feed 1: a step right in the window is a step up the paper.
    const Polygon& box = preview->BarcodePolygon;
    ASSERT_FALSE(box.isEmpty());
    const double px = 0.254 / preview->PreviewScale;
    const int band = preview->CaptionBandPx;
    const int length = preview->PageHeightPx;
    EXPECT_NEAR(mm(printed->box.left()), (box.top() - band) * px, 0.5);
    EXPECT_NEAR(mm(printed->box.right()), (box.bottom() - band) * px, 0.5);
    EXPECT_NEAR(mm(printed->box.top()), (length - box.right()) * px, 0.5);
    EXPECT_NEAR(mm(printed->box.bottom()), (length - box.left()) * px, 0.5);
}

TEST_F(CustomerBarcodePrint, TurnedHalfRoundAboutThePageCentre)
{
    std::unique_ptr<CMorvikView1> upright = start(u"1234567"_s);
    ASSERT_TRUE(upright);
    const std::optional<PrintedBarcode> a = findBarcode(print(*upright));
    upright.reset();
    std::unique_ptr<CMorvikView1> turned = start(u"1234567"_s, 1);
    ASSERT_TRUE(turned);
    const std::optional<PrintedBarcode> b = findBarcode(print(*turned));
    ASSERT_TRUE(a && b);
    // 長形3号: 120 × 235 mm.
    EXPECT_NEAR(mm(b->box.left()), 120 - mm(a->box.right()), 0.3);
    EXPECT_NEAR(mm(b->box.top()), 235 - mm(a->box.bottom()), 0.3);
    EXPECT_NEAR(mm(b->bars[0].left()), 120 - mm(a->bars[0].right()), 0.3);
    EXPECT_NEAR(mm(b->bars[0].top()), 235 - mm(a->bars[0].bottom()), 0.3);
}

TEST_F(CustomerBarcodePrint, NoBarcodeForASixDigitPostcode)
{
    std::unique_ptr<CMorvikView1> form = start(u"123456"_s);
    ASSERT_TRUE(form);
    EXPECT_FALSE(findBarcode(print(*form)));
}

TEST(CustomerBarcodePreview, ProgramRenderersLayOutTheBox)
{
    PreviewRenderers table;
    installPreviewRenderers(table);
    ASSERT_TRUE(table.PreviewCustomerBarcode);
    PreviewState state;
    state.PreviewScale = 1.0;
    state.PageWidthPx = 473;
    state.PageHeightPx = 925;
    state.BarcodeCentre = {400, 600};
    state.Settings.ABarcode = 1;
    state.Texts.A.PostcodeDigits = u"123-4567"_s;
    state.Texts.BarcodeAddressPart = u"$$$$$$$$$$$$$"_s;
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(473, 925), {}));
    table.PreviewCustomerBarcode(state, dc);
    EXPECT_EQ(state.BarcodePolygon, Polygon::fromEdges(385, 450, 415, 750));
}

} // namespace
} // namespace morvik
