/*
 * Prints the customer barcode as filled rectangles, a white blanking box followed by the black
 * bars. planCustomerBarcode supplies the preview box and the bars, and paperInputOf gathers the
 * preview state. paperBarcodeRects maps preview corners onto the device through Mapper, which
 * handles a flipped page, a turned envelope and a label cell, then lays each bar out from an
 * anchor corner. drawRects fills the rectangles in tenths of a millimetre.
 */
#include "print/CustomerBarcodePaper.h"

#include "platform/gdi/Dc.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeBox.h"
#include "print/VerticalPrinterLayouts.h"

#include <algorithm>

namespace morvik {

namespace {

// Tenths of a millimetre.
constexpr int kPitch = 11;
constexpr int kBarWidth = 6;
constexpr int kDepth = 36;
constexpr int kSemiLong = 24;
constexpr int kTimingFrom = 12;
constexpr int kInset = 20;

struct Page {
    int x = 0;   // from the paper's left edge, tenths of a millimetre
    int d = 0;   // down from its top edge
};

struct Mapper {
    const PaperBarcodeInput& in;

    // A preview length in tenths of a millimetre; a difference of two
    // corners goes through here once, as a difference.
    int tp(int pixels) const
    {
        // Divides out the preview scale and multiplies by 2.54; adding 0.7 before truncation
        // rounds fractions of 0.3 and above up. For example, 10 pixels at scale 1.0 gives 25.4 +
        // 0.7, which truncates to 26. A scale of zero or below gives 0.
        return in.previewScale > 0 ? static_cast<int>(pixels * 2.54 / in.previewScale + 0.7) : 0;
    }
    // The same rounding for values already in hundredths of an inch, such as the placement
    // adjustments and the label cell origin.
    static int t(int hundredths) { return static_cast<int>(hundredths * 2.54 + 0.7); }

    bool flipped() const { return !in.label && in.paper.upsideDown != 0; }
    int sigma() const { return flipped() ? -1 : 1; }
    bool turned() const { return !in.label && in.turned && in.envelopeOrientation > 0; }

    // An envelope point of the preview on the page, before the 180-degree
    // turn (which drops the flap allowance).
    Page envelopePoint(QPoint p) const
    {
        const PaperPlacement& pp = in.paper;
        const int across = t(pp.adjustYoko);
        // The flap allowance, four times futa, is added only while the page is not flipped.
        const int down = t((flipped() ? 0 : 4 * pp.futa) + pp.adjustTate);
        const int b = in.captionBandPx;
        if (!turned())
            return {tp(p.x()) + across, tp(p.y()) + down};
        // A turned preview sits below a caption band of b pixels, so b is taken off y. Orientation
        // 1 maps preview y to the page's x and preview x backwards from the page height; any other
        // orientation mirrors this instead.
        if (in.envelopeOrientation == 1)
            return {tp(p.y() - b) + across, tp(in.pageHeightPx) - tp(p.x()) + down};
        return {tp(in.pageWidthPx) - tp(p.y() - b) + across, tp(p.x()) + down};
    }

    // A page point (already moved by any page offset) on the device.
    QPoint device(Page q) const
    {
        // Mirrors both coordinates across the page size before the margins apply, which gives the
        // 180-degree turn.
        if (flipped())
            q = {tp(in.pageWidthPx) - q.x, tp(in.pageHeightPx) - q.d};
        // Device y runs up from the printable area's top, so the downward distance is negated.
        return {q.x - 10 * in.paper.marginLeft, 10 * in.paper.marginTop - q.d};
    }

