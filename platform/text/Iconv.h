#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// One glibc iconv conversion, opened for one call. Never transliterates and
// never skips: the first byte sequence that cannot be converted stops it.
class Iconv {
public:
    Iconv(const char* to, const char* from);
    ~Iconv();
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool isValid() const;

    // Converts all of input into output. Returns -1 on success, else the
    // offset in input of the sequence that stopped the conversion (an invalid
    // or unconvertible sequence, or an incomplete one at the end).
    qsizetype convert(QByteArrayView input, QByteArray& output);

private:
    void* handle_ = nullptr;
};

// Name of the UTF-16 form that QString holds in memory.
const char* hostUtf16Name();

} // namespace platform
