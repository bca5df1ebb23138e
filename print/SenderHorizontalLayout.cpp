/*
 * Turns the horizontal sender block into draw items. layoutSenderLines puts the nine texts into
 * Line records in reading order, sums the present lines' sizes and spacings, and either shrinks
 * every size and gap by one factor to fit the frame's room or centres the block. It then gives
 * each line a top, stacked up from the bottom edge or hung from the top edge, and emits one item
 * per drawn line after an optional dividing line. layoutSenderHorizontal builds the upright frame
 * and appends the date; the landscape layout passes its own frame and form.
 */
#include "print/SenderHorizontalLayout.h"

#include "print/LabelFitting.h"
#include "print/LayoutTarget.h"
#include "print/LineRules.h"
#include "print/SenderVerticalLayout.h"

#include <array>

namespace morvik {

namespace {

// The x of a centred line. The paper keeps two roundings of the frame's
// middle on purpose: alone it halves before rounding, beside the addressee
// it rounds the whole sum and halves after. The preview halves the pixels.
int middleX(const LayoutTarget& t, int x0, int x1, bool beside)
{
    // A printer target with no positive scale falls back to placeX(0) rather than dividing.
    if (!t.isPrinter())
        return (x0 + x1) / 2;
    const double scale = t.previewScale();
    if (scale <= 0)
        return t.placeX(0);
    // With x0 + x1 = 303 and scale 1, beside gives int(303.7) / 2 = 151, alone gives int(151.5 +
    // 0.7) = 152.
    const int page = beside ? static_cast<int>((x0 + x1) / scale + 0.7) / 2
                            : static_cast<int>((x0 + x1) / scale * 0.5 + 0.7);
    return t.placeX(page);
}

// The text points into the input texts or the local names, both outliving the vector; present
// lines take room, drawn ones are emitted.
struct Line {
    const QString* text = nullptr;
    int attribute = 0;
    bool present = false;
    bool drawn = true;
    int top = 0;     // target units
};

} // namespace

DrawItems layoutSenderLines(const SenderHorizontalInput& in, const LayoutTarget& t, const SenderReadingFrame& f,
                            const SenderBlockForm& form, bool besideAddressee)
{
    const LineAttributes& la = in.attributes;
    const SenderVerticalTexts& tx = in.texts;
    const auto attr = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    const bool kotei = la.kotei != 0;
    const bool international = form.international;

    // Lines in reading order.
    const QStringList parts = senderNameParts(tx.name);
    std::array<QString, 4> names;
    // Only the first four name parts become lines; missing ones stay empty and take no room.
    for (qsizetype k = 0; k < parts.size() && k < 4; ++k)
        names[static_cast<std::size_t>(k)] = parts[k];
    std::vector<Line> lines;
    const auto add = [&](const QString& text, int i) { lines.push_back({&text, i, !text.isEmpty(), true, 0}); };
    // A domestic postcode takes room at yubinIchi 1 with text or at 2, and is drawn only at 1, so
    // at 2 its band stays blank.
    const auto addPostcode = [&] {
        if (international)
            lines.push_back({&tx.postcode, kYubin, !tx.postcode.isEmpty(), true, 0});
        else
            lines.push_back({&tx.postcode, kYubin, in.yubinIchi != 0 && (in.yubinIchi != 1 || !tx.postcode.isEmpty()),
                             in.yubinIchi == 1, 0});
    };
    const auto addNames = [&] {
        for (const QString& name : names)
            add(name, kNamae);
    };
    // The vector runs from the block's top to its bottom; stacking starts from the last entry at
    // the bottom edge.
    if (international) {
        addNames();
        add(tx.title, kMibun);
        add(tx.company1, kKaisha1);
        add(tx.company2, kKaisha2);
        add(tx.address1, kJusho1);
        add(tx.address2, kJusho2);
        addPostcode();
    } else {
        addPostcode();
        add(tx.address1, kJusho1);
        add(tx.address2, kJusho2);
        add(tx.company1, kKaisha1);
        add(tx.company2, kKaisha2);
        add(tx.title, kMibun);
        addNames();
    }
    const std::size_t firstOther = lines.size();
    // The other lines end the list in both orders, so their gap always separates them from the
    // rest.
    add(tx.other1, kSonota);
    add(tx.other2, kSonota);
    const bool others = lines[firstOther].present || lines[firstOther + 1].present;

    TargetLineSizes lineSizes = targetLineSizes(la, t);
    const auto Sz = [&](int i) -> int& { return lineSizes.size(i); };
    const auto Gp = [&](int i) -> int& { return lineSizes.gap(i); };
    if (international)
        Gp(kNamae) = 0;
    int otherGap = t.senderOtherGap();
    // The international postcode's own spacing; it keeps its value in a shrink.
    const int postcodeGap = international ? t.size(la.kokusaiPostcodeSpacing) : 0;
    const auto gapOf = [&](const Line& line) { return line.attribute == kYubin ? postcodeGap : Gp(line.attribute); };

    // Needed height; beside the addressee the dividing line's room on top,
    // reserved whether or not the line is drawn.
    const auto neededHeight = [&] {
        int needed = 0;
        for (const Line& line : lines) {
            if (line.present)
                needed += Sz(line.attribute) + (form.labelCell && line.attribute == kYubin ? 0 : gapOf(line));
        }
        if (others)
            needed += otherGap;
        return needed;
    };
    const int separatorRoom = besideAddressee ? t.senderOtherGap() : 0;
    const int needed = neededHeight() + separatorRoom;

    // Common shrink, truncating on both targets; otherwise centred.
    int offset = 0;
    const std::optional<double> factor = shrinkFactor({{static_cast<double>(needed), f.room}});
    if (factor && *factor < 1.0 && !kotei) {
        for (int i = 0; i < kFormLineCount; ++i) {
            Sz(i) = shrinkSize(Sz(i), *factor);
            Gp(i) = shrinkGap(Gp(i), *factor);
        }
        otherGap = shrinkGap(otherGap, *factor);
    } else {
        // Room 100.4 and needed 80 give (int(101.1) - 80) / 2 = 10; a kotei block taller than the
        // room gets a negative offset and overflows both ends.
        offset = (static_cast<int>(f.room + (form.labelCell ? 0.0 : 0.7)) - needed) / 2;
    }

    const int up = f.upSign;
    int blockTop = 0;
    if (form.flushFromTop) {
        // Hung from the top edge in reading order, each spacing above its line.
        int p = f.topEdge;
        // Absent lines take the current position and no room.
        for (std::size_t k = 0; k < lines.size(); ++k) {
            Line& line = lines[k];
            if (k == firstOther && others)
                p -= up * otherGap;
            if (line.present) {
                line.top = p - up * gapOf(line);
                p = line.top - up * Sz(line.attribute);
            } else {
                line.top = p;
            }
        }
        blockTop = f.topEdge;
    } else {
        // Stacked upwards from the bottom edge.
        int p = f.bottomEdge + up * offset;
        // From the last line, each top lies its size above the running position, and its spacing
        // is then added above it.
        for (std::size_t k = lines.size(); k-- > 0;) {
            Line& line = lines[k];
            if (line.present) {
                line.top = p + up * Sz(line.attribute);
                p = line.top + up * gapOf(line);
            } else {
                line.top = p;
            }
            if (k == firstOther && others)
                p += up * otherGap;
        }
        // The dividing line is placed one other-line gap beyond this top, in the room reserved for
        // it.
        blockTop = p;
    }

    const auto point = [&](int along, int across) {
        return f.swapAxes ? platform::Point{across, along} : platform::Point{along, across};
    };

    DrawItems out;
    if (besideAddressee && in.shikirisen == 1 && !international) {
        DrawItem separator;
        separator.kind = DrawItem::Kind::Line;
        separator.color = 0;
        const int y = blockTop + up * otherGap;
        const platform::Point from = point(f.separatorFrom, y);
        const platform::Point to = point(f.separatorTo, y);
        separator.rect = {from.x, from.y, to.x, to.y};
        out.push_back(separator);
    }

    const bool centred = in.yokoCenter == 1;
    for (const Line& line : lines) {
        if (!line.present || !line.drawn || line.text->isEmpty())
            continue;
        const LineAttribute& a = attr(line.attribute);
        const int size = Sz(line.attribute);
        // Head is a percentage cut from the length: head 10 on a 500-long frame leaves 450.
        const int length = (100 - a.head) * f.length / 100;
        int fontWidth = 0;
        // A domestic postcode outside label cells is either its face's own width (0) or half its
        // size, 20 for size 40.
        if (form.labelCell)
            fontWidth = labelFittedWidth(*line.text, size, length, a, la.kotei);
        else if (line.attribute != kYubin || international)
            fontWidth = condensedWidth(*line.text, size, length, a, la.kotei);
        else if (!form.postcodeOwnWidth)
            fontWidth = size / 2;
        DrawItem item;
        item.text = *line.text;
        item.font = layoutFont(size, fontWidth, f.escapement, a.bold, a.italic, a.charSet, a.face, false);
        item.color = static_cast<platform::COLORREF>(a.color);
        item.align = centred ? (platform::TA_CENTER | platform::TA_TOP) : (platform::TA_LEFT | platform::TA_TOP);
        // Centred lines ignore Head for their position but still measure against the shortened
        // length.
        item.at = point(centred ? f.centre : f.lineStart + f.alongSign * (a.head * f.length / 100), line.top);
        out.push_back(std::move(item));
    }
    return out;
}

DrawItems layoutSenderHorizontal(const SenderHorizontalInput& in, const LayoutTarget& t, bool besideAddressee)
{
    // The frame: the width converted once, the height unrounded; "up" is
    // -along on both targets.
    const int x0 = in.frame[0].x();
    const int x1 = in.frame[1].x();
    const int y0 = in.frame[0].y();
    const int y3 = in.frame[3].y();
    SenderReadingFrame f;
    f.lineStart = t.edgeX(x0);
    f.alongSign = t.across();
    f.length = t.length(x0, x1);
    f.room = t.span(y0, y3);
    f.bottomEdge = t.edgeY(y3);
    f.topEdge = t.edgeY(y0);
    f.upSign = -t.along();
    f.centre = middleX(t, x0, x1, besideAddressee);
    f.separatorFrom = f.lineStart;
    f.separatorTo = t.edgeX(x1);
    f.escapement = t.horizontalEscapement();

    DrawItems out = layoutSenderLines(in, t, f, SenderBlockForm{}, besideAddressee);
    const DrawItems date = layoutSenderDate(in.date, t, false);
    out.insert(out.end(), date.begin(), date.end());
    return out;
}

} // namespace morvik
