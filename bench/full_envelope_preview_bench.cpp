// One drag step of the customer barcode's box in the preview window plus the
// full composition of its page with every block of an envelope: the
// business-reply marking, a 1600 × 1200 picture, both sides' postcode boxes,
// the postcard heading, both address blocks (vertical, the sender beside the
// addressee with its date), the framed side note, the barcode and the express
// mark, 長３号 at a 1080-line screen's scale, upright and in a turned window
// (landscape 〒右, the page lying under its caption band).
// Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_full_envelope_preview_bench
// Target: median <= 4 ms, also turned.
//
// Counter "dragged" is 1 when the pointer took the barcode box (hit code 32)
// and the box followed it.

#include "app/PreviewRendererTable.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/Picture.h"
#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "preview/HitCode.h"
#include "preview/PreviewState.h"
#include "print/PrintImage.h"

#include "bench/VerticalEnvelopeFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace morvik;

namespace {

std::shared_ptr<const platform::Picture> bigPicture()
{
    static std::shared_ptr<const platform::Picture> picture = [] {
        QImage image(QSize(1600, 1200), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        const QString path = QDir::temp().filePath(QStringLiteral("morvik_bench_full_picture.png"));
        image.save(path, "PNG");
        platform::Picture::Result r = platform::Picture::load(path, pictureScreenDpi(), pictureScreenDpi());
        return std::make_shared<const platform::Picture>(std::move(r.picture));
    }();
    return picture;
}

void send(CDlgPreview& window, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// Every block of the envelope at the scale of a 1080-line screen.
void fill(PreviewState& s, bool turned)
{
    s = bench::composition();
    s.BaseScale = 1080.0 / 603.0 * 0.6;
    s.Zoom = 1.0;
    s.PreviewScale = s.BaseScale;
    s.PageWidthPx = int(473 * s.PreviewScale);
    s.PageHeightPx = int(925 * s.PreviewScale);
    s.CaptionBandPx = int(s.BaseScale * 48 + 0.7);
    s.DataFileCreated = 1;
    s.FirstDrawPending = 0;
    s.GuidesShown = 1;
    s.LayoutSection = QStringLiteral("SizeCho3");
    s.HitCode = hit::Nothing;
    const double k = s.PreviewScale / 0.6;  // the fixture's frames were drawn at 0.6
    auto scaled = [k](int l, int t, int r, int b) {
        return Polygon::fromEdges(int(l * k), int(t * k), int(r * k), int(b * k));
    };
    s.AddressPolygon = scaled(30, 60, 260, 520);
    s.SenderPolygon = scaled(10, 300, 90, 540);
    s.SideNoteCentre = QPoint(int(60 * k), int(120 * k));

    PreviewSettings& set = s.Settings;
    set.AYubinIchi = 0;       // the addressee's boxes
    set.SYubinIchi = 0;       // the sender's boxes
    set.AYubinHagakiPrint = 1;
    set.ABarcode = 1;
    set.ASokutatsuPrint = 1;
    set.Stamps.print = 1;
    set.Stamps.feeKind = 0;   // business reply
    set.Stamps.office = QString::fromUtf8("千代田");
    set.Stamps.approvalNumber = QString::fromUtf8("1234");
    set.Stamps.year = QString::fromUtf8("９");
    set.Stamps.month = QString::fromUtf8("12");
    set.Stamps.day = QString::fromUtf8("31");
    set.Stamps.addedWords = QString::fromUtf8("営業部行");
    set.Stamps.face = QString::fromUtf8("ＭＳ 明朝");
    set.Picture.on = 1;
    set.Picture.givenSize = 1;
    set.Picture.widthMm = 40;
    set.Picture.heightMm = 30;
    s.ImagePosition = QPoint(int(120 * k), int(330 * k));
    s.LoadedPicture = bigPicture();
    s.Texts.A.Yubin = QString::fromUtf8("1234567");
    s.Texts.A.PostcodeDigits = QString::fromUtf8("123-4567");
    s.Texts.A.Jusho1 = QString::fromUtf8("東京都千代田区1丁目2番3号");
    s.Texts.BarcodeAddressPart = QString::fromUtf8("1-2-3");
    s.BarcodeCentre = QPoint(int(150 * k), int(250 * k));

    if (turned) {
        s.EnvelopeOrientation = 1;
        s.PreviewTurned = 1;
        const int band = s.CaptionBandPx;
        s.AddressPolygon = Polygon::fromEdges(int(35 * k), band + int(83 * k), int(495 * k), band + int(223 * k));
        s.SenderPolygon = Polygon::fromEdges(int(35 * k), band + int(13 * k), int(495 * k), band + int(73 * k));
        s.BarcodeCentre = QPoint(int(250 * k), band + int(240 * k));
    }
}

void BM_BarcodeDragStepAndComposition(benchmark::State& state)
{
    const bool turned = state.range(0) != 0;
    platform::Registry store;
    CDlgPreview window(store, nullptr);
    fill(window.State, turned);
    PreviewState& s = window.State;
    installPreviewRenderers(window.Renderers);
    window.setFixedSize(turned ? s.PageHeightPx : s.PageWidthPx,
                        turned ? s.PageWidthPx + s.CaptionBandPx : s.PageHeightPx);
    window.show();
    QApplication::processEvents();
    window.drawPreview();  // lays the barcode box out

    const Polygon box = s.BarcodePolygon;
    const QPoint grab((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
    send(window, QEvent::MouseMove, grab, Qt::NoButton);
    const bool onBox = s.HitCode == hit::Barcode;
    send(window, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        const QPoint to = grab + QPoint((i++ % 2) ? 2 : -2, 0);
        send(window, QEvent::MouseMove, to, Qt::LeftButton);
        window.drawPreview();
    }
    send(window, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    state.counters["dragged"] = onBox && s.BarcodeCentre != QPoint() ? 1 : 0;
}
BENCHMARK(BM_BarcodeDragStepAndComposition)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFaceSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
