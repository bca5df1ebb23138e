// The print texts of one record: every line preparer in line order and the
// date, both sides printed together (the addressee typed into the form, the
// sender from its data file), with a preview holding its copy of the texts.
// Target: at most 0.2 ms. Run by hand: build-*/bench/bench_printtexts_bench

#include "app/AddressFormPreview.h"
#include "app/MorvikView1.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::SenderRecord;

// A preview that keeps the texts and draws nothing.
class TextsOnlyPreview : public morvik::AddressFormPreview {
public:
    void setShiftFlag(bool) override {}
    void setDateText(const QString& text) override { state_.Texts.S.DateText = text; }
    void draw() override {}
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
    morvik::PreviewState* state() override { return &state_; }

private:
    morvik::PreviewState state_;
};

void printTextsOfOneRecord(benchmark::State& state)
{
    platform::Registry store;
    morvik::AddressFormServices services;
    services.today = [] { return QDate(2025, 3, 5); };
    services.documentsFolder = [] { return u"/tmp/morvik-bench-documents"_s; };
    morvik::CMorvikView1 form(store, services);
    form.onInitialUpdate();
    form.PreviewWindow = std::make_unique<TextsOnlyPreview>();

    morvik::AddressFormFields& f = form.FormFields;
    f.SwitchNumber = 0;
    f.ASDojiPrint = 1;
    f.Yubin = u"〒１００－０００１"_s;
    f.Jusho1 = u"東京都千代田区千代田１－１"_s;
    f.Jusho2 = u"ＸＸマンション１０１号室"_s;
    f.Kaisha1 = u"株式会社見本"_s;
    f.Kaisha2 = u"営業部"_s;
    f.Mibun = u"部長"_s;
    f.Namae = u"山田 太郎"_s;
    f.Keisho = u"様"_s;
    f.Renmei1 = u"花子"_s;
    f.Keisho1 = u"様"_s;
    f.Renmei2 = u"一郎"_s;
    f.Keisho2 = u"様"_s;
    f.Renmei3 = u"次郎"_s;
    f.Keisho3 = u"様"_s;

    form.SenderPath = u"/tmp/sender.csv"_s;
    form.Pages.SenderPage = 1;
    SenderRecord& s = form.Tables.SenderTable[0];
    s[SenderRecord::Torokumei] = u"me"_s;
    s[SenderRecord::Yubin] = u"123 4567"_s;
    s[SenderRecord::Jusho1] = u"大阪府大阪市北区梅田３－２－１"_s;
    s[SenderRecord::Namae] = u"鈴木 一郎"_s;
    s[SenderRecord::Sonota1] = u"TEL 06-1234-5678"_s;
    form.Envelope.values.sDate = 1;

    for (auto _ : state) {
        form.prepareLineTexts();
        form.BuildPrintDate();
        benchmark::DoNotOptimize(form.PrintTexts.A.Namae.PrintText.size());
    }
}

BENCHMARK(printTextsOfOneRecord)->Unit(benchmark::kMicrosecond);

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
