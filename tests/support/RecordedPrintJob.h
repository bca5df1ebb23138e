#pragma once

// A print job run hook by hook as the print loop runs them, on a printer
// without margins: each page drawn onto a recording context that `page`
// reads before the next page is drawn.

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterDefaults.h"

#include <QSize>

#include <functional>

namespace morvik::test {

// `paper`: the page in device pixels of a 600 dpi printer.
template <typename View>
void recordPrintJob(View& view, QSize paper, const std::function<void(const platform::RecordingDc&)>& page)
{
    platform::PrinterDefaults printer;
    view.PrinterSettings = &printer;
    platform::PrintInfo info;
    view.onPreparePrinting(info);  // the job's pages; the dialog step is the loop's
    platform::RecordingDc dc(platform::DeviceCaps::forPage(600, 600, paper, {}));
    view.onBeginPrinting(dc, info);
    for (int number = info.minPage(); number <= info.maxPage(); ++number) {
        info.currentPage = number;
        view.onPrepareDC(dc, info);
        if (!info.continuePrinting)
            break;
        dc.clear();
        view.onPrint(dc, info);
        page(dc);
    }
    view.onEndPrinting(dc, info);
    view.PrinterSettings = nullptr;
}

// The address form's job the print command starts (not the list's), each
// page drawn through the form's printer layout table on a 長３号 page.
template <typename Form>
void recordPrintJob(Form& form, const std::function<void(const platform::RecordingDc&)>& page)
{
    form.ListPrintMode = 0;
    recordPrintJob(form, QSize(2835, 5551), page);
}

} // namespace morvik::test
