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

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
