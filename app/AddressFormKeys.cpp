/*
 * Maps one key event of the address form to an action. Key releases matter only for Shift, Alt
 * chords go on untouched, and Enter, F9 and F11 are eaten unless they act on the address form.
 */
#include "app/AddressFormKeys.h"

#include <Qt>

namespace morvik {

AddressFormKeys::Action AddressFormKeys::decide(bool pressed, int key, bool shiftHeld, bool altHeld, int formKind)
{
    if (!pressed)
        return key == Qt::Key_Shift ? Action::ShiftReleased : Action::PassOn;
    // Shift itself still counts with Alt held, so the form's Shift tracking stays right.
    if (altHeld && key != Qt::Key_Shift)
        return Action::PassOn;

    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter never presses a default button nor leaves a field.
        return Action::Swallow;
    case Qt::Key_Shift:
        return Action::ShiftPressed;
    case Qt::Key_F1:
        return Action::Help;
    case Qt::Key_F9:
        return formKind == 0 ? Action::ToggleCopy : Action::Swallow;
    case Qt::Key_F11:
        // F11 without Shift, or on another form, is eaten.
        return shiftHeld && formKind == 0 ? Action::ToggleZipFile : Action::Swallow;
    default:
        return Action::PassOn;
    }
}

} // namespace morvik
