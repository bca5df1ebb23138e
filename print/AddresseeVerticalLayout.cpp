/*
 * Lays out the vertical addressee block as draw items in the target's units. The postcode and
 * address columns step in from the frame's right edge. The name sits on the page's centre line,
 * with its title in a column beside it or set above it, company columns beyond it and joint names
 * on the far side. Sizes come from the line attributes and shrink together when the columns
 * overflow the room on either side of the centre, unless sizes are fixed. Each run's width and
 * spacing are then fitted to its length between its Head and a percentage limit.
 */
#include "print/AddresseeVerticalLayout.h"

#include "print/LayoutTarget.h"
#include "print/LineRules.h"

#include <algorithm>

namespace morvik {

namespace {

// One title part set above the name.
struct TitlePart {
    // Characters as typed. The padding counted in padded is only added to the long part when it is
    // drawn, through paddedTitleCharacters.
    std::vector<RunCharacter> characters; // as typed
    int padded = 0;                       // half-steps with the blanks set around a short part
    int width = 0;
};

// A one-character part gains 4 units of padding and a two-character part gains 2. Longer parts
// keep their own units, so a part of u units in three or more characters has padded u.
TitlePart titlePart(const QString& text, int width)
{
    TitlePart part;
    part.characters = runCharacters(text);
    part.padded = runUnits(part.characters);
    if (part.characters.size() == 1)
        part.padded += 4;
    else if (part.characters.size() == 2)
        part.padded += 2;
    part.width = width;
    return part;
}

// The run width of a name that must fit its length with the clearance.
int condensedRunWidth(int length, int units, int clearance)
{
    // The clearance adds a fifth of itself to the units, in integer steps. For example, length
    // 900, units 8 and clearance 10 give 900 / (8 + 2) = 90. A clearance under 5 adds nothing, and
    // no length or a non-positive divisor gives 0.
    const int divisor = units + clearance * 2 / 10;
    if (length <= 0 || divisor <= 0)
        return 0;
    return length / divisor;
}

} // namespace

DrawItems layoutAddresseeVertical(const AddresseeVerticalInput& in, const LayoutTarget& t)
{
    const LineAttributes& la = in.attributes;
    const AddresseeVerticalTexts& tx = in.texts;
    const auto& line = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    // across and along multiply every step between columns and every step down a column, so one
    // set of sums serves each target's axis directions.
    const int across = t.across();
    const int along = t.along();
    // With fixed sizes, none of the shrinking or condensing below runs; spacing can still be added
    // where a run has room.
    const bool kotei = la.kotei != 0;

    // Block edges and length.
    const QPoint topLeft = in.frame[0];
    const QPoint topRight = in.frame[1];
    const QPoint bottomRight = in.frame[2];
    const int right = t.edgeX(topRight.x());
    const int top = t.edgeY(topLeft.y());
    const int length = t.length(topLeft.y(), bottomRight.y());
    // The centre line gives the name column's x and the room to its right and left that the shrink
    // below weighs.
    const CentreLine centre = t.centreLine(in.pageWidthPixels, in.futoSize == 11, topLeft.x(), topRight.x());

    // Presence.
    const bool postcodeColumn = in.yubinIchi != 0 && (in.yubinIchi != 1 || !tx.postcode.isEmpty());
    const bool hasA1 = !tx.address1.isEmpty();
    const bool hasA2 = !tx.address2.isEmpty();
    const bool hasC1 = !tx.company1.isEmpty();
    const bool hasC2 = !tx.company2.isEmpty();
    const bool hasTitle = !tx.title.isEmpty();
    // mibun 0 sets the title above the name, and any other value gives it a column of its own.
    const bool titleAbove = in.mibun == 0 && hasTitle;
    const bool titleColumn = in.mibun != 0 && hasTitle;
    std::array<bool, 3> hasJoint{};
    int jointCount = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        hasJoint[k] = !tx.jointNames[k].isEmpty();
        jointCount += hasJoint[k] ? 1 : 0;
    }
    // J is 1 when any joint name is present, whichever slots hold them.
    const int J = jointCount > 0 ? 1 : 0;

