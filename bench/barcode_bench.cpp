// The customer barcode of 3000 varied records: the address part built from
// the address lines, the twenty characters composed (types 0 and 6, with and
// without a reference), the check digit, the 67 bars and the printer's
// rectangles of each. Target: at most 30 ms for all 3000.
// Run by hand: build-*/bench/bench_barcode_bench

#include "print/CustomerBarcodeData.h"
#include "print/CustomerBarcodePaper.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

struct Record {
    QString postcode;   // as the postcode preparer leaves it
    QString line1;
    QString line2;
    int type = 0;
};

std::vector<Record> records()
{
    const QStringList towns = {u"東京都千代田区"_s, u"大阪府大阪市北区梅田"_s, u"北海道札幌市中央区北三条西"_s,
                               u"福岡県福岡市博多区"_s, u"神奈川県横浜市西区みなとみらい"_s};
    const QStringList buildings = {QString(), u"ＡＢＣビル５Ｆ"_s, u"Ａ棟１０１号室"_s, u"メゾン・ド・パルク 3F"_s,
                                   u"グランドタワー２３Ｆ－Ｂ"_s};
    std::vector<Record> out;
    out.reserve(3000);
    for (int i = 0; i < 3000; ++i) {
        Record r;
        r.type = i % 3 == 0 ? 6 : 0;
        r.postcode = u"%1-%2"_s.arg(100 + i % 900, 3, 10, QChar(u'0')).arg(i * 7 % 10000, 4, 10, QChar(u'0'));
        if (r.type == 6)
            r.postcode += i % 2 == 0 ? u"-12AB"_s : u"-7Z9"_s;
        r.line1 = towns[i % towns.size()] + u"%1丁目%2番%3号"_s.arg(i % 9 + 1).arg(i % 31 + 1).arg(i % 17 + 1);
        r.line2 = buildings[i % buildings.size()];
        out.push_back(r);
    }
    return out;
}

void BM_ThreeThousandBarcodes(benchmark::State& state)
{
    const std::vector<Record> recs = records();
    morvik::PaperBarcodeInput in;
    in.box = morvik::Polygon::fromEdges(100, 700, 400, 730);
    in.yoko = 1;
    in.previewScale = 0.6;
    in.pageWidthPx = 283;
    in.pageHeightPx = 555;
    std::size_t rects = 0;
    for (auto _ : state) {
        for (const Record& r : recs) {
            const QString part = morvik::barcodeAddressPart(r.line1, r.line2, r.type);
            const morvik::BarcodeData data = morvik::composeCustomerBarcodeData(r.postcode, part, r.type);
            if (!data.composed())
                continue;
            const morvik::CustomerBarcodeBars bars = morvik::customerBarcodeBars(*data.text);
            const std::vector<morvik::PaperRect> drawn = morvik::paperBarcodeRects(in, bars);
            rects += drawn.size();
            benchmark::DoNotOptimize(drawn.data());
        }
    }
    state.counters["rects"] = static_cast<double>(rects) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_ThreeThousandBarcodes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
