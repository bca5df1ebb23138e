/*
 * Keeps a table of form creators indexed by form number. Slot 0 is left empty so that numbers 1 to
 * 3 index it directly, and create() runs a slot only when canCreate() finds it filled. The address
 * form's creator builds its view from the system services plus the frame's menu and caption
 * callbacks, and a form switch deferred to the event loop.
 */
#include "app/FormFactory.h"

#include "app/MainFrame.h"
#include "app/MorvikView1.h"
#include "app/NoshiFormCreator.h"
#include "app/PreviewRendererTable.h"
#include "app/TransferFormCreator.h"
#include "platform/registry/Registry.h"

#include <QMetaObject>

#include <array>

namespace morvik {

namespace {

std::unique_ptr<platform::FormView> createAddressForm(const FormContext& context)
{
    installProgramPreviewRenderers();
    AddressFormServices services = AddressFormServices::system();
    services.rebuildRecentFileMenu = context.rebuildRecentFileMenu;
    services.setRibbonCaption = context.setRibbonCaption;
    // The switch replaces the view whose command asked for it, so it runs
    // once that command has returned.
    services.switchForm = [](int form) {
        CMainFrame* frame = CMainFrame::mainFrame();
        if (!frame)
            return false;
        QMetaObject::invokeMethod(frame, [frame, form] { frame->switchToForm(form); }, Qt::QueuedConnection);
        return true;
    };
    // Without a store in the context, the application's registry is used.
    platform::Registry& store = context.store ? *context.store : platform::Registry::app();
    return std::make_unique<CMorvikView1>(store, std::move(services), context.parent);
}

std::array<FormFactory::Creator, FormFactory::LastForm + 1>& creators()
{
    // Built on first use and shared by every call, so creators set with setCreator() stay in place
    // for the rest of the run.
    static std::array<FormFactory::Creator, FormFactory::LastForm + 1> table{
        {{}, createAddressForm, createNoshiForm, createTransferForm}};
    return table;
}

} // namespace

bool FormFactory::canCreate(int form)
{
    return isFormNumber(form) && bool(creators()[size_t(form)]);
}

std::unique_ptr<platform::FormView> FormFactory::create(int form, const FormContext& context)
{
    if (!canCreate(form))
        return nullptr;
    return creators()[size_t(form)](context);
}

FormFactory::Creator FormFactory::setCreator(int form, Creator creator)
{
    if (!isFormNumber(form))
        return {};
    // The old creator is moved out before the new one goes in, so the caller receives it intact.
    Creator old = std::move(creators()[size_t(form)]);
    creators()[size_t(form)] = std::move(creator);
    return old;
}

QString FormFactory::formName(int form)
{
    switch (form) {
    case 1:
        return QStringLiteral("宛名");
    case 2:
        return QStringLiteral("のし");
    case 3:
        return QStringLiteral("郵便振替");
    default:
        return QString();
    }
}

} // namespace morvik
