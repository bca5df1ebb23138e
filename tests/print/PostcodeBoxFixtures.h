#pragma once

// Shared fixtures of the postcode box tests: a 長形3号 envelope (120 × 235 mm,
// 473 × 925 hundredths of an inch) with a preview at scale 0.5, drawn by the
// printer layout on a recording 600 dpi printer in MM_LOENGLISH (6 device
// pixels a hundredth) or by the preview renderer on a recording screen.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "print/PostcodeBoxPrinter.h"
#include "print/VerticalPrinterLayouts.h"

#include <QString>

#include <vector>

namespace morvik::postcodefixtures {

inline constexpr int kPaperWidth = 473;    // trunc(120 × 3.937 + 0.7)
inline constexpr int kPaperLength = 925;   // trunc(235 × 3.937 + 0.7)
inline constexpr double kDevicePerUnit = 6.0;

inline double deviceToMm(double devicePixels) { return devicePixels / 600.0 * 25.4; }

inline LineAttribute postcodeLine(int size, int colour)
{
    LineAttribute a;
    a.size = size;
    a.face = QString::fromUtf8("ＭＳ 明朝");
    a.charSet = 128;
    a.color = colour;
    return a;
}

// Addressee side of an upright 長形3号, normal boxes printed as rectangles.
inline PreviewState envelopeState(double scale = 0.5)
{
    PreviewState s;
    s.PreviewScale = scale;
    s.PageWidthPx = static_cast<int>(kPaperWidth * scale);
    s.PageHeightPx = static_cast<int>(kPaperLength * scale);
    s.CaptionBandPx = static_cast<int>(48 * scale + 0.7);
    s.EnvelopeSize = 3;
    PreviewSettings& set = s.Settings;
    set.AYubinIchi = 0;
    set.AYubinWakuPrint = 1;
    set.SYubinIchi = 0;
    set.SYubinWakuPrint = 1;
    set.SZipLine = 1;
    set.Stamps.face = QString::fromUtf8("ＭＳ 明朝");
    set.AddresseeLines.lines[kYubin] = postcodeLine(24, 0x112233);
    set.SenderLines.lines[kYubin] = postcodeLine(20, 0x445566);
    s.Texts.A.Yubin = QStringLiteral("123-4567");
    s.Texts.S.Yubin = QStringLiteral("765-4321");
    return s;
}

inline PaperPlacement envelopePaper(int upsideDown = 0)
{
    PaperPlacement p;
    p.upsideDown = upsideDown;
    p.paperWidth = kPaperWidth;
    p.paperLength = kPaperLength;
    return p;
}

struct Drawn {
    std::vector<platform::TextRun> texts;
    std::vector<platform::ShapeCall> shapes;
};

inline platform::DeviceCaps envelopePrinterCaps()
{
    return platform::DeviceCaps::forPage(600, 600, QSize(2835, 5551), QRect(0, 0, 2835, 5551));
}

inline Drawn printed(const PreviewState& state, const PaperPlacement& paper = envelopePaper())
{
    platform::installFaceSubstitutes();
    platform::RecordingDc dc(envelopePrinterCaps());
    dc.setMapMode(platform::MM_LOENGLISH);
    PrinterPage page;
    page.paper = paper;
    page.texts = state.Texts;  // the record's texts as the preview shows them
    DrawPostcodeFrame(state, page, dc);
    return {dc.texts(), dc.shapes()};
}

// The shapes other than lines (the boxes), in drawing order.
inline std::vector<platform::ShapeCall> boxesOf(const Drawn& d)
{
    std::vector<platform::ShapeCall> out;
    for (const platform::ShapeCall& s : d.shapes) {
        if (s.kind != platform::ShapeCall::Line)
            out.push_back(s);
    }
    return out;
}

inline std::vector<platform::ShapeCall> linesOf(const Drawn& d)
{
    std::vector<platform::ShapeCall> out;
    for (const platform::ShapeCall& s : d.shapes) {
        if (s.kind == platform::ShapeCall::Line)
            out.push_back(s);
    }
    return out;
}

} // namespace morvik::postcodefixtures
