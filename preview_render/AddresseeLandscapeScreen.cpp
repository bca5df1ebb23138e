/*
 * Draws the landscape addressee block in the preview from the printer's layout at the preview
 * scale, then the landscape sender when both sides show, then the side note. Unlike the horizontal
 * form, the side-note layout here also takes the envelope orientation, whether the preview is
 * turned and the caption band height, so the note follows the page as shown.
 */
#include "preview_render/AddresseeLandscapeScreen.h"

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/AddresseeLandscapeInputs.h"
#include "print/AddresseeLandscapeLayout.h"
#include "print/DcTextExtent.h"
#include "print/DrawItem.h"
#include "print/LayoutTarget.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

// A function-local static: one entry for the whole program, empty until an installer assigns it.
ScreenBlockRenderer& PreviewSenderLandscapeWithAddresseeEntry()
{
    static ScreenBlockRenderer entry;
    return entry;
}

void PreviewAddresseeLandscape(PreviewState& state, platform::Dc& dc)
{
    const LayoutTarget target = LayoutTarget::screen(state.PreviewScale);
    const AddresseeLandscapeInput in = addresseeLandscapeInput(state, state.Texts);
    drawRuns(dc, layoutAddresseeLandscape(in, target, textExtentOn(dc)));
    if (state.BothSides == 1) {
        if (const ScreenBlockRenderer& sender = PreviewSenderLandscapeWithAddresseeEntry())
            sender(state, dc);
    }
    const EdgeBox& box = state.SideNoteBox;
    const SideNoteInput note =
        sideNoteInput(state, state.SideNoteExtent.across, platform::Rect{box.left, box.top, box.right, box.bottom});
    drawRuns(dc, layoutLandscapeSideNote(note, target, in.orientation, in.previewTurned != 0, state.PageWidthPx,
                                         state.PageHeightPx, state.CaptionBandPx));
}

void installAddresseeLandscapeRenderer(PreviewRenderers& renderers)
{
    renderers.PreviewAddresseeLandscape = PreviewAddresseeLandscape;
}

} // namespace morvik
