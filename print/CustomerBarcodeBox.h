#pragma once

// What the printer and the preview both need before a customer barcode is
// drawn: whether there is one at all, its encoded text and bars, and the box
// the preview lays out around the barcode centre. The printer works the box
// out here for itself, so a printed barcode never depends on a preview paint
// having run since the last drag or record change.

#include "preview/BlockGeometry.h"
#include "print/CustomerBarcodeData.h"

#include <optional>

namespace morvik {

struct PreviewState;
struct PreviewTexts;

struct CustomerBarcodePlan {
    QString data;               // the encoded text, at most 20 characters
    CustomerBarcodeBars bars;
    Polygon box;                // window pixels, around BarcodeCentre
    int yoko = 0;               // 1: the box's long side lies across the window
};

// Half sizes of the box in pixels at preview scale s: along the bars' run
// trunc(8s) + trunc(142.975s) (an 8-hundredth margin and half the bar
// field), across it trunc(8s) + trunc(7.5s).
int barcodeBoxHalfLength(double previewScale);
int barcodeBoxHalfWidth(double previewScale);

// The box lies across the window: on a label sheet when the label's writing
// direction differs from its print direction, on an envelope or postcard
// when BarcodeYoko is 1 or a landscape envelope is shown turned.
bool barcodeBoxAcross(const PreviewState& s);

// Nothing (the box keeps its previous corners) on a label sheet whose cells
// are too small for a barcode, or when the data cannot be composed: a short
// postcode, or characters that are not digits where the postcode and the
// encoded reference need them. The data comes from `texts` (the
// addressee's postcode and the address part): the preview's copies on
// screen, the page's texts on paper.
std::optional<CustomerBarcodePlan> planCustomerBarcode(const PreviewState& s, const PreviewTexts& texts);

} // namespace morvik
