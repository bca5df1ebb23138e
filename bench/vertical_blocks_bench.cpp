// The vertical blocks of one 長３号 preview composition: the addressee with
// every line, a split title and three joint names, the framed side note and
// the sender beside it with its date, drawn on the preview's backing image.
// Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_vertical_blocks_bench
// Target: the whole composition of a drag step (with the page outline,
// guides and grid that the window adds) <= 4 ms; these blocks take part of it.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/PainterDc.h"
#include "preview/PreviewState.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/AddresseeVerticalLayout.h"
#include "print/LayoutTarget.h"
#include "print/PreviewVerticalInputs.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace morvik;

namespace {

LineAttribute line(int head, int size, int spacing)
{
    LineAttribute a;
    a.head = head;
    a.size = size;
    a.spacing = spacing;
    a.face = QString::fromUtf8("ＭＳ 明朝");
    return a;
}

PreviewState composition()
{
    PreviewState s;
    s.PreviewScale = 0.6;
    s.PageWidthPx = 283;     // 120 x 235 mm at 0.6 pixels per hundredth
    s.PageHeightPx = 555;
    s.AddressPolygon = Polygon::fromEdges(30, 60, 260, 520);
    s.SenderPolygon = Polygon::fromEdges(10, 300, 90, 540);
    s.BothSides = 1;
    PreviewSettings& set = s.Settings;
    set.AddresseeLines.lines = {line(5, 40, 0), line(10, 32, 8), line(20, 32, 8), line(15, 24, 8),
                                line(15, 24, 8), line(5, 24, 8), line(7, 48, 16), line(7, 40, 12)};
    set.AddresseeLines.clearance = 5;
    set.SenderLines.lines = {line(0, 16, 0), line(4, 20, 4), line(8, 20, 4), line(4, 16, 4),
                             line(4, 16, 4), line(4, 16, 4), line(20, 32, 8), line(30, 16, 4)};
    set.AYubinIchi = 1;
    set.KeishoIkiSmall = 1;
    set.SYubinIchi = 1;
    set.SDate = 1;
    set.SDateFont = QString::fromUtf8("ＭＳ 明朝");
    set.AWakiBanmen = 1;
    set.SideNote.text = QString::fromUtf8("親展");
    set.SideNote.frame = 1;
    s.SideNoteCentre = QPoint(60, 120);
    s.SideNoteExtent = TextExtent{38, 19};
    s.SideNoteBox = EdgeBox{51, 101, 70, 139};
    s.DateBox = EdgeBox{20, 420, 30, 520};

    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QString::fromUtf8("1000001");
    a.Jusho1 = QString::fromUtf8("東京都千代田区千代田一ー一ー一");
    a.Jusho2 = QString::fromUtf8("千代田ビルディング三階");
    a.Kaisha1 = QString::fromUtf8("株式会社見本商事");
    a.Kaisha2 = QString::fromUtf8("営業本部");
    a.Mibun = QString::fromUtf8("営業部／部長");
    a.Namae = QString::fromUtf8("山田太郎様");
    a.Renmei1 = QString::fromUtf8("山田花子様");
    a.Renmei2 = QString::fromUtf8("山田一郎様");
    a.Renmei3 = QString::fromUtf8("山田次郎行");
    a.NameLength = {4, 4, 4, 4};
    a.Honorifics = {QString::fromUtf8("様"), QString::fromUtf8("様"), QString::fromUtf8("様"),
                    QString::fromUtf8("行")};
    PreviewSenderTexts& t = s.Texts.S;
    t.Yubin = QString::fromUtf8("1500001");
    t.Jusho1 = QString::fromUtf8("東京都渋谷区神宮前一ー二ー三");
    t.Kaisha1 = QString::fromUtf8("見本商事株式会社");
    t.Mibun = QString::fromUtf8("代表");
    t.Namae = QString::fromUtf8("鈴木一郎（連名）鈴木花子");
    t.Sonota1 = QString::fromUtf8("電話〇三ー一二三四ー五六七八");
    t.DateText = QString::fromUtf8("令和八年十二月十二日");
    return s;
}

void BM_VerticalBlocksOnPreviewImage(benchmark::State& state)
{
    PreviewState preview = composition();
    QImage image(300, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::PainterDc dc(painter, platform::DeviceCaps::forImage(image, 96));
        PreviewAddresseeVertical(preview, dc);
    }
}
BENCHMARK(BM_VerticalBlocksOnPreviewImage)->Unit(benchmark::kMicrosecond);

// The addressee layout alone, without drawing.
void BM_AddresseeLayoutOnly(benchmark::State& state)
{
    const PreviewState preview = composition();
    const LayoutTarget target = LayoutTarget::screen(preview.PreviewScale);
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutAddresseeVertical(addresseeVerticalInput(preview), target));
}
BENCHMARK(BM_AddresseeLayoutOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::installFaceSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
