#pragma once

// The transfer form as the program makes it: its view with the program's
// services (recent-file lists, the frame's window placement, paper-size
// switch and form switch) and the preview renderers installed.

#include "app/FormFactory.h"
#include "transfer/TransferView.h"

#include <memory>

namespace morvik {

// The program's services for a transfer form shown by the frame of `context`.
TransferViewServices transferFormServices(platform::Registry& store, const FormContext& context);

std::unique_ptr<platform::FormView> createTransferForm(const FormContext& context);

} // namespace morvik
