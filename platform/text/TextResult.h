#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The first character of a text that a target encoding cannot hold.
struct CharFault {
    qsizetype index = -1;      // UTF-16 index into the text, -1 when there is none
    char32_t character = 0;    // the whole code point (a surrogate pair counts as one)

    bool found() const { return index >= 0; }
};

// Text turned into bytes, or where that was impossible. On a fault the bytes
// are empty: nothing is ever written with a stand-in character.
struct EncodeResult {
    QByteArray bytes;
    CharFault fault;

    bool ok() const { return !fault.found(); }
};

// Bytes turned into text, or the byte offset of the first sequence that is
// not valid in the source encoding. On a fault the text is empty.
struct DecodeResult {
    QString text;
    qsizetype errorOffset = -1;

    bool ok() const { return errorOffset < 0; }
};

} // namespace platform
