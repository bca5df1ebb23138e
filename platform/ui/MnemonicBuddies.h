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

} // namespace platform
