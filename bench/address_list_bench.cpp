// The address list on a 3000-record addressee file with real addresses (made
// from the full address table of the postal service's shipped archive, or
// generated when the archive is not there): opening (file read, list filled,
// window shown), a column sort of the shown list, a keyword search that
// marks every hit, and Shift+End from the first row checking every record
// beside a plain End checking one.

#include "bench/BenchFixtures.h"
#include "addresslist/DlgAddressList.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/archive/Archive.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace morvik;

// Postcode, prefecture, city and town of lines spread over the whole table.
std::vector<QStringList> tableLines()
{
    std::vector<QStringList> lines;
    QFile zip(bench::fixturesDir() + QStringLiteral("/postcode/shipped/utf_ken_all.zip"));
    if (!zip.open(QIODevice::ReadOnly))
        return lines;
    const auto entry = platform::archive::Archive::fromMemory(zip.readAll())
                           .readEntry(QStringLiteral("utf_ken_all.csv"), 64 << 20);
    const QStringList all = QString::fromUtf8(entry.data).split(u'\n', Qt::SkipEmptyParts);
    const qsizetype step = std::max<qsizetype>(all.size() / 3000, 1);
    for (qsizetype i = 0; i < all.size() && lines.size() < 3000; i += step) {
        QStringList f = all[i].split(u',');
        if (f.size() < 9)
            continue;
        for (QString& s : f)
            s.remove(u'"');
        lines.push_back({f[2], f[6], f[7], f[8]});
    }
    return lines;
}

std::vector<AddressRecord> bookRecords()
{
    const std::vector<QStringList> lines = tableLines();
    std::vector<AddressRecord> records(3000);
    for (int i = 0; i < 3000; ++i) {
        AddressRecord& r = records[static_cast<size_t>(i)];
        r[AddressRecord::Torokumei] = QStringLiteral("登録%1").arg(i + 1);
        if (!lines.empty()) {
            const QStringList& l = lines[static_cast<size_t>(i) % lines.size()];
            r[AddressRecord::Yubin] = l[0].left(3) + u'-' + l[0].mid(3);
            r[AddressRecord::Jusho1] = l[1] + l[2] + l[3] + QStringLiteral("１－２－%1").arg(i % 30 + 1);
        } else {
            r[AddressRecord::Yubin] = QStringLiteral("%1-%2").arg(100 + i % 900).arg(i, 4, 10, QLatin1Char('0'));
            r[AddressRecord::Jusho1] = (i % 3 ? QStringLiteral("東京都千代田区") : QStringLiteral("大阪府大阪市北区"))
                                       + QStringLiteral("梅田%1丁目").arg(i % 9 + 1);
        }
        r[AddressRecord::Jusho2] = QStringLiteral("マンション%1号").arg(i % 500);
        r[AddressRecord::Kaisha1] = i % 4 ? QString() : QStringLiteral("株式会社サンプル商事");
        r[AddressRecord::Namae] = QStringLiteral("山田　太郎%1").arg(i);
        r[AddressRecord::Keisho] = QStringLiteral("様");
        r[AddressRecord::Bikou1] = QStringLiteral("備考%1").arg(i % 7);
        if (i % 10 == 0)
            r[AddressRecord::CheckMark] = AddressRecord::checkedMark();
    }
    return records;
}

struct Book {
    QTemporaryDir dir;
    QString path;
    Book()
    {
        path = dir.filePath(QStringLiteral("宛先.csv"));
        DataFileWriter::write(bookRecords(), path, DataEncoding::Utf16, DataFileWriter::Mode::Replace, false);
    }
};

Book& book()
{
    static Book b;
    return b;
}

void openList(CDlgListView& dlg, platform::Registry& store)
{
    dlg.setRegistry(&store);
    dlg.AddressPath = book().path;
    dlg.UnicodeFile = 1;
    dlg.GivenRow = 1;
    dlg.show();
    QApplication::processEvents();
}

void BM_OpenList(benchmark::State& state)
{
    platform::Registry store{QString()};
    for (auto _ : state) {
        CDlgListView dlg;
        openList(dlg, store);
        if (dlg.ListRecordCount != 3000)
            state.SkipWithError("the list did not show 3000 records");
        state.PauseTiming();
        dlg.done(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

void BM_ColumnSort(benchmark::State& state)
{
    platform::Registry store{QString()};
    CDlgListView dlg;
    openList(dlg, store);
    for (auto _ : state) {
        dlg.sortByColumn(static_cast<int>(state.range(0)));  // each click the other way
        QApplication::processEvents();
    }
    dlg.done(0);
}
BENCHMARK(BM_ColumnSort)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_SearchMarkAll(benchmark::State& state)
{
    platform::Registry store{QString()};
    CDlgListView dlg;
    openList(dlg, store);
    static_cast<QLineEdit*>(dlg.control(CDlgListView::KeywordId))->setText(QStringLiteral("東京都 1"));
    for (auto _ : state) {
        // As at the first search after opening: no folded copies made yet.
        state.PauseTiming();
        dlg.model().load(std::vector<AddressRecord>(dlg.model().records()));
        state.ResumeTiming();
        dlg.search(true);
        QApplication::processEvents();
        state.counters["hits"] = static_cast<double>(dlg.model().hitRows().size());
    }
    dlg.done(0);
}
BENCHMARK(BM_SearchMarkAll)->Unit(benchmark::kMillisecond);

// The key as the list receives it, and what it starts run through.
void pressInList(CDlgListView& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(dlg.list(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(dlg.list(), &release);
    QApplication::processEvents();
}

// Shift+End (shift:1) or End (shift:0) from the first row, none checked: the
// last row reached, and every row from the first to it checked with Shift.
void BM_EndFromTheFirstRow(benchmark::State& state)
{
    const bool shift = state.range(0) != 0;
    platform::Registry store{QString()};
    CDlgListView dlg;
    openList(dlg, store);
    dlg.Ready = 1;
    dlg.list()->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        dlg.clearChecks();
        pressInList(dlg, Qt::Key_Home, {});
        state.ResumeTiming();
        pressInList(dlg, Qt::Key_End, shift ? Qt::ShiftModifier : Qt::NoModifier);
        state.PauseTiming();
        const size_t expected = shift ? 3000 : 2;
        if (dlg.model().checkedRows().size() != expected
            || dlg.list()->currentIndex().row() != 2999)
            state.SkipWithError("the key did not check the rows expected");
        state.ResumeTiming();
    }
    dlg.done(0);
}
BENCHMARK(BM_EndFromTheFirstRow)->ArgName("shift")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