    // A preview corner on the device, moved by (dx, dy) device units before
    // the 180-degree turn.
    QPoint corner(QPoint p, int dx, int dy) const
    {
        if (const std::optional<BarcodeLabelPlacement>& c = in.label) {
            // The point is measured from the preview cell's top-left and added to the cell origin.
            // Cell y is negative downwards, so the pixel offset is subtracted.
            return {t(c->cellX) + tp(p.x() - c->cellLeftPx) - 10 * in.paper.marginLeft + dx,
                    t(c->cellY) - tp(p.y() - c->cellTopPx) + 10 * in.paper.marginTop + dy};
        }
        const Page q = envelopePoint(p);
        // dy is subtracted from the downward distance, so a positive dy moves up on the device,
        // like dx.
        return device({q.x + dx, q.d - dy});
    }
};

// The preview corner that lands at the top-left of the block on the page.
QPoint pageTopLeftCorner(const PaperBarcodeInput& in, const Mapper& m)
{
    if (m.turned())
        return in.envelopeOrientation == 1 ? in.box.topRight : in.box.bottomLeft;
    return in.box.topLeft;
}

QPoint anchorCorner(const PaperBarcodeInput& in, const Mapper& m, PaperBarcodeRun run)
{
    switch (run) {
    case PaperBarcodeRun::Across: return in.box.bottomLeft;
    case PaperBarcodeRun::Leftward: return in.box.topRight;
    case PaperBarcodeRun::Upward: break;
    }
    // Upward bars start from the corner that lands bottom-right on the page, so a turned preview
    // uses its rotated corner.
    if (m.turned())
        return in.envelopeOrientation == 1 ? in.box.bottomLeft : in.box.topRight;
    return in.box.bottomRight;
}

PaperRect rectOf(QPoint a, QPoint b, bool white)
{
    return {std::min(a.x(), b.x()), std::max(a.y(), b.y()), std::max(a.x(), b.x()), std::min(a.y(), b.y()), white};
}

} // namespace

PaperBarcodeRun paperBarcodeRun(const PaperBarcodeInput& in)
{
    // Only printMuki 1 with mojiMuki 0 runs leftward, and only printMuki 0 with mojiMuki 1 runs
    // across; any other pair runs upward.
    if (const std::optional<BarcodeLabelPlacement>& c = in.label) {
        if (c->printMuki == 1 && c->mojiMuki == 0)
            return PaperBarcodeRun::Leftward;
        if (c->printMuki == 0 && c->mojiMuki == 1)
            return PaperBarcodeRun::Across;
        return PaperBarcodeRun::Upward;
    }
    return in.envelopeOrientation == 0 && in.yoko == 1 ? PaperBarcodeRun::Across : PaperBarcodeRun::Upward;
}

std::vector<PaperRect> paperBarcodeRects(const PaperBarcodeInput& in, const CustomerBarcodeBars& bars)
{
    const Mapper m{in};
    const int sg = m.sigma();
    std::vector<PaperRect> out;
    out.reserve(kBarcodeBarCount + 1);

    // The blanking box: as wide and high as the block's sides on the page.
    const bool sideways = m.turned();
    // On a turned envelope the box's preview height becomes its page width, and the other way
    // round.
    const int w = m.tp(sideways ? in.box.bottom() - in.box.top() : in.box.right() - in.box.left());
    const int h = m.tp(sideways ? in.box.right() - in.box.left() : in.box.bottom() - in.box.top());
    const QPoint origin = m.corner(pageTopLeftCorner(in, m), 0, 0);
    out.push_back(rectOf(origin, origin + QPoint(sg * w, -sg * h), true));

    // The run and the way towards the upper side, as device unit steps.
    const PaperBarcodeRun run = paperBarcodeRun(in);
    QPoint along;
    QPoint up;
    QPoint inset;
    switch (run) {
    // inset moves the anchor 2 mm into the box on both axes, before any flip.
    case PaperBarcodeRun::Across: along = {1, 0}; up = {0, 1}; inset = {kInset, kInset}; break;
    case PaperBarcodeRun::Upward: along = {0, 1}; up = {-1, 0}; inset = {-kInset, kInset}; break;
    case PaperBarcodeRun::Leftward: along = {-1, 0}; up = {0, -1}; inset = {-kInset, -kInset}; break;
    }
    const QPoint anchor = m.corner(anchorCorner(in, m, run), inset.x(), inset.y());
    for (int k = 0; k < kBarcodeBarCount; ++k) {
        int from = 0;
        int to = 0;
        switch (bars.bars[static_cast<std::size_t>(k)]) {
        // An empty place draws nothing, but k still advances, so the later bars keep their pitch.
        case BarKind::None: continue;
        case BarKind::Long: from = 0; to = kDepth; break;
        case BarKind::Lower: from = 0; to = kSemiLong; break;
        case BarKind::Upper: from = kTimingFrom; to = kDepth; break;
        // The distances are measured from the lower side: long 0 to 3.6 mm, lower 0 to 2.4 mm,
        // upper 1.2 to 3.6 mm, timing 1.2 to 2.4 mm.
        case BarKind::Timing: from = kTimingFrom; to = kSemiLong; break;
        }
        // Bar k starts k × 1.1 mm along the run, so bar 2 spans 2.2 to 2.8 mm; sg reverses both
        // steps on a flipped page.
        const QPoint a = anchor + sg * (kPitch * k * along + from * up);
        const QPoint b = anchor + sg * ((kPitch * k + kBarWidth) * along + to * up);
        out.push_back(rectOf(a, b, false));
    }
    return out;
}

namespace {

PaperBarcodeInput paperInputOf(const PreviewState& s, const PrinterPage& page, const CustomerBarcodePlan& plan)
{
    PaperBarcodeInput in;
    in.box = plan.box;
    in.yoko = plan.yoko;
    in.previewScale = s.PreviewScale;
    in.pageWidthPx = s.PageWidthPx;
    in.pageHeightPx = s.PageHeightPx;
    in.captionBandPx = s.CaptionBandPx;
    in.turned = s.PreviewTurned == 1 && s.EnvelopeOrientation > 0 && s.LabelMode == 0;
    in.envelopeOrientation = s.EnvelopeOrientation;
    in.paper = page.paper;
    return in;
}

void drawRects(platform::Dc& dc, const std::vector<PaperRect>& rects)
{
    dc.setMapMode(platform::MM_LOMETRIC);
    const platform::Brush white = platform::Brush::solid(platform::rgb(255, 255, 255));
    const platform::Brush black = platform::Brush::solid(platform::rgb(0, 0, 0));
    // The white box comes first in the vector, so the bars are filled over the blanked area.
    for (const PaperRect& r : rects)
        dc.fillRect(platform::Rect{r.left, r.top, r.right, r.bottom}, r.white ? white : black);
    dc.setBkColor(platform::rgb(0, 0, 0));
    dc.setMapMode(platform::MM_LOENGLISH);
}

} // namespace

void DrawCustomerBarcode(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    const std::optional<CustomerBarcodePlan> plan = planCustomerBarcode(state, page.texts);
    if (!plan)
        return;
    drawRects(dc, paperBarcodeRects(paperInputOf(state, page, *plan), plan->bars));
}

void DrawLabelCustomerBarcode(const PreviewState& state, const PrinterPage& page, int cellX, int cellY,
                              platform::Dc& dc)
{
    const std::optional<CustomerBarcodePlan> plan = planCustomerBarcode(state, page.texts);
    if (!plan)
        return;
    // Adding the label placement after the shared input is built switches Mapper and
    // paperBarcodeRun to their label branches.
    PaperBarcodeInput in = paperInputOf(state, page, *plan);
    BarcodeLabelPlacement cell;
    cell.cellX = cellX;
    cell.cellY = cellY;
    cell.cellLeftPx = state.PreviewLabelCell.left;
    cell.cellTopPx = state.PreviewLabelCell.top;
    cell.mojiMuki = state.Settings.LabelMojiMuki;
    cell.printMuki = state.Settings.LabelPrintMuki;
    in.label = cell;
    drawRects(dc, paperBarcodeRects(in, plan->bars));
}

} // namespace morvik
