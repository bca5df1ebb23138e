#pragma once

// Switching requester printing on and off, and resuming it when the form
// starts, on the form's values and its requester table. The view enables and
// disables its controls and shows the messages; the steps that decide what
// the form holds are here.
//
// Whatever the stored page, the page shown is kept within the requesters
// read; with no requesters the form shows its own values.

#include "data/DataFileFormat.h"
#include "data/DataFileMessages.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferRequesters.h"

#include <vector>

namespace platform {
class Registry;
}

namespace morvik {

struct RequesterPrintingResult {
    // Requester printing is on afterwards (form.sashidasFile).
    bool on = false;
    // The page shown, 1…count; 0 when the form shows its own values.
    int shownPage = 0;
    // In the order to show them.
    std::vector<DataMessage> messages;
};

class TransferRequesterPrinting {
public:
    // The check box turned on: the sender file (the older list converted
    // first), refused with the long message when none is chosen; else the
    // stored page, the table read, and the page's requester shown.
    static RequesterPrintingResult switchOn(TransferFormState& form, TransferRequesters& table,
                                            ::platform::Registry& registry, DataEncoding encoding);

    // The check box turned off: the form's own values back, amount state 0,
    // and the page stored as the sender page of both forms.
    static void switchOff(TransferFormState& form, ::platform::Registry& registry);

    // The form starting with requester printing stored on: refused as above
    // when the sender file is NoFileText; nothing read, still on, when no
    // path is stored; else as switchOn.
    static RequesterPrintingResult resume(TransferFormState& form, TransferRequesters& table,
                                          ::platform::Registry& registry, DataEncoding encoding);

private:
    static RequesterPrintingResult start(const QString& path, TransferFormState& form, TransferRequesters& table,
                                         ::platform::Registry& registry, DataEncoding encoding);
};

} // namespace morvik
