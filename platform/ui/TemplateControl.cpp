/*
 * Adjusts a control placed by a dialog template according to its concrete type. The types are
 * tried in a fixed order: label, then group box, then combo box. Any other widget is left as it
 * is.
 */
#include "platform/ui/TemplateControl.h"

#include "platform/ui/ComboListPick.h"
#include "platform/ui/MnemonicBuddies.h"
#include "platform/ui/TemplateGroupBoxStyle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace platform {

void prepareTemplateControl(QWidget* control)
{
    // qobject_cast gives null when the type does not match, so at most one branch runs.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setWordWrap(true);
        leadMnemonicToChoice(label);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        TemplateGroupBoxStyle::apply(box);
        leadMnemonicToChoice(box);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        ComboListPick::watch(combo);
    }
}

} // namespace platform
