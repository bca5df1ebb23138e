#pragma once

#include <QString>

namespace platform {

class Dc;
class PrintInfo;

// The print hooks of a view, called by PrintLoop in this order:
//   onPreparePrinting (which calls info.doPreparePrinting() for the dialog),
//   onBeginPrinting, then for each page onPrepareDC and onPrint,
//   onEndPrinting; after a print preview closes, onEndPrintPreview.
// The Dc of the hooks draws on the printer (or the preview) with device
// (0, 0) at the printable area's corner. One Dc serves the whole job, so what
// a page sets (mapping mode, objects) is still set on the next page, as with
// a Windows printer DC; views set their mapping mode on every page.
class PrintView {
public:
    virtual ~PrintView() = default;

    // Sets the page count and the job name, then returns
    // info.doPreparePrinting(). False cancels the job.
    virtual bool onPreparePrinting(PrintInfo& info) = 0;
    virtual void onBeginPrinting(Dc& dc, PrintInfo& info);
    // Before each page; clear info.continuePrinting to stop the job here.
    virtual void onPrepareDC(Dc& dc, PrintInfo& info);
    virtual void onPrint(Dc& dc, PrintInfo& info) = 0;
    virtual void onEndPrinting(Dc& dc, PrintInfo& info);
    virtual void onEndPrintPreview();

    // The document title, which names the print job; read after
    // onPreparePrinting, so the view may set it there.
    virtual QString printJobTitle() const = 0;
};

} // namespace platform
