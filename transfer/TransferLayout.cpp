/*
 * Lays out every text of the postal transfer form as runs of text, position, alignment, height and
 * mark flag. deriveTransferValues first cuts the account number and amount into cells and fits
 * four font heights (subscriber name, message, requester block, receipt block) to fixed limits and
 * to the A and S frames, measuring text through the width callback. transferScreenEntries then
 * places runs in preview pixels, scaling hundredths of an inch with transferPixels.
 * transferPrintEntries places them in hundredths, turning the derived pixel heights and frame
 * corners back with transferUnits. Both share the cell, subscriber and requester helpers, so the
 * derived values must come from the same scale and frames the entries are given.
 */
#include "transfer/TransferLayout.h"

#include "platform/gdi/GdiTypes.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferFieldRules.h"

#include <algorithm>

namespace morvik {

namespace {

using platform::TA_BOTTOM;
using platform::TA_CENTER;
using platform::TA_LEFT;
using platform::TA_RIGHT;
using platform::TA_TOP;

// Caps handed to splitLines: the message column keeps at most eight lines, and the requester
// address and name at most four each.
constexpr int kMessageLines = 8;
constexpr int kRequesterLines = 4;

// Where the digit cells stand across the form, hundredths of an inch.
constexpr int kAccountPaymentX[13] = {31, 51, 71, 91, 111, 141, 171, 191, 211, 231, 251, 271, 291};
// Receipt cells 0–5 share the payment row, while cells 6–12 start again at 571 because addCells
// draws them on the receipt's lower tail row.
constexpr int kAccountReceiptX[13] = {551, 571, 591, 611, 631, 661, 571, 591, 611, 631, 651, 671, 691};
// The eight amount cells run from these starts in steps of kCellStep: 331 to 471 on the payment
// part, 551 to 691 on the receipt.
constexpr int kAmountPaymentX = 331;
constexpr int kAmountReceiptX = 551;
constexpr int kCellStep = 20;
constexpr int kTelephoneX[3] = {144, 184, 224};

// The rows of the cells, which stand one unit lower on screen than on paper
// (two for the receipt's account cells 7–13).
struct CellRows {
    int account;
    int receiptAccountTail;
    int receiptAmount;
};
constexpr CellRows kPrintRows{65, 103, 191};
constexpr CellRows kScreenRows{66, 105, 191};

// Fit rule 1's reference heights and width limits of the subscriber name.
struct SubscriberBox {
    int x;
    int centreLine;     // y of a single line's centre
    int oneLineHeight;  // reference heights, one line and two lines
    int twoLineHeight;
    int widthLimit;
};
// Fields in order x, centreLine, one-line height, two-line height, width limit; the receipt's
// equal heights mean a second line does not shrink its reference.
constexpr SubscriberBox kSubscriberPayment{48, 112, 20, 16, 226};
constexpr SubscriberBox kSubscriberReceipt{546, 154, 14, 14, 128};

// The height is in the caller's unit, pixels on screen or hundredths on paper, and mark flags only
// the fixed-height mark run.
void add(std::vector<TransferTextRun>& runs, const QString& text, int x, int y, unsigned align, int height,
         bool mark = false)
{
    // Empty cells, parts and lines draw nothing.
    if (text.isEmpty())
        return;
    runs.push_back({text, x, y, align, height, mark});
}

// The cells, in the order the form has always drawn them.
void addCells(std::vector<TransferTextRun>& runs, const TransferDerivedValues& d, const CellRows& rows,
              const std::function<int(int)>& at, int height)
{
    // The at argument maps a form coordinate into the run's unit (transferPixels on screen,
    // identity on paper), so one cell table serves both outputs.
    const unsigned ct = TA_CENTER | TA_TOP;
    const auto& account = d.m_strYfKouzaCell;
    for (int i = 0; i < 5; ++i)
        add(runs, account[std::size_t(i)], at(kAccountPaymentX[i]), at(rows.account), ct, height);
    for (int i = 0; i < 5; ++i)
        add(runs, account[std::size_t(i)], at(kAccountReceiptX[i]), at(rows.account), ct, height);
    add(runs, account[5], at(kAccountPaymentX[5]), at(rows.account), ct, height);
    add(runs, account[5], at(kAccountReceiptX[5]), at(rows.account), ct, height);
    // Cells 6–12 stay on the account row for the payment part but drop to receiptAccountTail on
    // the receipt.
    for (int i = 6; i < 13; ++i)
        add(runs, account[std::size_t(i)], at(kAccountPaymentX[i]), at(rows.account), ct, height);
    for (int i = 6; i < 13; ++i)
        add(runs, account[std::size_t(i)], at(kAccountReceiptX[i]), at(rows.receiptAccountTail), ct, height);
    for (int k = 0; k < 8; ++k)
        add(runs, d.m_strYfKingakuCell[std::size_t(k)], at(kAmountPaymentX + k * kCellStep), at(rows.account), ct,
            height);
    for (int k = 0; k < 8; ++k)
        add(runs, d.m_strYfKingakuCell[std::size_t(k)], at(kAmountReceiptX + k * kCellStep), at(rows.receiptAmount),
            ct, height);
}

// Gives the widest of lines from through to−1 at heightPx, skipping empty lines, and returns 0
// when all are empty; callers read 0 as no width to fit.
int widest(const QStringList& lines, int from, int to, int heightPx, const TransferTextWidth& width)
{
    int w = 0;
    for (int i = from; i < to; ++i) {
        if (!lines.at(i).isEmpty())
            w = std::max(w, width(lines.at(i), heightPx));
    }
    return w;
}

// Example at scale 1 with one payment line: the reference is 20 px. If that line measures 452 px
// against a 226 px limit, the result is 20·226/452+0.7, which truncates to 10. A name within the
// limit keeps the reference.
int fitSubscriber(const std::array<QString, 2>& name, const SubscriberBox& box, double scale,
                  const TransferTextWidth& width)
{
    const int H = name[1].isEmpty() ? box.oneLineHeight : box.twoLineHeight;
    const int reference = transferPixels(scale, H);
    int W = 0;
    for (const QString& line : name) {
        if (!line.isEmpty())
            W = std::max(W, width(line, reference));
    }
    if (W > transferPixels(scale, box.widthLimit))
        return static_cast<int>(scale * H * scale * box.widthLimit / W + 0.7);
    return reference;
}

// A single line is centred on centreLine; with two lines the first ends one unit above it and the
// second starts one unit below.
void addSubscriberScreen(std::vector<TransferTextRun>& runs, const std::array<QString, 2>& name,
                         const SubscriberBox& box, int h, double scale)
{
    const int x = transferPixels(scale, box.x);
    if (name[1].isEmpty()) {
        add(runs, name[0], x, transferPixels(scale, box.centreLine) - h / 2, TA_LEFT | TA_TOP, h);
    } else {
        add(runs, name[0], x, transferPixels(scale, box.centreLine - 1) - h, TA_LEFT | TA_TOP, h);
        add(runs, name[1], x, transferPixels(scale, box.centreLine + 1), TA_LEFT | TA_TOP, h);
    }
}

// The pixel height is turned into hundredths, and the single-line offset converts half the pixel
// height, halved as an integer, on its own, so it may differ by a unit from h/2.
void addSubscriberPrint(std::vector<TransferTextRun>& runs, const std::array<QString, 2>& name,
                        const SubscriberBox& box, int heightPx, double scale)
{
    const int h = transferUnits(scale, heightPx);
    if (name[1].isEmpty()) {
        add(runs, name[0], box.x, box.centreLine - transferUnits(scale, heightPx / 2), TA_LEFT | TA_TOP, h);
    } else {
        add(runs, name[0], box.x, box.centreLine - 1 - h, TA_LEFT | TA_TOP, h);
        add(runs, name[1], box.x, box.centreLine + 1, TA_LEFT | TA_TOP, h);
    }
}

} // namespace

// Truncates after adding 0.7, so fractions of 0.3 and up round up: scale 1.25 × 18 = 22.5 gives
// 23, scale 1.5 × 18 = 27 gives 27.
int transferPixels(double baseScale, double hundredths)
{
    return static_cast<int>(baseScale * hundredths + 0.7);
}

// The same 0.7 rounding in reverse; a scale of zero or below yields 0 instead of dividing.
int transferUnits(double baseScale, double pixels)
{
    return baseScale > 0 ? static_cast<int>(pixels / baseScale + 0.7) : 0;
}

RequesterLines requesterLines(const QString& address, const QString& name, bool dropEmptyNames)
{
    RequesterLines out;
    out.lines = TransferFieldRules::splitLines(address, kRequesterLines);
    // Keeps at least two address lines before the names, so addressLines, which callers use to
    // split top-down from bottom-up lines, counts the padding too.
    if (out.lines.size() < 2)
        out.lines << QString();
    out.addressLines = static_cast<int>(out.lines.size());
    const QStringList names = TransferFieldRules::splitLines(name, kRequesterLines);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The first name line stays, empty or not.
        if (dropEmptyNames && i > 0 && names.at(i).isEmpty())
            continue;
        out.lines << names.at(i);
    }
    return out;
}

