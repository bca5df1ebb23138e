/*
 * Checks AddressFormKeys::decide, which turns one key event into an Action. The event is given as
 * press or release, key code, Shift state, Alt state and form kind. A single table of cases runs
 * through one loop. It covers Enter swallowed, Shift press and release tracked, F1 help, F9 copy
 * toggle, Shift+F11 postcode table toggle, and ordinary keys passed on. On form kinds 1 and 2 the
 * table expects F9 and Shift+F11 to be only swallowed. With Alt held, the rows expect F1, F9,
 * Shift+F11 and Enter to go on, while Shift is still tracked.
 */
#include "app/AddressFormKeys.h"

#include <gtest/gtest.h>

#include <Qt>

namespace morvik {
namespace {

using Action = AddressFormKeys::Action;

// One row of the table. `what` labels the failure. `pressed` false means a key release.
// `shiftHeld` is the Shift state the event arrives with, so the Shift release row has it true.
struct KeyCase {
    const char* what;
    bool pressed;
    int key;
    bool shiftHeld;
    int formKind;
    Action expected;
    // Last, with a default, so the rows without Alt can stop after six values; aggregate
    // initialisation sets it only when a seventh is given.
    bool altHeld = false;
};

TEST(AddressFormKeys, DecidesEveryFilteredKey)
{
    const KeyCase cases[] = {
        {"Enter is eaten", true, Qt::Key_Return, false, 0, Action::Swallow},
        {"keypad Enter is eaten", true, Qt::Key_Enter, false, 0, Action::Swallow},
        {"Shift down is tracked", true, Qt::Key_Shift, false, 0, Action::ShiftPressed},
        {"Shift up is tracked", false, Qt::Key_Shift, true, 0, Action::ShiftReleased},
        {"F1 opens help", true, Qt::Key_F1, false, 0, Action::Help},
        {"F9 toggles the copy", true, Qt::Key_F9, false, 0, Action::ToggleCopy},
        {"F9 with Shift still toggles the copy", true, Qt::Key_F9, true, 0, Action::ToggleCopy},
        {"F9 on another form kind is only eaten", true, Qt::Key_F9, false, 1, Action::Swallow},
        {"Shift+F11 flips the postcode table", true, Qt::Key_F11, true, 0, Action::ToggleZipFile},
        {"F11 without Shift is eaten and does nothing", true, Qt::Key_F11, false, 0, Action::Swallow},
        {"Shift+F11 on another form kind is eaten", true, Qt::Key_F11, true, 2, Action::Swallow},
        {"letters go on to the controls", true, Qt::Key_A, false, 0, Action::PassOn},
        {"Tab goes on to the dialog navigation", true, Qt::Key_Tab, false, 0, Action::PassOn},
        {"F5 goes on to the accelerators", true, Qt::Key_F5, false, 0, Action::PassOn},
        {"key up of F9 goes on", false, Qt::Key_F9, false, 0, Action::PassOn},
        // With Alt the form's own keys go on, to accelerators that have none
        // of them: nothing happens.
        {"Alt+F1 opens no help", true, Qt::Key_F1, false, 0, Action::PassOn, true},
        {"Alt+F9 leaves the copy mode", true, Qt::Key_F9, false, 0, Action::PassOn, true},
        {"Shift+Alt+F11 leaves the postcode table", true, Qt::Key_F11, true, 0, Action::PassOn, true},
        {"Alt+Enter goes on", true, Qt::Key_Return, false, 0, Action::PassOn, true},
        {"Shift with Alt held is still tracked", true, Qt::Key_Shift, false, 0, Action::ShiftPressed, true},
        {"Shift's release with Alt held is still tracked", false, Qt::Key_Shift, true, 0, Action::ShiftReleased, true},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the others; the streamed label
    // names the failing row.
    for (const KeyCase& c : cases)
        EXPECT_EQ(AddressFormKeys::decide(c.pressed, c.key, c.shiftHeld, c.altHeld, c.formKind), c.expected) << c.what;
}

} // namespace
} // namespace morvik