    // A title above the name is cut at its first slash (full-width or not)
    // when something stands before it.
    bool split = false;
    QString part1Text = tx.title;
    QString part2Text;
    if (titleAbove) {
        QString copy = tx.title;
        copy.replace(QStringLiteral("／"), QStringLiteral("/"));
        const qsizetype slash = copy.indexOf(u'/');
        // A slash at index 0 leaves the title whole, and only the first slash splits it.
        if (slash > 0) {
            split = true;
            part1Text = copy.left(slash);
            part2Text = copy.mid(slash + 1);
        }
    }

    // Sizes and gaps in target units.
    TargetLineSizes lineSizes = targetLineSizes(la, t);
    const auto Sz = [&](int i) -> int& { return lineSizes.size(i); };
    const auto Gp = [&](int i) -> int& { return lineSizes.gap(i); };
    const int titleGap = t.titleColumnGap();

    // Common shrink.
    const int nameWidthForSums = split ? std::max(Sz(kNamae), 2 * Sz(kMibun) + titleGap) : Sz(kNamae);
    // Without joint names the name column straddles the centre, so only half of it is on the
    // right. With joints its whole width is on the right and the joints take the left.
    double neededRight = (J ? nameWidthForSums : nameWidthForSums / 2) + Gp(kNamae);
    if (titleColumn)
        neededRight += Sz(kMibun) + Gp(kMibun);
    if (hasC2)
        neededRight += Sz(kKaisha2) + Gp(kKaisha2);
    if (hasC1)
        neededRight += Sz(kKaisha1) + Gp(kKaisha1);
    if (hasA2)
        neededRight += Sz(kJusho2) + Gp(kJusho2);
    if (hasA1)
        neededRight += Sz(kJusho1) + Gp(kJusho1);
    if (postcodeColumn)
        neededRight += Sz(kYubin);
    const double neededLeft = J ? jointCount * (Sz(kRenmei) + Gp(kRenmei)) : 0.0;
    const std::optional<double> factor =
        shrinkFactor({{neededRight, centre.roomRight}, {neededLeft, centre.roomLeft}});
    // One factor shrinks every line's size and gap alike when either side needs more than its
    // room.
    if (factor && *factor < 1.0 && !kotei) {
        for (int i = 0; i < kFormLineCount; ++i) {
            Sz(i) = shrinkSize(Sz(i), *factor);
            Gp(i) = shrinkGap(Gp(i), *factor);
        }
    }

    // Lengths along the columns and their starts.
    const auto fitLength = [&](int limit, int head) { return (limit - head) * length / 100; };
    const auto start = [&](int i) { return top + along * (line(i).head * length / 100); };

    // Widths of the lines drawn whole.
    const int widthA1 = condensedWidth(tx.address1, Sz(kJusho1), fitLength(100, line(kJusho1).head), line(kJusho1), la.kotei);
    const int widthA2 = condensedWidth(tx.address2, Sz(kJusho2), fitLength(100, line(kJusho2).head), line(kJusho2), la.kotei);
    const int widthC1 = condensedWidth(tx.company1, Sz(kKaisha1), fitLength(100, line(kKaisha1).head), line(kKaisha1), la.kotei);
    const int widthC2 = condensedWidth(tx.company2, Sz(kKaisha2), fitLength(100, line(kKaisha2).head), line(kKaisha2), la.kotei);