// Hundredths on paper: without the receipt address, 285 for up to two name lines and 297 for more;
// with it, 297 up to six lines, 301 for seven, 303 for eight.
int printedReceiptBaseline(bool printJusho, int nameLines, int allLines)
{
    if (!printJusho)
        return nameLines < 3 ? 285 : 297;
    if (allLines >= 8)
        return 303;
    return allLines == 7 ? 301 : 297;
}

// Height and baseline shrink by the same amount. Example at scale 2, no receipt address, two name
// lines: less = p(18) = 36, giving 144−36 = 108 and 606−36 = 570.
ReceiptRoom screenReceiptRoom(double scale, bool printJusho, int nameLines, int allLines)
{
    auto p = [scale](int c) { return transferPixels(scale, c); };
    int less = 0;
    if (!printJusho)
        less = nameLines < 3 ? p(18) : p(6);
    else if (allLines == 7)
        less = p(2);
    else if (allLines < 7)
        less = p(2) + p(4);
    return {p(72) - less, p(303) - less};
}

// Writes back into copies: the account number cut to 13 characters and the postcode folded, so the
// caller's copies hold what screen entries later draw.
TransferDerivedValues deriveTransferValues(TransferPreviewCopies& copies, const Polygon& A, const Polygon& S,
                                           double scale, const TransferTextWidth& width)
{
    auto p = [scale](int c) { return transferPixels(scale, c); };
    TransferDerivedValues d;

    copies.m_strYfKouzabangou = copies.m_strYfKouzabangou.left(13);
    d.m_strYfKouzaCell = TransferFieldRules::accountCells(copies.m_strYfKouzabangou);
    d.m_strYfKingakuCell = TransferFieldRules::amountCells(copies.m_strYfKingaku, copies.m_bYfYenmark == 1);
    d.m_strYfMark = QStringLiteral("0");

    // Fit rule 1: the subscriber name on both parts.
    d.m_nYfKanyushaHeight = fitSubscriber(copies.m_strYfKanyushamei, kSubscriberPayment, scale, width);
    d.m_nYfKanyushaReceiptHeight = fitSubscriber(copies.m_strYfKanyushamei, kSubscriberReceipt, scale, width);

    // Fit rule 2: the message column fills the A frame.
    {
        const QStringList lines = TransferFieldRules::splitLines(copies.m_strYfTsushinran, kMessageLines);
        const int n = static_cast<int>(lines.size());
        // Each line takes its height plus a 2-pixel gap, less one gap overall. Example: a
        // 100-pixel-high frame with 4 lines gives (100+2−8)/4 = 23.
        const int L = (A.bottomRight.y() - A.topLeft.y() + 2 - 2 * n) / n;
        const int R = p(18);
        const int W = widest(lines, 0, n, R, width);
        // Scales the 18-unit reference so the widest line fills the frame width; all-empty lines
        // give 0, which the min then carries.
        const int F = W > 0 ? (A.bottomRight.x() - A.topLeft.x()) * R / W : 0;
        d.m_nYfTsushinHeight = std::min({F, L, R});
    }

    copies.m_strYfYubinbango = TransferFieldRules::foldPostcode(copies.m_strYfYubinbango);
    d.m_strYfYubinPart = TransferFieldRules::postcodeParts(copies.m_strYfYubinbango);
    d.m_strYfDenwaPart = TransferFieldRules::telephoneParts(copies.m_strYfDenwabango);

    // Fit rule 3: the requester block fills the S frame.
    const RequesterLines block = requesterLines(copies.m_strYfHaraikominin, copies.m_strYfHaraikominin2, true);
    const int n = static_cast<int>(block.lines.size());
    const int a = block.addressLines;
    {
        // Unlike the message fit, this adds no spare gap: n lines each with 2 pixels below fit the
        // frame height.
        const int L = (S.bottomRight.y() - S.topLeft.y() - 2 * n) / n;
        const int R = p(18);
        const int W = widest(block.lines, 0, n, R, width);
        int h = std::min(L, R);
        if (W > 0)
            h = std::min(h, (S.bottomRight.x() - S.topLeft.x()) * R / W);
        d.m_nYfRequesterHeight = h;
    }

    // Fit rule 4: the receipt block, measured in an 18-pixel font over the
    // lines it shows (s … n − 1, no further).
    {
        const bool jusho = copies.m_bYfPrintJusho == 1;
        const int s = jusho ? 0 : a;
        const int c = n - s;
        const ReceiptRoom room = screenReceiptRoom(scale, jusho, n - a, n);
        // Lines s…n−1 share the room's height with 1 pixel between them; width is measured at a
        // plain 18 px, independent of scale.
        int h = std::min((room.height - c + 1) / c, p(18));
        const int W = widest(block.lines, s, n, 18, width);
        // 2520/18 and 2160/18 are 140 and 120, so the widest shown line is held near 140
        // hundredths and the last line, when not empty, near 120.
        if (W > 0)
            h = std::min(h, static_cast<int>(2520 * scale / W + 0.7));
        const QString& last = block.lines.at(n - 1);
        if (!last.isEmpty()) {
            const int w = width(last, 18);
            if (w > 0)
                h = std::min(h, static_cast<int>(2160 * scale / w + 0.7));
        }
        d.m_nYfReceiptHeight = h;
    }
    return d;
}

