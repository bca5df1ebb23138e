// Speed of the settings store: loading a store of 5,000 values (target:
// 10 ms or less), a burst of 1,000 writes saved to disk (target: 50 ms or
// less in all), and loading and saving the worst files of at most 64 KB
// (target: 50 ms or less each). Run by hand: build-*/bench/bench_registry_bench.

#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Spreads the values over 50 sections, Size0\Sub to Size49\Sub, by i mod 50. Each i divisible by 3
// writes a string, and the rest write ints of i - 2500, so i = 4 writes -2496 to Size4\Sub. Each
// key name carries i, so all the values stay distinct.
void fill(platform::Registry& r, int values)
{
    for (int i = 0; i < values; ++i) {
        const QString section = QStringLiteral("Size%1\\Sub").arg(i % 50);
        if (i % 3 == 0)
            r.writeString(section, QStringLiteral("A Tategaki Line%1 Font").arg(i),
                          QStringLiteral("ＭＳ ゴシック %1").arg(i));
        else
            r.writeInt(section, QStringLiteral("A Tategaki Line%1 Moji").arg(i), i - 2500);
    }
}

void BM_Load5000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    {
        platform::Registry r(path);
        fill(r, 5000);
        r.flush();
    }
    for (auto _ : state) {
        // Each round times the construction, which reads the file. The read of x, a key fill never
        // writes, keeps the object in use.
        platform::Registry r(path);
        benchmark::DoNotOptimize(r.readInt(QStringLiteral("Size1\\Sub"), QStringLiteral("x"), 0));
    }
}
BENCHMARK(BM_Load5000)->Unit(benchmark::kMillisecond);

void BM_Burst1000Persisted(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    platform::Registry r(path);
    int round = 0;
    // Every round writes the same 1000 names with values shifted by the round, so each write
    // changes a stored value before flush saves them.
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            r.writeInt(QStringLiteral("Common"), QStringLiteral("V%1").arg(i), i + round);
        r.flush();
        ++round;
    }
}
BENCHMARK(BM_Burst1000Persisted)->Unit(benchmark::kMillisecond);

// The worst settings files of at most 64 KB found so far (target: each
// loads and saves within 50 ms). Each is REGEDIT4, one byte a character.
struct HostileFile {
    const char* name;
    QByteArray bytes;
};

std::vector<HostileFile> hostileFiles()
{
    const QByteArray head = "REGEDIT4\r\n\r\n";
    const QByteArray own = "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik";
    // The 64 bytes kept back leave room for the closing text that each builder appends after its
    // loop stops.
    const int budget = 64 * 1024 - 64;
    std::vector<HostileFile> files;
    auto deepKey = [&](int nameLength) {
        QByteArray b = head + own;
        const QByteArray name = "\\" + QByteArray(nameLength, 'n');
        // The own path already holds four levels, so starting at 4 and stopping below 512 brings
        // the key to 512 levels unless the budget runs out first.
        for (int level = 4; level < 512 && b.size() + name.size() < budget; ++level)
            b += name;
        return b + "]\r\n\"X\"=dword:00000001\r\n";
    };
    // The longest names that still reach 512 levels: in the editor's form
    // every level's key line would repeat the whole path (30 MB); the
    // store's own file writes the deepest key's line only.
    files.push_back({"deep_key_512_long_names", deepKey(120)});
    // Names of one character add two bytes a level, so this file stays near 1 KB.
    files.push_back({"deep_key_512_short_names", deepKey(1)});
    {
        // Dword values fill half the budget, then lines ending in =- delete them in the order they
        // were made until the budget is used.
        QByteArray b = head + own + "\\Common]\r\n";
        int n = 0;
        while (b.size() < budget / 2)
            b += "\"v" + QByteArray::number(n++) + "\"=dword:00000001\r\n";
        for (int i = 0; i < n && b.size() < budget; ++i)
            b += "\"v" + QByteArray::number(i) + "\"=-\r\n";
        files.push_back({"values_then_deleted", b});
    }
    {
        QByteArray b = head + own + "\\Common]\r\n";
        for (int n = 0; b.size() < budget; ++n)
            b += "\"" + QByteArray::number(n) + "\"=\"\"\r\n";
        files.push_back({"many_values_one_key", b});
    }
    {
        QByteArray b = head;
        for (int n = 0; b.size() < budget; ++n)
            b += own + "\\" + QByteArray::number(n) + "]\r\n";
        files.push_back({"many_sibling_keys", b});
    }
    {
        QByteArray b = head + own + "\\Common]\r\n\"T\"=\"";
        while (b.size() < budget)
            b += "\r\n";  // a text left open: every line joins it
        // The string is closed only by the quote appended here.
        files.push_back({"text_over_thousands_of_lines", b + "\"\r\n"});
    }
    {
        QByteArray b = head + own + "\\Common]\r\n\"H\"=hex:00";
        // Each step continues the hex list on a new line after a trailing backslash.
        while (b.size() < budget)
            b += ",\\\r\n  00";
        files.push_back({"hex_over_thousands_of_lines", b + "\r\n"});
    }
    {
        QByteArray b = head + own + "\\Common]\r\n\"T\"=hex(1):82,a0";
        // A single value line that grows by one byte pair per step and ends with a 00 byte.
        while (b.size() < budget)
            b += ",82,a0";
        files.push_back({"one_long_hex1_text", b + ",00\r\n"});
    }
    {
        QByteArray b = head;
        // own.mid(1) drops the bracket so the minus can follow it. Because of n mod 10, only ten
        // key names are deleted and made again in turn.
        for (int n = 0; b.size() < budget; ++n)
            b += "[-" + own.mid(1) + "\\" + QByteArray::number(n % 10) + "]\r\n" + own + "\\" + QByteArray::number(n % 10) + "]\r\n";
        files.push_back({"keys_deleted_and_made_again", b});
    }
    return files;
}

void BM_LoadHostile64KB(benchmark::State& state)
{
    const HostileFile file = hostileFiles()[size_t(state.range(0))];
    state.SetLabel(file.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    for (auto _ : state) {
        // The file is rewritten outside the timed part before each load, so every timed load reads
        // the same bytes.
        state.PauseTiming();
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(file.bytes);
        f.close();
        state.ResumeTiming();
        platform::Registry r(path);
        if (r.loadReport().kind != platform::Registry::LoadReport::Kind::Loaded)
            state.SkipWithError("not loaded");
    }
}

void BM_SaveHostile64KB(benchmark::State& state)
{
    const HostileFile file = hostileFiles()[size_t(state.range(0))];
    state.SetLabel(file.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(file.bytes);
    f.close();
    // The file is loaded once before the loop, so only writeInt and flush are timed. written_MB
    // reports the size of the last save.
    platform::Registry r(path);
    qint64 written = 0;
    for (auto _ : state) {
        r.writeInt(QStringLiteral("Common"), QStringLiteral("Version"), 2203);
        if (!r.flush())
            state.SkipWithError("not saved");
        written = QFileInfo(path).size();
    }
    state.counters["written_MB"] = double(written) / (1024 * 1024);
}

void hostileCases(benchmark::internal::Benchmark* b)
{
    // Registers one argument per built file, making each file its own case for both benchmarks.
    for (size_t i = 0; i < hostileFiles().size(); ++i)
        b->Arg(int64_t(i));
}
BENCHMARK(BM_LoadHostile64KB)->Apply(hostileCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHostile64KB)->Apply(hostileCases)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
