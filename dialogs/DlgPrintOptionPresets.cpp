/*
 * Side-note presets are kept in numbered sections of the registry store, one key per field through
 * the waki field descriptors. add, update and remove are built only on read, write and
 * deleteKeyTree. The store holds no count of its own, so add and remove work from the count the
 * caller passes. Shifting goes from the end for add and from the start for remove, so each entry
 * is copied before its section is overwritten.
 */
#include "dialogs/DlgPrintOptionPresets.h"

#include "platform/registry/Registry.h"
#include "settings/FileSettings.h"

namespace morvik {

QStringList SideNotePresetStore::loadList()
{
    QStringList texts;
    for (int i = 0; i < kLimit; ++i) {
        const QString section = waki::presetSection(i);
        const QString text = waki::WakiMoji.readIn(section, store_);
        // The scan ends at the first empty text. With texts in 00 and 01 and none in 02, two texts
        // are returned and section 02's tree is deleted.
        if (text.isEmpty()) {
            store_.deleteKeyTree(section);
            break;
        }
        texts.append(text);
    }
    return texts;
}

SideNotePreset SideNotePresetStore::read(int number) const
{
    const QString section = waki::presetSection(number);
    SideNotePreset p;
    p.text = waki::WakiMoji.readIn(section, store_);
    p.frame = waki::WakiWaku.readIn(section, store_);
    p.size = waki::WakiSize.readIn(section, store_);
    p.charSet = waki::WakiCharSet.readIn(section, store_);
    p.face = waki::WakiFont.readIn(section, store_);
    p.colour = waki::WakiColor.readIn(section, store_);
    p.direction = waki::WakiMuki.readIn(section, store_);
    return p;
}

void SideNotePresetStore::write(int number, const SideNotePreset& p)
{
    const QString section = waki::presetSection(number);
    waki::WakiMoji.writeIn(section, p.text, store_);
    waki::WakiWaku.writeIn(section, p.frame, store_);
    waki::WakiSize.writeIn(section, p.size, store_);
    // Only the low byte of the character set means anything.
    waki::WakiCharSet.writeIn(section, p.charSet & 0xFF, store_);
    waki::WakiFont.writeIn(section, p.face, store_);
    waki::WakiColor.writeIn(section, p.colour, store_);
    waki::WakiMuki.writeIn(section, p.direction, store_);
}

SideNotePresetStore::Outcome SideNotePresetStore::add(int count, const SideNotePreset& preset)
{
    // The limit is checked before the text, so a full list given an empty text reports Full.
    if (count >= kLimit)
        return Outcome::Full;
    if (preset.text.isEmpty())
        return Outcome::EmptyText;
    // Copying runs from the highest number down. With count 3 it copies 2→3, 1→2, 0→1, then writes
    // the new preset as 00. Ascending order would spread entry 0 over all of them.
    for (int i = count - 1; i >= 0; --i)
        write(i + 1, read(i));
    write(0, preset);
    return Outcome::Done;
}

SideNotePresetStore::Outcome SideNotePresetStore::update(int index, const SideNotePreset& preset)
{
    if (preset.text.isEmpty())
        return Outcome::EmptyText;
    write(index, preset);
    return Outcome::Done;
}

SideNotePresetStore::Outcome SideNotePresetStore::remove(int index, int count)
{
    if (count <= 0)
        return Outcome::NothingToDelete;
    // Copying runs upward. Removing index 1 of 4 copies 2→1 and 3→2, then deletes section 3, the
    // old last.
    for (int j = index + 1; j < count; ++j)
        write(j - 1, read(j));
    store_.deleteKeyTree(waki::presetSection(count - 1));
    return Outcome::Done;
}

} // namespace morvik
