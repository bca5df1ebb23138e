#pragma once

#include "platform/text/TextResult.h"

#include <QByteArrayView>
#include <QStringView>

namespace platform {

// UTF-8, strict: overlong forms, encoded surrogates and truncated sequences
// are faults with their byte offset, never U+FFFD; an unpaired surrogate in
// the text is a character UTF-8 cannot hold.
class Utf8 {
public:
    static EncodeResult encode(QStringView text);

    // A leading byte-order mark EF BB BF is taken off.
    static DecodeResult decode(QByteArrayView bytes);

    // True when bytes are well-formed UTF-8 (a mark allowed).
    static bool isValid(QByteArrayView bytes);
};

} // namespace platform
