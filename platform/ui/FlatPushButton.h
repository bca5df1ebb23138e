#pragma once

#include <QPushButton>

namespace platform {

// A push button of a template's flat style: its caption without the raised
// face. With the keyboard focus it is drawn as a plain push button, whose
// face carries the style's focus mark (a flat one would show none, and the
// focus would seem gone from the window, with Space still pressing it). The
// mouse, the keys and the signals are those of any push button.
class FlatPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatPushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
