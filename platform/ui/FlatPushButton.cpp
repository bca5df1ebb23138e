#include "platform/ui/FlatPushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

FlatPushButton::FlatPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFlat(true);
}

void FlatPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The focus shows where the style shows it on a plain button: after the
    // keyboard moved it in this window.
    const QStyle::State keyboardFocus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if ((option.state & keyboardFocus) == keyboardFocus)
        option.features &= ~QStyleOptionButton::Flat;
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace platform
