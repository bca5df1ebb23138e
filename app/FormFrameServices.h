#pragma once

// The services the main frame gives a data form (noshi, transfer): its
// recent-file lists, the window placement and the form switch.

#include "app/FormFactory.h"
#include "forms/FormViewServices.h"

namespace platform {
class Registry;
}

namespace morvik {

// Fills the frame's part of `services`; the recent-file lists live in `store`.
void fillFormFrameServices(FormViewServices& services, platform::Registry& store, const FormContext& context);

} // namespace morvik
