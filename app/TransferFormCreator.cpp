/*
 * Builds the program's transfer form view. It installs the preview renderers, picks the registry
 * store, and fills the view's services with the frame services plus a paper-size switch.
 */
#include "app/TransferFormCreator.h"

#include "app/FormFrameServices.h"
#include "app/MainFrame.h"
#include "app/PreviewRendererTable.h"
#include "platform/registry/Registry.h"
#include "settings/CommonSettings.h"

namespace morvik {

TransferViewServices transferFormServices(platform::Registry& store, const FormContext& context)
{
    TransferViewServices services = TransferViewServices::system();
    fillFormFrameServices(services, store, context);
    // Captures `store` by reference, so the store must outlive the services. While a main frame
    // exists its switch wins; otherwise the stored printer paper size decides.
    services.paperSizeAuto = [&store] {
        if (const CMainFrame* frame = CMainFrame::mainFrame())
            return frame->PaperSizeAuto == 1;
        return common::PrinterPaperSize.read(store) == 1;
    };
    return services;
}

std::unique_ptr<platform::FormView> createTransferForm(const FormContext& context)
{
    installProgramPreviewRenderers();
    // Falls back to the application registry when the context carries no store.
    platform::Registry& store = context.store ? *context.store : platform::Registry::app();
    return std::make_unique<CMorvikView3>(store, transferFormServices(store, context), context.parent);
}

} // namespace morvik
