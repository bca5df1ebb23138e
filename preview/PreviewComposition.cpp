/*
 * Paints one preview window from PreviewState through a platform device context, picking the page
 * by PreviewMode. The noshi page is drawn on its own. The address and transfer forms load their
 * block positions on the first redraw. The address form then measures its side note and date into
 * the state, and may show a help panel instead of the page. Otherwise the white page, band,
 * guides, picture and blocks are drawn in that order, each over the last. PageFace carries upright
 * page pixels through the front face's turn, so stamp areas, strips and hatching follow a turned
 * envelope.
 */
#include "preview/PreviewComposition.h"

#include "platform/gdi/Dc.h"
#include "platform/gdi/HalfWidth.h"
#include "preview/BlockPositions.h"
#include "preview/NoshiBlocks.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview/TextBlockMoves.h"
#include "resources/LotteryStrip.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace morvik {

namespace {

using platform::COLORREF;
using platform::rgb;

constexpr COLORREF LightGrey = 0xDFDFDF;
constexpr COLORREF GridGrey = 0xBFBFBF;
const QString Gothic = QStringLiteral("ＭＳ ゴシック");
const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Width 0 and the other fixed arguments leave everything but height, weight, escapement, character
// set and face at 0 or false. The character set is 128 unless a caller gives another.
platform::Font font(int height, int weight, const QString& face, int escapement = 0, int charSet = 128)
{
    return platform::Font(platform::createFont(height, 0, escapement, 0, weight, false, false, false,
                                               charSet, 0, 0, 0, 0, face));
}

bool addresseeShown(const PreviewState& s)
{
    // Both this and senderShown hold at once when both sides are printed outside label mode.
    return s.Side == 0 || (s.BothSides != 0 && s.LabelMode == 0);
}

bool senderShown(const PreviewState& s)
{
    return s.Side == 1 || (s.BothSides != 0 && s.LabelMode == 0);
}

// The page's own pixels (x across the width W, y down the length H) as the
// window shows them: as they are, or turned with one face of the envelope.
class PageFace {
public:
    // The turn and page sizes are copied when the face is made, so a face made before the state
    // changes keeps the old sizes.
    PageFace(const PreviewState& s, Turn turn) : turn_(turn), frame_(pageFrameOf(s)) {}

    QPoint operator()(QPoint p) const { return turnPoint(turn_, p, frame_); }
    // A rectangle's turn, edges put back in order.
    platform::Rect operator()(int left, int top, int right, int bottom) const
    {
        // A quarter turn swaps which corner is top-left. Under R1 on W × H with band B, (0, 0) and
        // (W, H) become (H, B) and (0, W + B), which sort to the rectangle (0, B, H, W + B).
        const QPoint a = (*this)(QPoint(left, top));
        const QPoint b = (*this)(QPoint(right, bottom));
        return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                std::max(a.y(), b.y())};
    }
    bool turned() const { return turn_ != Turn::None; }

private:
    Turn turn_;
    PageFrame frame_;
};

PageFace frontFace(const PreviewState& s)
{
    return PageFace(s, frontTurn(s));
}

void measureSideNote(PreviewState& s, platform::Dc& dc)
{
    const PreviewSettings& set = s.Settings;
    const bool vertical = set.SideNote.direction == 0;
    // The font height is the stored size times the zoomed scale. Direction 0 asks for vertical
    // text with an '@'-prefixed face and escapement 900.
    const platform::Font f = font(int(set.SideNote.size * s.PreviewScale), 400,
                                  vertical ? QStringLiteral("@") + set.SideNote.face : set.SideNote.face,
                                  vertical ? 900 : 0, set.SideNote.charSet);
    const platform::Font old = dc.selectObject(f);
    const platform::Size extent = dc.getTextExtentPoint32(set.SideNote.text);
    // The old font is selected back before the results are stored. The extent is written into s
    // before sideNoteBox(s) is called, so that call gets the new extent.
    dc.selectObject(old);
    s.SideNoteExtent = {extent.cx, extent.cy};
    s.SideNoteBox = sideNoteBox(s);
}

void measureDate(PreviewState& s)
{
    const QStringList characters = platform::splitCharacters(s.Texts.S.DateText);
    int units = 0;
    // Only the first 32 characters are counted, so a longer date measures as its first 32.
    for (qsizetype i = 0; i < characters.size() && i < 32; ++i)
        units += platform::halfWidthUnits(characters[i]);
    s.DateTextUnits = units;
    s.DateBox = dateBox(s);
}

