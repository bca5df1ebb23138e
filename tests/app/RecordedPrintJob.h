#pragma once

// The job the print command starts, run hook by hook as the print loop runs
// them, each page drawn through the form's printer layout table onto a
// recording context that `page` reads before the next page is drawn.

#include "app/MorvikView1.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterDefaults.h"

#include <functional>

namespace morvik::test {

inline void recordPrintJob(CMorvikView1& form, const std::function<void(const platform::RecordingDc&)>& page)
{
    platform::PrinterDefaults printer;
    form.PrinterSettings = &printer;
    form.ListPrintMode = 0;
    platform::PrintInfo info;
    form.onPreparePrinting(info);  // the job's pages; the dialog step is the loop's
    platform::RecordingDc dc(platform::DeviceCaps::forPage(600, 600, QSize(2835, 5551), {}));
    form.onBeginPrinting(dc, info);
    for (int number = info.minPage(); number <= info.maxPage(); ++number) {
        info.currentPage = number;
        form.onPrepareDC(dc, info);
        if (!info.continuePrinting)
            break;
        dc.clear();
        form.onPrint(dc, info);
        page(dc);
    }
    form.onEndPrinting(dc, info);
    form.PrinterSettings = nullptr;
}

} // namespace morvik::test
