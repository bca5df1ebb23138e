#include "platform/text/Utf16Le.h"

#include <QtEndian>

namespace platform {

QByteArray Utf16Le::encode(QStringView text, bool withBom)
{
    QByteArray out;
    out.resize((withBom ? 2 : 0) + text.size() * 2);
    char* p = out.data();
    if (withBom) {
        *p++ = '\xFF';
        *p++ = '\xFE';
    }
    // An empty view may carry a null pointer, which the copy must not see.
    if (!text.isEmpty())
        qToLittleEndian<quint16>(text.utf16(), text.size(), p);
    return out;
}

DecodeResult Utf16Le::decode(QByteArrayView bytes, bool* bomFound)
{
    const bool bom = startsWithBom(bytes);
    if (bomFound)
        *bomFound = bom;
    if (bom)
        bytes = bytes.sliced(2);
    DecodeResult result;
    if (bytes.size() % 2 != 0) {
        result.errorOffset = (bom ? 2 : 0) + bytes.size() - 1;
        return result;
    }
    // A zero-byte file (the empty-file mark) or a mark alone: the empty
    // text, without handing a null pointer to the copy.
    if (bytes.isEmpty())
        return result;
    result.text.resize(bytes.size() / 2);
    qFromLittleEndian<quint16>(bytes.data(), result.text.size(), result.text.data());
    return result;
}

bool Utf16Le::startsWithBom(QByteArrayView bytes)
{
    return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
}

} // namespace platform
