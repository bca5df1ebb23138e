#pragma once

// The noshi form's values in the settings store: section "SizeNoshi", the
// named sizes' own keys, the free sizes' keys, "FileNoshi" and the noshi
// recent-file list. Reading checks every value the form would compute with
// and falls back to the default where a stored value is out of its range;
// nothing is written back while reading.

#include "noshi/NoshiFormState.h"

#include <QString>

namespace platform {
class Registry;
}

namespace morvik {

struct NoshiFileData;

class NoshiSettings {
public:
    static QString section() { return QStringLiteral("SizeNoshi"); }
    static QString fileSection() { return QStringLiteral("FileNoshi"); }
    static QString recentSection() { return QStringLiteral("Common\\RecentNoshi"); }

    // The size list's order of free sizes, repaired when damaged.
    static QString readFreeSizeOrder(const platform::Registry& store);
    // A free size's name as the list shows it.
    static QString freeSizeName(const platform::Registry& store, QChar key);

    // Where the width and length of list position `sizeNumber` are kept,
    // with their defaults. A free-size number without a key in the order (a
    // size deleted meanwhile, or the register entry) names the bare
    // "SizeNoshi\NoshiFreeSize" key.
    struct SizePlace {
        QString section;
        QString widthValue;
        QString lengthValue;
        int defaultWidthMm = 0;
        int defaultLengthMm = 0;
    };
    static SizePlace sizePlace(int sizeNumber, const QString& freeSizeOrder);
    // The stored width and length of a list position; a value below 0 or
    // above 999 reads as the default.
    static void readSize(const platform::Registry& store, int sizeNumber, const QString& freeSizeOrder,
                         int& habaMm, int& nagasaMm);
    // "記憶": the typed numbers become the entry's own size, as typed.
    static void storeSize(platform::Registry& store, int sizeNumber, const QString& freeSizeOrder,
                          int habaMm, int nagasaMm);

    // Everything the form reads when it starts (size, picture, frames,
    // calibration), without the file path.
    static NoshiFormState load(const platform::Registry& store);

    // The form's close: the size number, the width and length for のし袋 and
    // free sizes (a named size keeps its own), then the frames and picture.
    static void writeOnClose(const NoshiFormState& state, platform::Registry& store);
    // A form switch: the width and length go to "NoshiHaba" and "NoshiNagasa"
    // whatever size is chosen, then the frames and picture.
    static void writeOnSwitch(const NoshiFormState& state, platform::Registry& store);

    // The frames' geometry and the picture's corner, as a file holds them,
    // for the next preview to load.
    static void writeGeometry(const NoshiFileData& data, platform::Registry& store);
    // The layout the close command restores (green and blue centred over
    // the page, yellow and red beside them) and the picture corner at 0, 0.
    static void writeDefaultGeometry(platform::Registry& store);
};

} // namespace morvik
