// The postcode searches over the full tables made from the postal service's
// shipped archives, each with the whole-file read it does at every search:
// F3 for the last postcode of the table, F4's direct answer, the result
// list's address search with no town keyword, and a company search.

#include "bench/BenchFixtures.h"
#include "data/PostcodeSearch.h"
#include "data/PostcodeTable.h"
#include "platform/archive/Archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace morvik;

// Returns an empty array when the archive cannot be opened or its entry cannot be read. The entry
// is capped at 64 << 20 bytes (64 MiB).
QByteArray entryOf(const QString& archive, const QString& entry)
{
    QFile file(bench::fixturesDir() + QStringLiteral("/postcode/shipped/") + archive);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const auto read = platform::archive::Archive::fromMemory(file.readAll()).readEntry(entry, 64 << 20);
    return read.ok() ? read.data : QByteArray();
}

// The Documents folder of the run with both tables, or null when the shipped
// archives are not at hand.
const QTemporaryDir* tables()
{
    // The function-local static builds the tables only on the first call, and all four benchmarks
    // share them, so conversion never falls inside a timed loop. On a failed conversion or short
    // write the lambda returns null. The folder it made is then deleted with d, and later calls
    // get the same null without retrying.
    static std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>();
        const auto address = postcode_table::convertAddressSource(entryOf("utf_ken_all.zip", "utf_ken_all.csv"));
        const auto business = postcode_table::convertBusinessSource(entryOf("jigyosyo.zip", "JIGYOSYO.CSV"));
        if (!address.ok || !business.ok)
            return std::unique_ptr<QTemporaryDir>();
        QFile a(d->filePath("MVUNIJUSHO.CSV"));
        QFile b(d->filePath("MVUNIJIGYO.CSV"));
        // QFile::write returns the number of bytes written. Any count short of the table's size
        // counts as a failure, as does a file that won't open.
        if (!a.open(QIODevice::WriteOnly) || a.write(address.table) != address.table.size()
            || !b.open(QIODevice::WriteOnly) || b.write(business.table) != business.table.size())
            return std::unique_ptr<QTemporaryDir>();
        return d;
    }();
    return dir.get();
}

// Dereferences tables() with no null check, so it must only be called after ready() has returned
// true. Each benchmark checks that first.
QString tablePath(PostcodeTableKind kind)
{
    return PostcodeTableFiles::path(tables()->path(), kind);
}

bool ready(benchmark::State& state)
{
    if (tables())
        return true;
    state.SkipWithError("the shipped archives could not be made into tables");
    return false;
}

void BM_F3LastPostcode(benchmark::State& state)
{
    if (!ready(state))
        return;
    for (auto _ : state) {
        // The table file is read inside the loop on purpose, since every search in the program
        // does this whole-file read.
        const PostcodeTableText t = readPostcodeTable(tablePath(PostcodeTableKind::Address));
        // The benchmark expects exactly one address hit for 9071801. Zero or several hits mark it
        // as failed.
        const PostcodeHits hits = findPostcodeHits(t.text, PostcodeTableKind::Address, u"9071801", {});
        if (hits.addresses.size() != 1)
            state.SkipWithError("9071801 not found once");
        benchmark::DoNotOptimize(hits);
    }
}

void BM_F4DirectAnswer(benchmark::State& state)
{
    if (!ready(state))
        return;
    const PostcodeKeywords k = PostcodeKeywords::forAddress(QStringLiteral("東京都千代田区千代田１－１"));
    for (auto _ : state) {
        const PostcodeTableText t = readPostcodeTable(tablePath(PostcodeTableKind::Address));
        // The candidates are found and one is settled on in the same timed step. The run only
        // counts if the chosen postcode is 1000001.
        const auto chosen = choosePostcodeCandidate(findPostcodeCandidates(t.text, k), k);
        if (!chosen || chosen->postcode != u"1000001")
            state.SkipWithError("1000001 not settled on");
        benchmark::DoNotOptimize(chosen);
    }
}

void BM_ResultListWholeCity(benchmark::State& state)
{
    if (!ready(state))
        return;
    const PostcodeKeywords k = PostcodeKeywords::forAddress(QStringLiteral("東京都千代田区"));
    for (auto _ : state) {
        const PostcodeTableText t = readPostcodeTable(tablePath(PostcodeTableKind::Address));
        const auto rows = findResultRows(t.text, PostcodeTableKind::Address, k);
        // A search on the ward with no town keyword should list the whole ward. Fewer than 400
        // rows is treated as a broken table or search.
        if (rows.size() < 400)
            state.SkipWithError("千代田区 not listed");
        benchmark::DoNotOptimize(rows);
    }
}

void BM_ResultListCompany(benchmark::State& state)
{
    if (!ready(state))
        return;
    const PostcodeKeywords named = PostcodeKeywords::forCompany(QStringLiteral("日本経済新聞社"));
    for (auto _ : state) {
        // The company search reads the business table, not the address table.
        const PostcodeTableText t = readPostcodeTable(tablePath(PostcodeTableKind::Business));
        const auto rows = findResultRows(t.text, PostcodeTableKind::Business, named);
        if (rows.empty())
            state.SkipWithError("no 日本経済新聞社");
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(BM_F3LastPostcode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F4DirectAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultListWholeCity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultListCompany)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A core application object is created before the benchmarks run. No widgets or display
    // platform are needed, since the searches only read files.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
