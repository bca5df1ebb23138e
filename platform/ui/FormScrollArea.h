#pragma once

#include <QScrollArea>

namespace platform {

// The scroll area a form view sits in when its window is smaller than the
// form, with neither frame nor bars while the form fits. It moves by the
// wheel, by its bars and to bring the control taking the focus into sight,
// never by a key: the area is no stop of the Tab cycle and never holds the
// focus, so the window's focus goes to the form's first control, and a key
// the focused control leaves alone (PageDown, an arrow in a one-line field)
// goes on to the window as if there were no scroll area.
class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScrollArea(QWidget* parent = nullptr);

    // For a new form put into the content and shown: lays the content out
    // for it at once and scrolls to its top left, as at the program's start.
    // Called before the form it replaces hides, so that the control taking
    // the focus then is brought into sight where it stands in the new form,
    // not where the old form left the content.
    void startAtTopLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