std::vector<TransferTextRun> transferScreenEntries(const TransferPreviewCopies& copies,
                                                   const TransferDerivedValues& d, const Polygon& A,
                                                   const Polygon& S, double scale)
{
    auto p = [scale](int c) { return transferPixels(scale, c); };
    std::vector<TransferTextRun> runs;

    // The mark is 3 pixels high whatever the scale.
    add(runs, d.m_strYfMark, p(10), p(340), TA_CENTER | TA_TOP, 3, true);
    addCells(runs, d, kScreenRows, p, p(18));

    addSubscriberScreen(runs, copies.m_strYfKanyushamei, kSubscriberPayment, d.m_nYfKanyushaHeight, scale);
    addSubscriberScreen(runs, copies.m_strYfKanyushamei, kSubscriberReceipt, d.m_nYfKanyushaReceiptHeight, scale);

    const QStringList message = TransferFieldRules::splitLines(copies.m_strYfTsushinran, kMessageLines);
    const int hm = d.m_nYfTsushinHeight;
    for (int k = 0; k < message.size(); ++k)
        add(runs, message.at(k), A.topLeft.x(), A.topLeft.y() + k * (hm + 2), TA_LEFT | TA_TOP, hm);

    // The first postcode part is right-aligned ending at 90 and the second left-aligned from 107,
    // leaving the gap between them.
    add(runs, d.m_strYfYubinPart[0], p(90), p(232), TA_RIGHT | TA_TOP, p(14));
    add(runs, d.m_strYfYubinPart[1], p(107), p(232), TA_LEFT | TA_TOP, p(14));
    for (int i = 0; i < 3; ++i)
        add(runs, d.m_strYfDenwaPart[std::size_t(i)], p(kTelephoneX[i]), p(338), TA_CENTER | TA_TOP, p(11));

    const RequesterLines block = requesterLines(copies.m_strYfHaraikominin, copies.m_strYfHaraikominin2, true);
    const int n = static_cast<int>(block.lines.size());
    const int a = block.addressLines;
    const int h = d.m_nYfRequesterHeight;
    for (int k = 0; k < a; ++k)
        add(runs, block.lines.at(k), S.topLeft.x(), S.topLeft.y() + k * (h + 2), TA_LEFT | TA_TOP, h);
    // Name lines are stacked upward from the S frame's bottom, last line lowest, while address
    // lines go down from its top.
    for (int i = n - 1, k = 0; i >= a; --i, ++k)
        add(runs, block.lines.at(i), S.topLeft.x(), S.bottomLeft.y() - k * (h + 2), TA_LEFT | TA_BOTTOM, h);

    const bool jusho = copies.m_bYfPrintJusho == 1;
    const ReceiptRoom room = screenReceiptRoom(scale, jusho, n - a, n);
    const int hr = d.m_nYfReceiptHeight;
    // Receipt lines also go upward from the baseline, with no gap between lines on screen; without
    // the receipt address only name lines are drawn.
    for (int i = n - 1, k = 0; i >= (jusho ? 0 : a); --i, ++k)
        add(runs, block.lines.at(i), p(544), room.baseline - k * hr, TA_LEFT | TA_BOTTOM, hr);
    return runs;
}

