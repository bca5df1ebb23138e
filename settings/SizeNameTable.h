#pragma once

// The short name of an envelope or postcard size and its layout section, as
// the layout dialogs show them in their titles ("書式設定（宛先）　-　長３号").
// A free size (19 and up) is named by the "SizeName" of its own section,
// found through the Common "FreeSizeOrder" read at each call; a size past the
// registered free sizes gets the bare "SizeFree" section and an empty name.

#include <QString>

namespace platform {
class Registry;
}

namespace morvik {

struct SizeName {
    QString name;
    QString section;
};

SizeName sizeNameOf(int sizeNumber, const platform::Registry& store);

} // namespace morvik
