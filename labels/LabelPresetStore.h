#pragma once

// The named label presets kept in "Label\Settei00".."Label\Settei99" and
// their order list "LabelOrder" in "Label" (two digits per preset, oldest
// first). A number is in use while its key holds a non-empty
// "LabelSetteiName".

#include "labels/LabelGrid.h"

#include <QString>

#include <vector>

namespace platform {
class Registry;
}

namespace morvik::labels {

inline constexpr int kMaxPresets = 100;

// The numbers of "LabelOrder": two characters at a time, up to the first
// empty piece and at most 100 entries. A piece that is not two digits (an
// odd last character, letters) is skipped.
std::vector<int> readPresetOrder(const platform::Registry& store);
QString presetOrderText(const std::vector<int>& order);

bool isPresetNamed(const platform::Registry& store, int number);

// When "LabelOrder" is empty: lists the named numbers from 00 upward until
// the first free one (highest first) and deletes that free number's key,
// unless it is the key "SetteiIndex" names: that one is the layout in use
// and keeps its line attributes, block positions and side note for the
// preset that will be registered there.
void rebuildPresetOrderIfEmpty(platform::Registry& store);

// The lowest free number, or -1 when 00..99 all carry names.
int freePresetNumber(const platform::Registry& store);

struct RegisterOutcome {
    bool Registered = false;
    int Number = -1;
    QString Refusal;  // the message when refused
};

inline constexpr char kNoMoreRoom[] = "これ以上登録できません。";

// Registers `preset` (its name and twelve values) under the lowest free
// number, makes it current and appends it to the order. Refused with
// kNoMoreRoom when the order lists 100 presets or no number is free; a named
// key is never overwritten.
RegisterOutcome registerPreset(platform::Registry& store, const LabelPreset& preset);

// Writes the twelve values of `preset` into the current preset's key.
void updateCurrentPreset(platform::Registry& store, const LabelPreset& preset);

// Deletes the current preset's key and its order entry; the last remaining
// entry becomes current (0 when none is left).
void deleteCurrentPreset(platform::Registry& store);

void choosePreset(platform::Registry& store, int number);

} // namespace morvik::labels
