#pragma once

// The envelope the horizontal benchmarks draw: 長３号 at preview scale 0.6,
// horizontal addressee with every line (postcode, both address and company
// lines, title, name and three joint names), the horizontal sender beside it
// with four names cut at "（連名）", other lines, the dividing line and the
// date, and the framed side note.

#include "bench/VerticalEnvelopeFixture.h"

namespace morvik::bench {

inline PreviewState horizontalComposition()
{
    PreviewState s = composition();
    PreviewSettings& set = s.Settings;
    set.AMojiMuki = 1;
    set.SMojiMuki = 1;
    set.Shikirisen = 1;
    set.AddresseeLines.lines = {line(10, 28, 0), line(10, 28, 6), line(10, 28, 4), line(15, 24, 6),
                                line(15, 24, 4), line(20, 24, 6), line(20, 40, 10), line(20, 36, 6)};
    set.SenderLines.lines = {line(0, 14, 0), line(4, 16, 4), line(4, 16, 2), line(4, 14, 4),
                             line(4, 14, 2), line(4, 14, 2), line(10, 20, 6), line(4, 12, 2)};
    s.AddressPolygon = Polygon::fromEdges(30, 100, 260, 330);
    s.SenderPolygon = Polygon::fromEdges(30, 370, 260, 540);
    s.Texts.A.Yubin = QString::fromUtf8("〒100-0001");
    s.Texts.A.Jusho1 = QString::fromUtf8("東京都千代田区千代田1-1-1");
    s.Texts.S.Yubin = QString::fromUtf8("〒150-0001");
    s.Texts.S.Namae = QString::fromUtf8("鈴木一郎（連名）鈴木花子（連名）鈴木次郎（連名）鈴木三郎");
    s.Texts.S.Sonota2 = QString::fromUtf8("FAX 03-1234-5679");
    return s;
}

} // namespace morvik::bench
