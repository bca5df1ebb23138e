/*
 * Maps a key press to a command id by linear search; the first single-chord entry matching the
 * press wins.
 */
#include "platform/ui/AcceleratorTable.h"

#include <QKeyEvent>

namespace platform {

AcceleratorTable::AcceleratorTable(std::initializer_list<Entry> entries) : entries_(entries) {}

void AcceleratorTable::add(const QKeySequence& key, int id) { entries_.push_back({key, id}); }

int AcceleratorTable::commandFor(QKeyCombination key) const
{
    // Keypad and group-switch modifiers are not part of a binding.
    const Qt::KeyboardModifiers mods = key.keyboardModifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Only Shift, Ctrl, Alt and Meta are kept, so a keypad key still matches its plain binding.
    const QKeyCombination wanted(mods, key.key());
    for (const Entry& e : entries_)
        if (e.key.count() == 1 && e.key[0] == wanted)
            return e.id;
    return 0;
}

int AcceleratorTable::commandFor(const QKeyEvent& event) const
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    // A bare modifier press never runs a command, and the result 0 means no command.
    case Qt::Key_unknown:
        return 0;
    default:
        break;
    }
    return commandFor(event.keyCombination());
}

} // namespace platform
