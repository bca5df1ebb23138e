/*
 * Draws the horizontal addressee block in the preview. The printer's layout runs at the preview
 * scale, with text measured on the window's device context, and its runs are painted. When both
 * sides show, the horizontal sender follows through its installable entry. The side note is drawn
 * last, laid out from the side-note box and the page size in pixels.
 */
#include "preview_render/AddresseeHorizontalScreen.h"

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/AddresseeHorizontalInputs.h"
#include "print/AddresseeHorizontalLayout.h"
#include "print/DcTextExtent.h"
#include "print/DrawItem.h"
#include "print/LayoutTarget.h"
#include "print/PreviewVerticalInputs.h"
#include "print/SideNoteLayout.h"

namespace morvik {

void PreviewAddresseeHorizontal(PreviewState& state, platform::Dc& dc)
{
    const LayoutTarget target = LayoutTarget::screen(state.PreviewScale);
    drawRuns(dc, layoutAddresseeHorizontal(addresseeHorizontalInput(state, state.Texts), target, textExtentOn(dc)));
    // Beside a horizontal addressee the sender is always horizontal, whatever
    // its own writing value says.
    if (state.BothSides == 1) {
        // An entry left empty tests false, and then no sender is drawn.
        if (const ScreenBlockRenderer& horizontal = PreviewSenderHorizontalWithAddresseeEntry())
            horizontal(state, dc);
    }
    const EdgeBox& box = state.SideNoteBox;
    const SideNoteInput note =
        sideNoteInput(state, state.SideNoteExtent.across, platform::Rect{box.left, box.top, box.right, box.bottom});
    drawRuns(dc, layoutSideNote(note, target, state.PageWidthPx, state.PageHeightPx));
}

void installAddresseeHorizontalRenderer(PreviewRenderers& renderers)
{
    renderers.PreviewAddresseeHorizontal = PreviewAddresseeHorizontal;
}

} // namespace morvik
