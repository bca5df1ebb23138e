/*
 * Fills the noshi view's hook table. The preview hooks point at the preview placement and copy
 * functions, and the print hooks run paper preparation, margin measurement when the job begins,
 * and the drawing of the one page.
 */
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
    // paperSizeAuto is asked again on each preparation; an empty function counts as off.
    hooks.preparePaper = [paperSizeAuto](CMorvikView2& form) {
        prepareNoshiDeviceMode(platform::PrinterDefaults::application().deviceMode(), form.State,
                               paperSizeAuto && paperSizeAuto());
    };
    // Captures by value the preparePaper set just above, so reassigning hooks.preparePaper later
    // does not change what printing prepares.
    hooks.preparePrinting = [preparePaper = hooks.preparePaper](CMorvikView2& form, platform::PrintInfo& info) {
        preparePaper(form);
        return info.doPreparePrinting();
    };
    hooks.beginPrinting = [](CMorvikView2& form, platform::Dc& dc, platform::PrintInfo&) {
        measureNoshiStartMargins(dc.deviceCaps(), form.State, form.store());
    };
    hooks.printPage = [](CMorvikView2& form, platform::Dc& dc, platform::PrintInfo&) {
        // With no preview a null state is passed, and the page prints blank.
        const CDlgPreview* preview = form.preview();
        printNoshiPage(dc, form.State, preview ? &preview->State : nullptr);
    };
}

} // namespace morvik
