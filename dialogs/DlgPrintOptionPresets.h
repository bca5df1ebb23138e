#pragma once

// The side-note presets of "Common\Waki00" … "Common\Waki99" as the print
// option dialog keeps them: a dense list from 00 on, ended by the first entry
// whose text is empty. Every change reaches the store at once; a new preset
// always becomes entry 00 and the older ones move one number up.

#include "settings/SideNotePreset.h"

#include <QStringList>

namespace platform {
class Registry;
}

namespace morvik {

class SideNotePresetStore {
public:
    static constexpr int kLimit = 100;

    explicit SideNotePresetStore(platform::Registry& store) : store_(store) {}

    // The texts of the stored list. The key of the first entry with an empty
    // text is deleted (it is no entry, and a later one would never be shown).
    QStringList loadList();

    // One entry with the defaults of the missing values.
    SideNotePreset read(int number) const;
    void write(int number, const SideNotePreset& preset);

    enum class Outcome { Done, Full, EmptyText, NothingToDelete };

    // Moves entries 0 … count-1 one number up, last first, and writes the new
    // preset as 00. Refused with `count` presets already at the limit, or an
    // empty text; nothing is written then.
    Outcome add(int count, const SideNotePreset& preset);
    // Rewrites entry `index` (an empty list takes it as its first entry).
    Outcome update(int index, const SideNotePreset& preset);
    // Removes entry `index` of `count`: the later ones move one number down
    // and the key of the last is deleted.
    Outcome remove(int index, int count);

private:
    platform::Registry& store_;
};

} // namespace morvik
