/*
 * Turns a postal source file into a search table. The source is decoded strictly, and each line is
 * reduced to the table's fields by addressLine or businessLine. The result is kept only if some
 * line has the table's shape. Fields are found by counting commas, never by reading quotes.
 */
#include "data/PostcodeTable.h"

#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "platform/text/Utf8.h"

namespace morvik::postcode_table {

namespace {

// Index of the `n`th comma (1-based) of text at or after `from`, -1 if
// there are fewer.
qsizetype nthComma(QStringView text, int n, qsizetype from = 0)
{
    // Starting one before from makes the first search begin at from itself; for "a,b,c", n = 2
    // gives 3.
    qsizetype at = from - 1;
    for (int i = 0; i < n; ++i) {
        at = text.indexOf(u',', at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

template <typename LineFn>
Conversion convert(const platform::DecodeResult& decoded, LineFn lineOf)
{
    Conversion result;
    if (!decoded.ok())
        return result;
    const QStringView text(decoded.text);
    QString out;
    out.reserve(text.size() / 2);
    bool shaped = false;
    qsizetype start = 0;
    // A text ending in a line feed stops here with start at its size, so no empty line is added
    // after it.
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();  // the last line, without its line feed
        // Every source line writes a table line, even one the line function empties, so
        // result.lines counts source lines.
        const QString line = lineOf(text.sliced(start, end - start));
        shaped = shaped || hasTableShape(line);
        out += line;
        out += u'\n';
        ++result.lines;
        start = end + 1;
    }
    // A source in which no line starts like an entry, such as a file of the wrong kind, is refused
    // whole.
    if (!shaped) {
        result.lines = 0;
        return result;
    }
    result.table = platform::Utf16Le::encode(out, false);
    result.ok = true;
    return result;
}

} // namespace

QString addressLine(QStringView source)
{
    // f1,f2,f3,f4,f5,f6,f7,f8,f9,… : the postcode and f7 to f9 lie between
    // commas 2–3 and 6–9.
    const qsizetype c2 = nthComma(source, 2);
    // Each search starts one past the previous comma, so c3 ends f3, c6 ends f6 and c9 ends f9.
    // The source 1,2,"1000001",a,b,c,"X","Y","Z",… becomes "1000001","X","Y","Z".
    const qsizetype c3 = c2 < 0 ? -1 : nthComma(source, 1, c2 + 1);
    const qsizetype c6 = c3 < 0 ? -1 : nthComma(source, 3, c3 + 1);
    const qsizetype c9 = c6 < 0 ? -1 : nthComma(source, 3, c6 + 1);
    if (c9 < 0)
        return {};
    QString line;
    line.reserve(c9 - c2 - (c6 - c3));
    // The slice takes f3 together with its comma, so f7 can follow directly.
    line += source.sliced(c2 + 1, c3 - c2);      // f3,
    line += source.sliced(c6 + 1, c9 - c6 - 1);  // f7,f8,f9
    return line;
}

QString businessLine(QStringView source)
{
    const qsizetype c2 = nthComma(source, 2);
    // Five commas on from c2 is the comma ending f7, and c8 ends f8; f8 goes first because a table
    // line must start with the postcode.
    const qsizetype c7 = c2 < 0 ? -1 : nthComma(source, 5, c2 + 1);
    const qsizetype c8 = c7 < 0 ? -1 : nthComma(source, 1, c7 + 1);
    if (c8 < 0)
        return QStringLiteral(",");
    QString line;
    line.reserve(c8 - c2);
    line += source.sliced(c7 + 1, c8 - c7 - 1);  // f8
    line += u',';
    line += source.sliced(c2 + 1, c7 - c2 - 1);  // f3,…,f7
    return line;
}

bool hasTableShape(QStringView line)
{
    // This is the same start test parsePostcodeLine makes, so a line counts as shaped exactly when
    // a search reads it as an entry.
    if (line.size() < 10 || line[0] != u'"' || line[8] != u'"' || line[9] != u',')
        return false;
    for (qsizetype i = 1; i <= 7; ++i) {
        if (line[i] < u'0' || line[i] > u'9')
            return false;
    }
    return true;
}

Conversion convertAddressSource(QByteArrayView utf8)
{
    return convert(platform::Utf8::decode(utf8), addressLine);
}

Conversion convertBusinessSource(QByteArrayView cp932)
{
    return convert(platform::Cp932::decode(cp932), businessLine);
}

} // namespace morvik::postcode_table