    // Columns (x of each column's right edge).
    const int xPostcode = right;
    // The first address column steps past the postcode column and its own gap. The second steps
    // past the first address column if present, else past the postcode.
    const int xA1 = postcodeColumn ? right - across * (Sz(kYubin) + Gp(kJusho1)) : right;
    int xA2 = right;
    if (hasA1)
        xA2 = xA1 - across * (Sz(kJusho1) + Gp(kJusho2));
    else if (postcodeColumn)
        xA2 = xPostcode - across * (Sz(kYubin) + Gp(kJusho2));
    // xName is the name column's right edge. Without joints it is half a size right of centre, and
    // with joints a full size.
    const int xName = centre.x + across * ((1 + J) * (Sz(kNamae) / 2));
    int xTitle = xName;   // the title column, or the unsplit title / part 1 above the name
    int xPart2 = xName;
    if (titleColumn) {
        xTitle = xName + across * (Sz(kMibun) + Gp(kNamae));
    } else if (titleAbove && !split) {
        // An unsplit title above the name is centred over the name column.
        xTitle = xName - across * ((Sz(kNamae) - Sz(kMibun)) / 2) + t.titleAboveNudge();
    } else if (titleAbove) {
        // The pair of split parts is centred over the name, with part 2 one title size and gap
        // further across.
        xTitle = xName - across * ((Sz(kNamae) - 2 * Sz(kMibun) - titleGap) / 2) + t.titleAboveNudge();
        xPart2 = xTitle - across * (Sz(kMibun) + titleGap);
    }
    int companyBase;
    if (titleColumn) {
        companyBase = xTitle + across * Gp(kMibun);
    } else {
        int outer = xName;
        // The comparison multiplies by across, so "further out" holds whichever way x runs. A
        // split pair wider than the name pushes the company columns out.
        if (titleAbove && split && across * xTitle > across * xName)
            outer = xTitle;
        companyBase = outer + across * Gp(kNamae);
    }
    const int xC2 = companyBase + across * (hasC2 ? Sz(kKaisha2) : 0);
    const int xC1 = xC2 + across * ((hasC2 ? Gp(kKaisha2) : 0) + Sz(kKaisha1));
    std::array<int, 3> xJoint{};
    // The first joint column starts one joint gap past the name's far edge. An empty slot takes no
    // column, so later joints close up.
    xJoint[0] = xName - across * (Sz(kNamae) + Gp(kRenmei));
    for (std::size_t k = 1; k < 3; ++k)
        xJoint[k] = xJoint[k - 1] - across * (hasJoint[k - 1] ? Sz(kRenmei) + Gp(kRenmei) : 0);

    // Title and name.
    const std::vector<RunCharacter> name = runCharacters(tx.name);
    const int n = static_cast<int>(name.size());
    const int h = runUnits(name);
    int widthName = Sz(kNamae) / 2;
    int spacingName = 0;
    int nameStart = start(kNamae);
    int jointStart = start(kRenmei);
    // Joint names run to 90% of the length unless a title above the name sets their start and
    // length below.
    int jointLength = fitLength(90, line(kRenmei).head);
    TitlePart part1 = titlePart(part1Text, Sz(kMibun) / 2);
    TitlePart part2 = titlePart(part2Text, Sz(kMibun) / 2);
    SpreadTitle spread;
    int widthTitle = Sz(kMibun) / 2;

