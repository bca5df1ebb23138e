// Speed of the settings store: loading a store of 5,000 values (target:
// 20 ms or less) and a burst of 1,000 writes saved to disk (target: 50 ms or
// less in all). Run by hand: build-*/bench/bench_registry_bench.

#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            r.writeInt(QStringLiteral("Common"), QStringLiteral("V%1").arg(i), i + round);
        r.flush();
        ++round;
    }
}
BENCHMARK(BM_Burst1000Persisted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
