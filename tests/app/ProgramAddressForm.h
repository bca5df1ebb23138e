#pragma once

// The address form exactly as the program makes it: through the form factory
// with the program's own services (its preview window included), started as
// the frame starts it, modal dialogs answered with OK, and the deferred read
// of the addressee file run at once.

#include "app/AddressFormIds.h"
#include "app/FormFactory.h"
#include "app/MorvikView1.h"
#include "platform/ui/TimerSet.h"

#include <QDialog>
#include <QWidget>

#include <memory>

namespace morvik::test {

inline std::unique_ptr<CMorvikView1> startProgramAddressForm(QWidget& frame, platform::Registry& store)
{
    FormContext context;
    context.parent = &frame;
    context.store = &store;
    std::unique_ptr<platform::FormView> view = FormFactory::create(1, context);
    auto* form = dynamic_cast<CMorvikView1*>(view.get());
    if (!form)
        return nullptr;
    view.release();
    std::unique_ptr<CMorvikView1> owned(form);
    owned->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    owned->onInitialUpdate();
    if (owned->timers().isActive(AddressFormIds::RefreshTimer))
        owned->onRefreshTimer();
    return owned;
}

} // namespace morvik::test
