#pragma once

// Typing into a control as the user does: one key press per character (a
// character outside the basic plane, a surrogate pair, is one key), sent to
// the control itself.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace morvik::test {

inline void typeInto(QWidget* edit, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(edit, &press);
        i += n - 1;
    }
}

// Replaces a field's text: select everything, then type.
inline void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    typeInto(edit, text);
}

} // namespace morvik::test
