#include "print/AddresseeHorizontalLayout.h"

#include "print/LabelFitting.h"
#include "print/LayoutTarget.h"
#include "print/LineRules.h"
#include "print/MeasureTextScale.h"

#include <algorithm>
#include <cstdint>

namespace morvik {

namespace {

// The x every centred line shares: on paper the sum of the edges converted
// once, then halved and placed; on screen the middle in pixels.
int middleX(const LayoutTarget& t, int leftPixel, int rightPixel)
{
    if (!t.isPrinter())
        return (leftPixel + rightPixel) / 2;
    return t.placeX(pageUnitsOfPixels(leftPixel + rightPixel, t.previewScale()) / 2);
}

// One line of the block as it is stacked and drawn.
struct Line {
    int attr = 0;          // index into the line attributes
    QString text;
    bool present = false;  // takes its size and gap
    int size = 0;
    int gap = 0;
    int width = 0;
    int y = 0;
};

HorizontalFrame uprightFrame(const BlockEdges& edges, const LayoutTarget& t)
{
    HorizontalFrame f;
    f.start = t.edgeX(edges.left);
    f.middle = middleX(t, edges.left, edges.right);
    f.bottom = t.edgeY(edges.bottom);
    f.length = t.length(edges.left, edges.right);
    f.room = t.span(edges.top, edges.bottom);
    return f;
}

} // namespace

int horizontalNameWidth(const QString& text, int size, int length, const LineAttribute& line, int clearance,
                        int kotei)
{
    // A line with no length left (a Head near 100 in a narrow frame) has no
    // width to give: L x m / (L + ...) would be 0 / 0 there.
    if (text.isEmpty() || kotei != 0 || length <= 0)
        return 0;
    const std::int64_t m = MeasureTextScale(text, length, line.bold, line.italic, line.charSet, line.face);
    const std::int64_t divisor = length + m * clearance * 2 / 10;
    if (m <= 0 || divisor <= 0)
        return 0;
    return static_cast<int>(std::min<std::int64_t>(size / 2, length * m / divisor));
}

DrawItems layoutAddresseeHorizontal(const AddresseeHorizontalInput& in, const LayoutTarget& t,
                                    const TextExtentOf& extentOf)
{
    const LineAttributes& la = in.attributes;
    const AddresseeVerticalTexts& tx = in.texts;
    const auto attr = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    const bool kotei = la.kotei != 0;
    const int s = t.s();
    const int up = -t.along();   // a step up the page
    const bool centred = in.yokoCenter == 1;

    const HorizontalLandscapeLines& land = in.landscape;
    const bool international = land.international;

    // Block: its width as one conversion, its height unrounded.
    const HorizontalFrame frame = in.ownFrame ? *in.ownFrame : uprightFrame(in.frame, t);
    const int D = frame.length;
    const double H = frame.room;

    // Lines from the top down; the postcode is drawn only as a line of its
    // own with text, and any other non-zero "A YubinIchi" keeps its band.
    // The international postcode is a line whenever it is typed.
    const bool postcodeCounts = international ? !tx.postcode.isEmpty()
                                              : in.yubinIchi != 0 && (in.yubinIchi != 1 || !tx.postcode.isEmpty());
    std::array<Line, 10> lines{};
    const QString* texts[] = {&tx.postcode, &tx.address1,      &tx.address2,      &tx.company1,
                              &tx.company2, &tx.title,         &tx.name,          &tx.jointNames[0],
                              &tx.jointNames[1], &tx.jointNames[2]};
    const int attrs[] = {kYubin, kJusho1, kJusho2, kKaisha1, kKaisha2, kMibun, kNamae, kRenmei, kRenmei, kRenmei};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& l = lines[i];
        l.attr = attrs[i];
        l.text = *texts[i];
        l.present = i == 0 ? postcodeCounts : !l.text.isEmpty();
        l.size = t.size(attr(l.attr).size);
        l.gap = i == 0 ? 0 : t.size(attr(l.attr).spacing);   // the postcode has no gap here
    }
    if (international) {
        lines[0].gap = t.size(land.postcodeGap);
        lines[6].gap = 0;
    }
    // The order the lines are read in, top line first.
    static constexpr std::array<std::size_t, 10> kTopDown = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<std::size_t, 10> kNameFirst = {6, 7, 8, 9, 5, 3, 4, 1, 2, 0};
    const std::array<std::size_t, 10>& order = international && land.nameFirst ? kNameFirst : kTopDown;

    // Common shrink over the block's height.
    int needed = 0;
    for (const Line& l : lines)
        needed += l.present ? l.size + l.gap : 0;
    const std::optional<double> factor = shrinkFactor({{static_cast<double>(needed), H}});
    int offset = 0;
    if (factor && *factor < 1.0 && !kotei) {
        for (Line& l : lines) {
            l.size = shrinkSize(l.size, *factor);
            l.gap = shrinkGap(l.gap, *factor);
        }
    } else {
        // Centred in the frame; negative when fixed sizes overrun it.
        offset = (static_cast<int>(H + 0.7) - needed) / 2;
    }

