#pragma once

#include <QString>

class QWidget;

namespace platform {

// True when `text` carries a mnemonic: an "&" that is not doubled and is
// followed by a character.
bool hasMnemonic(const QString& text);

// Gives every label inside `window` that carries a mnemonic and has no buddy
// the control that follows it in the tab order, the way a template's static
// text hands the focus on: the letter shows underlined (not as a literal
// "&") and Alt+letter moves the focus there. Labels that already have a buddy
// keep it; calling it again changes nothing.
void giveLabelsTheirBuddies(QWidget* window);

// Makes the mnemonic of `heading`, a group box or a label placed on a
// template, reach the choices it heads, as a template's does: Alt+letter
// moves the focus to the next control in the tab order (a label's buddy),
// and where that is a radio button, to the checked button of its group (a
// QButtonGroup, or the auto-exclusive buttons beside it; the button itself
// while none is checked), changing no choice; nothing happens while that
// control is disabled or hidden. (Qt's group box looks only among its
// children, and the radio buttons of a template are its siblings; Qt's
// label clicks a button it is the buddy of.) A label heading any other
// control keeps Qt's handling, and so does a checkable group box.
void leadMnemonicToChoice(QWidget* heading);

} // namespace platform
