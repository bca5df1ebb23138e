// Reading and writing .yf files: a real filled-in form (a few hundred
// bytes), and the largest file the program accepts, a message column and
// requester texts filling the 4 MB cap.

#include "transfer/TransferDataFile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using morvik::TransferDataFile;
using morvik::TransferFileData;

// A filled-in form whose multi-line fields break their lines with CR LF.
TransferFileData typical()
{
    TransferFileData d;
    d.kouzabangou = QStringLiteral("00120-3-456789");
    d.kanyushamei = QStringLiteral("振替商会\r\n会計係");
    d.kingaku = 1500;
    d.tsushinran = QStringLiteral("会費　一年分\r\n2026年度\r\n\r\n会員番号 1234\r\nいつもありがとうございます");
    d.yubinbango = QStringLiteral("〒100-0001");
    d.haraikominin = QStringLiteral("東京都千代田区千代田1-1\r\n振替ビル3階");
    d.haraikominin2 = QStringLiteral("振替商事株式会社\r\n経理部\r\n振替太郎");
    d.denwabango = QStringLiteral("03-1234-5678");
    return d;
}

TransferFileData largest()
{
    TransferFileData d = typical();
    d.tsushinran.clear();
    d.haraikominin.clear();
    // The size with both long texts empty is the part that does not grow. For example, with a
    // 4,194,304-byte cap and 300 fixed bytes, units = (4194304 - 300 - 12) / 2 / 2 = 1048498, and
    // the second halving shares the room between the two texts.
    const qsizetype fixed = TransferDataFile::encode(d).size();
    // Two texts grow by two bytes a unit and need the 32-bit length form.
    const qsizetype units = (TransferDataFile::kMaxFileBytes - fixed - 2 * 6) / 2 / 2;
    QString text(units, Qt::Uninitialized);
    // Every 42 units end in CR LF, giving lines of 40 characters that cycle through 500 code
    // points upward from 亜.
    for (qsizetype i = 0; i < units; ++i)
        text[i] = (i % 42 == 40) ? QChar(u'\r') : (i % 42 == 41) ? QChar(u'\n') : QChar(char16_t(u'亜' + i % 500));
    d.tsushinran = text;
    d.haraikominin = text;
    return d;
}

void write(benchmark::State& state, const TransferFileData& d)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.yf"));
    // Each round overwrites the same path, so bytes reports the size of the file the last round
    // wrote.
    for (auto _ : state) {
        const auto r = TransferDataFile::write(path, d);
        if (!r.ok)
            state.SkipWithError(r.reason.toStdString().c_str());
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void read(benchmark::State& state, const TransferFileData& d)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.yf"));
    // The file is written once before the loop, so only the reads are timed.
    if (!TransferDataFile::write(path, d).ok) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        const auto r = TransferDataFile::read(path);
        if (!r.ok())
            state.SkipWithError(r.reason.toStdString().c_str());
        // Keeps the decoded text in use so the read is not dropped.
        benchmark::DoNotOptimize(r.data.tsushinran.size());
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// The data is built before the benchmark loop starts, so building it is not timed.
void BM_WriteTypicalYf(benchmark::State& state) { write(state, typical()); }
void BM_ReadTypicalYf(benchmark::State& state) { read(state, typical()); }
void BM_WriteLargestYf(benchmark::State& state) { write(state, largest()); }
void BM_ReadLargestYf(benchmark::State& state) { read(state, largest()); }

} // namespace

BENCHMARK(BM_WriteTypicalYf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTypicalYf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestYf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestYf)->Unit(benchmark::kMillisecond);
// BENCHMARK_MAIN supplies main, and no Qt application object is made for these runs.
BENCHMARK_MAIN();
