#pragma once

#include <QObject>

class QComboBox;

namespace platform {

// A combo box with an edit changes its choice only by a pick from its list:
// a click or keys in the open list, or Up and Down on the closed box. What
// is typed into the edit stays the box's text and runs only the handlers of
// the edit (textEdited), even when it equals an entry. Qt's editable combo
// box instead selects the entry of that text and reports it as a choice
// (activated) whenever its edit finishes, that is when the box loses the
// focus, its list opens or Return is pressed; Return also inserts the text
// as a new entry, and the box's completer fills in the rest of an entry
// while the user types. None of that happens here: Return adds nothing to
// any list and an entry is never completed.
class ComboListPick : public QObject {
    Q_OBJECT
public:
    // Puts the rule on `combo` for its life: on the edit it has, and on one
    // it is given later (made editable at any time), as the edit is first
    // polished, before it can be shown. Every combo box placed on a form or a
    // dialog template gets it (prepareTemplateControl).
    static void watch(QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace platform
