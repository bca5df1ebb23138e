/*
 * Draws the vertical blocks on the printer. Each entry builds the paper target from the preview
 * scale and the page's paper placement, lays its block out from the state and the page's texts,
 * and hands the items to drawRuns.
 */
#include "print/VerticalPrinterLayouts.h"

#include "preview/PreviewState.h"
#include "print/AddresseeVerticalLayout.h"
#include "print/DrawItem.h"
#include "print/PreviewVerticalInputs.h"
#include "print/SenderVerticalLayout.h"
#include "print/SideNoteLayout.h"

namespace morvik {

namespace {

LayoutTarget paperTarget(const PreviewState& state, const PrinterPage& page)
{
    return LayoutTarget::printer(state.PreviewScale, page.paper);
}

void drawSender(const PreviewState& state, const PrinterPage& page, platform::Dc& dc, bool beside)
{
    drawRuns(dc, layoutSenderVertical(senderVerticalInput(state, page.texts, page.dateBox), paperTarget(state, page), beside));
}

} // namespace

PrinterBlockLayout& DrawSenderHorizontalWithAddresseeEntry()
{
    // A function-local std::function stays empty until something assigns it; callers test it
    // before calling.
    static PrinterBlockLayout entry;
    return entry;
}

void DrawAddresseeVertical(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    const LayoutTarget target = paperTarget(state, page);
    drawRuns(dc, layoutAddresseeVertical(addresseeVerticalInput(state, page.texts), target));
    // The sender beside the addressee is drawn only when BothSides is 1: vertical when SMojiMuki
    // is 0, else through the horizontal entry if one is set. The side note comes last, after both
    // blocks.
    if (state.BothSides == 1) {
        if (state.Settings.SMojiMuki == 0)
            DrawSenderVerticalWithAddressee(state, page, dc);
        else if (const PrinterBlockLayout& horizontal = DrawSenderHorizontalWithAddresseeEntry())
            horizontal(state, page, dc);
    }
    drawRuns(dc, layoutSideNote(sideNoteInput(state, page.sideNoteHeight, page.sideNoteBox), target,
                                state.PageWidthPx, state.PageHeightPx));
}

void DrawSenderVertical(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    drawSender(state, page, dc, false);
}

void DrawSenderVerticalWithAddressee(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    drawSender(state, page, dc, true);
}

} // namespace morvik
