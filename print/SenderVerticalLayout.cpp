/*
 * Lays out the vertical sender block as draw items for paper and preview alike.
 * layoutSenderVertical cuts the name into joint parts and sums the sizes and gaps of the present
 * columns against the frame's width. When they overflow and kotei is off, it shrinks every line
 * size and gap by one factor. It then packs the columns from the frame's left edge and emits each
 * line, spacing the name characters here. Last it appends layoutSenderDate's item, which it always
 * asks for in vertical form.
 */
#include "print/SenderVerticalLayout.h"

#include "print/LayoutTarget.h"
#include "print/LineRules.h"

#include <algorithm>

namespace morvik {

// The result holds one to four parts, empty ones kept so each part's index matches its slot in
// xName. For example "A（連名）B（連名）" gives "A", "B" and an empty last part, and a name with no marker
// gives just the name.
QStringList senderNameParts(const QString& name)
{
    static const QString marker = QStringLiteral("（連名）");
    QStringList parts;
    QString rest = name;
    for (int cut = 0; cut < 3; ++cut) {
        const qsizetype at = rest.indexOf(marker);
        if (at < 0)
            break;
        parts.append(rest.left(at));
        rest = rest.mid(at + marker.size());
    }
    parts.append(rest);
    return parts;
}

DrawItems layoutSenderVertical(const SenderVerticalInput& in, const LayoutTarget& t, bool besideAddressee)
{
    const LineAttributes& la = in.attributes;
    const SenderVerticalTexts& tx = in.texts;
    const auto& line = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    const bool kotei = la.kotei != 0;
    const int across = t.across();
    const int along = t.along();

    // Block.
    const QPoint topLeft = in.frame[0];
    const QPoint topRight = in.frame[1];
    const QPoint bottomRight = in.frame[2];
    const int left = t.edgeX(topLeft.x());
    const int top = t.edgeY(topLeft.y());
    const int length = t.length(topLeft.y(), bottomRight.y());
    const double room = t.span(topLeft.x(), topRight.x());

    // Columns and presence.
    const QStringList names = senderNameParts(tx.name);
    // Any nonzero yubinIchi reserves the postcode column, except that at 1 an empty postcode takes
    // none. The postcode text itself is only drawn at 1.
    const bool postcodeColumn = in.yubinIchi != 0 && (in.yubinIchi != 1 || !tx.postcode.isEmpty());
    const bool hasA1 = !tx.address1.isEmpty();
    const bool hasA2 = !tx.address2.isEmpty();
    const bool hasC1 = !tx.company1.isEmpty();
    const bool hasC2 = !tx.company2.isEmpty();
    const bool hasTitle = !tx.title.isEmpty();
    const bool hasO1 = !tx.other1.isEmpty();
    const bool hasO2 = !tx.other2.isEmpty();
    const bool others = hasO1 || hasO2;
    int nameCount = 0;
    for (const QString& part : names)
        nameCount += part.isEmpty() ? 0 : 1;

    // Sz and Gp hand out references into lineSizes, so the shrink below writes straight back into
    // the sizes that placing and drawing read.
    TargetLineSizes lineSizes = targetLineSizes(la, t);
    const auto Sz = [&](int i) -> int& { return lineSizes.size(i); };
    const auto Gp = [&](int i) -> int& { return lineSizes.gap(i); };
    int otherGap = t.senderOtherGap();

    // Common shrink.
    double needed = postcodeColumn ? Sz(kYubin) : 0;
    const auto add = [&](bool present, int i) {
        if (present)
            needed += Sz(i) + Gp(i);
    };
    add(hasA1, kJusho1);
    add(hasA2, kJusho2);
    add(hasC1, kKaisha1);
    add(hasC2, kKaisha2);
    add(hasTitle, kMibun);
    needed += nameCount * (Sz(kNamae) + Gp(kNamae));
    needed += ((hasO1 ? 1 : 0) + (hasO2 ? 1 : 0)) * (Sz(kSonota) + Gp(kSonota));
    if (others)
        needed += otherGap;
    const std::optional<double> factor = shrinkFactor({{needed, room}});
    // Only a factor below 1 shrinks, and never when the lines are fixed (kotei). Every size and
    // gap and the other-lines gap scale by the same factor; the rounding direction comes from the
    // target and from whether the block sits beside the addressee.
    if (factor && *factor < 1.0 && !kotei) {
        const bool up = t.senderShrinkRoundsUp(besideAddressee);
        for (int i = 0; i < kFormLineCount; ++i) {
            Sz(i) = shrinkSize(Sz(i), *factor, up);
            Gp(i) = shrinkGap(Gp(i), *factor, up);
        }
        otherGap = shrinkGap(otherGap, *factor, up);
    }

    // fitLength is limit percent of the block length minus the line's head percent: length 1000,
    // head 20 and limit 100 give 800. start moves from top by head percent of length, in the
    // target's along direction.
    const auto fitLength = [&](int limit, int i) { return length * (limit - line(i).head) / 100; };
    const auto start = [&](int i) { return top + along * (line(i).head * length / 100); };

    // Widths.
    const auto condensed = [&](const QString& text, int i) {
        return condensedWidth(text, Sz(i), fitLength(100, i), line(i), la.kotei);
    };
    const int widthA1 = condensed(tx.address1, kJusho1);
    const int widthA2 = condensed(tx.address2, kJusho2);
    const int widthC1 = condensed(tx.company1, kKaisha1);
    const int widthC2 = condensed(tx.company2, kKaisha2);
    const int widthO1 = condensed(tx.other1, kSonota);
    const int widthO2 = condensed(tx.other2, kSonota);

    const SpreadTitle title = spreadTitle(tx.title);
    // The title is drawn at half its size wide unless, unfixed, its units must fit in half the
    // block's length. For example, titleLength 300 and 10 units give 30, which replaces a default
    // of 40 but never widens it.
    int widthTitle = Sz(kMibun) / 2;
    if (hasTitle && !kotei) {
        const int units = runUnits(runCharacters(tx.title)) + title.extraUnits;
        const int titleLength = fitLength(50, kMibun);
        const int fitted = titleLength > 0 && units > 0 ? titleLength / units : 0;
        if (fitted < widthTitle)
            widthTitle = fitted;
    }

    // Columns packed from the left edge; x is each column's right edge.
    int taken = 0;
    // Absent columns return left and take no room. With left 0 and across 1, a present other2 of
    // size 30 and gap 10 gets x 30 and leaves taken at 40, so the next column's edge lands at 40
    // plus its size.
    const auto place = [&](bool present, int size, int gap) {
        if (!present)
            return left;
        const int x = left + across * (taken + size);
        taken += size + gap;
        return x;
    };
    const int xO2 = place(hasO2, Sz(kSonota), Gp(kSonota));
    const int xO1 = place(hasO1, Sz(kSonota), Gp(kSonota));
    // This gap between the other lines and the names is added only when an other line exists, as
    // in the needed sum above.
    if (others)
        taken += otherGap;
    std::array<int, 4> xName{};
    // Parts are placed last to first, so the first name part ends up rightmost, next to the title
    // column.
    for (int k = static_cast<int>(names.size()) - 1; k >= 0; --k)
        xName[static_cast<std::size_t>(k)] = place(!names[k].isEmpty(), Sz(kNamae), Gp(kNamae));
    const int xTitle = place(hasTitle, Sz(kMibun), Gp(kMibun));
    const int xC2 = place(hasC2, Sz(kKaisha2), Gp(kKaisha2));
    const int xC1 = place(hasC1, Sz(kKaisha1), Gp(kKaisha1));
    const int xA2 = place(hasA2, Sz(kJusho2), Gp(kJusho2));
    const int xA1 = place(hasA1, Sz(kJusho1), Gp(kJusho1));
    const int xPostcode = place(postcodeColumn, Sz(kYubin), 0);

    DrawItems out;
    // Only yubinIchi 1 draws the postcode, half its size wide.
    if (in.yubinIchi == 1)
        appendVerticalLine(out, tx.postcode, xPostcode, start(kYubin), Sz(kYubin), Sz(kYubin) / 2, line(kYubin), t);
    appendVerticalLine(out, tx.address1, xA1, start(kJusho1), Sz(kJusho1), widthA1, line(kJusho1), t);
    appendVerticalLine(out, tx.address2, xA2, start(kJusho2), Sz(kJusho2), widthA2, line(kJusho2), t);
    appendVerticalLine(out, tx.company1, xC1, start(kKaisha1), Sz(kKaisha1), widthC1, line(kKaisha1), t);
    appendVerticalLine(out, tx.company2, xC2, start(kKaisha2), Sz(kKaisha2), widthC2, line(kKaisha2), t);
    appendVerticalLine(out, tx.other1, xO1, start(kSonota), Sz(kSonota), widthO1, line(kSonota), t);
    appendVerticalLine(out, tx.other2, xO2, start(kSonota), Sz(kSonota), widthO2, line(kSonota), t);
    appendVerticalLine(out, title.text, xTitle, start(kMibun), Sz(kMibun), widthTitle, line(kMibun), t);

    const int nameLength = fitLength(100, kNamae);
    for (qsizetype k = 0; k < names.size(); ++k) {
        if (names[k].isEmpty())
            continue;
        CharacterRun run;
        run.characters = runCharacters(names[k]);
        const int n = static_cast<int>(run.characters.size());
        const int h = runUnits(run.characters);
        int w = Sz(kNamae) / 2;
        int e = 0;
        // With two or more characters, a name shorter than its room spreads the leftover between
        // characters. For example, room 600 with 4 units of width 50 leaves 400, so 4 characters
        // get spacing 133. Otherwise, when unfixed, the width narrows to room divided by units. A
        // single character keeps half its size and no spacing.
        if (n >= 2) {
            if (h * w < nameLength)
                e = (nameLength - h * w) / (n - 1);
            else if (!kotei)
                w = nameLength > 0 && h > 0 ? nameLength / h : 0;
        }
        run.x = xName[static_cast<std::size_t>(k)];
        run.start = start(kNamae);
        run.size = Sz(kNamae);
        run.width = w;
        run.spacing = e;
        appendCharacterRun(out, run, line(kNamae), t);
    }

    const DrawItems date = layoutSenderDate(in.date, t, true);
    out.insert(out.end(), date.begin(), date.end());
    return out;
}

DrawItems layoutSenderDate(const DateBlock& date, const LayoutTarget& t, bool vertical)
{
    DrawItems out;
    // Any print value other than 1 yields no item.
    if (date.print != 1)
        return out;
    DrawItem item;
    item.kind = DrawItem::Kind::BoxText;
    item.text = date.text;
    item.font = layoutFont(t.size(date.size), 0, vertical ? t.verticalEscapement() : t.horizontalEscapement(), 0,
                           0, date.charSet, date.face, vertical);
    item.color = static_cast<platform::COLORREF>(date.color);
    // A vertical date stands against the box's bottom in its turned frame; a
    // horizontal one starts at the box's top left.
    item.align = vertical ? platform::TA_BOTTOM : platform::TA_LEFT | platform::TA_TOP;
    item.rect = date.box;
    item.format = platform::DT_NOCLIP;
    out.push_back(std::move(item));
    return out;
}

} // namespace morvik
