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
    drawRuns(dc, layoutAddresseeHorizontal(addresseeHorizontalInput(state), target, textExtentOn(dc)));
    if (state.BothSides == 1) {
        if (state.Settings.SMojiMuki == 0)
            DrawSenderVerticalWithAddressee(state, page, dc);
        else if (const PrinterBlockLayout& horizontal = DrawSenderHorizontalWithAddresseeEntry())
            horizontal(state, page, dc);
    }
    drawRuns(dc, layoutSideNote(sideNoteInput(state, page.sideNoteHeight, page.sideNoteBox), target,
                                state.PageWidthPx, state.PageHeightPx));
}

} // namespace morvik
