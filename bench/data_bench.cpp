// Reading and writing a full 3000-record address file in both encodings.
// Run by hand: build-*/bench/bench_data_bench

#include "data/AddressRecordTable.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::DataEncoding;

std::vector<AddressRecord> fullFile()
{
    std::vector<AddressRecord> rows(morvik::MaxDataRecords);
    for (int i = 0; i < morvik::MaxDataRecords; ++i) {
        AddressRecord& r = rows[static_cast<size_t>(i)];
        r[AddressRecord::Torokumei] = u"山田 太郎%1"_s.arg(i);
        r[AddressRecord::Yubin] = u"100-0001"_s;
        r[AddressRecord::Jusho1] = u"東京都千代田区千代田１－１"_s;
        r[AddressRecord::Jusho2] = u"ＸＸマンション１０１号室"_s;
        r[AddressRecord::Kaisha1] = u"株式会社\"見本\",営業部"_s;
        r[AddressRecord::Mibun] = u"部長"_s;
        r[AddressRecord::Namae] = u"山田 太郎"_s;
        r[AddressRecord::Keisho] = u"様"_s;
        r[AddressRecord::Renmei1] = u"花子"_s;
        r[AddressRecord::Keisho1] = u"様"_s;
        r[AddressRecord::Bikou1] = u"①年賀状"_s;
        r[AddressRecord::CheckMark] = i % 2 ? u"#C"_s : QString();
    }
    return rows;
}

void writeFile(benchmark::State& state)
{
    const auto encoding = static_cast<DataEncoding>(state.range(0));
    const std::vector<AddressRecord> rows = fullFile();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bench.csv"_s);
    for (auto _ : state) {
        const morvik::WriteResult w =
            morvik::DataFileWriter::write(rows, path, encoding, morvik::DataFileWriter::Mode::Rewrite, true);
        if (!w.ok())
            state.SkipWithError("write failed");
    }
}

void readFile(benchmark::State& state)
{
    const auto encoding = static_cast<DataEncoding>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bench.csv"_s);
    morvik::DataFileWriter::write(fullFile(), path, encoding, morvik::DataFileWriter::Mode::Replace, false);
    morvik::AddressRecordTable pages;
    morvik::AddressRecordTable file;
    morvik::PageToRowMap map{};
    for (auto _ : state) {
        const morvik::ReadResult r = morvik::DataFileReader::readAddressFile(path, encoding, pages, file, map);
        if (r.recordCount != morvik::MaxDataRecords)
            state.SkipWithError("read failed");
    }
}

// 0 Shift_JIS, 1 UTF-16
BENCHMARK(writeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(readFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
