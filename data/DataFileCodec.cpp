#include "data/DataFileCodec.h"

#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "platform/text/Utf8.h"

namespace morvik {

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';

// 1-based line of position pos, counting CR LF, CR and LF as one line end.
// Works on bytes of CP932 too: 0x0D and 0x0A are never trail bytes there.
template <class Seq>
int lineAt(const Seq& seq, qsizetype pos)
{
    int line = 1;
    for (qsizetype i = 0; i < pos && i < seq.size(); ++i) {
        const auto c = seq[i];
        if (c == '\r') {
            ++line;
            if (i + 1 < pos && seq[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            ++line;
        }
    }
    return line;
}

bool hasUtf16LineEnd(QByteArrayView bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        if ((bytes[i] == '\n' || bytes[i] == '\r') && bytes[i + 1] == '\0')
            return true;
    return false;
}

// Well-formed UTF-8 with at least one three-byte sequence, the length of
// every kana and kanji there. Shift_JIS text of any length practically never
// forms such sequences throughout, while a UTF-8 address book always does.
bool looksLikeUtf8(QByteArrayView bytes)
{
    bool threeByte = false;
    for (char c : bytes) {
        if ((static_cast<unsigned char>(c) & 0xF0) == 0xE0) {
            threeByte = true;
            break;
        }
    }
    return threeByte && platform::Utf8::isValid(bytes);
}

ReadResult otherEncoding(DetectedEncoding found)
{
    ReadResult r;
    r.status = ReadStatus::OtherEncoding;
    r.found = found;
    return r;
}

ReadResult invalidText(int line, qsizetype offset)
{
    ReadResult r;
    r.status = ReadStatus::InvalidText;
    r.line = line;
    r.byteOffset = offset;
    return r;
}

const QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArrayView kUtf16BeBom("\xFE\xFF", 2);

ReadResult decodeShiftJis(QByteArrayView bytes, QString& text)
{
    if (platform::Utf16Le::startsWithBom(bytes) || bytes.startsWith(kUtf16BeBom))
        return otherEncoding(bytes[0] == '\xFF' ? DetectedEncoding::Utf16Le : DetectedEncoding::Utf16Be);
    if (bytes.startsWith(kUtf8Bom))
        return otherEncoding(DetectedEncoding::Utf8);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        // A UTF-16 file without its mark is full of NUL bytes; one stray NUL
        // in Shift_JIS text is damage, reported with its line.
        if (bytes.size() % 2 == 0 && hasUtf16LineEnd(bytes))
            return otherEncoding(DetectedEncoding::Utf16Le);
        return invalidText(lineAt(bytes, nul), nul);
    }
    // A file that is valid Shift_JIS is read as such, even when its bytes
    // happen to form UTF-8 too (E0 A0 B1 is 燿ｱ); only a file that is not
    // is taken for UTF-8.
    const platform::DecodeResult dec = platform::Cp932::decode(bytes);
    if (!dec.ok()) {
        if (looksLikeUtf8(bytes))
            return otherEncoding(DetectedEncoding::Utf8);
        return invalidText(lineAt(bytes, dec.errorOffset), dec.errorOffset);
    }
    text = dec.text;
    return {};
}

ReadResult decodeUtf16(QByteArrayView bytes, QString& text)
{
    if (bytes.startsWith(kUtf16BeBom))
        return otherEncoding(DetectedEncoding::Utf16Be);
    if (bytes.startsWith(kUtf8Bom))
        return otherEncoding(DetectedEncoding::Utf8);
    const bool bom = platform::Utf16Le::startsWithBom(bytes);
    // Without the mark the file is taken as UTF-16LE from its first byte,
    // unless it plainly is 8-bit text: an odd length, or line-end bytes
    // that never pair with a zero byte.
    if (!bom && !bytes.isEmpty()) {
        const bool eightBitLineEnds = (bytes.contains('\n') || bytes.contains('\r')) && !hasUtf16LineEnd(bytes);
        if (bytes.size() % 2 != 0 || eightBitLineEnds) {
            // Valid Shift_JIS is named so even when it could be UTF-8 too.
            const bool utf8 = looksLikeUtf8(bytes) && !platform::Cp932::decode(bytes).ok();
            return otherEncoding(utf8 ? DetectedEncoding::Utf8 : DetectedEncoding::ShiftJis);
        }
    }
    const platform::DecodeResult dec = platform::Utf16Le::decode(bytes);
    if (!dec.ok()) {
        // A marked file with an odd byte count: the fault is its last byte.
        const QString head = platform::Utf16Le::decode(bytes.first(bytes.size() - 1)).text;
        return invalidText(lineAt(head, head.size()), dec.errorOffset);
    }
    const qsizetype nul = dec.text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        return invalidText(lineAt(dec.text, nul), (bom ? 2 : 0) + nul * 2);
    text = dec.text;
    return {};
}

template <class Record>
ReadResult parseRecords(QByteArrayView bytes, DataEncoding encoding, std::vector<Record>& records,
                        bool lastTakesRest)
{
    records.clear();
    QString text;
    ReadResult result = DataFileCodec::decode(bytes, encoding, text);
    if (!result.ok())
        return result;
    if (text.isEmpty()) {
        result.status = ReadStatus::Empty;
        return result;
    }
    const QList<QStringView> lines = DataFileCodec::splitLines(text, MaxDataRecords, &result.limitExceeded);
    records.resize(static_cast<size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        DataFileCodec::splitFields(lines[i], records[static_cast<size_t>(i)].fields, lastTakesRest);
    result.recordCount = static_cast<int>(lines.size());
    return result;
}

bool isForbidden(QChar c) { return c == QChar(kCR) || c == QChar(kLF) || c == QChar(u'\0'); }

template <class Record>
WriteResult serializeRecords(std::span<const Record> rows, DataEncoding encoding, QByteArray& bytes)
{
    bytes.clear();
    WriteResult result;
    const QString lineEnd = encoding == DataEncoding::ShiftJis ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    int n = 0;
    for (const Record& rec : rows) {
        if (n >= MaxDataRecords || rec.isEndOfTable())
            break;
        for (int f = 0; f < Record::FieldCount; ++f) {
            const QString& field = rec[f];
            for (qsizetype i = 0; i < field.size(); ++i) {
                if (isForbidden(field[i])) {
                    result.status = WriteStatus::ForbiddenCharacter;
                    result.row = n;
                    result.field = f;
                    result.character = field[i].unicode();
                    return result;
                }
            }
        }
        text += DataFileCodec::formatLine(rec.fields);
        text += lineEnd;
        ++n;
    }
    if (encoding == DataEncoding::Utf16) {
        bytes = platform::Utf16Le::encode(text, true);
    } else {
        platform::EncodeResult enc = platform::Cp932::encode(text);
        if (!enc.ok()) {
            // Name the record and field that holds the character; only this
            // failure path pays for checking field by field.
            for (int r = 0; r < n; ++r) {
                for (int f = 0; f < Record::FieldCount; ++f) {
                    const platform::CharFault fault = platform::Cp932::firstUnholdable(rows[static_cast<size_t>(r)][f]);
                    if (fault.found()) {
                        result.status = WriteStatus::Unencodable;
                        result.row = r;
                        result.field = f;
                        result.character = fault.character;
                        return result;
                    }
                }
            }
            result.status = WriteStatus::Unencodable;
            result.character = enc.fault.character;
            return result;
        }
        bytes = std::move(enc.bytes);
    }
    result.recordsWritten = n;
    return result;
}

} // namespace

ReadResult DataFileCodec::decode(QByteArrayView bytes, DataEncoding encoding, QString& text)
{
    text.clear();
    return encoding == DataEncoding::Utf16 ? decodeUtf16(bytes, text) : decodeShiftJis(bytes, text);
}

QList<QStringView> DataFileCodec::splitLines(QStringView text, int limit, bool* limitExceeded)
{
    QList<QStringView> lines;
    if (limitExceeded)
        *limitExceeded = false;
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && lines.size() < limit) {
        const char16_t c = text[i].unicode();
        if (c != kCR && c != kLF) {
            ++i;
            continue;
        }
        lines.append(text.sliced(start, i - start));
        i += (c == kCR && i + 1 < n && text[i + 1].unicode() == kLF) ? 2 : 1;
        start = i;
    }
    if (lines.size() < limit) {
        if (start < n)  // a last line without its line end is still a record
            lines.append(text.sliced(start));
        return lines;
    }
    // Behind the limit-th line end: one line end alone is no further record,
    // two characters or more are; so is one character that is no line end.
    const qsizetype rest = n - start;
    const bool more = rest >= 2 || (rest == 1 && text[start].unicode() != kCR && text[start].unicode() != kLF);
    if (limitExceeded)
        *limitExceeded = more;
    return lines;
}

QString DataFileCodec::unquote(QStringView field)
{
    // Most fields hold no quote at all: taken as they are, without the
    // search and replace (a 3000-record file has 54,000 fields).
    if (!field.contains(u'"'))
        return field.toString();
    QString s = field.toString();
    if (!s.isEmpty() && s.front() == u'"' && s.back() == u'"')
        s = s.size() == 1 ? QString() : s.sliced(1, s.size() - 2);
    s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return s;
}

QString DataFileCodec::quote(const QString& field)
{
    QString s = field;
    s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    if (s.contains(u',') || s.contains(u'"'))
        return u'"' + s + u'"';
    return s;
}

void DataFileCodec::splitFields(QStringView line, std::span<QString> fields, bool lastTakesRest)
{
    for (QString& f : fields)
        f.clear();
    const size_t count = fields.size();
    size_t found = 0;
    qsizetype start = 0;
    int quotes = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c == u'"') {
            ++quotes;
            continue;
        }
        if (c != u',' || quotes % 2 != 0)
            continue;
        fields[found++] = unquote(line.sliced(start, i - start));
        start = i + 1;
        quotes = 0;
        if (lastTakesRest && found == count - 1)
            break;             // the rest of the line, commas included, is the last field
        if (found == count) {  // text after the last separating comma is dropped
            start = -1;
            break;
        }
    }
    if (start >= 0 && found < count)
        fields[found] = unquote(line.sliced(start));
    if (fields[0].isEmpty())
        fields[0] = QStringLiteral("***");
}

QString DataFileCodec::formatLine(std::span<const QString> fields)
{
    QString line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += quote(fields[i]);
    }
    while (line.endsWith(u','))
        line.chop(1);
    return line;
}

ReadResult DataFileCodec::parse(QByteArrayView bytes, DataEncoding encoding, std::vector<AddressRecord>& records)
{
    return parseRecords(bytes, encoding, records, true);
}

ReadResult DataFileCodec::parse(QByteArrayView bytes, DataEncoding encoding, std::vector<SenderRecord>& records)
{
    return parseRecords(bytes, encoding, records, false);
}

WriteResult DataFileCodec::serialize(std::span<const AddressRecord> rows, DataEncoding encoding, QByteArray& bytes)
{
    return serializeRecords(rows, encoding, bytes);
}

WriteResult DataFileCodec::serialize(std::span<const SenderRecord> rows, DataEncoding encoding, QByteArray& bytes)
{
    return serializeRecords(rows, encoding, bytes);
}

} // namespace morvik
