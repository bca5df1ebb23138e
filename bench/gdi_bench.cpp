// Drawing-layer speed: vertical text on a QImage with cached shaping, a
// long PDF of vertical lines, and word-wrapped text as the preview's help
// panel draws it on every redraw. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_gdi_bench
// Targets: 1,000 vertical characters <= 5 ms, with or without characters the
// IPA faces lack; 100 PDF pages of 30 vertical lines <= 1 s with a peak
// resident size <= 200 MB (reported as counters); the help panel's two
// word-wrapped texts <= 2 ms.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/PainterDc.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace platform;

namespace {

const QString kColumn = QString::fromUtf8("東京都千代田区千代田一丁目一番一号皇居外苑管理事務所内山田太郎様方御中");

Font verticalFont(int height)
{
    return Font(createFont(height, 0, -900, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH,
                           QString::fromUtf8("@ＭＳ 明朝")));
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The loop of the image benchmarks: each time the image cleared and `draw`
// handed a context on it holding the 20-pixel vertical font; each draws
// 1,000 characters.
template <typename Draw>
void drawVerticalOnImage(benchmark::State& state, Draw draw)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterDc dc(painter, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(verticalFont(20));
        draw(dc);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// 1,000 full-width characters: 25 columns of 40, drawn whole.
void BM_VerticalColumnsOnImage(benchmark::State& state)
{
    const QString column = kColumn.left(40);
    drawVerticalOnImage(state, [&column](PainterDc& dc) {
        for (int c = 0; c < 25; ++c)
            dc.textOut(1180 - c * 24, 10, column);
    });
}
BENCHMARK(BM_VerticalColumnsOnImage)->Unit(benchmark::kMillisecond);

// The same 1,000 characters one TextOut each, as names are set.
void BM_VerticalCharactersOneByOne(benchmark::State& state)
{
    drawVerticalOnImage(state, [](PainterDc& dc) {
        for (int i = 0; i < 1000; ++i)
            dc.textOut(1180 - (i / 40) * 24, 10 + (i % 40) * 20, kColumn.mid(i % 40, 1));
    });
}
BENCHMARK(BM_VerticalCharactersOneByOne)->Unit(benchmark::kMillisecond);

// 250 vertical names of four characters, one TextOut each: 吉田太郎 (arg 0),
// or 𠮷田太郎 (arg 1), whose 𠮷 no IPA face has and another face draws; the
// face that has it is looked up once, so the two should cost about the same.
void BM_VerticalNames(benchmark::State& state)
{
    const QString name = state.range(0) ? QString::fromUcs4(U"\U00020BB7田太郎") : QString::fromUtf8("吉田太郎");
    drawVerticalOnImage(state, [&name](PainterDc& dc) {
        for (int i = 0; i < 250; ++i)
            dc.textOut(1180 - (i / 10) * 24, 10 + (i % 10) * 84, name);
    });
}
BENCHMARK(BM_VerticalNames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 100 pages of 30 vertical lines each on a 600 dpi PDF.
void BM_PdfHundredPages(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("bench.pdf")));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(120, 235), QPageSize::Millimeter, QString(),
                                                   QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int page = 0; page < 100; ++page) {
            if (page > 0)
                writer.newPage();
            PainterDc dc(painter, DeviceCaps::forPagedDevice(writer));
            dc.setMapMode(MM_LOENGLISH);
            dc.setBkMode(TRANSPARENT);
            Font font(createFont(24, 0, 900, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH,
                                 QString::fromUtf8("@ＭＳ 明朝")));
            dc.selectObject(font);
            for (int line = 0; line < 30; ++line)
                dc.textOut(440 - line * 14, -40, kColumn.mid(line % 10, 30));
        }
        painter.end();
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PdfHundredPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The help panel's two word-wrapped texts at a 長３号 page's size (font
// height 925 / 48, 409 pixels wide), and one long paragraph of 1,000
// characters, each drawn on a QImage.
const QString kHelpFirst = QString::fromUtf8(
    "Morvik では、まず最初に盤面に住所・名前等のデータを１件入力します。\n\n"
    "次に「新規作成」をクリックし、ファイル名を指定して保存します。\n"
    "これで、中身１件のファイルが出来ます。\n\n"
    "この後、このファイルに宛名のデータを１件ずつ「追加」保存します。");
const QString kHelpSecond = QString::fromUtf8(
    "プレビュー上で、住所氏名、脇付、日付、画像、バーコード等をドラッグして、配置を調整出来ます。\n\n"
    "詳しいことはヘルプを読んでください。");

void drawWrapped(benchmark::State& state, const QStringList& texts)
{
    QImage image(473, 925, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterDc dc(painter, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(createFont(19, 0, 0, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                                        OUT_DEFAULT_PRECIS, 0, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        QString::fromUtf8("ＭＳ ゴシック"))));
        int top = 150;
        for (const QString& text : texts) {
            Rect box{32, top, 441, 925};
            top += dc.drawText(text, box, DT_LEFT | DT_WORDBREAK);
        }
    }
}

void BM_WordWrapHelpPanel(benchmark::State& state)
{
    drawWrapped(state, {kHelpFirst, kHelpSecond});
}
BENCHMARK(BM_WordWrapHelpPanel)->Unit(benchmark::kMillisecond);

void BM_WordWrapLongParagraph(benchmark::State& state)
{
    QString paragraph;
    while (paragraph.size() < 1000)
        paragraph += kHelpSecond.section(u'\n', 0, 0) + QStringLiteral("Latin words too, ");
    drawWrapped(state, {paragraph.left(1000)});
}
BENCHMARK(BM_WordWrapLongParagraph)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFaceSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
