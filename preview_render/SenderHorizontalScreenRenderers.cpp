/*
 * Draws the horizontal sender block on the preview, either alone or beside the addressee. It
 * passes screen units to the printer's layout and draws the runs that layout returns.
 */
#include "preview_render/SenderHorizontalScreenRenderers.h"

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/DrawItem.h"
#include "print/LayoutTarget.h"
#include "print/PreviewSenderHorizontalInput.h"

namespace morvik {

namespace {

void drawSender(PreviewState& state, platform::Dc& dc, bool beside)
{
    // The block lies within DateBox's edges. The beside flag only changes what the shared layout
    // produces.
    const EdgeBox& box = state.DateBox;
    drawRuns(dc, layoutSenderHorizontal(
                     senderHorizontalInput(state, state.Texts,
                                           {box.left, box.top, box.right, box.bottom}),
                     LayoutTarget::screen(state.PreviewScale), beside));
}

} // namespace

void PreviewSenderHorizontal(PreviewState& state, platform::Dc& dc)
{
    drawSender(state, dc, false);
}

void PreviewSenderHorizontalWithAddressee(PreviewState& state, platform::Dc& dc)
{
    drawSender(state, dc, true);
}

void installSenderHorizontalRenderers(PreviewRenderers& renderers)
{
    renderers.PreviewSenderHorizontal = PreviewSenderHorizontal;
    // Fills the entry that PreviewAddresseeVertical reads when both sides show and SMojiMuki is
    // not 0. Until this runs, that entry is empty and the sender beside the addressee is skipped.
    PreviewSenderHorizontalWithAddresseeEntry() = PreviewSenderHorizontalWithAddressee;
}

} // namespace morvik
