/*
 * Prints the landscape sender block on the printer's context. Both entry points build the block's
 * input from the preview state, the page's texts and its date box, lay it out against the paper
 * target and draw the runs; they differ only in the beside flag.
 */
#include "print/SenderLandscapePrinter.h"

#include "preview/PreviewState.h"
#include "print/DrawItem.h"
#include "print/SenderLandscapeInput.h"

namespace morvik {

namespace {

void drawSender(const PreviewState& state, const PrinterPage& page, platform::Dc& dc, bool beside)
{
    drawRuns(dc, layoutSenderLandscape(senderLandscapeInput(state, page.texts, page.dateBox),
                                       LayoutTarget::printer(state.PreviewScale, page.paper), beside));
}

} // namespace

void DrawSenderLandscape(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    drawSender(state, page, dc, false);
}

void DrawSenderLandscapeWithAddressee(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    drawSender(state, page, dc, true);
}

} // namespace morvik
