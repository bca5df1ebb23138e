/*
 * Draws the landscape sender block on the preview through the printer's layout in screen units,
 * either alone or beside the landscape addressee.
 */
#include "preview_render/SenderLandscapeScreen.h"

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/AddresseeLandscapeScreen.h"
#include "print/DrawItem.h"
#include "print/LayoutTarget.h"
#include "print/SenderLandscapeInput.h"

namespace morvik {

namespace {

void drawSender(PreviewState& state, platform::Dc& dc, bool beside)
{
    // Placed within DateBox's edges, like the horizontal and vertical sender blocks.
    const EdgeBox& box = state.DateBox;
    drawRuns(dc,
             layoutSenderLandscape(senderLandscapeInput(state, state.Texts,
                                                        {box.left, box.top, box.right, box.bottom}),
                                   LayoutTarget::screen(state.PreviewScale), beside));
}

} // namespace

void PreviewSenderLandscape(PreviewState& state, platform::Dc& dc)
{
    drawSender(state, dc, false);
}

void PreviewSenderLandscapeWithAddressee(PreviewState& state, platform::Dc& dc)
{
    drawSender(state, dc, true);
}

void installSenderLandscapeRenderers(PreviewRenderers& renderers)
{
    renderers.PreviewSenderLandscape = PreviewSenderLandscape;
    // Also fills the entry declared with the landscape addressee renderer, which reaches the
    // beside variant only through that entry.
    PreviewSenderLandscapeWithAddresseeEntry() = PreviewSenderLandscapeWithAddressee;
}

} // namespace morvik