    if (titleAbove) {
        const bool part1Longer = !split || part1.padded >= part2.padded;
        const auto titleLength = [&] {
            return part1Longer ? part1.padded * part1.width : part2.padded * part2.width;
        };
        const int room = fitLength(90, line(kMibun).head);
        // X is the length left for the name after the title and one name width. This one-width
        // space between the title's end and the name's start is kept when nameStart is set.
        int X = room - widthName - titleLength();
        int gap = clearanceGap(la.clearance, widthName);
        // When the name fits, the spare length spreads evenly over its n - 1 intervals. A
        // one-character name takes neither branch.
        if (n >= 2 && h * widthName + gap < X) {
            spacingName = (X - h * widthName - gap) / (n - 1);
        } else if (n >= 2 && !kotei) {
            // Title and name shrink together.
            const int divisor = gap + widthName * (h + 1) + titleLength();
            if (divisor > 0) {
                // The long part's width is scaled by room over the whole need: clearance, name
                // widths for h + 1 units, and the title length.
                const int w = std::max(0, part1.width * room / divisor);
                if (part1Longer) {
                    part1.width = w;
                    // The other part is narrowed so its span never exceeds the long part's span.
                    if (split && part2.padded > 0 && part2.padded * part2.width > w * part1.padded)
                        part2.width = w * part1.padded / part2.padded;
                } else {
                    part2.width = w;
                    if (part1.padded > 0 && part1.padded * part1.width > w * part2.padded)
                        part1.width = w * part2.padded / part1.padded;
                }
            }
            X = room - titleLength() - widthName;
            if (h > 0)
                widthName = condensedRunWidth(X, h, la.clearance);
            gap = clearanceGap(la.clearance, widthName);
            if (h * widthName + gap < X)
                spacingName = (X - h * widthName - gap) / (n - 1);
        }
        // The name ends at 90% of the length. For example, length 1000, Head 0, widthName 50 and a
        // title of 6 units at 50: X = 900 − 50 − 300 = 550, so the name starts at 350, one width
        // after the title ends at 300.
        nameStart = top + along * (length * 90 / 100 - X);
        jointStart = nameStart;
        jointLength = X;
    } else {
        if (titleColumn) {
            spread = spreadTitle(tx.title);
            const int units = runUnits(runCharacters(tx.title)) + spread.extraUnits;
            // A title column fits half the block. For example, length 1000, Head 10 and 10 units
            // give 400 / 10 = 40, used only when under the half size.
            const int titleLength = fitLength(50, line(kMibun).head);
            if (units > 0 && !kotei) {
                const int fitted = titleLength > 0 ? titleLength / units : 0;
                if (fitted < widthTitle)
                    widthTitle = fitted;
            }
        }
        const int X = fitLength(90, line(kNamae).head);
        const int gap = clearanceGap(la.clearance, widthName);
        if (n >= 2) {
            if (h * widthName + gap < X)
                spacingName = (X - h * widthName - gap) / (n - 1);
            else if (!kotei)
                widthName = condensedRunWidth(X, h, la.clearance);
        }
    }

    // Drawing.
    DrawItems out;
    // With yubinIchi 2 the postcode column is only kept free.
    if (in.yubinIchi == 1)
        appendVerticalLine(out, tx.postcode, xPostcode, start(kYubin), Sz(kYubin), Sz(kYubin) / 2, line(kYubin), t);
    appendVerticalLine(out, tx.address1, xA1, start(kJusho1), Sz(kJusho1), widthA1, line(kJusho1), t);
    appendVerticalLine(out, tx.address2, xA2, start(kJusho2), Sz(kJusho2), widthA2, line(kJusho2), t);
    appendVerticalLine(out, tx.company1, xC1, start(kKaisha1), Sz(kKaisha1), widthC1, line(kKaisha1), t);
    appendVerticalLine(out, tx.company2, xC2, start(kKaisha2), Sz(kKaisha2), widthC2, line(kKaisha2), t);