void drawHelpPanel(const PreviewState& s, platform::Dc& dc)
{
    const QRect& c = s.ClientRect;
    const int l = c.left();
    const int t = c.top();
    const int r = c.left() + c.width();
    const int b = c.top() + c.height();
    const int h = s.PageHeightPx;
    // Headings and text are sized in fractions of the page height h. For example, h 600 gives a
    // title 27 pixels high, starting 30 pixels below the top.
    const int margin = int(32 * s.PreviewScale);
    // On a turned page the panel starts below the caption band, so the band stays clear.
    dc.rectangle(l, pageTurned(s) ? s.CaptionBandPx : t, r, b);

    auto text = [&](const QString& words, int height, int weight, platform::Rect rect, unsigned format) {
        const platform::Font old = dc.selectObject(font(height, weight, Gothic));
        dc.drawText(words, rect, format);
        dc.selectObject(old);
    };
    using namespace platform;
    text(QStringLiteral("初めての方へ"), h / 22, 800, {l, t + h / 20, r, t + h / 20 + h / 22},
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    text(QStringLiteral("宛名ファイルの作成手順"), h / 32, 400, {l + margin, t + h / 8, r - margin, t + h / 8 + h / 32},
         DT_LEFT | DT_SINGLELINE);
    const QString steps = QStringLiteral("Morvik では、まず最初に盤面に住所・名前等のデータを１件入力します。\n\n"
                                         "次に「新規作成」をクリックし、ファイル名を指定して保存します。\n"
                                         "これで、中身１件のファイルが出来ます。\n\n"
                                         "この後、このファイルに宛名のデータを１件ずつ「追加」保存します。");
    const Rect stepsBox{l + margin, t + int(0.17 * h), r - margin, t + int(0.5 * h)};
    // On a narrow page the steps wrap into more lines than their band holds
    // and would run into the second heading: there the heading and its text
    // move down past the steps' last line, a line apart. A page where the
    // steps end above the heading keeps the usual places.
    int below = 0;
    {
        // The measuring font is the one the steps are drawn with at h / 48, so the measured height
        // matches the drawn text.
        const Font old = dc.selectObject(font(h / 48, 400, Gothic));
        // The measuring pass works on a copy, so stepsBox keeps its size for drawing the steps
        // below.
        Rect needed = stepsBox;
        // The measured height is added to the box's top and compared with the second heading's
        // usual top at 0.38 h. With h 600 and t 0 the steps start at 102 and the heading at 228.
        // Steps 150 pixels high end at 252, an overrun of 24, so the heading moves down by 24 plus
        // one line height.
        const int overrun = stepsBox.top + dc.drawText(steps, needed, DT_LEFT | DT_WORDBREAK | DT_CALCRECT)
            - (t + int(0.38 * h));
        if (overrun > 0)
            below = overrun + dc.getTextMetrics().height;
        dc.selectObject(old);
    }
    const int second = t + int(0.38 * h) + below;
    text(QStringLiteral("プレビュー上で配置調整"), h / 32, 400, {l + margin, second, r - margin, second + h / 32},
         DT_LEFT | DT_SINGLELINE);
    text(steps, h / 48, 400, stepsBox, DT_LEFT | DT_WORDBREAK);
    text(QStringLiteral("プレビュー上で、住所氏名、脇付、日付、画像、バーコード等をドラッグして、配置を調整出来ます。\n\n"
                        "詳しいことはヘルプを読んでください。"),
         h / 48, 400, {l + margin, t + int(0.425 * h) + below, r - margin, b}, DT_LEFT | DT_WORDBREAK);
}

// Which way the band above a turned envelope points: the arrow and the
// caption at the right, or both at the left.
std::pair<bool, bool> bandAtRight(const PreviewState& s)
{
    const int o = s.EnvelopeOrientation;
    const bool senderAlone = s.Side == 1 && s.BothSides == 0;
    const bool both = s.BothSides == 1;
    const bool postcard = s.EnvelopeSize == 10 || s.EnvelopeSize == 11;
    // Upright, arrow and caption differ only for the sender alone. On a domestic orientation-1
    // postcard the arrow goes right and the caption left. On an orientation-2 postcard the arrow
    // goes left and the caption right.
    if (s.UpsideDown == 0) {
        const bool arrow = (s.Side == 0 && o == 1) || (both && o == 1)
            || (senderAlone && o == 1 && (postcard || s.International != 0))
            || (senderAlone && o == 2 && !postcard);
        const bool caption = (s.Side == 0 && o == 1) || (both && o == 1)
            || (senderAlone && o == 1 && s.International != 0) || (senderAlone && o == 2);
        return {arrow, caption};
    }
    // Upside down, the arrow and caption always share a side.
    const bool arrow = (s.Side == 0 && o == 2) || (senderAlone && o == 1 && s.International == 0) || (both && o == 2);
    return {arrow, arrow};
}

void drawTurnedBand(const PreviewState& s, platform::Dc& dc)
{
    using namespace platform;
    // The band is sized by the base scale rather than the zoomed scale. The page height h is its
    // width in the window, because the page lies turned.
    const double b = s.BaseScale;
    const int h = s.PageHeightPx;
    const auto [arrowRight, captionRight] = bandAtRight(s);
    const int oldMode = dc.setBkMode(TRANSPARENT);
    Font old = dc.selectObject(font(int(40 * b), 800, Gothic));
    unsigned oldAlign = dc.setTextAlign(arrowRight ? TA_RIGHT | TA_TOP : TA_LEFT | TA_TOP);
    if (arrowRight)
        dc.textOut(h - int(30 * b), int(12 * b), QStringLiteral("→"));
    else
        dc.textOut(h / 2 - int(40 * b), int(12 * b), QStringLiteral("←"));
    dc.selectObject(font(int(12 * b), 800, PGothic));
    dc.setTextAlign(captionRight ? TA_RIGHT | TA_TOP : TA_LEFT | TA_TOP);
    const QString caption = QStringLiteral("封筒をプリンタにセットする向き");
    if (captionRight)
        dc.textOut(h - int(90 * b), int(26 * b), caption);
    else
        dc.textOut(h / 2 + int(10 * b), int(26 * b), caption);
    // Text alignment, font and background mode are restored in the reverse order of setting them.
    dc.setTextAlign(oldAlign);
    dc.selectObject(old);
    dc.setBkMode(oldMode);
}

void drawLabelPresetName(const PreviewState& s, platform::Dc& dc)
{
    using namespace platform;
    const double b = s.BaseScale;
    const int oldMode = dc.setBkMode(TRANSPARENT);
    const Font old = dc.selectObject(font(int(15 * b), 800, Gothic));
    const unsigned oldAlign = dc.setTextAlign(TA_CENTER | TA_TOP);
    dc.textOut(s.PageWidthPx / 2, int(12 * b), QStringLiteral("設定名： ") + s.Settings.LabelPresetName);
    dc.setTextAlign(oldAlign);
    dc.selectObject(old);
    dc.setBkMode(oldMode);
}

void drawLotteryStrip(const PreviewState& s, platform::Dc& dc, const PageFace& face)
{
    const int w = s.PageWidthPx;
    const int h = s.PageHeightPx;
    // The strip keeps the bitmap's proportions across the page width. For example, a 400-pixel
    // page and an 800 × 100 bitmap give a strip 50 pixels high.
    const int strip = w * LotteryStripHeight / LotteryStripWidth;
    const QPoint tl = face(QPoint(2, h - 2 - strip));
    const QPoint tr = face(QPoint(w - 2, h - 2 - strip));
    const QPoint bl = face(QPoint(2, h - 2));
    const QImage& image = lotteryStripBitmap();
    // Passing three turned corners makes plgBlt draw the strip as a parallelogram, so the strip
    // turns with the face, 2 pixels in from the page edges.
    dc.plgBlt({platform::Point{tl.x(), tl.y()}, platform::Point{tr.x(), tr.y()}, platform::Point{bl.x(), bl.y()}},
              image, {0, 0, image.width(), image.height()});
}

void hatch(platform::Dc& dc, const platform::Rect& r)
{
    const platform::Pen oldPen = dc.selectObject(platform::Pen::solid(1, LightGrey));
    const platform::Brush oldBrush = dc.selectObject(platform::Brush::hatched(platform::HS_DIAGCROSS, LightGrey));
    dc.rectangle(r.left, r.top, r.right, r.bottom);
    dc.selectObject(oldBrush);
    dc.selectObject(oldPen);
}

void drawReplyHalf(const PreviewState& s, platform::Dc& dc, const PageFace& face)
{
    // Only the right half of the page is hatched, from x = W / 2.
    hatch(dc, face(s.PageWidthPx / 2, 1, s.PageWidthPx - 1, s.PageHeightPx - 1));
}

void drawStampLabels(const PreviewState& s, platform::Dc& dc, const PageFace& face)
{
    using namespace platform;
    const double sc = s.PreviewScale;
    const int oldMode = dc.setBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.setTextColor(LightGrey);
    const Font old = dc.selectObject(font(int(32 * sc), 400, Gothic));
    // Upright, the three words stack down the stamp corner. Turned, the corner lies across the
    // window, so the label becomes one centred line in its turned rectangle.
    if (!face.turned()) {
        dc.textOut(int(36 * sc), int(86 * sc), QStringLiteral("切手"));
        dc.textOut(int(36 * sc), int(120 * sc), QStringLiteral("消印"));
        dc.textOut(int(36 * sc), int(154 * sc), QStringLiteral("領域"));
    } else {
        // The corner lies across the turned page: one line of text in it.
        const Rect corner = face(1, 1, int(138 * sc), int(276 * sc));
        Rect r = corner;
        dc.drawText(QStringLiteral("切手消印領域"), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    dc.selectObject(old);
    dc.setTextColor(oldColour);
    dc.setBkMode(oldMode);
}

void drawGrid(const PreviewState& s, platform::Dc& dc)
{
    const double sc = s.PreviewScale;
    // Lines are placed at int(19.7 × scale × n) rather than n × k, so rounding does not add up
    // along the page. For example, scale 1 puts lines at 19, 39, 59 and so on.
    const int k = gridStep(sc);
    const bool turned = pageTurned(s);
    // Across the page as the window shows it: below the band when turned.
    const int across = turned ? s.PageHeightPx : s.PageWidthPx;
    const int down = turned ? s.PageWidthPx : s.PageHeightPx;
    const int top = turned ? s.CaptionBandPx : 0;
    const platform::Pen old = dc.selectObject(platform::Pen::solid(1, GridGrey));
    for (int i = 0; i < down / k; ++i) {
        const int y = top + int(19.7 * sc * (i + 1));
        dc.moveTo(1, y);
        dc.lineTo(across - 1, y);
    }
    for (int j = 0; j < across / k; ++j) {
        const int x = int(19.7 * sc * (j + 1));
        dc.moveTo(x, top + 1);
        dc.lineTo(x, top + down - 1);
    }
    dc.selectObject(old);
}

void drawFrontGuides(PreviewState& s, platform::Dc& dc, const PreviewRenderers& r)
{
    const PageFace face = frontFace(s);
    const int w = s.PageWidthPx;
    const int h = s.PageHeightPx;
    const double sc = s.PreviewScale;
    const bool doublePostcard = s.EnvelopeSize == 11;
    // The strip is drawn here and again after the white area, because the guides' white polygon
    // covers the first copy.
    if (s.EnvelopeSize == 10)
        drawLotteryStrip(s, dc, face);
    if (doublePostcard)
        drawReplyHalf(s, dc, face);
    if (s.GuidesShown == 1) {
        // On a double postcard only the left half is hatched, since the right half already carries
        // the reply hatching.
        hatch(dc, face(1, 1, doublePostcard ? w / 2 : w - 1, h - 1));
        const int m = int(39.4 * sc);
        const int right = doublePostcard ? w / 2 - m : w - m;
        // These six points trace the page inside the margin m without the top-left stamp corner.
        // Filling them white with no pen leaves the hatching showing only in the margins and the
        // stamp corner.
        const QPoint area[] = {{int(137.9 * sc), m}, {right, m}, {right, h - m}, {m, h - m},
                               {m, int(275.8 * sc)}, {int(137.9 * sc), int(275.8 * sc)}};
        std::vector<platform::Point> corners;
        for (const QPoint& p : area) {
            const QPoint t = face(p);
            corners.push_back({t.x(), t.y()});
        }
        const platform::Pen oldPen = dc.selectObject(platform::Pen::null());
        const platform::Brush oldBrush = dc.selectObject(platform::Brush::solid(rgb(255, 255, 255)));
        dc.polygon(corners);
        dc.selectObject(oldBrush);
        dc.selectObject(oldPen);
        drawStampLabels(s, dc, face);
        if (s.EnvelopeSize == 10)
            drawLotteryStrip(s, dc, face);
        if (s.ShiftHeld == 1)
            drawGrid(s, dc);
    } else if (s.Settings.Stamps.print == 0) {
        // Without guides, a corner is hatched only when stamps are not printed, so that printed
        // postage marks take the corner instead.
        hatch(dc, face(1, 1, int(138 * sc), int(276 * sc)));
        drawStampLabels(s, dc, face);
    }
    if (s.Settings.Stamps.print == 1)
        callRenderer(r.PreviewPostageMarks, s, dc);
}

void drawBlocks(PreviewState& s, platform::Dc& dc, const PreviewRenderers& r)
{
    const PreviewSettings& set = s.Settings;
    const bool international = s.International != 0;
    // The postcode frame shows on every domestic page. On an international page it shows only with
    // the addressee shown, stamps printed and fee kind 0.
    if (!international || (addresseeShown(s) && set.Stamps.print == 1 && set.Stamps.feeKind == 0))
        callRenderer(r.PreviewPostcodeFrame, s, dc);
    // When the addressee is shown, the sender renderers are not called here, even when both sides
    // are printed.
    if (addresseeShown(s)) {
        if (s.EnvelopeOrientation == 0)
            callRenderer(set.AMojiMuki == 0 ? r.PreviewAddresseeVertical : r.PreviewAddresseeHorizontal, s, dc);
        else
            callRenderer(r.PreviewAddresseeLandscape, s, dc);
        if (set.ABarcode == 1 && !international)
            callRenderer(r.PreviewCustomerBarcode, s, dc);
        if (set.ASokutatsuPrint == 1 && !international)
            callRenderer(r.PreviewExpressMark, s, dc);
    } else {
        if (s.EnvelopeOrientation == 0)
            callRenderer(set.SMojiMuki == 0 ? r.PreviewSenderVertical : r.PreviewSenderHorizontal, s, dc);
        else
            callRenderer(r.PreviewSenderLandscape, s, dc);
    }
}

void drawLabelCell(PreviewState& s, platform::Dc& dc, const PreviewRenderers& r)
{
    const PreviewSettings& set = s.Settings;
    const bool turnedPrint = set.LabelPrintMuki != 0;
    const bool horizontal = set.LabelMojiMuki != 0;
    const PreviewRenderers::Renderer* entry = nullptr;
    // Side, print turn and writing direction pick one of eight label renderers. The barcode then
    // follows for any domestic label, whichever side it holds.
    if (s.Side == 0)
        entry = turnedPrint ? (horizontal ? &r.PreviewAddresseeLabelHorizontalRotated : &r.PreviewAddresseeLabelVerticalRotated)
                            : (horizontal ? &r.PreviewAddresseeLabelHorizontal : &r.PreviewAddresseeLabelVertical);
    else
        entry = turnedPrint ? (horizontal ? &r.PreviewSenderLabelHorizontalRotated : &r.PreviewSenderLabelVerticalRotated)
                            : (horizontal ? &r.PreviewSenderLabelHorizontal : &r.PreviewSenderLabelVertical);
    callRenderer(*entry, s, dc);
    if (set.ABarcode == 1 && s.International == 0)
        callRenderer(r.PreviewCustomerBarcode, s, dc);
}

// The noshi page: the picture under everything, the four frame outlines
// through their movers (unless a right click hid them), then the noshi
// renderer with its guides and the frames' texts.
void drawNoshiPage(PreviewState& s, platform::Dc& dc, const PreviewRenderers& r, platform::Registry* store)
{
    if (s.FirstDrawPending == 1 && store)
        LoadNoshiBlocks(s, *store);
    {
        const platform::Brush old = dc.selectObject(platform::Brush::stock(platform::WHITE_BRUSH));
        const QRect& c = s.ClientRect;
        // Unlike the other pages, the noshi page is whitened over the whole client rectangle, with
        // no band left out.
        dc.rectangle(c.left(), c.top(), c.left() + c.width(), c.top() + c.height());
        dc.selectObject(old);
    }
    if (s.Settings.Picture.on == 1)
        callRenderer(r.PreviewPrintImage, s, dc);
    if (s.FramesHidden == 0) {
        for (int f = 0; f < kNoshiFrameCount; ++f) {
            // Without a step, each mover re-centres its frame and recomputes its percents in s
            // while returning its strokes, so drawing also keeps the frames current. Each stroke
            // is closed from its bottom-left corner.
            for (const OutlineStroke& stroke : MoveWakuNoshi(s, f, false)) {
                const platform::Pen old = dc.selectObject(platform::Pen::solid(1, platform::fromQColor(QColor(stroke.colour))));
                const Polygon& q = stroke.polygon;
                dc.moveTo(q.bottomLeft.x(), q.bottomLeft.y());
                dc.lineTo(q.topLeft.x(), q.topLeft.y());
                dc.lineTo(q.topRight.x(), q.topRight.y());
                dc.lineTo(q.bottomRight.x(), q.bottomRight.y());
                dc.lineTo(q.bottomLeft.x(), q.bottomLeft.y());
                dc.selectObject(old);
            }
        }
    }
    // The noshi renderer comes last, so its guides and texts lie over the picture and outlines.
    callRenderer(r.DrawNoshiPreview, s, dc);
}

} // namespace

int gridStep(double scale)
{
    // The floor of 1 keeps drawGrid's down / k and across / k from dividing by zero. For example,
    // scale 0.04 gives int(0.788) = 0, which becomes 1.
    return std::max(1, int(19.7 * scale));
}

bool pageTurned(const PreviewState& s)
{
    return isShownTurned(s);
}

void DrawPreview(PreviewState& s, platform::Dc& dc, const PreviewRenderers& renderers, platform::Registry* store)
{
    const bool addressForm = s.PreviewMode == int(PreviewModeKind::Address);
    const bool transferForm = s.PreviewMode == int(PreviewModeKind::Transfer);
    if (s.PreviewMode == int(PreviewModeKind::Noshi)) {
        drawNoshiPage(s, dc, renderers, store);
        return;
    }
    const bool label = s.LabelMode == 1;
    const bool turned = pageTurned(s);

    // Block positions load only for the address and transfer forms, and only on the first redraw
    // with a store given.
    if ((addressForm || transferForm) && s.FirstDrawPending == 1 && store)
        LoadBlockPositions(s, *store);

    // Measuring comes before the help panel's early return, so the side note and date boxes stay
    // up to date while the panel shows.
    if (addressForm && addresseeShown(s) && s.Settings.AWakiBanmen == 1)
        measureSideNote(s, dc);
    if (addressForm && senderShown(s) && s.Settings.SDate == 1)
        measureDate(s);

    // The help panel takes the place of the whole page until a data file is made or the form is
    // edited. It never shows in label mode.
    if (addressForm && !label && s.DataFileCreated == 0 && s.FormEdited == 0) {
        drawHelpPanel(s, dc);
        return;
    }

    // The white page.
    {
        const platform::Brush old = dc.selectObject(platform::Brush::stock(platform::WHITE_BRUSH));
        if (!label) {
            const QRect& c = s.ClientRect;
            // An unturned page is whitened from the client top, a turned one from below the band.
            // In label mode only the label cell is whitened.
            dc.rectangle(c.left(), turned ? s.CaptionBandPx : c.top(), c.left() + c.width(), c.top() + c.height());
        } else {
            const LabelCell& cell = s.PreviewLabelCell;
            dc.rectangle(cell.left, cell.top, cell.right, cell.bottom);
        }
        dc.selectObject(old);
    }
    if (turned)
        drawTurnedBand(s, dc);
    if (label)
        drawLabelPresetName(s, dc);

    if (addressForm && !label) {
        // A back-only envelope shows no stamp area, but postcards, double-sided and international
        // layouts still take the front guides.
        const bool frontShown = addresseeShown(s) || s.BothSides == 1 || s.International != 0
            || s.EnvelopeSize == 10 || s.EnvelopeSize == 11;
        if (frontShown) {
            drawFrontGuides(s, dc, renderers);
        } else if (s.GuidesShown == 1 && s.ShiftHeld == 1) {
            // The back of an envelope: no stamp area, the grid alone.
            drawGrid(s, dc);
        }
    }

    // The picture comes before the blocks, so the addresses and marks are drawn over it.
    if (addressForm && s.Settings.Picture.on == 1)
        callRenderer(renderers.PreviewPrintImage, s, dc);
    if (addressForm && !label)
        drawBlocks(s, dc, renderers);
    if (addressForm && label)
        drawLabelCell(s, dc, renderers);
    if (transferForm)
        callRenderer(renderers.DrawTransferFormPreview, s, dc);
}

} // namespace morvik
