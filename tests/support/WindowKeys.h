#pragma once

// One key as the X window system hands it to a window: through
// QWindowSystemInterface::handleKeyEvent (Qt's qt_handleKeyEvent), so the
// shortcuts are offered it first and the window then hands it on. The key
// carries its text as the xcb plugin sends it, with Alt held too ("w" for
// Alt+W); each modifier goes down before it and up after it, and what each
// key starts runs before the next.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>  // declares qt_handleKeyEvent

#include <iterator>
#include <utility>
#include <vector>

namespace morvik::test {

namespace detail {

inline constexpr std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::GroupSwitchModifier, Qt::Key_AltGr},
};

// A key may close the window: later keys go nowhere.
inline void send(const QPointer<QWindow>& window, QEvent::Type type, int key,
                 Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    if (window)
        qt_handleKeyEvent(window, type, key, modifiers, text);
    QApplication::processEvents();
}

}  // namespace detail

// The modifier keys of `modifiers` going down, each pressed with those held
// before it; releaseModifiers lets them go in the other order, each release
// with those held until then.
inline void pressModifiers(QWindow* window, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> open(window);
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : detail::modifierKeys) {
        if (!modifiers.testFlag(modifier))
            continue;
        detail::send(open, QEvent::KeyPress, modifierKey, held);
        held |= modifier;
    }
}

inline void releaseModifiers(QWindow* window, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> open(window);
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : detail::modifierKeys)
        if (modifiers.testFlag(modifier))
            held |= modifier;
    for (auto it = std::rbegin(detail::modifierKeys); it != std::rend(detail::modifierKeys); ++it) {
        if (!modifiers.testFlag(it->first))
            continue;
        detail::send(open, QEvent::KeyRelease, it->second, held);
        held &= ~it->first;
    }
}

inline void pressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                     const QString& text)
{
    const QPointer<QWindow> open(window);
    pressModifiers(window, modifiers);
    detail::send(open, QEvent::KeyPress, key, modifiers, text);
    detail::send(open, QEvent::KeyRelease, key, modifiers, text);
    releaseModifiers(open, modifiers);
}

// Where X sends a key meant for `window`: to an open list or menu, which
// holds the keyboard while it is open, or to the window.
inline QWindow* keyWindow(QWindow* window)
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->windowHandle() : window;
}

// A key with the modifiers held for it; Escape, Return and Enter carry
// their text, and so does a letter typed without Alt or Ctrl ("k").
struct HeldKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keys that open, move in and close a combo box's list.
namespace listkeys
{
inline constexpr HeldKey AltDown{Qt::Key_Down, Qt::AltModifier};
inline constexpr HeldKey AltUp{Qt::Key_Up, Qt::AltModifier};
inline constexpr HeldKey Down{Qt::Key_Down, Qt::NoModifier};
inline constexpr HeldKey Up{Qt::Key_Up, Qt::NoModifier};
inline constexpr HeldKey Home{Qt::Key_Home, Qt::NoModifier};
inline constexpr HeldKey End{Qt::Key_End, Qt::NoModifier};
inline constexpr HeldKey PageDown{Qt::Key_PageDown, Qt::NoModifier};
inline constexpr HeldKey Escape{Qt::Key_Escape, Qt::NoModifier};
inline constexpr HeldKey Return{Qt::Key_Return, Qt::NoModifier};
inline constexpr HeldKey Enter{Qt::Key_Enter, Qt::KeypadModifier};
inline constexpr HeldKey F4{Qt::Key_F4, Qt::NoModifier};
} // namespace listkeys

// Each key in turn, to the window X sends it to.
inline void pressInTurn(QWindow* window, const std::vector<HeldKey>& keys)
{
    for (const HeldKey& k : keys) {
        QString text;
        if (k.key == Qt::Key_Escape)
            text = QStringLiteral("\x1b");
        else if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        else if (k.key >= Qt::Key_A && k.key <= Qt::Key_Z &&
                 !(k.modifiers & (Qt::AltModifier | Qt::ControlModifier)))
            text = QChar(k.modifiers.testFlag(Qt::ShiftModifier) ? k.key : k.key - Qt::Key_A + 'a');
        pressKey(keyWindow(window), k.key, k.modifiers, text);
    }
}

// Alt held down, `key` (whose text is `letter`) pressed and released with
// it, then Alt let go.
inline void altWithKey(QWindow* window, Qt::Key key, const QString& letter)
{
    pressKey(window, key, Qt::AltModifier, letter);
}

// Alt tapped alone, then each key of `keys` with its text ("hk"), as a
// ribbon's key tips are typed.
inline void keyTips(QWindow* window, const QString& keys)
{
    // Alt's release comes with Alt held until then, as X reports it.
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::processEvents();
    for (QChar c : keys)
        pressKey(window, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

} // namespace morvik::test
