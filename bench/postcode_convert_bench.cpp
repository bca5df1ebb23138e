// From the postal service's two archives, already in memory as a download
// leaves them, to both postcode tables on disk: the entry of each archive
// read out, decoded, converted and both tables replaced in a folder.

#include "bench/BenchFixtures.h"
#include "data/PostcodeTable.h"
#include "data/PostcodeTableFiles.h"
#include "platform/archive/Archive.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Reads a fixture archive whole into memory. If the file cannot be opened it returns an empty
// array, which the combined benchmark treats as a missing archive.
QByteArray shipped(const char* name)
{
    QFile file(morvik::bench::fixturesDir() + QStringLiteral("/postcode/shipped/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_ShippedArchivesToTables(benchmark::State& state)
{
    namespace pt = morvik::postcode_table;
    const QByteArray addressZip = shipped("utf_ken_all.zip");
    const QByteArray businessZip = shipped("jigyosyo.zip");
    if (addressZip.isEmpty() || businessZip.isEmpty()) {
        state.SkipWithError("shipped archives not found (MORVIK_FIXTURES)");
        return;
    }
    QTemporaryDir folder;
    for (auto _ : state) {
        // The entry is read with a cap of 160 << 20 bytes (160 MiB). Both archives are decoded
        // from memory inside the loop, so unpacking counts toward each timing.
        const auto address = platform::archive::Archive::fromMemory(addressZip)
                                 .readEntry(QStringLiteral("UTF_KEN_ALL.CSV"), 160 << 20);
        const auto business = platform::archive::Archive::fromMemory(businessZip)
                                  .readEntry(QStringLiteral("JIGYOSYO.CSV"), 160 << 20);
        const pt::Conversion a = pt::convertAddressSource(address.data);
        const pt::Conversion b = pt::convertBusinessSource(business.data);
        // Any failed conversion or table replacement ends the benchmark with an error.
        // replaceTables has to return Ok, not just any result.
        if (!a.ok || !b.ok
            || pt::replaceTables(folder.path(), a.table, b.table) != pt::ReplaceResult::Ok) {
            state.SkipWithError("conversion failed");
            return;
        }
        // The counters are overwritten on each iteration, so the line counts of the last run are
        // the ones reported.
        state.counters["address_lines"] = a.lines;
        state.counters["business_lines"] = b.lines;
    }
}
// MinTime(3) keeps repeating the whole path for at least three seconds of measurement.
BENCHMARK(BM_ShippedArchivesToTables)->Unit(benchmark::kMillisecond)->MinTime(3);

// The parts on their own.
void BM_AddressEntryOnly(benchmark::State& state)
{
    const QByteArray zip = shipped("utf_ken_all.zip");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::archive::Archive::fromMemory(zip).readEntry(QStringLiteral("UTF_KEN_ALL.CSV"), 160 << 20));
}
BENCHMARK(BM_AddressEntryOnly)->Unit(benchmark::kMillisecond);

void BM_AddressConversionOnly(benchmark::State& state)
{
    // The entry is unpacked once, outside the loop, so only convertAddressSource is timed.
    const QByteArray source = platform::archive::Archive::fromMemory(shipped("utf_ken_all.zip"))
                                  .readEntry(QStringLiteral("UTF_KEN_ALL.CSV"), 160 << 20)
                                  .data;
    for (auto _ : state)
        benchmark::DoNotOptimize(morvik::postcode_table::convertAddressSource(source));
}
BENCHMARK(BM_AddressConversionOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
