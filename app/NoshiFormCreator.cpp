/*
 * Builds the noshi form's view: system services filled with the frame's services for the context,
 * and the program's preview renderers installed before the view is made.
 */
#include "app/NoshiFormCreator.h"

#include "app/FormFrameServices.h"
#include "app/PreviewRendererTable.h"
#include "platform/registry/Registry.h"

namespace morvik {

NoshiViewServices noshiFormServices(platform::Registry& store, const FormContext& context)
{
    NoshiViewServices services = NoshiViewServices::system();
    fillFormFrameServices(services, store, context);
    return services;
}

std::unique_ptr<platform::FormView> createNoshiForm(const FormContext& context)
{
    installProgramPreviewRenderers();
    // A context without a store uses the application's registry.
    platform::Registry& store = context.store ? *context.store : platform::Registry::app();
    return std::make_unique<CMorvikView2>(store, noshiFormServices(store, context), context.parent);
}

} // namespace morvik
