/*
 * Converts text to and from UTF-8 without any substitution. encode scans for unpaired surrogates
 * before calling toUtf8, which would otherwise replace them. decode strips a byte-order mark and
 * hands the rest to strict iconv.
 */
#include "platform/text/Utf8.h"

#include "platform/text/Iconv.h"

#include <QString>

namespace platform {

namespace {
constexpr char kBom[] = "\xEF\xBB\xBF";

bool hasBom(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(kBom, 3));
}
} // namespace

EncodeResult Utf8::encode(QStringView text)
{
    EncodeResult result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // A lone high or low surrogate is reported at its index, with the bare code unit as the
        // character.
        if (c.isSurrogate()) {
            result.fault = CharFault{i, c.unicode()};
            return result;
        }
    }
    result.bytes = text.toUtf8();
    return result;
}

DecodeResult Utf8::decode(QByteArrayView bytes)
{
    DecodeResult result;
    const qsizetype skip = hasBom(bytes) ? 3 : 0;
    Iconv cd(hostUtf16Name(), "UTF-8");
    QByteArray units;
    const qsizetype stop = cd.convert(bytes.sliced(skip), units);
    if (stop >= 0) {
        // iconv's offset is relative to the bytes after the mark, so the 3 skipped bytes are added
        // back to make it an offset into the input.
        result.errorOffset = skip + stop;
        return result;
    }
    result.text = QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
    return result;
}

bool Utf8::isValid(QByteArrayView bytes)
{
    return decode(bytes).ok();
}

} // namespace platform
