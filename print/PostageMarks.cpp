/*
 * Lays out the postage marks of a printed sheet and draws them. layoutPostageMarksOnPaper chooses
 * between the domestic business-reply marking, the international one and a postage stamp,
 * measuring texts through a caller-supplied extent function. DrawPostageMarks fills its input from
 * the preview state and the page, measures on the printer context and places the upright items
 * through a printer target. The layouts return items in upright page units, and only the view
 * turns them.
 */
#include "print/PostageMarks.h"

#include "platform/gdi/Dc.h"
#include "preview/PreviewState.h"
#include "print/LayoutTarget.h"
#include "print/PostageStampLayout.h"
#include "print/StampTexts.h"
#include "print/VerticalPrinterLayouts.h"

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

using namespace Qt::StringLiterals;

// The three bars of both business-reply markings, about the centre line c.
void addReplyBars(MarkItems& items, int c)
{
    // Each bar is 4 units high and runs from c - 39 to c + 40, with tops at 43, 52 and 61.
    for (const int top : {43, 52, 61})
        items.push_back(markShape(MarkItem::Kind::Bar, QPoint(c - 39, top), QPoint(c + 40, top + 4), 0));
}

int replyCentre(int envelopeWidthMm)
{
    // Envelopes narrower than 100 mm centre at 63, and all others at 79.
    return envelopeWidthMm < 100 ? 63 : 79;
}

} // namespace

int paperStampHalf(int sizeMm)
{
    // Truncation comes before halving: 25 mm gives 98.425, so 98, and a half of 49.
    return static_cast<int>(sizeMm * 3.937) / 2;
}

int sheetWidthMm(int pageUnits)
{
    // Rounds to the nearest millimetre: 394 page units give 100.08, so 100.
    return static_cast<int>(std::lround(pageUnits / 3.937));
}

MarkItems layoutBusinessReplyOnPaper(const StampMarks& m, int envelopeWidthMm, const MarkExtentOf& extentOf)
{
    const int c = replyCentre(envelopeWidthMm);
    MarkItems items;
    addReplyBars(items, c);
    const auto font = [&](int height, int width = 0) {
        return markFont(height, width, 0, platform::FW_NORMAL, m.charSet, m.face);
    };
    const auto text = [&](int top, const QString& s, const platform::LogFont& f) {
        items.push_back(markText(QPoint(c, top), s, f));
    };

    text(69, u"料金受取人払郵便"_s, font(9));
    items.push_back(markShape(MarkItem::Kind::Frame, QPoint(c - 36, 92), QPoint(c + 36, 181), 2));
    if (m.feeNote == 1)
        items.push_back(markShape(MarkItem::Kind::Frame, QPoint(c - 31, 97), QPoint(c + 31, 176), 2));

    // The office and 承認 squeezed to the frame: one line while it measures at
    // most 600 in the 110-high font, else the office alone on the first line.
    // A text measuring 0 keeps the full character width.
    const auto squeeze = [](int extent) { return extent > 0 ? std::min(3300 / extent, 11) : 11; };
    const QString oneLine = m.office + u"承認"_s;
    // The squeezed width is 3300 / extent, capped at 11: an extent of 600 gives 5, and an extent
    // of 300 gives 11.
    const int e = extentOf(oneLine, font(110, 55));
    if (e <= 600) {
        text(101, oneLine, font(11, squeeze(e)));
    } else {
        const int width = squeeze(extentOf(m.office, font(110, 55)));
        text(101, m.office, font(11, width));
        // On two lines, both texts share the width squeezed to the office alone.
        text(117, u"承　認"_s, font(11, width));
    }
    text(146, m.approvalNumber, markFont(24, 0, 0, platform::FW_NORMAL, 128, u"ＭＳ ゴシック"_s));

    text(200, validityWord(m), font(11));
    text(213, validityJapaneseDate(m), font(11));
    text(226, validityDayLine(m), font(11));

    const QStringList lines = addedWordLines(m.addedWords);
    int widest = 0;
    for (int k = 0; k < lines.size(); ++k) {
        text(254 + 13 * k, lines[k], font(11));
        // The widest added-word line sets how far out both bracket polylines stand.
        widest = std::max(widest, extentOf(lines[k], font(11)));
    }
    if (!lines.isEmpty()) {
        // Each line adds 11 to the brackets' length, so two lines run them from 255 down to 277.
        const int k = 11 * int(lines.size());
        const int half = widest / 2;
        MarkItem left = markShape(MarkItem::Kind::Polyline, {}, {}, 1);
        left.points = {{c - half - 6, 255}, {c - half - 11, 260}, {c - half - 11, 250 + k}, {c - half - 6, 255 + k}};
        MarkItem right = left;
        right.points = {{c + half + 5, 255}, {c + half + 10, 260}, {c + half + 10, 250 + k}, {c + half + 5, 255 + k}};
        items.push_back(left);
        items.push_back(right);
    }
    return items;
}

