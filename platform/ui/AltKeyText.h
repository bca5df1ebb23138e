#pragma once

#include <QObject>

namespace platform {

// A key pressed with Alt types nothing, in every window of the program. X
// hands Alt+W on with its text ("w"), and Qt's edits, spin boxes and
// combo boxes insert it or search for it when no shortcut took the key (a
// letter that names no mnemonic, or one of a disabled or hidden control).
// The shortcuts see the key as it came, so the mnemonics of live controls
// and the accelerators work as before; the window then gets the same key
// without its text, so the key path, the forms' own key handlers and the
// controls still see it by its code (Alt+Down opens a combo box's list).
// AltGr characters (on X they come without Alt, or with the group switch),
// Alt alone and the text an input method commits type as usual.
class AltKeyText : public QObject {
    Q_OBJECT
public:
    // Watches the application's events once, whatever the number of calls.
    static void watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace platform
