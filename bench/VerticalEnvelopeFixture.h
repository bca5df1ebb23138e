/*
 * Builds the shared preview state for the vertical envelope benchmarks. line() makes one line
 * attribute, and composition() fills page size, scale, block polygons, per-line attributes for
 * both blocks, layout switches, side note, date box and sample texts. horizontalComposition starts
 * from this state and overrides only the direction switches, line lists, polygons and some texts,
 * so any change here also reaches the horizontal benchmarks.
 */
#pragma once

// The envelope both vertical benchmarks draw: 長３号 at preview scale 0.6
// with every vertical block (all addressee lines, split title, three joint
// names, framed side note, the sender beside it with two names and the date).

#include "preview/PreviewState.h"

namespace morvik::bench {

// Sets head, size and spacing in that order and fixes the face to "ＭＳ 明朝": line(5, 40, 0) gives
// head 5, size 40, spacing 0.
inline LineAttribute line(int head, int size, int spacing)
{
    LineAttribute a;
    a.head = head;
    a.size = size;
    a.spacing = spacing;
    a.face = QString::fromUtf8("ＭＳ 明朝");
    return a;
}

inline PreviewState composition()
{
    PreviewState s;
    s.PreviewScale = 0.6;
    s.PageWidthPx = 283;     // 120 x 235 mm at 0.6 pixels per hundredth
    s.PageHeightPx = 555;
    s.AddressPolygon = Polygon::fromEdges(30, 60, 260, 520);
    s.SenderPolygon = Polygon::fromEdges(10, 300, 90, 540);
    s.BothSides = 1;
    PreviewSettings& set = s.Settings;
    // Eight attributes per block, applied to the lines in list order.
    set.AddresseeLines.lines = {line(5, 40, 0), line(10, 32, 8), line(20, 32, 8), line(15, 24, 8),
                                line(15, 24, 8), line(5, 24, 8), line(7, 48, 16), line(7, 40, 12)};
    set.AddresseeLines.clearance = 5;
    set.SenderLines.lines = {line(0, 16, 0), line(4, 20, 4), line(8, 20, 4), line(4, 16, 4),
                             line(4, 16, 4), line(4, 16, 4), line(20, 32, 8), line(30, 16, 4)};
    set.AYubinIchi = 1;
    set.KeishoIkiSmall = 1;
    set.SYubinIchi = 1;
    // Turns the date on; its font is set next, and its position comes from DateBox.
    set.SDate = 1;
    set.SDateFont = QString::fromUtf8("ＭＳ 明朝");
    set.AWakiBanmen = 1;
    set.SideNote.text = QString::fromUtf8("親展");
    set.SideNote.frame = 1;
    // The side note's centre, extent and box are given directly rather than computed, so moving
    // one means updating the others to match.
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
    // Four entries, one for the name and each of the three joint names. The fourth honorific "行"
    // matches the ending of Renmei3.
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

} // namespace morvik::bench