    // Widths.
    const auto lengthOf = [&](int a) { return (100 - attr(a).head) * D / 100; };
    const bool labelCell = in.label.cell;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& l = lines[i];
        if (labelCell && (l.attr == kNamae || l.attr == kRenmei) && measuresZeroWide(l.text, attr(l.attr)))
            l.width = kotei ? 0 : l.size / 2;
        else if (labelCell && l.attr != kNamae && l.attr != kRenmei)
            l.width = labelFittedWidth(l.text, l.size, lengthOf(l.attr), attr(l.attr), la.kotei);
        else if (i == 0 && international)
            l.width = condensedWidth(l.text, l.size, lengthOf(l.attr), attr(l.attr), la.kotei);
        else if (i == 0)
            l.width = land.landscape ? 0 : l.size / 2;
        else if (l.attr == kNamae || l.attr == kRenmei)
            l.width = horizontalNameWidth(l.text, l.size, lengthOf(l.attr), attr(l.attr), la.clearance, la.kotei);
        else
            l.width = condensedWidth(l.text, l.size, lengthOf(l.attr), attr(l.attr), la.kotei);
    }

    // Stacked upwards from the bottom edge: each present line's top is the
    // one below it raised by that line's gap and its own size.
    int y = frame.bottom + up * offset;
    int gapBelow = 0;
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
        Line& l = lines[*i];
        if (!l.present)
            continue;
        y += up * (gapBelow + l.size);
        l.y = y;
        gapBelow = l.gap;
    }

    const int xLeft = frame.start;
    const int xMiddle = frame.middle;
    const auto xOf = [&](int a) { return centred ? xMiddle : xLeft + s * attr(a).head * D / 100; };
    const unsigned align = centred ? platform::TA_CENTER : 0u;
    const int escapement = t.horizontalEscapement();

    DrawItems out;
    const auto fontOf = [&](int a, int height, int width) {
        const LineAttribute& l = attr(a);
        return layoutFont(height, width, escapement, l.bold, l.italic, l.charSet, l.face, false);
    };
    const auto put = [&](const QString& text, int a, const platform::LogFont& font, int x, int yTop) {
        DrawItem item;
        item.text = text;
        item.font = font;
        item.color = static_cast<platform::COLORREF>(attr(a).color);
        item.at = {x, yTop};
        item.align = align;
        out.push_back(std::move(item));
    };

    for (std::size_t i = 0; i < 6; ++i) {
        const Line& l = lines[i];
        if (l.text.isEmpty() || (i == 0 && !international && in.yubinIchi != 1))
            continue;
        if (i == 0 && international && land.businessReply) {
            // The reply line stands where the postcode would, 8 units further
            // toward the characters' feet, in the stamp face.
            const LineAttribute& p = attr(l.attr);
            put(land.businessReplyText, l.attr,
                layoutFont(l.size, l.width, escapement, p.bold, p.italic, land.stampCharSet, land.stampFace, false),
                xOf(l.attr), l.y + t.along() * t.size(8));
            continue;
        }
        put(l.text, l.attr, fontOf(l.attr, l.size, l.width), xOf(l.attr), l.y);
    }

    // Name and joint names: the name part, the clearance gap, the honorific.
    const int C = la.clearance;
    const std::array<QString, 4> honorifics = {tx.nameHonorific, tx.jointHonorifics[0], tx.jointHonorifics[1],
                                               tx.jointHonorifics[2]};
    const std::array<int, 4> nameLengths = {tx.nameLength, tx.jointNameLengths[0], tx.jointNameLengths[1],
                                            tx.jointNameLengths[2]};
    for (std::size_t k = 0; k < 4; ++k) {
        const Line& l = lines[6 + k];
        if (l.text.isEmpty())
            continue;
        const int w = l.width;
        const int x = xOf(l.attr);
        const int half = w * C / 10;           // half the clearance, for centring
        const int gap = clearanceGap(C, w);
        const platform::LogFont font = fontOf(l.attr, l.size, w);
        const std::vector<RunCharacter> characters = runCharacters(l.text);
        // The small 行/宛 reads the honorific field as typed, for joint names too.
        if (!international && characters.size() >= 2 && isSmallHonorific(in.keishoIkiSmall, honorifics[k])) {
            const RunCharacter& last = characters.back();
            const QString head = l.text.left(last.offset);
            const int e = extentOf(head, font);
            const platform::LogFont small = fontOf(l.attr, l.size * 2 / 3, w * 2 / 3);
            const int ySmall = l.y + t.along() * (l.size / 4);
            if (centred) {
                put(head, l.attr, font, x - s * (w + half), l.y);
                put(last.text, l.attr, small, x + s * (half + e / 2 + w / 3), ySmall);
            } else {
                put(head, l.attr, font, x, l.y);
                put(last.text, l.attr, small, x + s * (gap + w * 2 / 3 + e), ySmall);
            }
            continue;
        }
        // The split never falls inside a character: a name length that ends
        // inside a surrogate pair or before a variation selector (the
        // international line puts the honorific first, so the length can
        // fall anywhere) moves on to the end of that character.
        // A label's international line puts the honorific first: the name
        // begins its last nameLength code units.
        const int lineLength = static_cast<int>(l.text.size());
        int cut = labelCell && international ? std::clamp(lineLength - nameLengths[k], 0, lineLength)
                                             : std::clamp(nameLengths[k], 0, lineLength);
        for (const RunCharacter& c : characters) {
            const int end = c.offset + static_cast<int>(c.text.size());
            if (c.offset < cut && cut < end) {
                cut = end;
                break;
            }
        }
        const QString namePart = l.text.left(cut);
        const QString honorific = l.text.mid(cut);
        const int cx = namePart.isEmpty() ? 0 : extentOf(namePart, font);
        const int ch = honorific.isEmpty() ? 0 : extentOf(honorific, font);
        if (centred) {
            if (!namePart.isEmpty())
                put(namePart, l.attr, font, x - s * (half + ch / 2), l.y);
            if (!honorific.isEmpty())
                put(honorific, l.attr, font, x + s * (half + cx / 2), l.y);
        } else {
            if (!namePart.isEmpty())
                put(namePart, l.attr, font, x, l.y);
            if (!honorific.isEmpty())
                put(honorific, l.attr, font, x + s * (gap + cx), l.y);
        }
    }
    return out;
}

} // namespace morvik
