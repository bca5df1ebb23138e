// The postcode searches on a table. The input is UTF-16LE text: its first
// line is what the user typed (a postcode, an address or a company), the
// rest the table. The bulk lookup answers through its index exactly what
// its plain scan answers, for the typed address and for an address made of
// every table line's own fields, and only the seven digits of an entry of
// the table; every search gives postcodes of the table's entries only.

#include "data/BulkPostcodeTable.h"
#include "data/PostcodeSearch.h"
#include "data/PostcodeSearchKeywords.h"
#include "data/PostcodeSearchTable.h"
#include "data/PostcodeTable.h"

#include "platform/text/Utf16Le.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QSet>

using namespace morvik;

namespace {

bool sevenDigits(QStringView s)
{
    if (s.size() != 7)
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

void checkBulk(const BulkPostcodeTable& bulk, const QSet<QString>& entries, QStringView address)
{
    const std::optional<QString> found = bulk.lookup(address);
    FUZZ_CHECK(found == bulk.lookupByScan(address));
    if (found) {
        FUZZ_CHECK(sevenDigits(*found));
        FUZZ_CHECK(entries.contains(*found));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size & ~size_t(1)));
    const QString text = platform::Utf16Le::decode(bytes).text;
    const qsizetype cut = text.indexOf(u'\n');
    const QString typed = cut < 0 ? text : text.first(cut);
    const QString table = cut < 0 ? QString() : text.sliced(cut + 1);

    QSet<QString> entries;
    std::vector<QStringView> entryLines;
    forEachTableLine(QStringView(table), [&](QStringView line) {
        if (postcode_table::hasTableShape(line)) {
            entries.insert(line.mid(1, 7).toString());
            entryLines.push_back(line);
        }
        return true;
    });

    const BulkPostcodeTable bulk(table);
    checkBulk(bulk, entries, typed);
    // An address of each entry's own prefecture, city and town area.
    int tried = 0;
    for (QStringView line : entryLines) {
        if (++tried > 16)
            break;
        const auto entry = parsePostcodeLine(line);
        FUZZ_CHECK(entry.has_value());
        QString own;
        for (int f = 0; f < 3; ++f) {
            QStringView field = entry->fields[size_t(f)];
            own += field;
        }
        checkBulk(bulk, entries, own + typed);
    }

    const QString postcode = PostcodeKeywords::normalisePostcode(typed);
    for (const PostcodeTableKind kind : {PostcodeTableKind::Address, PostcodeTableKind::Business}) {
        const PostcodeHits hits = findPostcodeHits(table, kind, postcode, PrefectureCut{});
        FUZZ_CHECK(hits.addresses.size() == hits.companies.size());
        FUZZ_CHECK(hits.addresses.size() <= PostcodeHits::MaxHits);
        if (!hits.addresses.isEmpty())
            FUZZ_CHECK(entries.contains(postcode));
        for (const PostcodeKeywords& k : {PostcodeKeywords::forAddress(typed), PostcodeKeywords::forCompany(typed)}) {
            const std::vector<QStringList> rows = findResultRows(table, kind, k);
            FUZZ_CHECK(rows.size() <= size_t(MaxResultRows));
            for (const QStringList& row : rows)
                FUZZ_CHECK(row.size() == (kind == PostcodeTableKind::Address ? 4 : 6));
        }
    }
    const PostcodeKeywords keywords = PostcodeKeywords::forAddress(typed);
    const std::vector<PostcodeCandidate> candidates = findPostcodeCandidates(table, keywords);
    FUZZ_CHECK(candidates.size() <= size_t(MaxPostcodeCandidates));
    for (const PostcodeCandidate& c : candidates)
        FUZZ_CHECK(sevenDigits(c.postcode) && entries.contains(c.postcode));
    if (const auto chosen = choosePostcodeCandidate(candidates, keywords)) {
        bool among = false;
        for (const PostcodeCandidate& c : candidates)
            among = among || (c.postcode == chosen->postcode && c.townArea == chosen->townArea);
        FUZZ_CHECK(among);
    }
    if (const auto name = findBusinessName(table, postcode))
        FUZZ_CHECK(entries.contains(postcode));
    return 0;
}
