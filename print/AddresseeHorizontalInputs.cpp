#include "print/AddresseeHorizontalInputs.h"

#include "preview/PreviewState.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

AddresseeHorizontalInput addresseeHorizontalInput(const PreviewState& state, const PreviewTexts& texts)
{
    // The texts are read as the vertical block reads them; the settings
    // copy holds the horizontal family while "A MojiMuki" is 1.
    const AddresseeVerticalInput vertical = addresseeVerticalInput(state, texts);
    AddresseeHorizontalInput in;
    in.texts = vertical.texts;
    in.attributes = state.Settings.AddresseeLines;
    in.yubinIchi = state.Settings.AYubinIchi;
    in.yokoCenter = state.Settings.YokoCenter;
    in.keishoIkiSmall = state.Settings.KeishoIkiSmall;
    const Polygon& p = state.AddressPolygon;
    in.frame = {p.topLeft.x(), p.topLeft.y(), p.topRight.x(), p.bottomLeft.y()};
    return in;
}

} // namespace morvik
