#include "platform/text/Cp932.h"

#include "platform/text/Iconv.h"

#include <QString>

namespace platform {

namespace {

QByteArrayView utf16Bytes(QStringView text)
{
    return QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
}

qsizetype codePointLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// Raw conversions; -1 on success, else the offset where iconv stopped.
qsizetype rawEncode(QStringView text, QByteArray& out)
{
    Iconv cd("CP932", hostUtf16Name());
    return cd.convert(utf16Bytes(text), out);
}

qsizetype rawDecode(QByteArrayView bytes, QString& out)
{
    Iconv cd(hostUtf16Name(), "CP932");
    QByteArray units;
    const qsizetype fault = cd.convert(bytes, units);
    if (fault >= 0)
        return fault;
    out = QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
    return -1;
}

bool survivesRoundTrip(QStringView one)
{
    QByteArray bytes;
    if (rawEncode(one, bytes) >= 0)
        return false;
    QString back;
    return rawDecode(bytes, back) < 0 && back == one;
}

// Walks text code point by code point; used only once the whole-text round
// trip has shown that something does not survive.
CharFault locateFault(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = codePointLength(text, i);
        if (!survivesRoundTrip(text.mid(i, n)))
            return CharFault{i, codePointAt(text, i)};
        i += n;
    }
    return {};
}

} // namespace

char16_t Cp932::windowsTwin(char16_t c)
{
    switch (c) {
    case u'\u301C': return u'\uFF5E';  // 〜 → ～
    case u'\u2212': return u'\uFF0D';  // − → －
    case u'\u2016': return u'\u2225';  // ‖ → ∥
    case u'\u00A2': return u'\uFFE0';  // ¢ → ￠
    case u'\u00A3': return u'\uFFE1';  // £ → ￡
    case u'\u00AC': return u'\uFFE2';  // ¬ → ￢
    case u'\u2014': return u'\u2015';  // — → ―
    default: return c;
    }
}

QString Cp932::withWindowsTwins(QStringView text)
{
    QString out = text.toString();
    for (QChar& c : out)
        c = QChar(windowsTwin(c.unicode()));
    return out;
}

EncodeResult Cp932::encode(QStringView typed)
{
    // The twins are stored as their Windows form, so the round trip below
    // compares with that form; faults still name the character as typed.
    const QString windows = withWindowsTwins(typed);
    const QStringView text = windows;
    EncodeResult result;
    const qsizetype stop = rawEncode(text, result.bytes);
    if (stop >= 0) {
        result.bytes.clear();
        // A fault on an odd byte offset cannot happen (iconv stops on whole
        // UTF-16 units), but keep the index inside the text regardless.
        const qsizetype index = qMin(stop / 2, text.size() - 1);
        result.fault = CharFault{index, codePointAt(typed, index)};
        return result;
    }
    QString back;
    if (rawDecode(result.bytes, back) >= 0 || back != text) {
        result.bytes.clear();
        result.fault = locateFault(text);
        if (result.fault.found())
            result.fault.character = codePointAt(typed, result.fault.index);
        else  // cannot happen; never report success falsely
            result.fault = CharFault{0, typed.isEmpty() ? 0 : codePointAt(typed, 0)};
    }
    return result;
}

DecodeResult Cp932::decode(QByteArrayView bytes)
{
    DecodeResult result;
    const qsizetype stop = rawDecode(bytes, result.text);
    if (stop >= 0) {
        result.text.clear();
        result.errorOffset = stop;
    }
    return result;
}

CharFault Cp932::firstUnholdable(QStringView text)
{
    return encode(text).fault;
}

} // namespace platform
