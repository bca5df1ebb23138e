// What drawing one character once adds to the process's peak memory: 𠮷
// (kichi:1), which no IPA face has and another installed face draws, against
// 吉 (kichi:0), in ＭＳ 明朝 (gothic:0; 𠮷 from IPAmj明朝) or ＭＳ ゴシック
// (gothic:1; 𠮷 from a Gothic face that has it where one is installed, such
// as Noto Sans CJK JP) on a QImage, vertical (vertical:1) or horizontal,
// after the face has drawn 田 in the same writing. The peak is
// reset (/proc/self/clear_refs) just before the draw, so `peak_rise_MiB` is
// the rise of the peak resident size (VmHWM) over the resident size (VmRSS)
// then. Target: at most 16 MiB for 𠮷 either way.
//
// BM_TwentyThousandKanji: what 20,000 different characters leave behind
// against one character drawn as often (see there).
//
// The peak is the process's: run one benchmark a process, as
// bench/glyph_memory.sh does, which runs each with its reference in turn.

#include "bench/BenchSupport.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/PainterDc.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

using morvik::bench::statusKb;

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

void draw(QImage& image, bool vertical, const QString& text, bool gothic = false)
{
    const QString face = QString::fromUtf8(gothic ? "ＭＳ ゴシック" : "ＭＳ 明朝");
    QPainter painter(&image);
    PainterDc dc(painter, DeviceCaps::forImage(image, 96));
    dc.setBkMode(TRANSPARENT);
    dc.selectObject(Font(createFont(40, 0, vertical ? -900 : 0, 0, FW_NORMAL, false, false, false,
                                    SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY,
                                    DEFAULT_PITCH, vertical ? u'@' + face : face)));
    dc.textOut(vertical ? 300 : 20, 20, text);
}

// An image with 田 already drawn in the face, so the face itself is loaded
// before a peak is measured.
QImage warmedImage(bool vertical = false, bool gothic = false)
{
    QImage image(400, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    draw(image, vertical, QString::fromUtf8("田"), gothic);
    return image;
}

// Pauses the timing, resets the peak and returns the resident size to
// measure the rise from; -1, the benchmark stopped, when the peak cannot be
// reset. The caller resumes the timing.
long startPeak(benchmark::State& state)
{
    state.PauseTiming();
    if (!resetPeak()) {
        state.SkipWithError("cannot reset the peak resident size");
        return -1;
    }
    return statusKb("VmRSS");
}

void BM_DrawOnce(benchmark::State& state)
{
    const bool kichi = state.range(0) != 0;
    const bool vertical = state.range(1) != 0;
    const bool gothic = state.range(2) != 0;
    const QString character = kichi ? QString::fromUcs4(U"\U00020BB7") : QString::fromUtf8("吉");
    QImage image = warmedImage(vertical, gothic);
    long rise = 0;
    for (auto _ : state) {
        const long before = startPeak(state);
        if (before < 0)
            break;
        state.ResumeTiming();
        draw(image, vertical, character, gothic);
        rise = statusKb("VmHWM") - before;
    }
    state.counters["peak_rise_MiB"] = static_cast<double>(rise) / 1024.0;
}
BENCHMARK(BM_DrawOnce)
    ->ArgNames({"kichi", "vertical", "gothic"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// 20,000 CJK ideographs drawn one TextOut each in ＭＳ 明朝, horizontal, all
// different (distinct:1: U+4E00 on; the IPA face lacks about 8,000 of them,
// drawn from other faces) or one character 20,000 times (distinct:0), the
// reference. Besides the rise of the peak, the rise of the process's own
// memory (RssAnon: the shaper's kept characters, Qt's glyph images) and of
// the font files' pages read (RssFile: shared with every process that reads
// them, and given back to the system whenever it needs them).
void BM_TwentyThousandKanji(benchmark::State& state)
{
    const bool distinct = state.range(0) != 0;
    QImage image = warmedImage();
    long rise = 0;
    for (auto _ : state) {
        const long before = startPeak(state);
        if (before < 0)
            break;
        const long anon = statusKb("RssAnon");
        const long file = statusKb("RssFile");
        state.ResumeTiming();
        QPainter painter(&image);
        PainterDc dc(painter, DeviceCaps::forImage(image, 96));
        dc.setBkMode(TRANSPARENT);
        dc.selectObject(Font(createFont(20, 0, 0, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        QString::fromUtf8("ＭＳ 明朝"))));
        for (char32_t i = 0; i < 20000; ++i) {
            const char32_t c = distinct ? 0x4E00 + i : 0x5409;
            dc.textOut(int(i % 20) * 20, int(i / 20 % 40) * 20, QString::fromUcs4(&c, 1));
        }
        rise = statusKb("VmHWM") - before;
        state.counters["anon_rise_MiB"] = static_cast<double>(statusKb("RssAnon") - anon) / 1024.0;
        state.counters["file_rise_MiB"] = static_cast<double>(statusKb("RssFile") - file) / 1024.0;
    }
    state.counters["peak_rise_MiB"] = static_cast<double>(rise) / 1024.0;
}
BENCHMARK(BM_TwentyThousandKanji)->ArgName("distinct")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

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
