/*
 * Decides whether a customer barcode is drawn and where its preview box sits. planCustomerBarcode
 * composes the data from the given texts, derives the bars, and centres the box on BarcodeCentre.
 * The half sizes swap when barcodeBoxAcross says the long side lies across the window.
 */
#include "print/CustomerBarcodeBox.h"

#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

namespace morvik {

int barcodeBoxHalfLength(double sc)
{
    // Each term is truncated on its own: at scale 1.0 this gives 8 + 142 = 150 pixels.
    return truncToInt(8 * sc) + truncToInt(142.975 * sc);
}

int barcodeBoxHalfWidth(double sc)
{
    return truncToInt(8 * sc) + truncToInt(7.5 * sc);
}

bool barcodeBoxAcross(const PreviewState& s)
{
    if (s.LabelMode == 1)
        return s.Settings.LabelMojiMuki != s.Settings.LabelPrintMuki;
    return s.BarcodeYoko == 1 || (s.PreviewTurned == 1 && s.EnvelopeOrientation > 0);
}

std::optional<CustomerBarcodePlan> planCustomerBarcode(const PreviewState& s, const PreviewTexts& texts)
{
    if (s.LabelMode == 1 && s.LabelBarcodeFits == 0)
        return std::nullopt;
    const BarcodeData data =
        composeCustomerBarcodeData(texts.A.PostcodeDigits, texts.BarcodeAddressPart, s.Settings.ABarcodeType);
    if (!data.composed())
        return std::nullopt;

    CustomerBarcodePlan plan;
    plan.data = *data.text;
    plan.bars = customerBarcodeBars(plan.data);
    const bool across = barcodeBoxAcross(s);
    // On a label sheet yoko follows the computed direction; elsewhere BarcodeYoko is copied as it
    // stands, even when a turned envelope lays the box across.
    plan.yoko = s.LabelMode == 1 ? (across ? 1 : 0) : s.BarcodeYoko;
    const int l = barcodeBoxHalfLength(s.PreviewScale);
    const int a = barcodeBoxHalfWidth(s.PreviewScale);
    const int hx = across ? l : a;
    const int hy = across ? a : l;
    const QPoint c = s.BarcodeCentre;
    plan.box = Polygon::fromEdges(c.x() - hx, c.y() - hy, c.x() + hx, c.y() + hy);
    return plan;
}

} // namespace morvik
