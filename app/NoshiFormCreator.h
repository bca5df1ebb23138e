#pragma once

// The noshi form as the program makes it: its view with the program's
// services (recent-file lists, the frame's window placement and form
// switch) and the preview renderers installed.

#include "app/FormFactory.h"
#include "noshi/NoshiView.h"

#include <memory>

namespace morvik {

// The program's services for a noshi form shown by the frame of `context`.
NoshiViewServices noshiFormServices(platform::Registry& store, const FormContext& context);

std::unique_ptr<platform::FormView> createNoshiForm(const FormContext& context);

} // namespace morvik
