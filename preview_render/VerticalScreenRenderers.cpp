/*
 * Draws the vertical addressee and sender blocks on the preview through the printer layouts in
 * screen units. When both sides show, the addressee renderer also draws the sender beside it,
 * vertical or horizontal by the sender's text-direction setting. The horizontal one is reached
 * through a shared entry filled elsewhere, and the side note is drawn last.
 */
#include "preview_render/VerticalScreenRenderers.h"

#include "preview/PreviewState.h"
#include "print/AddresseeVerticalLayout.h"
#include "print/DrawItem.h"
#include "print/LayoutTarget.h"
#include "print/PreviewVerticalInputs.h"
#include "print/SenderVerticalLayout.h"
#include "print/SideNoteLayout.h"

namespace morvik {

namespace {

platform::Rect rectOf(const EdgeBox& box)
{
    return {box.left, box.top, box.right, box.bottom};
}

void drawSender(PreviewState& state, platform::Dc& dc, bool beside)
{
    // DateBox gives the frame both for the sender alone and for the sender beside the addressee.
    drawRuns(dc, layoutSenderVertical(senderVerticalInput(state, state.Texts, rectOf(state.DateBox)),
                                      LayoutTarget::screen(state.PreviewScale), beside));
}

} // namespace

ScreenBlockRenderer& PreviewSenderHorizontalWithAddresseeEntry()
{
    // A function-local static, so one entry serves the whole program. It starts empty, is written
    // by the horizontal install and is read by PreviewAddresseeVertical.
    static ScreenBlockRenderer entry;
    return entry;
}

void PreviewAddresseeVertical(PreviewState& state, platform::Dc& dc)
{
    const LayoutTarget target = LayoutTarget::screen(state.PreviewScale);
    drawRuns(dc, layoutAddresseeVertical(addresseeVerticalInput(state, state.Texts), target));
    // A sender is drawn beside the addressee only when both sides print on one sheet. SMojiMuki 0
    // picks the vertical block; any other value picks the horizontal one, which is skipped while
    // its entry is empty.
    if (state.BothSides == 1) {
        if (state.Settings.SMojiMuki == 0) {
            PreviewSenderVerticalWithAddressee(state, dc);
        } else if (const ScreenBlockRenderer& horizontal = PreviewSenderHorizontalWithAddresseeEntry()) {
            horizontal(state, dc);
        }
    }
    // Drawn last, over both blocks, in SideNoteBox and bounded by the page's pixel size.
    const SideNoteInput note = sideNoteInput(state, state.SideNoteExtent.across, rectOf(state.SideNoteBox));
    drawRuns(dc, layoutSideNote(note, target, state.PageWidthPx, state.PageHeightPx));
}

void PreviewSenderVertical(PreviewState& state, platform::Dc& dc)
{
    drawSender(state, dc, false);
}

void PreviewSenderVerticalWithAddressee(PreviewState& state, platform::Dc& dc)
{
    drawSender(state, dc, true);
}

} // namespace morvik
