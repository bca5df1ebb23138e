// The address list's bulk postcode lookup over the full address table made
// from the postal service's shipped archive: 3000 records with real addresses
// and empty postcodes, the table read from its file and indexed once, then
// every record looked up in list order. Before timing, the answers are
// checked against the plain scan of every line for each record. The same run
// through the list window (offscreen) as the user starts it with 8291: the
// progress bar, events let through after every record, the cells and colours,
// and the file written anew.

#include "bench/BenchFixtures.h"
#include "data/BulkPostcodeLookup.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "addresslist/DlgAddressList.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "data/PostcodeSearchTable.h"
#include "data/PostcodeTable.h"
#include "platform/archive/Archive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

namespace {

using namespace morvik;

// The Documents folder with MVUNIJUSHO.CSV, or null without the archive.
const QTemporaryDir* tableFolder()
{
    static std::unique_ptr<QTemporaryDir> dir = []() -> std::unique_ptr<QTemporaryDir> {
        QFile zip(bench::fixturesDir() + QStringLiteral("/postcode/shipped/utf_ken_all.zip"));
        if (!zip.open(QIODevice::ReadOnly))
            return nullptr;
        const auto entry = platform::archive::Archive::fromMemory(zip.readAll())
                               .readEntry(QStringLiteral("utf_ken_all.csv"), 64 << 20);
        const auto table = postcode_table::convertAddressSource(entry.data);
        auto d = std::make_unique<QTemporaryDir>();
        QFile out(PostcodeTableFiles::path(d->path(), PostcodeTableKind::Address));
        if (!table.ok || !out.open(QIODevice::WriteOnly) || out.write(table.table) != table.table.size())
            return nullptr;
        return d;
    }();
    return dir.get();
}

QString tablePath() { return PostcodeTableFiles::path(tableFolder()->path(), PostcodeTableKind::Address); }

// 3000 records with addresses of lines spread over the whole table: the town
// as listed with a block number behind it (every third without the
// prefecture), postcodes empty.
std::vector<AddressRecord> records(const QString& tableText)
{
    std::vector<QString> addresses;
    int n = 0;
    forEachTableLine(QStringView(tableText), [&](QStringView line) {
        if (n++ % 41 != 0)
            return true;
        if (const auto e = parsePostcodeLine(line)) {
            const QString rest = e->fields[1].toString() + e->fields[2].toString() + QStringLiteral("１－２－３");
            addresses.push_back(addresses.size() % 3 == 2 ? rest : e->fields[0].toString() + rest);
        }
        return true;
    });
    std::vector<AddressRecord> out(3000);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i][AddressRecord::Torokumei] = QStringLiteral("宛先%1").arg(i + 1);
        out[i][AddressRecord::Jusho1] = addresses[i % addresses.size()];
    }
    return out;
}

void BM_ThreeThousandBlankPostcodes(benchmark::State& state)
{
    if (!tableFolder()) {
        state.SkipWithError("the shipped archive could not be made into a table");
        return;
    }
    const std::vector<AddressRecord> blank = records(readPostcodeTable(tablePath()).text);
    std::vector<int> itemRows(blank.size());
    std::iota(itemRows.begin(), itemRows.end(), 1);

    // The answers of the plain scan, once.
    std::vector<QString> expected;
    {
        const BulkPostcodeTable table(readPostcodeTable(tablePath()).text);
        for (const AddressRecord& r : blank)
            expected.push_back(table.lookupByScan(r[AddressRecord::Jusho1]).value_or(QString()));
    }

    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<AddressRecord> list = blank;
        state.ResumeTiming();
        const PostcodeTableText text = readPostcodeTable(tablePath());
        const BulkPostcodeTable table(text.text);
        BulkPostcodeLookup run(table, list, itemRows, static_cast<int>(list.size()));
        run.run({}, {});
        found = run.foundCount();
        state.PauseTiming();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i][AddressRecord::Yubin] != expected[i])
                state.SkipWithError("an answer differs from the plain scan");
        state.ResumeTiming();
    }
    state.counters["found"] = found;
    state.counters["not_found"] = static_cast<double>(blank.size()) - found;
}
BENCHMARK(BM_ThreeThousandBlankPostcodes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The plain scan for the same records, for comparison (one pass).
void BM_ThreeThousandByPlainScan(benchmark::State& state)
{
    if (!tableFolder()) {
        state.SkipWithError("the shipped archive could not be made into a table");
        return;
    }
    const BulkPostcodeTable table(readPostcodeTable(tablePath()).text);
    const std::vector<AddressRecord> blank = records(readPostcodeTable(tablePath()).text);
    for (auto _ : state)
        for (const AddressRecord& r : blank)
            benchmark::DoNotOptimize(table.lookupByScan(r[AddressRecord::Jusho1]));
}
BENCHMARK(BM_ThreeThousandByPlainScan)->Unit(benchmark::kMillisecond)->Iterations(1);

// 8291 pressed in the list window on a 3000-record Unicode file; the boxes
// answered at once. Checks the file afterwards against the plain scan.
void BM_ThreeThousandThroughTheList(benchmark::State& state)
{
    if (!tableFolder()) {
        state.SkipWithError("the shipped archive could not be made into a table");
        return;
    }
    const std::vector<AddressRecord> blank = records(readPostcodeTable(tablePath()).text);
    std::vector<QString> expected;
    {
        const BulkPostcodeTable table(readPostcodeTable(tablePath()).text);
        for (const AddressRecord& r : blank)
            expected.push_back(table.lookupByScan(r[AddressRecord::Jusho1]).value_or(QString()));
    }
    const QString path = QDir(tableFolder()->path()).filePath(QStringLiteral("宛先.csv"));
    platform::setMessageBoxHook([](const platform::MessageBoxRequest&) { return platform::MbResult::Ok; });
    platform::Registry store{QString()};
    auto pages = std::make_unique<AddressRecordTable>();
    auto file = std::make_unique<AddressRecordTable>();
    PageToRowMap map{};
    for (auto _ : state) {
        state.PauseTiming();
        DataFileWriter::write(blank, path, DataEncoding::Utf16, DataFileWriter::Mode::Replace, false);
        pages->assign(blank);
        file->assign(blank);
        CDlgListView dlg;
        dlg.setRegistry(&store);
        dlg.AddressPath = path;
        dlg.PostcodeFolder = tableFolder()->path();
        dlg.UnicodeFile = 1;
        dlg.FormAddressTable = pages.get();
        dlg.FormAddressFileTable = file.get();
        dlg.FormPageToRowMap = &map;
        dlg.show();
        QApplication::processEvents();
        auto* button = static_cast<QPushButton*>(dlg.control(CDlgListView::BulkLookupId));
        state.ResumeTiming();
        button->click();
        state.PauseTiming();
        AddressRecordTable p, f;
        DataFileReader::readAddressFile(path, DataEncoding::Utf16, p, f, map);
        for (size_t i = 0; i < blank.size(); ++i)
            if (f[int(i)][AddressRecord::Yubin] != expected[i])
                state.SkipWithError("the file differs from the plain scan");
        dlg.done(0);
        state.ResumeTiming();
    }
    platform::setMessageBoxHook({});
}
BENCHMARK(BM_ThreeThousandThroughTheList)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
