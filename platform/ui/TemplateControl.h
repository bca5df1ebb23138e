#pragma once

class QWidget;

namespace platform {

// What a dialog template makes of a control placed on it, beyond its
// rectangle: a static text breaks its lines at its right edge, and a group
// box frames the template's rectangle with its caption on the top line
// (TemplateGroupBoxStyle); the mnemonic of either reaches the choices it
// heads (leadMnemonicToChoice). A combo box, with an edit now or later,
// changes its choice only by a pick from its list (ComboListPick).
void prepareTemplateControl(QWidget* control);

} // namespace platform