    if (titleColumn) {
        appendVerticalLine(out, spread.text, xTitle, start(kMibun), Sz(kMibun), widthTitle, line(kMibun), t);
    } else if (titleAbove) {
        const bool part1Longer = !split || part1.padded >= part2.padded;
        const TitlePart& longPart = part1Longer ? part1 : part2;
        const TitlePart& shortPart = part1Longer ? part2 : part1;
        CharacterRun run;
        // The long part is drawn with its padding blanks, so its length matches the padded count
        // used in the sums above.
        run.characters = paddedTitleCharacters(longPart.characters);
        run.x = part1Longer ? xTitle : xPart2;
        run.start = start(kMibun);
        run.size = Sz(kMibun);
        run.width = longPart.width;
        appendCharacterRun(out, run, line(kMibun), t);
        // With a one-part title, shortPart is the empty part 2 and nothing more is drawn.
        if (split && !shortPart.characters.empty()) {
            // The shorter part is spread over the longer part's length.
            const int spanLength = longPart.padded * longPart.width;
            const int ws = shortPart.width;
            const int ns = static_cast<int>(shortPart.characters.size());
            const int xs = part1Longer ? xPart2 : xTitle;
            const platform::LogFont font = layoutFont(Sz(kMibun), ws, t.verticalEscapement(), line(kMibun).bold,
                                                      line(kMibun).italic, line(kMibun).charSet, line(kMibun).face, true);
            const auto put = [&](const QString& text, int y) {
                DrawItem item;
                item.text = text;
                item.font = font;
                item.color = static_cast<platform::COLORREF>(line(kMibun).color);
                item.at = {xs, y};
                out.push_back(std::move(item));
            };
            const int y0 = start(kMibun);
            if (ns == 1) {
                // A single character sits half the span less one width from the start.
                put(shortPart.characters[0].text, y0 + along * (spanLength / 2 - ws));
            } else if (ns == 2) {
                put(shortPart.characters[0].text, y0);
                // With two characters, the second ends flush with the long part's end.
                put(shortPart.characters[1].text, y0 + along * (spanLength - 2 * ws));
            } else {
                // The step shares what the characters leave of the span. For example, span 600 and
                // three 2-unit characters at width 50 give (600 − 300) / 2 = 150, placing them at
                // 0, 250 and 500, with the last ending at 600.
                const int step = (spanLength - runUnits(shortPart.characters) * ws) / (ns - 1);
                int y = y0;
                for (int i = 0; i < ns; ++i) {
                    if (i > 0)
                        y += along * (shortPart.characters[static_cast<std::size_t>(i - 1)].units * ws + step);
                    put(shortPart.characters[static_cast<std::size_t>(i)].text, y);
                }
            }
        }
    }

    CharacterRun nameRun;
    nameRun.characters = name;
    nameRun.x = xName;
    nameRun.start = nameStart;
    nameRun.size = Sz(kNamae);
    nameRun.width = widthName;
    nameRun.spacing = spacingName;
    // The clearance gap goes at the name's length within the run. A small last character is chosen
    // from the honorific and the Keisho Iki Small setting.
    nameRun.clearanceAt = tx.nameLength;
    nameRun.clearance = clearanceGap(la.clearance, widthName);
    nameRun.smallLast = isSmallHonorific(in.keishoIkiSmall, tx.nameHonorific);
    appendCharacterRun(out, nameRun, line(kNamae), t);

    for (std::size_t k = 0; k < 3; ++k) {
        if (!hasJoint[k])
            continue;
        CharacterRun run;
        run.characters = runCharacters(tx.jointNames[k]);
        const int nj = static_cast<int>(run.characters.size());
        const int hj = runUnits(run.characters);
        int w = Sz(kRenmei) / 2;
        int gap = clearanceGap(la.clearance, w);
        int e = 0;
        const int d = jointLength;
        if (nj >= 2) {
            if (w * hj + gap < d) {
                e = (d - w * hj - gap) / (nj - 1);
            } else if (!kotei) {
                w = condensedRunWidth(d, hj, la.clearance);
                gap = clearanceGap(la.clearance, w);
                const int rest = d - w * hj - gap;
                // Where the target asks it, the first joint name spreads only when twice its
                // characters' widths plus the gap still fit. Later joints spread whenever length
                // is left.
                const bool spreads = k != 0 || !t.firstJointSpreadsOnlyWhenRoomy() || 2 * nj * w + gap < d;
                if (rest > 0 && spreads)
                    e = rest / (nj - 1);
            }
        }
        run.x = xJoint[k];
        run.start = jointStart;
        run.size = Sz(kRenmei);
        run.width = w;
        run.spacing = e;
        // Each joint keeps its own name length and honorific, so its clearance and small last
        // character follow its own text.
        run.clearanceAt = tx.jointNameLengths[k];
        run.clearance = gap;
        run.smallLast = isSmallHonorific(in.keishoIkiSmall, tx.jointHonorifics[k]);
        appendCharacterRun(out, run, line(kRenmei), t);
    }
    return out;
}

} // namespace morvik