MarkItems layoutInternationalReplyOnPaper(const StampMarks& m, int envelopeWidthMm, int L,
                                          const MarkExtentOf& extentOf)
{
    MarkItems items;
    addReplyBars(items, replyCentre(envelopeWidthMm));
    // Every text reads up the sheet.
    const auto font = [&](int height, int width = 0) {
        return markFont(height, width, 900, platform::FW_DONTCARE, m.charSet, m.face);
    };
    const auto text = [&](QPoint at, const QString& s, const platform::LogFont& f,
                          unsigned align = platform::TA_CENTER | platform::TA_TOP) {
        items.push_back(markText(at, s, f, align));
    };
    const auto frame = [&](QPoint a, QPoint b, int pen) {
        items.push_back(markShape(MarkItem::Kind::Frame, a, b, pen));
    };
    const unsigned leftTop = platform::TA_LEFT | platform::TA_TOP;

    frame({24, L - 112}, {63, L - 46}, 2);
    text({29, L - 79}, u"Par Avion"_s, font(14));
    text({44, L - 79}, u"Airmail"_s, font(14));
    text({71, L - 40}, validityEnglishLine(m), font(14), leftTop);
    text({89, L - 40}, u"IBRS/CCRI : "_s + m.officeRomaji + u' ' + m.approvalNumber, font(14), leftTop);
    frame({113, L - 118}, {201, L - 40}, 2);
    if (m.feeNote == 1)
        frame({118, L - 113}, {196, L - 45}, 2);
    const int officeWidth = extentOf(m.office, font(12));
    // An office measuring 68 gives 612 / 68 = 9, then 4 after halving; an office measuring 51 or
    // less keeps the face's own proportions.
    text({128, L - 79}, m.office, font(12, officeWidth > 51 ? 612 / officeWidth / 2 : 0));
    text({148, L - 79}, u"承認"_s, font(12));
    text({166, L - 79}, m.approvalNumber, font(23));
    text({208, L - 79}, validityWord(m), font(12));
    text({225, L - 79}, validityJapaneseDate(m), font(12));
    text({242, L - 79}, validityDayLine(m), font(12));

    frame({24, 102}, {142, 259}, 2);
    items.push_back(markShape(MarkItem::Kind::Line, {14, 273}, {36, 243}, 5));
    items.push_back(markShape(MarkItem::Kind::Line, {128, 116}, {150, 88}, 5));
    text({49, 180}, u"NO POSTAGE NECESSARY"_s, font(12));
    text({69, 180}, u"IF MAILED TO JAPAN"_s, font(12));
    text({104, 180}, u"国際郵便料金受取人払"_s, font(12));

    // A tenth of the envelope width in page units, truncated: 100 mm gives 393, so 39, which
    // shifts the two long bars and their texts.
    const int e = static_cast<int>(envelopeWidthMm * 3.937) / 10;
    items.push_back(markShape(MarkItem::Kind::Bar, {e + 142, 106}, {e + 153, 420}, 0));
    items.push_back(markShape(MarkItem::Kind::Bar, {e + 220, 106}, {e + 231, 420}, 0));
    text({e + 158, 263}, u"INTERNATIONAL BUSINESS REPLY MAIL/REPONSE PAYEE"_s, font(12));
    text({e + 178, 273}, u"JAPAN"_s, font(27));
    return items;
}

MarkItems layoutPostageMarksOnPaper(const PaperMarksInput& in, const MarkExtentOf& extentOf)
{
    // Fee kind 0 selects a business-reply marking; international 1 picks the international one,
    // which also takes the sheet length.
    if (in.marks.feeKind == 0) {
        return in.international == 1
            ? layoutInternationalReplyOnPaper(in.marks, in.envelopeWidthMm, in.sheetLength, extentOf)
            : layoutBusinessReplyOnPaper(in.marks, in.envelopeWidthMm, extentOf);
    }
    PostageStampInput stamp;
    stamp.marks = in.marks;
    stamp.r = paperStampHalf(in.marks.size);
    // A stamp size of 0 gives a half of 0 and no items, while 1 mm gives 3 / 2 = 1 and is drawn.
    if (stamp.r < 1)
        return {};   // no stamp of no size
    stamp.quarterTurned = in.orientation == 1;
    stamp.international = in.international == 1;
    return layoutPostageStamp(stamp, extentOf);
}

void DrawPostageMarks(const PreviewState& state, const PrinterPage& page, platform::Dc& dc)
{
    PaperMarksInput in;
    in.marks = state.Settings.Stamps;
    in.international = state.International;
    in.orientation = state.EnvelopeOrientation;
    in.envelopeWidthMm = sheetWidthMm(page.paper.paperWidth);
    in.sheetLength = page.paper.paperLength;

    // Extents are measured on the same context that draws, so they come in the printer's units; an
    // empty text returns 0 without selecting a font.
    const MarkExtentOf extentOf = [&dc](const QString& text, const platform::LogFont& font) {
        if (text.isEmpty())
            return 0;
        const platform::Font old = dc.selectObject(platform::Font(font));
        const int extent = dc.getTextExtentPoint32(text).cx;
        dc.selectObject(old);
        return extent;
    };
    const LayoutTarget target = LayoutTarget::printer(state.PreviewScale, page.paper);
    const int turn = 1800 * page.paper.upsideDown;
    MarkView view;
    // The view captures target by reference, and target stays alive until drawMarkItems returns.
    view.place = [&target](QPoint p) { return platform::Point{target.placeX(p.x()), target.placeY(p.y())}; };
    // The paper's angles run clockwise: a text reading up the sheet is -900.
    view.escapement = [turn](int upright) { return -upright + turn; };
    drawMarkItems(dc, layoutPostageMarksOnPaper(in, extentOf), view);
}

} // namespace morvik
