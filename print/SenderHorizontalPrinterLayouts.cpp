/*
 * Draws the horizontal sender block on the printer: both entry points build the input from the
 * preview state and the page's texts and date box, lay it out at the preview scale, and draw the
 * runs, differing only in the beside-addressee flag.
 */
#include "print/SenderHorizontalPrinterLayouts.h"

#include "preview/PreviewState.h"
#include "print/DrawItem.h"
#include "print/PreviewSenderHorizontalInput.h"

namespace morvik {

namespace {

void drawSender(const PreviewState& state, const PrinterPage& page, platform::Dc& dc, bool beside)
{
    drawRuns(dc, layoutSenderHorizontal(senderHorizontalInput(state, page.texts, page.dateBox),
                                        LayoutTarget::printer(state.PreviewScale, page.paper), beside));
}

} // namespace

void DrawSenderHorizontal(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    drawSender(state, page, dc, false);
}

void DrawSenderHorizontalWithAddressee(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    drawSender(state, page, dc, true);
}

} // namespace morvik
