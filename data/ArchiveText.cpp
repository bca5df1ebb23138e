/*
 * Implements the archive field codec. ArchiveReader moves a cursor over a borrowed byte view, and
 * every read goes through take, which records a failure at the start of the field. After the first
 * failure each read returns false at once, so callers can chain reads and check failed() at the
 * end. ArchiveWriter appends the same encodings, always writing texts in the marked UTF-16 form.
 */
#include "data/ArchiveText.h"

#include "platform/text/Cp932.h"

#include <QtEndian>

namespace morvik {

QString ArchiveError::describe() const
{
    return QStringLiteral("%1 バイト目（%2）: %3").arg(offset).arg(field, reason);
}

bool ArchiveReader::fail(qsizetype at, const QString& field, const QString& reason)
{
    // Only the first failure is kept, so a later error cannot hide the field that broke first.
    if (!m_error.found())
        m_error = ArchiveError{at, field, reason};
    return false;
}

bool ArchiveReader::take(qsizetype count, const QString& field, qsizetype fieldStart, const char** data)
{
    if (count > bytesLeft())
        return fail(fieldStart, field, QStringLiteral("ファイルが途中で終わっています。"));
    *data = m_bytes.data() + m_pos;
    // The cursor moves only on success. On a short read m_pos stays put, and the error names the
    // field's start rather than the partial prefix.
    m_pos += count;
    return true;
}

bool ArchiveReader::readInt(const QString& field, qint32* out)
{
    if (failed())
        return false;
    const char* p = nullptr;
    if (!take(4, field, m_pos, &p))
        return false;
    *out = qFromLittleEndian<qint32>(p);
    return true;
}

bool ArchiveReader::readByte(const QString& field, quint8* out)
{
    if (failed())
        return false;
    const char* p = nullptr;
    if (!take(1, field, m_pos, &p))
        return false;
    *out = static_cast<quint8>(*p);
    return true;
}

bool ArchiveReader::readText(const QString& field, QString* out)
{
    if (failed())
        return false;
    const qsizetype start = m_pos;
    bool unicode = false;
    quint64 length = 0;
    const char* p = nullptr;
    for (;;) {
        if (!take(1, field, start, &p))
            return false;
        const quint8 b = static_cast<quint8>(*p);
        // How the length prefix is read: the byte 05 gives length 5; FF 2C 01 gives 300; FF FF FF
        // followed by four bytes gives a 32-bit length.
        if (b < 0xFF) {
            length = b;
            break;
        }
        if (!take(2, field, start, &p))
            return false;
        const quint16 w = qFromLittleEndian<quint16>(p);
        if (w == 0xFFFE) {
            // The UTF-16 mark comes once; the length prefix follows it.
            if (unicode)
                return fail(start, field, QStringLiteral("文字列の形式が正しくありません。"));
            unicode = true;
            continue;
        }
        if (w < 0xFFFF) {
            length = w;
            break;
        }
        if (!take(4, field, start, &p))
            return false;
        const quint32 d = qFromLittleEndian<quint32>(p);
        if (d == 0xFFFFFFFFu)
            return fail(start, field, QStringLiteral("64 ビット長の文字列には対応していません。"));
        length = d;
        break;
    }
    // For UTF-16 the length counts units, so 300 units need 600 bytes. The quint64 product cannot
    // overflow, and it is checked against bytesLeft before any QString is allocated.
    const quint64 byteCount = unicode ? length * 2 : length;
    if (byteCount > quint64(bytesLeft()))
        return fail(start, field, QStringLiteral("文字列の長さがファイルの残りを越えています。"));
    const qsizetype bodyStart = m_pos;
    take(qsizetype(byteCount), field, start, &p);
    if (unicode) {
        QString text(qsizetype(length), Qt::Uninitialized);
        if (length > 0)
            qFromLittleEndian<quint16>(p, qsizetype(length), text.data());
        *out = std::move(text);
        return true;
    }
    // A decode error is reported at the offending byte inside the body, not at the start of the
    // field.
    platform::DecodeResult decoded = platform::Cp932::decode(QByteArrayView(p, qsizetype(byteCount)));
    if (!decoded.ok())
        return fail(bodyStart + decoded.errorOffset, field,
                    QStringLiteral("Shift_JIS として読めない文字があります。"));
    *out = std::move(decoded.text);
    return true;
}

void ArchiveWriter::reserve(qsizetype bytes)
{
    m_bytes.reserve(bytes);
}

void ArchiveWriter::writeInt(qint32 value)
{
    char b[4];
    qToLittleEndian<qint32>(value, b);
    m_bytes.append(b, 4);
}

void ArchiveWriter::writeByte(quint8 value)
{
    m_bytes.append(char(value));
}

void ArchiveWriter::writeText(QStringView text)
{
    // The mark is written even for short texts, so the reader always takes its UTF-16 branch for
    // files written here.
    m_bytes.append("\xFF\xFE\xFF", 3);
    const quint64 length = quint64(text.size());
    char b[4];
    // The thresholds match the reader: a length of 254 fits in one byte, and 255 needs FF plus 16
    // bits, because a lone FF byte means an escape.
    if (length < 0xFF) {
        m_bytes.append(char(length));
    } else if (length < 0xFFFE) {
        m_bytes.append('\xFF');
        qToLittleEndian<quint16>(quint16(length), b);
        m_bytes.append(b, 2);
    } else {
        // Lengths from 0xFFFE up use the 32-bit form. 0xFFFE itself cannot go in 16 bits, because
        // the reader would take it as the UTF-16 mark.
        m_bytes.append("\xFF\xFF\xFF", 3);
        qToLittleEndian<quint32>(quint32(length), b);
        m_bytes.append(b, 4);
    }
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + qsizetype(length) * 2);
    if (length > 0)  // a null text has no units to copy from
        qToLittleEndian<quint16>(text.utf16(), text.size(), m_bytes.data() + at);
}

} // namespace morvik
