#pragma once

namespace morvik {

// What the address form does with a key before the form's controls and the
// frame's accelerators see it. Kept apart from the widget so the table of keys
// can be tested on its own.
class AddressFormKeys {
public:
    enum class Action {
        PassOn,         // not ours: dialog keys, then the frame's accelerators
        Swallow,        // eaten without effect (Enter, F11 without Shift, …)
        ShiftPressed,
        ShiftReleased,
        Help,
        ToggleCopy,     // F9
        ToggleZipFile,  // Shift+F11
    };

    // `key` is a Qt::Key value; `shiftHeld` is the form's own Shift tracking
    // (ShiftDown), which is what decides Shift+F11; `altHeld` is Alt held
    // without AltGr (platform::heldWithAlt): Enter, F1, F9 and F11 then go
    // on, to the accelerators, which have none of them with Alt, so they do
    // nothing; `formKind` 0 is the address form.
    static Action decide(bool pressed, int key, bool shiftHeld, bool altHeld, int formKind);
};

} // namespace morvik
