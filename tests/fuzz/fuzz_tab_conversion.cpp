// The comma/tab conversion. Bytes as a data file: converted to a tab file
// (A) and back (B), the records read from the result are those read from
// the input, field for field up to the 17th (the check mark is not carried
// over, a TAB in a field becomes a space). A field whose own text begins
// and ends with a double quote is left out: B takes it for the data file's
// quoting, the one ambiguity of the format. Bytes as a tab file: B refuses
// or gives a data file every line of which has the same number of fields.
// A refused conversion gives no bytes.

#include "data/DataFileCodec.h"
#include "data/TabConversion.h"

#include "tests/fuzz/FuzzSupport.h"

#include <vector>

using namespace morvik;

namespace {

constexpr size_t kCarried = TabConversion::MaxColumns;

bool looksQuoted(const QString& field)
{
    return field.size() >= 2 && field.front() == u'"' && field.back() == u'"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);

    QByteArray tab;
    const TabConversionResult a = TabConversion::toTabFile(bytes, tab);
    if (!a.ok()) {
        FUZZ_CHECK(tab.isEmpty());
    } else {
        QByteArray back;
        const TabConversionResult b = TabConversion::toDataFile(tab, back);
        FUZZ_CHECK(b.ok());
        FUZZ_CHECK(b.lineCount == a.lineCount && !b.limitExceeded);

        std::vector<AddressRecord> before;
        std::vector<AddressRecord> after;
        const ReadResult readBefore = DataFileCodec::parse(bytes, DataEncoding::Utf16, before);
        const ReadResult readAfter = DataFileCodec::parse(back, DataEncoding::Utf16, after);
        FUZZ_CHECK(readBefore.ok() && readAfter.ok());
        FUZZ_CHECK(before.size() == after.size() && int(before.size()) == a.lineCount);
        FUZZ_CHECK(readBefore.limitExceeded == a.limitExceeded);
        bool ambiguous = false;
        for (const AddressRecord& r : before)
            for (size_t f = 0; f < kCarried; ++f)
                ambiguous = ambiguous || looksQuoted(r.fields[f]);
        if (!ambiguous) {
            for (size_t i = 0; i < before.size(); ++i) {
                for (size_t f = 0; f < kCarried; ++f) {
                    QString expected = before[i].fields[f];
                    expected.replace(u'\t', u' ');
                    FUZZ_CHECK(after[i].fields[f] == expected);
                }
            }
        }
    }

    QByteArray dataFile;
    const TabConversionResult fromTab = TabConversion::toDataFile(bytes, dataFile);
    if (!fromTab.ok()) {
        FUZZ_CHECK(dataFile.isEmpty());
        return 0;
    }
    std::vector<AddressRecord> records;
    FUZZ_CHECK(DataFileCodec::parse(dataFile, DataEncoding::Utf16, records).ok());
    FUZZ_CHECK(int(records.size()) == fromTab.lineCount);
    return 0;
}
