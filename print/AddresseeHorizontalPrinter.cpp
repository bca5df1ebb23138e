/*
 * Prints the horizontal addressee block for an upright envelope on a printer target built from the
 * preview scale and the page's paper placement, with text measured on the same device context it
 * is drawn on. The sender follows when both sides share a sheet, then the side note, in that
 * order.
 */
#include "print/AddresseeHorizontalPrinter.h"

#include "preview/PreviewState.h"
#include "print/AddresseeHorizontalInputs.h"
#include "print/AddresseeHorizontalLayout.h"
#include "print/DcTextExtent.h"
#include "print/DrawItem.h"
#include "print/PreviewVerticalInputs.h"
#include "print/SideNoteLayout.h"

namespace morvik {

void DrawAddresseeHorizontal(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    const LayoutTarget target = LayoutTarget::printer(state.PreviewScale, page.paper);
    drawRuns(dc, layoutAddresseeHorizontal(addresseeHorizontalInput(state, page.texts), target, textExtentOn(dc)));
    // Beside a horizontal addressee the sender is always horizontal, whatever
    // its own writing value says.
    if (state.BothSides == 1) {
        // The entry may be empty and is tested before it is called.
        if (const PrinterBlockLayout& horizontal = DrawSenderHorizontalWithAddresseeEntry())
            horizontal(state, page, dc);
    }
    drawRuns(dc, layoutSideNote(sideNoteInput(state, page.sideNoteHeight, page.sideNoteBox), target,
                                state.PageWidthPx, state.PageHeightPx));
}

} // namespace morvik
