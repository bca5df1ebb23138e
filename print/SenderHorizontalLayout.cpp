#include "print/SenderHorizontalLayout.h"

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
    if (!t.isPrinter())
        return (x0 + x1) / 2;
    const double scale = t.previewScale();
    if (scale <= 0)
        return t.placeX(0);
    const int page = beside ? static_cast<int>((x0 + x1) / scale + 0.7) / 2
                            : static_cast<int>((x0 + x1) / scale * 0.5 + 0.7);
    return t.placeX(page);
}

struct Line {
    const QString* text = nullptr;
    int attribute = 0;
    bool present = false;
    bool drawn = true;
    int top = 0;     // target units
};

} // namespace

DrawItems layoutSenderHorizontal(const SenderHorizontalInput& in, const LayoutTarget& t, bool besideAddressee)
{
    const LineAttributes& la = in.attributes;
    const SenderVerticalTexts& tx = in.texts;
    const auto attr = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    const bool kotei = la.kotei != 0;

    // Frame: the width converted once, the height unrounded.
    const int x0 = in.frame[0].x();
    const int x1 = in.frame[1].x();
    const int y0 = in.frame[0].y();
    const int y3 = in.frame[3].y();
    const int width = t.length(x0, x1);
    const double height = t.span(y0, y3);
    const int left = t.edgeX(x0);
    const int bottom = t.edgeY(y3);

    // Lines in reading order.
    const QStringList parts = senderNameParts(tx.name);
    std::array<QString, 4> names;
    for (qsizetype k = 0; k < parts.size() && k < 4; ++k)
        names[static_cast<std::size_t>(k)] = parts[k];
    std::vector<Line> lines;
    const bool postcodeLine = in.yubinIchi != 0 && (in.yubinIchi != 1 || !tx.postcode.isEmpty());
    lines.push_back({&tx.postcode, kYubin, postcodeLine, in.yubinIchi == 1, 0});
    const auto add = [&](const QString& text, int i) { lines.push_back({&text, i, !text.isEmpty(), true, 0}); };
    add(tx.address1, kJusho1);
    add(tx.address2, kJusho2);
    add(tx.company1, kKaisha1);
    add(tx.company2, kKaisha2);
    add(tx.title, kMibun);
    for (const QString& name : names)
        add(name, kNamae);
    const std::size_t firstOther = lines.size();
    add(tx.other1, kSonota);
    add(tx.other2, kSonota);
    const bool others = lines[firstOther].present || lines[firstOther + 1].present;

    TargetLineSizes lineSizes = targetLineSizes(la, t);
    const auto Sz = [&](int i) -> int& { return lineSizes.size(i); };
    const auto Gp = [&](int i) -> int& { return lineSizes.gap(i); };
    int otherGap = t.senderOtherGap();

    // Needed height; beside the addressee the dividing line's room on top,
    // reserved whether or not the line is drawn.
    const auto neededHeight = [&] {
        int needed = 0;
        for (const Line& line : lines) {
            if (line.present)
                needed += Sz(line.attribute) + (line.attribute == kYubin ? 0 : Gp(line.attribute));
        }
        if (others)
            needed += otherGap;
        return needed;
    };
    const int separatorRoom = besideAddressee ? t.senderOtherGap() : 0;
    const int needed = neededHeight() + separatorRoom;

    // Common shrink, truncating on both targets; otherwise centred.
    int offset = 0;
    const std::optional<double> factor = shrinkFactor({{static_cast<double>(needed), height}});
    if (factor && *factor < 1.0 && !kotei) {
        for (int i = 0; i < kFormLineCount; ++i) {
            Sz(i) = shrinkSize(Sz(i), *factor);
            Gp(i) = shrinkGap(Gp(i), *factor);
        }
        otherGap = shrinkGap(otherGap, *factor);
    } else {
        offset = (static_cast<int>(height + 0.7) - needed) / 2;
    }

    // Stacked upwards from the bottom edge; "up" is -along on both targets.
    const int up = -t.along();
    int p = bottom + up * offset;
    for (std::size_t k = lines.size(); k-- > 0;) {
        Line& line = lines[k];
        if (line.present) {
            line.top = p + up * Sz(line.attribute);
            p = line.top + (line.attribute == kYubin ? 0 : up * Gp(line.attribute));
        } else {
            line.top = p;
        }
        if (k == firstOther && others)
            p += up * otherGap;
    }
    const int blockTop = p;

    DrawItems out;
    if (besideAddressee && in.shikirisen == 1) {
        DrawItem separator;
        separator.kind = DrawItem::Kind::Line;
        separator.color = 0;
        const int y = blockTop + up * otherGap;
        separator.rect = {left, y, t.edgeX(x1), y};
        out.push_back(separator);
    }

    const bool centred = in.yokoCenter == 1;
    const int centreX = middleX(t, x0, x1, besideAddressee);
    for (const Line& line : lines) {
        if (!line.present || !line.drawn || line.text->isEmpty())
            continue;
        const LineAttribute& a = attr(line.attribute);
        const int size = Sz(line.attribute);
        const int length = (100 - a.head) * width / 100;
        const int fontWidth = line.attribute == kYubin ? size / 2
                                                       : condensedWidth(*line.text, size, length, a, la.kotei);
        DrawItem item;
        item.text = *line.text;
        item.font = layoutFont(size, fontWidth, t.horizontalEscapement(), a.bold, a.italic, a.charSet, a.face,
                               false);
        item.color = static_cast<platform::COLORREF>(a.color);
        item.align = centred ? (platform::TA_CENTER | platform::TA_TOP) : (platform::TA_LEFT | platform::TA_TOP);
        item.at = {centred ? centreX : left + t.across() * (a.head * width / 100), line.top};
        out.push_back(std::move(item));
    }

    const DrawItems date = layoutSenderDate(in.date, t, false);
    out.insert(out.end(), date.begin(), date.end());
    return out;
}

} // namespace morvik
