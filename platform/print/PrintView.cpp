/*
 * Empty default bodies for the optional hooks, so a view overrides only what it needs.
 */
#include "platform/print/PrintView.h"

namespace platform {

void PrintView::onBeginPrinting(Dc&, PrintInfo&) {}
void PrintView::onPrepareDC(Dc&, PrintInfo&) {}
void PrintView::onEndPrinting(Dc&, PrintInfo&) {}
void PrintView::onEndPrintPreview() {}

} // namespace platform
