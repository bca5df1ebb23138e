/*
 * Draws the customer barcode in the preview. The plan from the shared barcode routine gives the
 * box and the kind of each bar. The box is filled white and each bar becomes one black line, with
 * a pen two units wide at the preview scale. The form, chosen from the label set-up or from the
 * envelope's orientation and turn, decides which way the bars run, and screenBarcodeLines turns
 * bar kinds into end points in that form.
 */
#include "preview_render/CustomerBarcodeScreen.h"

#include "platform/gdi/Dc.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeBox.h"

namespace morvik {

ScreenBarcodeForm screenBarcodeForm(const PreviewState& s)
{
    // Labels: direction values 1 and 0 stand upright, 0 and 1 are half-turned, and every other
    // pair lies quarter left.
    if (s.LabelMode == 1) {
        const int moji = s.Settings.LabelMojiMuki;
        const int print = s.Settings.LabelPrintMuki;
        if (moji == 1 && print == 0)
            return ScreenBarcodeForm::Upright;
        if (moji == 0 && print == 1)
            return ScreenBarcodeForm::HalfTurn;
        return ScreenBarcodeForm::QuarterLeft;
    }
    // A turned envelope reads upright for orientation 1 and half-turned for any other positive
    // one; unturned, only orientation 0 with BarcodeYoko 1 stands upright.
    const bool turned = s.PreviewTurned == 1 && s.EnvelopeOrientation > 0;
    if (turned)
        return s.EnvelopeOrientation == 1 ? ScreenBarcodeForm::Upright : ScreenBarcodeForm::HalfTurn;
    if (s.EnvelopeOrientation == 0 && s.BarcodeYoko == 1)
        return ScreenBarcodeForm::Upright;
    return ScreenBarcodeForm::QuarterLeft;
}

std::vector<ScreenBarLine> screenBarcodeLines(const CustomerBarcodeBars& bars, const Polygon& box,
                                              ScreenBarcodeForm form, double sc)
{
    // At scale 0.5 these truncate to 4, 2, 5 and 7 pixels.
    const int inset = truncToInt(8 * sc);
    const int fifth = truncToInt(5 * sc);
    const int semi = truncToInt(10 * sc);
    const int full = truncToInt(15 * sc);

    // A point t along the run from the first place and a above the base.
    auto at = [&](int t, int a) -> QPoint {
        switch (form) {
        case ScreenBarcodeForm::Upright: return {box.left() + inset + t, box.bottom() - inset - a};
        case ScreenBarcodeForm::HalfTurn: return {box.right() - inset - t, box.top() + inset + a};
        case ScreenBarcodeForm::QuarterLeft: break;
        }
        return {box.right() - inset - a, box.bottom() - inset - t};
    };

    std::vector<ScreenBarLine> lines;
    lines.reserve(kBarcodeBarCount);
    for (int k = 0; k < kBarcodeBarCount; ++k) {
        int from = 0;
        int to = 0;
        switch (bars.bars[static_cast<std::size_t>(k)]) {
        // An empty place still counts in k, so the bars after it keep their spacing.
        case BarKind::None: continue;
        case BarKind::Long: from = 0; to = full; break;
        case BarKind::Lower: from = 0; to = semi; break;
        case BarKind::Upper: from = fifth; to = full; break;
        case BarKind::Timing: from = fifth; to = semi; break;
        }
        // The product k × 4.3 first, then the scale.
        const int t = truncToInt(k * 4.3 * sc);
        lines.push_back({at(t, from), at(t, to)});
    }
    return lines;
}

void PreviewCustomerBarcode(PreviewState& s, platform::Dc& dc)
{
    const std::optional<CustomerBarcodePlan> plan = planCustomerBarcode(s, s.Texts);
    if (!plan)
        return;
    // Set on every draw that has a plan; without one the draw returns first and the old polygon
    // stays.
    s.BarcodePolygon = plan->box;
    if (s.LabelMode == 1)
        s.BarcodeYoko = plan->yoko;

    const Polygon& box = plan->box;
    dc.fillRect(platform::Rect{box.left(), box.top(), box.right(), box.bottom()},
                platform::Brush::solid(platform::rgb(255, 255, 255)));
    const platform::Pen old =
        dc.selectObject(platform::Pen::solid(truncToInt(2 * s.PreviewScale), platform::rgb(0, 0, 0)));
    for (const ScreenBarLine& line :
         screenBarcodeLines(plan->bars, box, screenBarcodeForm(s), s.PreviewScale)) {
        dc.moveTo(line.from.x(), line.from.y());
        dc.lineTo(line.to.x(), line.to.y());
    }
    dc.selectObject(old);
}

void installCustomerBarcodeRenderer(PreviewRenderers& renderers)
{
    renderers.PreviewCustomerBarcode = PreviewCustomerBarcode;
}

} // namespace morvik
