/*
 * Draws the transfer form's preview: first the blue pre-printed form from fixed tables of lines
 * and captions in hundredths of an inch, each turned into pixels with transferPixels at the base
 * scale, then the entries in black. Each redraw works the derived values out with
 * deriveTransferValues, measuring with the entries' face on the same Dc that draws them, and keeps
 * them in the state for the printout. transferScreenEntries then builds the runs from those
 * values. refreshTransferDerived works the same values out on a recording Dc when no window
 * paints.
 */
#include "transfer/TransferPreviewDrawing.h"

#include "platform/gdi/Dc.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"

#include <vector>

namespace morvik {

namespace {

using platform::COLORREF;
using platform::rgb;

// Both the pen and the text colour of the pre-printed form.
const COLORREF kFormBlue = rgb(0, 0, 255);
const COLORREF kEntryBlack = rgb(0, 0, 0);

// A line of the form: from (x1, y1) to (x2, y2), hundredths of an inch.
struct FormLine {
    // Form coordinates, turned into pixels only when drawn.
    int x1, y1, x2, y2;
};

// Horizontal lines at y from x1 to x2, vertical ones at x from y1 to y2.
constexpr FormLine across(int y, int x1, int x2) { return {x1, y, x2, y}; }
constexpr FormLine down(int x, int y1, int y2) { return {x, y1, x, y2}; }

// Thin solid lines of the payment part, drawn with a width-1 pen after the thicker outline, which
// is drawn separately as a polygon.
const std::vector<FormLine> kPaymentSolid = {
    across(59, 20, 300), across(59, 320, 480), across(91, 300, 480), across(70, 120, 130), across(70, 150, 160),
    across(74, 120, 130), across(74, 150, 160), across(130, 20, 300), across(275, 341, 480), across(354, 20, 340),
    across(386, 340, 480),
    down(120, 59, 91), down(130, 59, 91), down(150, 59, 91), down(160, 45, 91), down(180, 59, 91), down(240, 59, 91),
    down(300, 45, 91), down(320, 45, 130), down(360, 45, 91), down(420, 45, 91), down(380, 91, 130),
    down(400, 91, 130), down(20, 91, 354), down(40, 91, 354), down(340, 275, 386), down(360, 275, 386),
    down(480, 130, 386),
};

// Dotted vertical dividers inside the cell rows between y 45 and 91.
const std::vector<FormLine> kPaymentDotted = {
    down(40, 59, 91),  down(60, 59, 91),  down(80, 59, 91),  down(100, 59, 91), down(200, 59, 91),
    down(220, 59, 91), down(260, 59, 91), down(280, 59, 91), down(340, 45, 91), down(380, 45, 91),
    down(400, 45, 91), down(440, 45, 91), down(460, 45, 91),
};

// All of the receipt's lines lie right of the perforation at x 495.
const std::vector<FormLine> kReceiptSolid = {
    across(59, 518, 668), across(91, 538, 697), across(134, 518, 697), across(173, 518, 697), across(185, 538, 697),
    across(217, 518, 697), across(311, 518, 697), across(327, 579, 697), across(370, 518, 579),
    across(437, 518, 697), across(70, 638, 646), across(74, 638, 646),
    down(518, 59, 437), down(538, 59, 437), down(638, 59, 134), down(646, 59, 91), down(668, 59, 91),
    down(579, 91, 134), down(697, 91, 437), down(579, 173, 217), down(638, 173, 217), down(579, 311, 437),
};

const std::vector<FormLine> kReceiptDotted = {
    down(559, 59, 91),   down(579, 59, 91),   down(599, 59, 134),  down(619, 59, 134),  down(658, 91, 134),
    down(678, 91, 134),  down(559, 173, 217), down(599, 173, 217), down(619, 173, 217), down(658, 173, 217),
    down(678, 173, 217),
};

// A caption: its text at (x, y), centre-top.
struct Caption {
    // UTF-16 literal, made into a QString with fromUtf16 at draw time.
    const char16_t* text;
    // x is the caption's centre, because drawPreprintedTransferForm sets TA_CENTER | TA_TOP before
    // any caption is drawn.
    int x, y;
};

// A group of captions in one font (height in hundredths, face).
struct CaptionGroup {
    // Hundredths of an inch, scaled with p() into the font's pixel height.
    int height;
    const char16_t* face;
    std::vector<Caption> captions;
};

// Groups mix both parts: the 13-unit group holds a caption at x 322 on the payment part and one at
// x 604 on the receipt. drawCaptions is called once per part and draws only that part's captions
// from every group.
const std::vector<CaptionGroup> kCaptions = {
    {18, u"ＭＳ 明朝", {{u"払　込　取　扱　票", 250, 12}}},
    {11, u"ＭＳ 明朝",
     {{u"金", 311, 53}, {u"額", 311, 74}, {u"料", 311, 96}, {u"金", 311, 115}, {u"備", 391, 96}, {u"考", 391, 115},
      {u"通", 31, 150}, {u"信", 31, 177}, {u"欄", 31, 204}, {u"・", 31, 226}, {u"ご", 31, 248}, {u"依", 31, 270},
      {u"頼", 31, 292}, {u"人", 31, 314}, {u"日", 351, 292}, {u"附", 351, 327}, {u"印", 351, 362}}},
    {9, u"ＭＳ Ｐゴシック",
     {{u"口座記号", 90, 47}, {u"口座番号（右詰めで記入）", 233, 47}, {u"千", 331, 47}, {u"百", 351, 47},
      {u"十", 371, 47}, {u"万", 391, 47}, {u"千", 411, 47}, {u"百", 431, 47}, {u"十", 451, 47}, {u"円", 471, 47},
      {u"加", 31, 92}, {u"入", 31, 101}, {u"者", 31, 110}, {u"名", 31, 119}, {u"〒", 55, 234}, {u"－", 97, 234},
      {u"お", 50, 243}, {u"と", 50, 253}, {u"こ", 50, 263}, {u"ろ", 50, 273}, {u"お", 50, 296}, {u"な", 50, 306},
      {u"ま", 50, 316}, {u"え", 50, 326}, {u"(ご連絡先電話番号", 92, 338}, {u"－", 162, 338}, {u"－", 204, 338},
      {u")", 244, 338}}},
    {13, u"ＭＳ Ｐ明朝", {{u"様", 322, 324}, {u"振替払込請求書兼受領証", 604, 24}}},
    {12, u"ＭＳ 明朝",
     {{u"金", 529, 179}, {u"額", 529, 200}, {u"ご", 529, 227}, {u"依", 529, 248}, {u"頼", 529, 269},
      {u"人", 529, 290}, {u"料", 529, 325}, {u"金", 529, 346}, {u"備", 529, 384}, {u"考", 529, 414},
      {u"日　　付　　印", 638, 314}}},
    {9, u"ＭＳ Ｐゴシック",
     {{u"口", 530, 68}, {u"座", 530, 77}, {u"記", 530, 87}, {u"号", 530, 96}, {u"番", 530, 106}, {u"号", 530, 115},
      {u"加", 530, 136}, {u"入", 530, 145}, {u"者", 530, 154}, {u"名", 530, 163}, {u"千", 550, 175},
      {u"百", 570, 175}, {u"十", 590, 175}, {u"万", 610, 175}, {u"千", 630, 175}, {u"百", 650, 175},
      {u"十", 669, 175}, {u"円", 689, 175}, {u"おなまえ", 560, 219}, {u"様", 685, 296}, {u"消費税込", 559, 312},
      {u"円", 574, 360}}},
};

// Captions right of the perforation belong to the receipt.
constexpr int kPerforationX = 495;

// Weight 400 and width 0. The width measure and the entry drawing both build their fonts here, so
// the widths the values are fitted to match the text that is drawn.
platform::LogFont entryFont(int height, int charSet, const QString& face)
{
    return platform::createFont(height, 0, 0, 0, 400, false, false, false, charSet, platform::OUT_DEFAULT_PRECIS,
                                platform::CLIP_LH_ANGLES, platform::DEFAULT_QUALITY,
                                platform::DEFAULT_PITCH | platform::FF_DONTCARE, face);
}

// Each line is its own moveTo/lineTo pair, so no line joins the next. The pen is whatever is
// selected.
void drawLines(platform::Dc& dc, const std::vector<FormLine>& lines, double scale)
{
    auto p = [scale](int c) { return transferPixels(scale, c); };
    for (const FormLine& l : lines) {
        dc.moveTo(p(l.x1), p(l.y1));
        dc.lineTo(p(l.x2), p(l.y2));
    }
}

// A caption belongs to the receipt when its x is above 495. A caption at exactly 495 would count
// as payment. Example: x 604 is drawn only when receipt is true.
void drawCaptions(platform::Dc& dc, double scale, bool receipt)
{
    auto p = [scale](int c) { return transferPixels(scale, c); };
    for (const CaptionGroup& group : kCaptions) {
        const platform::Font old = dc.selectObject(platform::Font(
            platform::createFont(p(group.height), 0, 0, 0, 400, false, false, false, platform::SHIFTJIS_CHARSET,
                                 platform::OUT_DEFAULT_PRECIS, platform::CLIP_LH_ANGLES, platform::DEFAULT_QUALITY,
                                 platform::DEFAULT_PITCH | platform::FF_DONTCARE, QString::fromUtf16(group.face))));
        for (const Caption& c : group.captions) {
            if ((c.x > kPerforationX) == receipt)
                dc.textOut(p(c.x), p(c.y), QString::fromUtf16(c.text));
        }
        // The group's font is put back before the next group's is selected.
        dc.selectObject(old);
    }
}

} // namespace

// A null brush keeps the outline polygon from being filled over the page. The text colour and
// centre-top alignment set here govern every caption.
void drawPreprintedTransferForm(platform::Dc& dc, double scale, int pageHeightPx, int charSet)
{
    auto p = [scale](int c) { return transferPixels(scale, c); };
    const platform::Brush oldBrush = dc.selectObject(platform::Brush::null());
    const COLORREF oldColour = dc.setTextColor(kFormBlue);
    const unsigned oldAlign = dc.setTextAlign(platform::TA_CENTER | platform::TA_TOP);

    // The payment part: its outline and the small box above its left end.
    platform::Pen old = dc.selectObject(platform::Pen::solid(2, kFormBlue));
    // The outline steps: right of x 300 the part reaches down to y 130, while left of it the part
    // stops at y 91.
    dc.polygon({{p(20), p(45)}, {p(480), p(45)}, {p(480), p(130)}, {p(300), p(130)}, {p(300), p(91)},
                {p(20), p(91)}});
    // The small box above the left end spans y 21 to 45 between x 20 and 120, split by a line at x
    // 54. The "00" is centred at x 38 in the left cell.
    dc.moveTo(p(20), p(45));
    dc.lineTo(p(20), p(21));
    dc.lineTo(p(120), p(21));
    dc.lineTo(p(120), p(45));
    dc.moveTo(p(54), p(21));
    dc.lineTo(p(54), p(45));
    {
        // Weight 800 in the caller's character set. The font is deselected at once, so the
        // captions never use it.
        const platform::Font oldFont = dc.selectObject(platform::Font(platform::createFont(
            p(16), 0, 0, 0, 800, false, false, false, charSet, platform::OUT_DEFAULT_PRECIS, platform::CLIP_LH_ANGLES,
            platform::DEFAULT_QUALITY, platform::DEFAULT_PITCH | platform::FF_DONTCARE,
            QStringLiteral("ＭＳ ゴシック"))));
        dc.textOut(p(38), p(25), QStringLiteral("00"));
        dc.selectObject(oldFont);
    }
    // Only the pen that was there before the first selection is kept, and it is put back at the
    // end. The pens selected in between are simply replaced.
    dc.selectObject(platform::Pen::solid(1, kFormBlue));
    drawLines(dc, kPaymentSolid, scale);
    dc.selectObject(platform::Pen::dotted(kFormBlue));
    drawLines(dc, kPaymentDotted, scale);
    drawCaptions(dc, scale, false);

    // The receipt part and the perforation between the two.
    dc.selectObject(platform::Pen::solid(1, kFormBlue));
    drawLines(dc, kReceiptSolid, scale);
    dc.selectObject(platform::Pen::dotted(kFormBlue));
    // The perforation runs from pixel 0 to the page's pixel height, unscaled, so it always spans
    // the whole page.
    dc.moveTo(p(kPerforationX), 0);
    dc.lineTo(p(kPerforationX), pageHeightPx);
    drawLines(dc, kReceiptDotted, scale);
    drawCaptions(dc, scale, true);

    dc.selectObject(old);
    dc.setTextAlign(oldAlign);
    dc.setTextColor(oldColour);
    dc.selectObject(oldBrush);
}

// The returned function holds dc by reference, so the Dc must outlive it. Each call selects a font
// at the asked height, reads cx and restores the old font.
TransferTextWidth transferTextWidthOn(platform::Dc& dc, const QString& face, int charSet)
{
    return [&dc, face, charSet](const QString& text, int heightPx) {
        const platform::Font old = dc.selectObject(platform::Font(entryFont(heightPx, charSet, face)));
        const int w = dc.getTextExtentPoint32(text).cx;
        dc.selectObject(old);
        return w;
    };
}

// The order matters. The form is drawn first, then the values are derived, which changes the
// copies in place, and the entries are built from those changed copies.
void DrawTransferFormPreview(PreviewState& s, platform::Dc& dc)
{
    // With a transparent background, text does not paint a box over the form's lines.
    const int oldMode = dc.setBkMode(platform::TRANSPARENT);
    dc.setTextAlign(platform::TA_CENTER | platform::TA_TOP);
    drawPreprintedTransferForm(dc, s.BaseScale, s.PageHeightPx, s.TransferCopies.m_nYfCharSet);

    TransferPreviewCopies& copies = s.TransferCopies;
    // The stored values are what PrintTransferPage works from after its own refresh.
    s.TransferDerived = deriveTransferValues(copies, s.AddressPolygon, s.SenderPolygon, s.BaseScale,
                                             transferTextWidthOn(dc, copies.m_strYfFont, copies.m_nYfCharSet));

    const COLORREF oldColour = dc.setTextColor(kEntryBlack);
    for (const TransferTextRun& run :
         transferScreenEntries(copies, s.TransferDerived, s.AddressPolygon, s.SenderPolygon, s.BaseScale)) {
        // A frame squeezed below a line's room fits no text; a height of 0
        // would ask for the face's default size instead.
        if (run.height <= 0)
            continue;
        const platform::Font old =
            dc.selectObject(platform::Font(entryFont(run.height, copies.m_nYfCharSet, copies.m_strYfFont)));
        // Each run carries its own alignment.
        dc.setTextAlign(run.align);
        dc.textOut(run.x, run.y, run.text);
        dc.selectObject(old);
    }
    // The alignment ends at left-top, not at whatever it was on entry.
    dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
    dc.setTextColor(oldColour);
    dc.setBkMode(oldMode);
}

// Measures on a recording Dc built for a 96-dpi page instead of a window, so the values are
// current before any repaint, as PrintTransferPage needs.
void refreshTransferDerived(PreviewState& s)
{
    platform::RecordingDc screen(platform::DeviceCaps::forPage(96, 96, {}, {}));
    TransferPreviewCopies& copies = s.TransferCopies;
    s.TransferDerived = deriveTransferValues(copies, s.AddressPolygon, s.SenderPolygon, s.BaseScale,
                                             transferTextWidthOn(screen, copies.m_strYfFont, copies.m_nYfCharSet));
}

} // namespace morvik
