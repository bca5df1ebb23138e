/*
 * Lays out and draws the preview's postage marks: a fee stamp when a fee kind is set, otherwise
 * the international or the domestic business-reply marking. Layouts build item lists in upright
 * page pixels and measure text through a callback on the window's device context. drawMarkItems
 * maps the items through a view that either passes points through or turns them with the page,
 * shifting text escapements a quarter turn. For a turned international page a second list comes
 * back already in window pixels. The added words are cut in the settings themselves before any
 * layout.
 */
#include "preview_render/PostageMarkScreen.h"

#include "platform/gdi/Dc.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/PostageStampLayout.h"
#include "print/StampTexts.h"

#include <algorithm>

namespace morvik {

namespace {

using namespace Qt::StringLiterals;

// A length set in hundredths: [n] truncated, [n]+ after adding 0.7.
struct Scaled {
    // At scale 0.5, n(47.28) is 23.64 truncated to 23, and n.up(47.28) is 24.34 truncated to 24.
    double s;
    int operator()(double n) const { return static_cast<int>(n * s); }
    int up(double n) const { return static_cast<int>(n * s + 0.7); }
};

// The business-reply marking's centre line, top and bar pitch.
struct ReplyFrame {
    // The centre line across the page, further in on wide envelopes; a is the top bar, b the pitch
    // and L the bar length.
    int c = 0;
    int a = 0;
    int b = 0;
    int L = 0;
};

ReplyFrame replyFrame(const ScreenMarksPage& page)
{
    const Scaled n{page.scale};
    // At scale 1: c is 79 on a wide envelope and 63 otherwise, a 47, b 9 and L 79.
    return {page.wideEnvelope ? n.up(78.8) : n.up(63.04), n.up(47.28), n.up(8.668), n.up(78.8)};
}

void addBars(MarkItems& items, const ReplyFrame& f)
{
    // Three bars 4 pixels high, each L wide and centred on c, stepping down by b from a.
    for (int k = 0; k < 3; ++k) {
        const QPoint from(f.c - f.L / 2, f.a + k * f.b);
        items.push_back(markShape(MarkItem::Kind::Bar, from, from + QPoint(f.L, 4), 0));
    }
}

MarkExtentOf extentOn(platform::Dc& dc)
{
    // The callback holds the device context by reference, so it must not outlive it. An empty text
    // measures 0 without selecting a font; any other text has the font selected only for the
    // measure.
    return [&dc](const QString& text, const platform::LogFont& font) {
        if (text.isEmpty())
            return 0;
        const platform::Font old = dc.selectObject(platform::Font(font));
        const int extent = dc.getTextExtentPoint32(text).cx;
        dc.selectObject(old);
        return extent;
    };
}

MarkView uprightView()
{
    return {[](QPoint p) { return platform::Point{p.x(), p.y()}; }, [](int e) { return e; }};
}

MarkView turnedView(Turn turn, const PageFrame& frame)
{
    // Points go through turnPoint with the page frame; escapements drop 900 for R1 and rise 900
    // for any other turn.
    return {[turn, frame](QPoint p) {
                const QPoint w = turnPoint(turn, p, frame);
                return platform::Point{w.x(), w.y()};
            },
            [turn](int e) { return e + (turn == Turn::R1 ? -900 : 900); }};
}

} // namespace

int screenStampHalf(int sizeMm, double scale)
{
    // 3.94 pixels per millimetre at the scale, truncated, then halved: 30 mm at scale 1 is 118.2,
    // so 118 and a half size of 59.
    return static_cast<int>(sizeMm * 3.94 * scale) / 2;
}

MarkItems layoutBusinessReplyOnScreen(const StampMarks& m, const ScreenMarksPage& page, const MarkExtentOf& extentOf)
{
    const Scaled n{page.scale};
    const ReplyFrame f = replyFrame(page);
    const int c = f.c;
    const int a = f.a;
    const int b = f.b;
    MarkItems items;
    addBars(items, f);

    const auto font = [&](int height, int width = 0) {
        return markFont(height, width, 0, platform::FW_NORMAL, m.charSet, m.face);
    };
    const auto text = [&](int x, int y, const QString& s, const platform::LogFont& ft) {
        items.push_back(markText(QPoint(x, y), s, ft));
    };

    const int w = n.up(72.89);
    const int i = n.up(4.728);
    // The frame starts five pitches below the top bar, 47 + 45 = 92 at scale 1, and is n.up(88.65)
    // tall.
    const int boxTop = a + 5 * b;
    items.push_back(markShape(MarkItem::Kind::Frame, {c - w / 2, boxTop}, {c + w / 2, boxTop + n.up(88.65)}, 2));
    // Fee note 1 adds an inner frame inset by i on every side.
    if (m.feeNote == 1)
        items.push_back(markShape(MarkItem::Kind::Frame, {c - w / 2 + i, boxTop + i},
                                  {c + w / 2 - i, boxTop + n.up(88.65) - i}, 2));

    // The approval number, eleven pitches down, uses its own face and character set 128 rather
    // than the settings' face.
    text(c, a + 11 * b, m.approvalNumber, markFont(n.up(24), 0, 0, platform::FW_NORMAL, 128, u"ＭＳ ゴシック"_s));

    // The office squeezed to the box's inner width; a text measuring 0 keeps
    // the full character width.
    const int t = n.up(11);
    const int u = w - (2 * i + 3);
    // The width that makes a text measured at width 55 fit u, capped at t: u 60 against an extent
    // of 600 gives 5.
    const auto squeeze = [&](int extent) { return extent > 0 ? std::min(t, u * 55 / extent) : t; };
    const QString oneLine = m.office + u"承認"_s;
    // The line is measured at height 110 and width 55 and compared with ten times u; when it is
    // wider, the office and the word take two lines.
    const int e1 = extentOf(oneLine, font(110, 55));
    if (10 * u < e1) {
        const int width = squeeze(extentOf(m.office, font(110, 55)));
        text(c, a + 6 * b, m.office, font(t, width));
        // The second line sits one font height plus i lower and shares the office's squeezed
        // width.
        text(c, a + 6 * b + t + i, u"承　認"_s, font(t, width));
    } else {
        text(c, a + 6 * b, oneLine, font(t, squeeze(e1)));
    }

    // Two and a half pitches down: below the third bar and above the frame.
    text(c, a + 5 * b / 2, u"料金受取人払郵便"_s, font(n.up(9)));

    // Turned, the validity lines stand 4 pixels further along their text.
    const int along = page.turned ? 4 : 0;
    text(c + along, a + 17 * b, validityWord(m), font(t));
    text(c + along, a + 17 * b + t + 2, validityJapaneseDate(m), font(t));
    text(c + along, a + 17 * b + 2 * t + 4, validityDayLine(m), font(t));

    // Rows of t + 2 pixels start 23 pitches down; widest keeps the widest measured row for the
    // brackets.
    const QStringList lines = addedWordLines(m.addedWords);
    const int top = a + 23 * b;
    int widest = 0;
    for (int k = 0; k < lines.size(); ++k) {
        text(c, top + k * (t + 2), lines[k], font(t));
        widest = std::max(widest, extentOf(lines[k], font(t)));
    }
    // Brackets appear only when there is a line: a four-point polyline on either side, from v plus
    // i to v plus 2i out from the centre, with corners cut by i.
    if (!lines.isEmpty()) {
        const int v = widest / 2;
        // nt counts t per row without the 2-pixel gaps, so the brackets run shorter than the
        // stacked rows.
        const int nt = int(lines.size()) * t;
        MarkItem left = markShape(MarkItem::Kind::Polyline, {}, {}, 1);
        left.points = {{c - v - i - 1, top + 1}, {c - v - 2 * i - 1, top + i + 1},
                       {c - v - 2 * i - 1, top + nt - i + 1}, {c - v - i - 1, top + nt + 1}};
        // The copy keeps the kind and pen width; only the points are replaced.
        MarkItem right = left;
        right.points = {{c + v + i, top + 1}, {c + v + 2 * i, top + i + 1},
                        {c + v + 2 * i, top + nt - i + 1}, {c + v + i, top + nt + 1}};
        items.push_back(left);
        items.push_back(right);
    }
    return items;
}

InternationalScreenItems layoutInternationalReplyOnScreen(const StampMarks& m, const ScreenMarksPage& page, int band,
                                                          const MarkExtentOf& extentOf)
{
    const Scaled n{page.scale};
    const ReplyFrame f = replyFrame(page);
    const int a = f.a;
    const int H = page.height;
    const int W = page.width;
    const int O = band;
    // Sizes here truncate with n, not n.up as in the domestic marking; only the bars come from
    // replyFrame's rounded values.
    const int p = n(14.184);
    const int q = n(12.608);
    const int m6 = n(23.64);
    const int A = n(78.8);
    const int T = n(39.4);
    const int G = n(88.65);
    const int i = n(4.728);
    const int k = n(66.98) / 2;
    const int F = A / 2;
    // e, three pitches, places the reply block and the long bars below the top bar.
    const int e = 3 * f.b;

    InternationalScreenItems out;
    MarkItems& items = out.upright;
    addBars(items, f);

    // Every text reads up the page.
    const auto font = [&](int height, int width = 0) {
        return markFont(height, width, 900, platform::FW_DONTCARE, m.charSet, m.face);
    };
    const auto text = [](MarkItems& to, QPoint at, const QString& s, const platform::LogFont& ft,
                         unsigned align = platform::TA_CENTER | platform::TA_TOP) {
        to.push_back(markText(at, s, ft, align));
    };
    const auto frame = [](MarkItems& to, QPoint from, QPoint till) {
        to.push_back(markShape(MarkItem::Kind::Frame, from, till, 2));
    };
    const auto stroke = [](MarkItems& to, QPoint from, QPoint till) {
        to.push_back(markShape(MarkItem::Kind::Line, from, till, 5));
    };
    const unsigned leftTop = platform::TA_LEFT | platform::TA_TOP;

    // The small frame and the office frame are both centred on the line H − A, spanning ±k and ±F.
    frame(items, {m6, H - A - k}, {m6 + T, H - A + k});
    const int officeLeft = m6 + n(50) + T;
    frame(items, {officeLeft, H - A - F}, {officeLeft + G, H - A + F});
    if (m.feeNote == 1)
        frame(items, {officeLeft + i, H - A - F + i}, {officeLeft + G - i, H - A + F - i});
    text(items, {m6 + n(4.6), H - A}, u"Par Avion"_s, font(p));
    text(items, {m6 + n(20), H - A}, u"Airmail"_s, font(p));
    text(items, {m6 + T + n(8), H - A + F}, validityEnglishLine(m), font(p), leftTop);
    text(items, {m6 + T + n(26), H - A + F}, u"IBRS/CCRI : "_s + m.officeRomaji + u' ' + m.approvalNumber, font(p),
         leftTop);
    const int inner = m6 + i + T;
    text(items, {inner + n(80), H - A}, u"承認"_s, font(q));
    text(items, {inner + n(140), H - A}, validityWord(m), font(q));
    text(items, {inner + n(157), H - A}, validityJapaneseDate(m), font(q));
    text(items, {inner + n(174), H - A}, validityDayLine(m), font(q));
    const int room = n(51.22);
    const int officeExtent = extentOf(m.office, font(q));
    // The office is squeezed only when it is wider than room, to room × q / extent / 2, e.g. 51 ×
    // 12 / 102 / 2 = 3; otherwise width 0.
    text(items, {inner + n(60), H - A}, m.office, font(q, room < officeExtent ? room * q / officeExtent / 2 : 0));
    text(items, {inner + n(98), H - A}, m.approvalNumber, font(m6));

    // The reply block, and the two long bars with their words.
    const int blockWidth = n(118.2);
    const int blockLength = n(157.6);
    const int y1 = a + e + blockLength / 2 + n(28);
    // The long bars start a tenth of the page width in, past the block width and m6.
    const int barsLeft = W / 10 + blockWidth + m6;
    const int barLength = n(315.2);
    const platform::LogFont small = font(n(11.82));
    for (const int left : {barsLeft, barsLeft + n(78.8)})
        items.push_back(markShape(MarkItem::Kind::Bar, {left, a + e + n(32)}, {left + n(11.82), a + e + n(32) + barLength}, 0));
    text(items, {barsLeft + n(16), a + e + barLength / 2 + n(32)}, u"INTERNATIONAL BUSINESS REPLY MAIL/REPONSE PAYEE"_s,
         small);

    const QString blockWords[] = {u"NO POSTAGE NECESSARY"_s, u"IF MAILED TO JAPAN"_s, u"国際郵便料金受取人払"_s};
    const int blockWordX[] = {m6 + n(25), m6 + n(45), m6 + n(80)};
    const platform::LogFont blockFonts[] = {small, small, font(q)};
    // Unturned, the block, its strokes and words and JAPAN join the upright list, and the window
    // list is left as constructed.
    if (!page.turned) {
        frame(items, {m6, a + e + n(28)}, {m6 + blockWidth, a + e + n(28) + blockLength});
        stroke(items, {m6 - n(10), a + e + blockLength + n(40)}, {m6 + n(12), a + e + blockLength + n(12)});
        stroke(items, {m6 + blockWidth - n(14), a + e + n(42)}, {m6 + blockWidth + n(8), a + e + n(14)});
        for (int w = 0; w < 3; ++w)
            text(items, {blockWordX[w], y1}, blockWords[w], blockFonts[w]);
        text(items, {barsLeft + n(36), a + e + barLength / 2 + n(42)}, u"JAPAN"_s, font(n(27.58)));
        return out;
    }

    // The turned page has the reply block's own places, in window pixels.
    MarkItems& window = out.window;
    // Window x counts back from base and window y down from the caption band O, with the block's
    // length and width swapping axes.
    const int base = H - e - a;
    frame(window, {base - n(40) - blockLength, O + m6}, {base - n(28), O + m6 + blockWidth});
    stroke(window, {base - n(56) - blockLength, O + m6 - n(12)}, {base - n(26) - blockLength, O + m6 + n(10)});
    stroke(window, {base - n(42), O + blockWidth + m6 - n(14)}, {base - n(18), O + blockWidth + m6 + n(8)});
    for (int w = 0; w < 3; ++w)
        text(window, {base - n(33) - blockLength / 2, O + blockWordX[w]}, blockWords[w], blockFonts[w]);
    text(window, {base - n(32) - barLength / 2, O + barsLeft + n(36)}, u"JAPAN"_s, font(n(27.58)));
    return out;
}

void PreviewPostageMarks(PreviewState& state, platform::Dc& dc)
{
    // A reference into the settings, so the cut added words are written back to the state.
    StampMarks& marks = state.Settings.Stamps;
    marks.addedWords = addedWordsCut(marks.addedWords);

    ScreenMarksPage page;
    page.scale = state.PreviewScale;
    page.width = state.PageWidthPx;
    page.height = state.PageHeightPx;
    // An envelope over 99 mm takes the wider centre line in replyFrame.
    page.wideEnvelope = state.EnvelopeWidthMm > 99;
    page.turned = isShownTurned(state);
    const PageFrame frame = pageFrameOf(state);
    const int orientation = state.EnvelopeOrientation;
    const MarkExtentOf extentOf = extentOn(dc);

    // A nonzero fee kind draws only the stamp.
    if (marks.feeKind != 0) {
        PostageStampInput stamp;
        stamp.marks = marks;
        stamp.r = screenStampHalf(marks.size, state.PreviewScale);
        if (stamp.r < 1)
            return;   // no stamp of no size
        stamp.quarterTurned = orientation == 1;
        stamp.international = state.International == 1;
        stamp.squeezedOfficeKeepsHeight = true;
        stamp.opaqueTexts = true;
        stamp.turnedView = page.turned;
        // Orientation 1 turns R1 and any other R2; viewUp points left for R1 and right for R2.
        const Turn turn = orientation == 1 ? Turn::R1 : Turn::R2;
        stamp.viewUp = turn == Turn::R1 ? QPoint(-1, 0) : QPoint(1, 0);
        // Opaque background mode, so the stamp's texts paint their own background.
        dc.setBkMode(platform::OPAQUE);
        drawMarkItems(dc, layoutPostageStamp(stamp, extentOf), page.turned ? turnedView(turn, frame) : uprightView());
        return;
    }

    if (state.International == 1) {
        const InternationalScreenItems items = layoutInternationalReplyOnScreen(marks, page, frame.band, extentOf);
        if (!page.turned) {
            drawMarkItems(dc, items.upright, uprightView());
            return;
        }
        // The upright items turn through R1 whatever the orientation; the window items keep their
        // places, with escapement lowered by 900.
        drawMarkItems(dc, items.upright, turnedView(Turn::R1, frame));
        MarkView window = uprightView();
        window.escapement = [](int e) { return e - 900; };
        drawMarkItems(dc, items.window, window);
        return;
    }
    // The domestic marking uses the same rule as the stamp for turning by orientation.
    const Turn turn = orientation == 1 ? Turn::R1 : Turn::R2;
    drawMarkItems(dc, layoutBusinessReplyOnScreen(marks, page, extentOf),
                  page.turned ? turnedView(turn, frame) : uprightView());
}

void installPostageMarkRenderer(PreviewRenderers& renderers)
{
    renderers.PreviewPostageMarks = PreviewPostageMarks;
}

} // namespace morvik
