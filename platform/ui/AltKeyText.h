#pragma once

#include <QObject>

namespace platform {

// Alt is held and the key is no AltGr character (on X AltGr comes with the
// group switch, with Alt or without it). The keys a form or a dialog handles
// itself on their way down (F1, F9, Shift+F11, Return) do nothing with these
// modifiers: a key with Alt goes to the accelerators and the mnemonics only.
bool heldWithAlt(Qt::KeyboardModifiers modifiers);

// A key pressed with Alt goes to the mnemonics and the accelerators and to
// no control, in every window of the program:
// - the shortcuts see the key first, as it came, so the mnemonics of live
//   controls work as before; Shift+Alt with a character that no shortcut
//   took is offered to them once more without Shift, so a mnemonic is
//   matched whatever Shift;
// - the window then gets the key without its text (X hands Alt+W on with
//   "w"): the application's key paths (the main window's accelerators, key
//   tips and the forms' own keys) still see it by its code, but the control
//   it goes to does not act on it: no button is pressed, no box ticked, no
//   list entry chosen, no character typed or deleted, and no window around
//   the control is handed the key in its place;
// - except that Alt+Down and Alt+Up open a combo box's list, and close it
//   while it is open, accepting it as Return does (ComboListClose).
// AltGr characters (on X they come without Alt, or with the group switch),
// Alt alone, the modifier keys pressed while Alt is held, key releases and
// the text an input method commits go on as usual.
class AltKeyText : public QObject {
    Q_OBJECT
public:
    // Watches the application's events once, whatever the number of calls.
    static void watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    // Stops one key at the control it goes to; set while the window hands
    // that key on.
    class Stop;
    Stop* stopping_ = nullptr;
};

} // namespace platform
