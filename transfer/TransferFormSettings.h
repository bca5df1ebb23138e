#pragma once

// The transfer form's values in the settings store, section "YFurikae": read
// when the form starts, written when it closes or another form takes its
// place. The file path ("FileYF"), the sender page ("FileSashidas" "Page")
// and the blocks of the preview are kept by their own owners; see each
// function.

#include "transfer/TransferFormState.h"

#include <QString>

namespace platform {
class Registry;
}

namespace morvik {

class TransferFormSettings {
public:
    static QString section() { return QStringLiteral("YFurikae"); }

    // The form's values with the defaults of a fresh store: every text empty,
    // そのまま, "ＭＳ ゴシック" 128, requester printing off, start margins
    // measured. Derived values follow: the folded account digits, the two
    // subscriber lines, and the form's own amount and requester fields (so
    // switching requester printing on and off gives back what was stored).
    // A stored orientation other than 0 or 1 reads as 0; a stored amount the
    // amount edit would refuse (more than 8 digits, not half-width digits, a
    // leading zero) reads as empty. The requester page is "FileSashidas" "Page" (default 1),
    // not yet limited to the requesters read.
    static TransferFormState load(const ::platform::Registry& registry);

    // What closing the form writes: the eight texts (an empty one, and an
    // amount of "0", remove their value), orientation, yen mark, receipt
    // address, face, requester printing, the sender page while requester
    // printing is on, and the start margins and print offsets.
    // "PrinterMarginAutoGet" has its own command and is not written here.
    static void save(const TransferFormState& form, ::platform::Registry& registry);
};

} // namespace morvik
