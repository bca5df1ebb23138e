// The postcode converter: the postal service's two sources (the address
// file in UTF-8, the business file in CP932) as tables. A source that is
// refused gives no table; a table, read back from disk as the search reads
// it, has one line for every source line, each either an entry whose
// postcode is the source's own (quotes and all) with the table's columns,
// or the converter's empty line, and at least one entry.

#include "data/PostcodeSearchTable.h"
#include "data/PostcodeTable.h"

#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QDir>

namespace pt = morvik::postcode_table;

namespace {

// The field before comma n (1-based) of a source line: what lies between
// comma n - 1 and comma n.
QStringView sourceField(QStringView line, int n)
{
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        start = line.indexOf(u',', start);
        if (start < 0)
            return {};
        ++start;
    }
    const qsizetype end = line.indexOf(u',', start);
    return end < 0 ? line.sliced(start) : line.sliced(start, end - start);
}

void check(const pt::Conversion& c, const platform::DecodeResult& source, int postcodeField, int commas,
           const QString& notAnEntry)
{
    if (!c.ok) {
        FUZZ_CHECK(c.table.isEmpty() && c.lines == 0);
        return;
    }
    FUZZ_CHECK(source.ok());
    FUZZ_CHECK(c.table.size() % 2 == 0);
    // The search's own reader: every code unit as it stands, a leading
    // U+FEFF (a first postcode field that begins with one) included.
    const QString path = QDir(morvik::fuzz::scratchDir()).filePath(QStringLiteral("table.csv"));
    morvik::fuzz::writeFile(path, c.table);
    const morvik::PostcodeTableText table = morvik::readPostcodeTable(path);
    FUZZ_CHECK(table.status == morvik::PostcodeTableRead::Ok && table.text.endsWith(u'\n'));
    const QStringList lines = table.text.chopped(1).split(u'\n');
    const QString& text = source.text;
    QStringList sourceLines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        sourceLines.removeLast();
    FUZZ_CHECK(lines.size() == c.lines && sourceLines.size() == c.lines);
    bool anyEntry = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == notAnEntry)
            continue;
        FUZZ_CHECK(line.count(u',') == commas);
        if (!pt::hasTableShape(line))
            continue;
        anyEntry = true;
        FUZZ_CHECK(line.first(9) == sourceField(sourceLines[i], postcodeField));
    }
    FUZZ_CHECK(anyEntry);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);
    check(pt::convertAddressSource(bytes), platform::Utf8::decode(bytes), 3, 3, QString());
    check(pt::convertBusinessSource(bytes), platform::Cp932::decode(bytes), 8, 5, QStringLiteral(","));
    return 0;
}