// Draws from the form itself (its subscriber lines, messageText, requester fields) rather than the
// preview copies, while reusing the heights derived for the preview.
std::vector<TransferTextRun> transferPrintEntries(const TransferFormState& form, const TransferDerivedValues& d,
                                                  const QString& messageText, const Polygon& A, const Polygon& S,
                                                  double scale)
{
    auto u = [scale](double v) { return transferUnits(scale, v); };
    auto same = [](int c) { return c; };
    std::vector<TransferTextRun> runs;

    add(runs, d.m_strYfMark, 10, 340, TA_CENTER | TA_TOP, 3, true);
    addCells(runs, d, kPrintRows, same, 18);

    addSubscriberPrint(runs, form.kanyushameiLine, kSubscriberPayment, d.m_nYfKanyushaHeight, scale);
    addSubscriberPrint(runs, form.kanyushameiLine, kSubscriberReceipt, d.m_nYfKanyushaReceiptHeight, scale);

    const QStringList message = TransferFieldRules::splitLines(messageText, kMessageLines);
    const int hm = u(d.m_nYfTsushinHeight);
    const int aLeft = u(A.topLeft.x());
    const int aTop = u(A.topLeft.y());
    for (int k = 0; k < message.size(); ++k)
        add(runs, message.at(k), aLeft, aTop + k * (hm + 2), TA_LEFT | TA_TOP, hm);

    add(runs, d.m_strYfYubinPart[0], 90, 232, TA_RIGHT | TA_TOP, 14);
    add(runs, d.m_strYfYubinPart[1], 107, 232, TA_LEFT | TA_TOP, 14);
    for (int i = 0; i < 3; ++i)
        add(runs, d.m_strYfDenwaPart[std::size_t(i)], kTelephoneX[i], 338, TA_CENTER | TA_TOP, 11);

    // Passes false, so empty name lines after the first are kept here, while the derived heights
    // were fitted with them dropped.
    const RequesterLines block = requesterLines(form.haraikominin, form.haraikominin2, false);
    const int n = static_cast<int>(block.lines.size());
    const int a = block.addressLines;
    const int h = u(d.m_nYfRequesterHeight);
    const int sLeft = u(S.topLeft.x());
    const int sTop = u(S.topLeft.y());
    const int sBottom = u(S.bottomLeft.y());
    for (int k = 0; k < a; ++k)
        add(runs, block.lines.at(k), sLeft, sTop + k * (h + 2), TA_LEFT | TA_TOP, h);
    for (int i = n - 1, k = 0; i >= a; --i, ++k)
        add(runs, block.lines.at(i), sLeft, sBottom - k * (h + 2), TA_LEFT | TA_BOTTOM, h);

    const int baseline = printedReceiptBaseline(form.printJusho, n - a, n);
    const int hr = u(d.m_nYfReceiptHeight);
    // On paper each receipt line steps hr+1 hundredths, one more than the screen's hr.
    for (int i = n - 1, k = 0; i >= (form.printJusho ? 0 : a); --i, ++k)
        add(runs, block.lines.at(i), 544, baseline - k * (hr + 1), TA_LEFT | TA_BOTTOM, hr);
    return runs;
}

} // namespace morvik
