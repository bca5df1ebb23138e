// Reading and writing a full 3000-record address file in both encodings, and
// reading and writing back the worst files of at most 64 KB.
// Run by hand: build-*/bench/bench_data_bench

#include "data/AddressRecordTable.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::DataEncoding;

// Every one of the MaxDataRecords rows fills the same fields. Only the number in the registered
// name and the check mark differ from row to row.
std::vector<AddressRecord> fullFile()
{
    std::vector<AddressRecord> rows(morvik::MaxDataRecords);
    for (int i = 0; i < morvik::MaxDataRecords; ++i) {
        AddressRecord& r = rows[static_cast<size_t>(i)];
        r[AddressRecord::Torokumei] = u"山田 太郎%1"_s.arg(i);
        r[AddressRecord::Yubin] = u"100-0001"_s;
        r[AddressRecord::Jusho1] = u"東京都千代田区千代田１－１"_s;
        r[AddressRecord::Jusho2] = u"ＸＸマンション１０１号室"_s;
        // The double quote and comma in the company field must be quoted and escaped on every row
        // when written, and unquoted when read.
        r[AddressRecord::Kaisha1] = u"株式会社\"見本\",営業部"_s;
        r[AddressRecord::Mibun] = u"部長"_s;
        r[AddressRecord::Namae] = u"山田 太郎"_s;
        r[AddressRecord::Keisho] = u"様"_s;
        r[AddressRecord::Renmei1] = u"花子"_s;
        r[AddressRecord::Keisho1] = u"様"_s;
        r[AddressRecord::Bikou1] = u"①年賀状"_s;
        // Odd rows get the mark and even rows stay empty, so half the file is checked.
        r[AddressRecord::CheckMark] = i % 2 ? u"#C"_s : QString();
    }
    return rows;
}

void writeFile(benchmark::State& state)
{
    // The cast relies on the encoding values 0 and 1 being in the order named at the registrations
    // below.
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
    // The file is written once, before timing, and its result is not checked here. A failed write
    // shows up as a record count mismatch in the loop.
    morvik::DataFileWriter::write(fullFile(), path, encoding, morvik::DataFileWriter::Mode::Replace, false);
    morvik::AddressRecordTable pages;
    morvik::AddressRecordTable file;
    morvik::PageToRowMap map{};
    for (auto _ : state) {
        const morvik::ReadResult r = morvik::DataFileReader::readAddressFile(path, encoding, pages, file, map);
        // Success is judged by the count of records read, which must equal MaxDataRecords.
        if (r.recordCount != morvik::MaxDataRecords)
            state.SkipWithError("read failed");
    }
}

// 0 Shift_JIS, 1 UTF-16
BENCHMARK(writeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(readFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst data files of at most 64 KB found so far, as text (target: each
// is read and written back within 50 ms).
struct HostileText {
    const char* name;
    QString text;
};

std::vector<HostileText> hostileTexts()
{
    // 32 * 1024 = 32768 characters, which is 65536 bytes in UTF-16. In Shift_JIS each character
    // takes one or two bytes.
    const int budget = 32 * 1024;  // characters: 64 KB in UTF-16, up to 64 KB in Shift_JIS
    std::vector<HostileText> texts;
    texts.push_back({"one_line_of_commas", QString(budget, u',')});
    texts.push_back({"one_line_of_quotes", QString(budget, u'"')});
    QString quoteCommas;
    // Each piece is 5 characters, and the loop stops at the first size at or past the budget. For
    // example, 6554 pieces give 32770 characters, 2 over the budget.
    while (quoteCommas.size() < budget)
        quoteCommas += u"\",\"\","_s;  // every other comma inside quotes
    texts.push_back({"quote_comma_runs", quoteCommas});
    // 32768 line ends give far more lines than the file's 3000 records.
    texts.push_back({"line_ends_past_3000", QString(budget, u'\n')});
    // 16384 carriage returns, each replaced by CR LF, give 32768 characters.
    texts.push_back({"cr_lf_pairs", QString(budget / 2, u'\r').replace(u"\r"_s, u"\r\n"_s)});
    texts.push_back({"one_field_of_kanji", QString(budget, u'漢')});
    QString mixed;
    while (mixed.size() < budget)
        mixed += u"\"a,\"\"b\"\",c\",表,\"\r"_s;
    texts.push_back({"quoted_commas_and_cr", mixed});
    return texts;
}

void readHostile(benchmark::State& state)
{
    // The first argument picks the text and the second the encoding. The list is built anew on
    // each call.
    const HostileText t = hostileTexts()[size_t(state.range(0))];
    const auto encoding = static_cast<DataEncoding>(state.range(1));
    state.SetLabel(t.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hostile.csv"_s);
    const QString back = dir.filePath(u"back.csv"_s);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The text is written as raw bytes through the platform encoder, skipping the data file
    // writer.
    f.write(encoding == DataEncoding::Utf16 ? platform::Utf16Le::encode(t.text, true) : platform::Cp932::encode(t.text).bytes);
    f.close();
    morvik::AddressRecordTable pages;
    morvik::AddressRecordTable file;
    morvik::PageToRowMap map{};
    for (auto _ : state) {
        // Reading and writing back are timed together, matching the per-file target. The rows read
        // into file are what get written back to a second path.
        if (!morvik::DataFileReader::readAddressFile(path, encoding, pages, file, map).ok())
            state.SkipWithError("read failed");
        if (!morvik::DataFileWriter::write(file.rows(), back, encoding, morvik::DataFileWriter::Mode::Replace, false).ok())
            state.SkipWithError("write failed");
    }
}

void hostileCases(benchmark::internal::Benchmark* b)
{
    // Each text is paired with both encodings, giving 7 × 2 = 14 cases with arguments {index,
    // encoding}.
    for (size_t i = 0; i < hostileTexts().size(); ++i)
        for (int encoding : {0, 1})
            b->Args({int64_t(i), encoding});
}
BENCHMARK(readHostile)->Apply(hostileCases)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A core application is enough here, because only files are read and written, with no windows.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
