#include "noshi/NoshiPrintHooks.h"

#include "noshi/NoshiPreviewShow.h"
#include "noshi/NoshiPrint.h"
#include "noshi/NoshiView.h"
#include "noshi/NoshiViewHooks.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterDefaults.h"
#include "preview/CDlgPreview.h"

namespace morvik {

void installNoshiViewHooks(NoshiViewHooks& hooks, std::function<bool()> paperSizeAuto)
{
    hooks.showPreview = ShowNoshiPreview;
    hooks.copyToPreview = copyNoshiToPreview;
    hooks.preparePrinting = [paperSizeAuto](CMorvikView2& form, platform::PrintInfo& info) {
        prepareNoshiDeviceMode(platform::PrinterDefaults::application().deviceMode(), form.State,
                               paperSizeAuto && paperSizeAuto());
        return info.doPreparePrinting();
    };
    hooks.beginPrinting = [](CMorvikView2& form, platform::Dc& dc, platform::PrintInfo&) {
        measureNoshiStartMargins(dc.deviceCaps(), form.State, form.store());
    };
    hooks.printPage = [](CMorvikView2& form, platform::Dc& dc, platform::PrintInfo&) {
        const CDlgPreview* preview = form.preview();
        printNoshiPage(dc, form.State, preview ? &preview->State : nullptr);
    };
}

} // namespace morvik
