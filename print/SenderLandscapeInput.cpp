#include "print/SenderLandscapeInput.h"

#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "print/PreviewSenderHorizontalInput.h"

namespace morvik {

SenderLandscapeInput senderLandscapeInput(const PreviewState& state, const PreviewTexts& texts,
                                          const platform::Rect& dateBox)
{
    SenderLandscapeInput in;
    in.block = senderHorizontalInput(state, texts, dateBox);
    in.orientation = state.EnvelopeOrientation;
    in.international = state.International;
    in.futoSize = state.EnvelopeSize;
    // The polygon is in the turned picture exactly when the window shows the
    // page turned.
    in.turned = isShownTurned(state) ? 1 : 0;
    in.bandPixels = state.CaptionBandPx;
    in.pageLengthPixels = state.PageHeightPx;
    return in;
}

} // namespace morvik
