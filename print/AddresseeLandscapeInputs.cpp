#include "print/AddresseeLandscapeInputs.h"

#include "preview/PreviewState.h"
#include "print/AddresseeHorizontalInputs.h"
#include "print/PrefectureRomaji.h"

namespace morvik {

AddresseeLandscapeInput addresseeLandscapeInput(const PreviewState& state, const PreviewTexts& texts)
{
    AddresseeLandscapeInput in;
    // The settings copy holds the family of the layout: the international
    // one on the international form, the horizontal one otherwise.
    in.block = addresseeHorizontalInput(state, texts);
    // The frame as the preview holds it, turned or not: the layout reads
    // its edges by the turn.
    const Polygon& p = state.AddressPolygon;
    in.block.frame = {p.topLeft.x(), p.topLeft.y(), p.topRight.x(), p.bottomRight.y()};

    HorizontalLandscapeLines& land = in.block.landscape;
    land.landscape = true;
    land.international = state.International == 1;
    land.nameFirst = land.international && state.EnvelopeOrientation != 2;
    land.postcodeGap = state.Settings.AddresseeLines.kokusaiPostcodeSpacing;
    const StampMarks& stamps = state.Settings.Stamps;
    land.businessReply = land.international && stamps.print == 1 && stamps.feeKind == 0;
    land.businessReplyText = GetPrefectureRomaji(texts.A.PostcodeDigits) + QStringLiteral(" JAPAN");
    land.stampFace = stamps.face;
    land.stampCharSet = stamps.charSet;

    in.orientation = state.EnvelopeOrientation;
    in.previewTurned = state.PreviewTurned;
    in.captionBandPx = state.CaptionBandPx;
    in.pageWidthPixels = state.PageWidthPx;
    in.pageLengthPixels = state.PageHeightPx;
    return in;
}

} // namespace morvik
