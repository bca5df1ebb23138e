// Reading and writing the largest .nos file the program accepts: four frame
// texts filling the 4 MB cap, everything else as a real set-up holds it.

#include "noshi/NoshiDataFile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using morvik::NoshiDataFile;
using morvik::NoshiFileData;

NoshiFileData largest()
{
    NoshiFileData d;
    d.bitmapOn = 1;
    d.bitmapFile = QStringLiteral("/home/user/画像/のし.png");
    const qsizetype fixed = NoshiDataFile::encode(d).size();
    // Each frame text grows by two bytes a unit and needs the 32-bit length
    // form (4 more bytes than the one-byte form).
    const qsizetype units = (NoshiDataFile::kMaxFileBytes - fixed - 4 * 6) / 2 / 4;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i)
        text[i] = (i % 42 == 40) ? QChar(u'\r') : (i % 42 == 41) ? QChar(u'\n') : QChar(char16_t(u'亜' + i % 500));
    for (auto& f : d.frames)
        f.text = text;
    return d;
}

void BM_WriteLargestNos(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.nos"));
    const NoshiFileData d = largest();
    for (auto _ : state) {
        const auto r = NoshiDataFile::write(path, d);
        if (!r.ok)
            state.SkipWithError(r.reason.toStdString().c_str());
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_ReadLargestNos(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.nos"));
    const NoshiFileData d = largest();
    if (!NoshiDataFile::write(path, d).ok) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        const auto r = NoshiDataFile::read(path, 0);
        if (!r.ok())
            state.SkipWithError(r.reason.toStdString().c_str());
        benchmark::DoNotOptimize(r.data.frames[3].text.size());
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_WriteLargestNos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestNos)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
