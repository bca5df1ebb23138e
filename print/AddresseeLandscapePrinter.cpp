/*
 * Prints the landscape or international addressee block. One input serves both the block and the
 * side note, so the note follows the same orientation and preview turn. The sender beside the
 * block comes through an entry the program may fill.
 */
#include "print/AddresseeLandscapePrinter.h"

#include "preview/PreviewState.h"
#include "print/AddresseeLandscapeInputs.h"
#include "print/AddresseeLandscapeLayout.h"
#include "print/DcTextExtent.h"
#include "print/DrawItem.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

PrinterBlockLayout& DrawSenderLandscapeWithAddresseeEntry()
{
    // A function-local static, so every caller fills and reads the same entry, which stays empty
    // until set.
    static PrinterBlockLayout entry;
    return entry;
}

void DrawAddresseeLandscape(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    const LayoutTarget target = LayoutTarget::printer(state.PreviewScale, page.paper);
    const AddresseeLandscapeInput in = addresseeLandscapeInput(state, page.texts);
    drawRuns(dc, layoutAddresseeLandscape(in, target, textExtentOn(dc)));
    if (state.BothSides == 1) {
        if (const PrinterBlockLayout& sender = DrawSenderLandscapeWithAddresseeEntry())
            sender(state, page, dc);
    }
    drawRuns(dc, layoutLandscapeSideNote(sideNoteInput(state, page.sideNoteHeight, page.sideNoteBox), target,
                                         in.orientation, in.previewTurned != 0, state.PageWidthPx,
                                         state.PageHeightPx, state.CaptionBandPx));
}

} // namespace morvik
