#pragma once

// Keys as the window system hands them to a window: each press and release
// goes in through QWindowSystemInterface::handleKeyEvent, as a platform
// plugin passes them on (qt_handleKeyEvent, which QTest declares, hands them
// there synchronously), with the key's text; a letter held with Alt still
// carries its text ("m"), as on X. What each key starts is run before the
// next comes.

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWindow>

namespace morvik::test {

inline void keyFromTheWindowSystem(QWindow* window, QEvent::Type type, Qt::Key key,
                                   Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    qt_handleKeyEvent(window, type, key, modifiers, text);
    QCoreApplication::processEvents();
}

// Alt held down, `key` (whose text is `letter`) pressed and released with
// it, then Alt let go.
inline void altWithKey(QWindow* window, Qt::Key key, const QString& letter)
{
    keyFromTheWindowSystem(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    keyFromTheWindowSystem(window, QEvent::KeyPress, key, Qt::AltModifier, letter);
    keyFromTheWindowSystem(window, QEvent::KeyRelease, key, Qt::AltModifier, letter);
    keyFromTheWindowSystem(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
}

// Alt tapped alone, then each key of `keys` with its text ("hk"), as a
// ribbon's key tips are typed.
inline void keyTips(QWindow* window, const QString& keys)
{
    keyFromTheWindowSystem(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    keyFromTheWindowSystem(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    for (QChar c : keys) {
        const auto key = Qt::Key(c.toUpper().unicode());
        keyFromTheWindowSystem(window, QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        keyFromTheWindowSystem(window, QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    }
}

} // namespace morvik::test
