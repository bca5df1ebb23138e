#pragma once

#include "platform/text/TextResult.h"

#include <QByteArrayView>
#include <QStringView>

namespace platform {

// UTF-16 little-endian, the "Unicode" text files of Windows. Code units are
// carried as they are (an unpaired surrogate survives a round trip), as the
// Windows program writes them.
class Utf16Le {
public:
    static QByteArray encode(QStringView text, bool withBom);

    // Takes a leading byte-order mark FF FE off (bomFound tells whether there
    // was one); without it the bytes are read as UTF-16LE from the first one.
    // An odd byte count is a fault at the last byte.
    static DecodeResult decode(QByteArrayView bytes, bool* bomFound = nullptr);

    static bool startsWithBom(QByteArrayView bytes);
};

} // namespace platform
