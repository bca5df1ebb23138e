// The line attribute settings: the dialog opened (made, filled and shown),
// the font chooser and its vertical-font list opened, and the apply step on
// the address form as the program builds it, with 3000-record addressee and
// sender files open and both sides printed: the family written and saved,
// the preview re-created and drawn, every print text rebuilt; with the
// picture off (the target) and with a 2-megapixel PNG that every new preview
// reads afresh. Targets: each dialog ≤ 100 ms, the apply ≤ 30 ms.
// Run by hand: build-*/bench/bench_line_attributes_bench

#include "app/MorvikView1.h"
#include "bench/AddressFormBench.h"
#include "dialogs/DlgFont.h"
#include "dialogs/DlgGyozokusei.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using morvik::CMorvikView1;

void BM_LineAttributeDialogOpen(benchmark::State& state)
{
    platform::Registry store;
    for (auto _ : state) {
        morvik::CDlgGyozokusei dialog;
        dialog.setRegistry(&store);
        dialog.m_FutoSize = 12;
        dialog.show();
        QApplication::processEvents();
        dialog.hide();
    }
}
BENCHMARK(BM_LineAttributeDialogOpen)->Unit(benchmark::kMillisecond);

void BM_FontChooserOpen(benchmark::State& state)
{
    for (auto _ : state) {
        morvik::CDlgFont chooser(QStringLiteral("ＭＳ 明朝"), 128);
        chooser.show();
        QApplication::processEvents();
        chooser.hide();
    }
}
BENCHMARK(BM_FontChooserOpen)->Unit(benchmark::kMillisecond);

void BM_VerticalFontListOpen(benchmark::State& state)
{
    for (auto _ : state) {
        morvik::CDlgFontTate list;
        list.show();
        QApplication::processEvents();
        list.hide();
    }
    state.counters["faces"] = double(morvik::verticalListFaces().size());
}
BENCHMARK(BM_VerticalFontListOpen)->Unit(benchmark::kMillisecond);

void BM_ApplyLineAttributes(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::Registry store(dir.filePath(QStringLiteral("settings.reg")));
    store.writeInt(QStringLiteral("SizeCho3"), QStringLiteral("ASDojiPrint"), 1);
    store.writeInt(QStringLiteral("SizeCho3"), QStringLiteral("Shikirisen"), 1);
    const bool picture = state.range(0) == 1;
    if (picture) {
        // A 2-megapixel photograph-like picture, read afresh by every new preview.
        QImage image(1600, 1250, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / 1600, y * 255 / 1250, (x ^ y) & 0xff));
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        image.save(file);
        store.writeInt(QStringLiteral("SizeCho3"), QStringLiteral("A Bitmap"), 1);
        store.writeString(QStringLiteral("SizeCho3"), QStringLiteral("A BitmapFile"), file);
    }
    morvik::bench::AddressFormBench bench(store);
    if (!bench.ready(state))
        return;
    CMorvikView1* form = bench.form;
    form->RunModalDialog = [](QDialog&) { return int(QDialog::Rejected); };
    form->onInitialUpdate();
    form->timers().killAll();

    constexpr int Records = 3000;
    form->AddressPath = dir.filePath(QStringLiteral("宛先.csv"));
    form->FormFields.FilePathText = form->AddressPath;
    form->SenderPath = dir.filePath(QStringLiteral("差出人.csv"));
    for (int i = 0; i < Records; ++i) {
        auto& row = form->Tables.AddressTable[i];
        row[0] = QStringLiteral("登録%1").arg(i + 1);
        row[1] = QStringLiteral("100-0001");
        row[2] = QStringLiteral("東京都千代田区千代田一丁目%1番一号").arg(i % 50 + 1);
        row[3] = QStringLiteral("千代田マンション１０１号室");
        row[7] = QStringLiteral("山田　太郎%1").arg(i + 1);
        row[8] = QStringLiteral("様");
        auto& sender = form->Tables.SenderTable[i];
        sender[0] = QStringLiteral("差出%1").arg(i + 1);
        sender[morvik::SenderRecord::Yubin] = QStringLiteral("150-0001");
        sender[morvik::SenderRecord::Jusho1] = QStringLiteral("東京都渋谷区神宮前1-2-3");
        sender[morvik::SenderRecord::Namae] = QStringLiteral("鈴木一郎");
        sender[morvik::SenderRecord::Sonota1] = QStringLiteral("電話 03-1234-5678");
    }
    form->Pages.RecordCount = Records;
    form->Pages.AddressPage = 1500;
    form->Pages.SenderPage = 1500;
    form->FormFields.SwitchNumber = 0;
    form->FormFields.Namae = QStringLiteral("山田　太郎");
    form->FormFields.Jusho1 = QStringLiteral("東京都千代田区千代田一丁目1番一号");

    // The dialog as the command leaves it after its first opening.
    form->OnLineAttributes();
    morvik::CDlgGyozokusei& dialog = *form->LineAttributeDialog;
    int size = 40;
    for (auto _ : state) {
        dialog.m_Rows[size_t(morvik::kNamae)].moji = size;
        size = size == 40 ? 41 : 40;
        form->ApplyLineAttributes();
        store.flush();
        QApplication::processEvents();
    }
    state.counters["preview"] = form->PreviewWindow ? 1 : 0;
    state.counters["picture"] = form->PrintPicture ? 1 : 0;
    form->PreviewWindow.reset();
    bench.view.reset();
}
BENCHMARK(BM_ApplyLineAttributes)->ArgName("picture")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return morvik::bench::runBenchmarks(argc, argv);
}
