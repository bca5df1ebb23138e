/*
 * Lays out the vertical-writing addressee and sender blocks of a label cell as a list of draw
 * items. Each layout turns line attributes into sizes and gaps through the target and sums the
 * width its non-empty columns need. It then either shrinks every size and gap by one common factor
 * or centres the block, and places each column by its distance from the stacking edge. Whole
 * lines, titles and names are fed to a Columns collector, which turns (along, across) offsets into
 * points through the frame. Names first go through spreadName for their width and spacing, then
 * drawName places them one character at a time.
 */
#include "print/LabelCellVertical.h"

#include "print/LabelFitting.h"
#include "print/LineRules.h"
#include "print/SenderVerticalLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace morvik {

namespace {

// What every vertical cell shares: the frame, the fonts and the output.
class Columns {
public:
    Columns(const LabelTextFrame& frame, const LabelCellTarget& target) : m_frame(frame), m_target(target) {}

    // A whole column drawn as one text at (along, across of its right edge).
    void line(const QString& text, const LineAttribute& a, int size, int width, int along, int across)
    {
        // An empty text adds no item, so callers can pass every line without checking it.
        if (text.isEmpty())
            return;
        push(text, a, font(a, size, width), along, across);
    }

    platform::LogFont font(const LineAttribute& a, int size, int width) const
    {
        // Every column uses the target's vertical escapement, so the same code serves upright and
        // sideways cells; a width of 0 leaves the face's own width.
        return layoutFont(size, width, m_target.verticalEscapement(), a.bold, a.italic, a.charSet, a.face, true);
    }

    void push(const QString& text, const LineAttribute& a, const platform::LogFont& f, int along, int across)
    {
        DrawItem item;
        item.text = text;
        item.font = f;
        item.color = static_cast<platform::COLORREF>(a.color);
        // The frame maps the along/across offsets to a device point; items keep the order they
        // were pushed in.
        item.at = m_frame.at(along, across);
        m_items.push_back(std::move(item));
    }

    // Moves the collected items out, so it is called once, at the end of a layout.
    DrawItems take() { return std::move(m_items); }

private:
    LabelTextFrame m_frame;
    const LabelCellTarget& m_target;
    DrawItems m_items;
};

// trunc(W x (bound - Head) / 100); a Head past the bound leaves no length.
int lengthUpTo(int W, int bound, int head)
{
    // The product is taken in 64 bits so a large W cannot overflow. Example: W 1000, bound 90,
    // Head 10 gives 800; Head 95 makes the product negative and it is clamped to 0.
    return std::max(0, static_cast<int>(static_cast<std::int64_t>(W) * (bound - head) / 100));
}

// Halves, truncates and doubles, so a shrunk size is always even: size 37 at U 0.8 gives 14.8,
// then 14, then 28.
int shrunkSize(int size, double U) { return static_cast<int>(size * U * 0.5) * 2; }
// Gaps are only scaled and truncated: gap 25 at U 0.8 gives 20.
int shrunkGap(int gap, double U) { return static_cast<int>(gap * U); }

// A name or joint name spread over its length: the width and extra spacing
// of its characters and the clearance before the honorific.
struct NameRun {
    std::vector<RunCharacter> characters;
    int units = 0;
    int width = 0;
    int spacing = 0;
    int clearance = 0;
};

// The rule of a name part spread over L with the clearance in tenths of a
// full-width character: roomy parts spread, crowded ones are condensed
// (unless the sizes are fixed) and spread what the condensing leaves.
void spreadName(NameRun& r, int L, int clearanceTenths, bool kotei, bool spreadAfterCondensing)
{
    const int n = static_cast<int>(r.characters.size());
    // A full-width character is 2 x width, so 10 tenths gives a clearance of one whole character:
    // width 50 gives 100.
    r.clearance = 2 * r.width * clearanceTenths / 10;
    // A single character has nothing to spread between; only its clearance is set.
    if (n < 2)
        return;
    const int A = r.width * r.units;
    // Example: width 50, 4 units, four characters, clearance 100, L 500. A is 200, which leaves
    // 200 of room, so the spacing is 200 / 3 = 66.
    if (A + r.clearance < L) {
        r.spacing = (L - r.clearance - A) / (n - 1);
        return;
    }
    // With fixed sizes the width stays and no spacing is added, even when the run overruns L.
    if (kotei)
        return;
    // The width is chosen so that the units and the clearance fit in L. The clearance term uses
    // integer division, so 5 tenths counts as one unit. Example: L 300, 10 tenths and 4 units give
    // divisor 6 and width 50.
    const int divisor = 2 * clearanceTenths / 10 + r.units;
    if (divisor <= 0)
        return;
    r.width = std::max(0, L / divisor);
    r.clearance = 2 * r.width * clearanceTenths / 10;
    // Joint names pass true and spread whatever truncating the width left over; the other callers
    // keep the condensed characters packed.
    if (spreadAfterCondensing && r.width * r.units + r.clearance < L)
        r.spacing = (L - r.clearance - r.width * r.units) / (n - 1);
}

// Draws a name part one character at a time from along = start; the
// character whose offset is the name length gets the clearance before it.
// A small 行/宛 is drawn two thirds high, a third of the width toward the
// stacking edge.
void drawName(Columns& out, const NameRun& r, int nameLength, bool smallLast, const LineAttribute& a, int size,
              int start, int across)
{
    const std::size_t n = r.characters.size();
    // A small honorific needs a character before it; a lone one draws nothing.
    if (smallLast && n < 2)
        return;
    // One font serves every full-size character; only a small last character needs another.
    const platform::LogFont font = out.font(a, size, r.width);
    int along = start;
    for (std::size_t i = 0; i < n; ++i) {
        const RunCharacter& c = r.characters[i];
        if (i > 0)
            along += r.width * r.characters[i - 1].units + r.spacing;
        const bool last = i + 1 == n;
        if (smallLast && last) {
            // The clearance separates the name from the honorific. The smaller font is then
            // shifted width/3 across: with width 60 that is 20.
            along += r.clearance;
            out.push(c.text, a, out.font(a, 2 * size / 3, 2 * r.width / 3), along, across - r.width / 3);
            break;
        }
        // Otherwise the clearance goes before the first character after the start whose offset
        // equals nameLength; the sender layout passes -1 as the name length.
        if (!smallLast && i > 0 && c.offset == nameLength)
            along += r.clearance;
        out.push(c.text, a, font, along, across);
    }
}

} // namespace

DrawItems layoutAddresseeLabelVertical(const LabelAddresseeVerticalInput& in, const LabelCellTarget& t)
{
    const LineAttributes& la = in.attributes;
    const AddresseeVerticalTexts& tx = in.texts;
    const auto attr = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    const bool kotei = la.kotei != 0;
    // The clearance in tenths of a full-width character, used before honorifics.
    const int Cl = la.clearance;

    // 1. Title parts: with the title above the name, "／" or "/" after the
    //    first character splits it in two.
    QString part1 = tx.title;
    QString part2;
    bool split = false;
    if (in.mibun == 0) {
        QString copy = tx.title;
        // The full-width slash is folded into the ASCII one first, so either slash splits the
        // title.
        copy.replace(QStringLiteral("／"), QStringLiteral("/"));
        const std::vector<RunCharacter> cs = runCharacters(copy);
        const qsizetype at = copy.indexOf(u'/');
        // The slash must come after the first character. A missing slash (-1) or a leading slash
        // leaves the title whole, and part1 then keeps the original text.
        if (!cs.empty() && at >= cs.front().text.size()) {
            part1 = copy.left(at);
            part2 = copy.mid(at + 1);
            split = true;
        }
    }
    const bool titleAbove = in.mibun == 0 && !part1.isEmpty();
    // Every position other than 0 gives the title a column of its own, as on
    // envelopes.
    const bool titleRight = in.mibun != 0 && !tx.title.isEmpty();

    // 2, 3. Frame and lengths.
    const LabelTextFrame frame = labelTextFrame(in.frame, t, true);
    const int W = frame.length;
    const double C = frame.room;
    const auto L = [&](int i) { return lengthUpTo(W, 100, attr(i).head); };
    // The title right of the name is limited to the first half of the length, the title above the
    // name and the names to 90 percent, and whole lines to the full length, each measured from the
    // line's Head.
    const int LT50 = lengthUpTo(W, 50, attr(kMibun).head);
    const int LT90 = lengthUpTo(W, 90, attr(kMibun).head);
    int LN = lengthUpTo(W, 90, attr(kNamae).head);
    int LR = lengthUpTo(W, 90, attr(kRenmei).head);
    const auto startOf = [&](int i) { return lineStartOffset(W, attr(i).head); };

    // 4. Sizes and spacings in the target's units.
    std::array<int, kFormLineCount> S{};
    std::array<int, kFormLineCount> G{};
    for (int i = 0; i < kFormLineCount; ++i) {
        S[static_cast<std::size_t>(i)] = t.size(attr(i).size);
        G[static_cast<std::size_t>(i)] = t.size(attr(i).spacing);
    }
    const auto Sz = [&](int i) -> int& { return S[static_cast<std::size_t>(i)]; };
    const auto Gp = [&](int i) -> int& { return G[static_cast<std::size_t>(i)]; };
    // The gap between the two parts of a split title; the common shrink leaves it unscaled.
    const int two = t.size(2);

    const bool hasPostcode = !tx.postcode.isEmpty();
    const std::array<const QString*, 4> wholeTexts = {&tx.company2, &tx.company1, &tx.address2, &tx.address1};
    const std::array<int, 4> wholeAttrs = {kKaisha2, kKaisha1, kJusho2, kJusho1};

    // 5. Needed width.
    int T = Gp(kNamae) + (split ? std::max(Sz(kNamae), 2 * Sz(kMibun) + two) : Sz(kNamae));
    if (titleRight)
        T += Sz(kMibun) + Gp(kMibun);
    for (std::size_t k = 0; k < wholeTexts.size(); ++k) {
        if (!wholeTexts[k]->isEmpty())
            T += Sz(wholeAttrs[k]) + Gp(wholeAttrs[k]);
    }
    for (const QString& joint : tx.jointNames) {
        if (!joint.isEmpty())
            T += Sz(kRenmei) + Gp(kRenmei);
    }
    if (hasPostcode)
        T += Sz(kYubin);

    // 6. One shrink for the whole block, or centred across the frame.
    int O = 0;
    // One factor U = C / T: C 900 and T 1200 give 0.75, and every size and gap scales by it. An
    // empty block (T 0) uses 1.
    const double U = T > 0 ? C / T : 1.0;
    if (T > 0 && U < 1.0 && !kotei) {
        for (int i = 0; i < kFormLineCount; ++i) {
            Sz(i) = shrunkSize(Sz(i), U);
            Gp(i) = shrunkGap(Gp(i), U);
        }
    } else {
        // Otherwise the block is centred: C 900 and T 700 give O 100. With fixed sizes, an
        // overflowing block gets a negative O and spills past both sides equally.
        O = (static_cast<int>(C + 0.7) - T) / 2;
    }

    // 7. Whole lines.
    const auto fitted = [&](const QString& text, int i) { return labelFittedWidth(text, Sz(i), L(i), attr(i), la.kotei); };

    // 8. The title right of the name.
    const SpreadTitle spread = spreadTitle(tx.title);
    // Example: LT50 400 and 5 units give 80, so a title of size 200 that would be drawn 100 wide
    // narrows to 80. extraUnits counts the spacing that spreading adds.
    int wT = Sz(kMibun) / 2;
    if (titleRight) {
        const int u = runUnits(runCharacters(tx.title)) + spread.extraUnits;
        if (u >= 1 && LT50 / u < wT && !kotei)
            wT = LT50 / u;
    }

    // 9-11. Name, title above it, joint names.
    const std::vector<RunCharacter> p1 = runCharacters(part1);
    const std::vector<RunCharacter> p2 = runCharacters(part2);
    const auto filledUnits = [](const std::vector<RunCharacter>& p) {
        // A one-character part reserves 4 extra units and a two-character part 2; longer parts
        // reserve only their own units.
        const int extra = p.size() == 1 ? 4 : p.size() == 2 ? 2 : 0;
        return p.empty() ? 0 : runUnits(p) + extra;
    };
    const int u1 = titleAbove ? filledUnits(p1) : 0;
    const int u2 = titleAbove && split ? filledUnits(p2) : 0;
    int wT1 = Sz(kMibun) / 2;
    int wT2 = Sz(kMibun) / 2;
    // The title length is that of the part with more units, at that part's width; on a tie the
    // first part decides.
    const auto titleLength = [&] { return split && u1 < u2 ? u2 * wT2 : u1 * wT1; };

    NameRun name;
    name.characters = runCharacters(tx.name);
    name.units = runUnits(name.characters);
    name.width = Sz(kNamae) / 2;
    int nameStart = startOf(kNamae);
    int jointStart = startOf(kRenmei);
    int Lt = 0;
    if (titleAbove) {
        Lt = titleLength();
        // The name gets what is left of the 90 percent length after the title and one half-size
        // character. Example: LT90 900, Lt 300 and width 50 leave 550.
        int LNp = std::max(0, LT90 - Lt - name.width);
        const int nN = static_cast<int>(name.characters.size());
        if (nN >= 2) {
            int A = name.width * name.units;
            int K = 2 * name.width * Cl / 10;
            if (A + K < LNp) {
                name.spacing = (LNp - K - A) / (nN - 1);
            } else if (!kotei) {
                // Crowded: the title gives way first, then the name condenses
                // into what is left. With no width left anywhere (sizes of 0
                // or 1, no length) there is nothing to share: keep the widths.
                const std::int64_t divisor = K + static_cast<std::int64_t>(name.units + 1) * name.width + Lt;
                if (divisor > 0) {
                    const int k = static_cast<int>(static_cast<std::int64_t>(wT1) * LT90 / divisor);
                    // The part with more units takes k; the other part is narrowed only when its
                    // length would pass the longer part's.
                    if (split && u1 < u2) {
                        wT2 = k;
                        if (k * u2 < u1 * wT1 && u1 > 0)
                            wT1 = k * u2 / u1;
                    } else {
                        wT1 = k;
                        if (k * u1 < u2 * wT2 && u2 > 0)
                            wT2 = k * u1 / u2;
                    }
                    // With the title narrowed, the name condenses into the new remainder and
                    // spreads over any leftover.
                    Lt = titleLength();
                    LNp = std::max(0, LT90 - Lt - name.width);
                    const int d = 2 * Cl / 10 + name.units;
                    if (name.units >= 1 && d > 0)
                        name.width = std::max(0, LNp / d);
                    A = name.width * name.units;
                    K = 2 * name.width * Cl / 10;
                    name.spacing = A + K < LNp ? (LNp - K - A) / (nN - 1) : 0;
                }
            }
            name.clearance = 2 * name.width * Cl / 10;
        }
        // The name ends at the 90 percent mark and starts LNp before it; the joint names take the
        // same start and length so they line up with it.
        nameStart = lineStartOffset(W, 90) - LNp;
        jointStart = nameStart;
        LN = LNp;
        LR = LNp;
    } else {
        // With no title above, the name spreads over its own 90 percent length and stays packed if
        // it has to condense.
        spreadName(name, LN, Cl, kotei, false);
    }

    std::array<NameRun, 3> joints;
    for (std::size_t k = 0; k < 3; ++k) {
        NameRun& j = joints[k];
        j.characters = runCharacters(tx.jointNames[k]);
        j.units = runUnits(j.characters);
        j.width = Sz(kRenmei) / 2;
        spreadName(j, LR, Cl, kotei, true);
    }

    // 12. Column positions, as distances from the stacking edge to each
    //     column's far side.
    int p = O;
    std::array<int, 3> jointAt{};
    // Joint names are stacked first, from the third to the first, so the first joint name lies
    // next to the name column.
    for (std::size_t k = 3; k-- > 0;) {
        if (tx.jointNames[k].isEmpty())
            continue;
        jointAt[k] = p + Sz(kRenmei);
        p += Sz(kRenmei) + Gp(kRenmei);
    }
    // g is where the name column begins.
    const int g = p;
    const int N = Sz(kNamae);
    const int M = Sz(kMibun);
    const bool nameDrawn = !tx.name.isEmpty();
    int nameAt = 0;
    int titleAt = 0;
    int part1At = 0;
    int part2At = 0;
    if (!titleAbove) {
        const int nameWidth = nameDrawn ? N : 0;
        nameAt = g + N;
        // The title on the right sits past the name and its gap, with its far side M further out.
        titleAt = g + nameWidth + Gp(kNamae) + M;
        p = g + nameWidth + Gp(kNamae) + (titleRight ? M + Gp(kMibun) : 0);
    } else if (!split) {
        nameAt = g + N;
        // The title is centred on the name's column: N 100 and M 60 put its far side 20 short of
        // the name's.
        titleAt = nameAt - (N - M) / 2;
        p = nameAt + Gp(kNamae);
    } else {
        // Part 2 lies nearer the stacking edge and part 1 beyond it after the gap. The name is
        // centred on the pair: g 0, M 40, gap 10 and N 100 give a pair 90 wide and put the name's
        // far side at 95.
        part2At = g + M;
        part1At = g + 2 * M + two;
        nameAt = (2 * g + 2 * M + N + two) / 2;
        p = std::max(part1At, nameAt) + Gp(kNamae);
    }
    std::array<int, 4> wholeAt{};
    for (std::size_t k = 0; k < wholeTexts.size(); ++k) {
        if (wholeTexts[k]->isEmpty())
            continue;
        wholeAt[k] = p + Sz(wholeAttrs[k]);
        p += Sz(wholeAttrs[k]) + Gp(wholeAttrs[k]);
    }
    // The postcode column comes last, furthest from the stacking edge.
    const int postcodeAt = p + Sz(kYubin);

    // 13. Drawing.
    Columns out(frame, t);
    out.line(tx.postcode, attr(kYubin), Sz(kYubin), fitted(tx.postcode, kYubin), startOf(kYubin), postcodeAt);
    for (std::size_t k = wholeTexts.size(); k-- > 0;) {
        const int i = wholeAttrs[k];
        out.line(*wholeTexts[k], attr(i), Sz(i), fitted(*wholeTexts[k], i), startOf(i), wholeAt[k]);
    }

    const LineAttribute& mibun = attr(kMibun);
    const int titleStart = startOf(kMibun);
    if (titleRight) {
        out.line(spread.text, mibun, M, wT, titleStart, titleAt);
    } else if (titleAbove) {
        const auto drawFilled = [&](const std::vector<RunCharacter>& part, int w, int across) {
            const platform::LogFont f = out.font(mibun, M, w);
            int along = titleStart;
            const std::vector<RunCharacter> cs = paddedTitleCharacters(part);
            for (std::size_t i = 0; i < cs.size(); ++i) {
                if (i > 0)
                    along += w * cs[i - 1].units;
                out.push(cs[i].text, mibun, f, along, across);
            }
        };
        if (!split) {
            drawFilled(p1, wT1, titleAt);
        } else {
            // The longer part is filled out and drawn from the start; the
            // other spans the same length.
            const bool firstLonger = u1 >= u2;
            const std::vector<RunCharacter>& longer = firstLonger ? p1 : p2;
            const std::vector<RunCharacter>& other = firstLonger ? p2 : p1;
            drawFilled(longer, firstLonger ? wT1 : wT2, firstLonger ? part1At : part2At);
            const int w = firstLonger ? wT2 : wT1;
            const int across = firstLonger ? part2At : part1At;
            const platform::LogFont f = out.font(mibun, M, w);
            const int n = static_cast<int>(other.size());
            if (n == 1) {
                // A single character is centred on the title length: its full width is 2w, so it
                // starts at Lt/2 - w.
                out.push(other[0].text, mibun, f, titleStart + Lt / 2 - w, across);
            } else if (n == 2) {
                out.push(other[0].text, mibun, f, titleStart, across);
                // Two characters take both ends of the length.
                out.push(other[1].text, mibun, f, titleStart + Lt - 2 * w, across);
            } else if (n >= 3) {
                // Three or more characters share the rest of the length evenly. Example: Lt 600, w
                // 50 and 6 units leave 300, so d is 150 for three characters.
                const int d = (Lt - runUnits(other) * w) / (n - 1);
                int along = titleStart;
                for (int i = 0; i < n; ++i) {
                    if (i > 0)
                        along += w * other[static_cast<std::size_t>(i - 1)].units + d;
                    out.push(other[static_cast<std::size_t>(i)].text, mibun, f, along, across);
                }
            }
        }
    }

    // When the setting makes the honorific small, it is drawn smaller after the clearance, and the
    // clearance is not placed at nameLength.
    drawName(out, name, tx.nameLength, isSmallHonorific(in.keishoIkiSmall, tx.nameHonorific), attr(kNamae), N,
             nameStart, nameAt);
    for (std::size_t k = 0; k < 3; ++k) {
        // When the title is above, joint names start where the name does; otherwise each starts at
        // its own Head.
        drawName(out, joints[k], tx.jointNameLengths[k],
                 isSmallHonorific(in.keishoIkiSmall, tx.jointHonorifics[k]), attr(kRenmei), Sz(kRenmei),
                 titleAbove ? jointStart : startOf(kRenmei), jointAt[k]);
    }
    return out.take();
}

// Same measuring, shrink-or-centre and stacking as the addressee block, but with a single title
// column and names split out of one text.
DrawItems layoutSenderLabelVertical(const LabelSenderVerticalInput& in, const LabelCellTarget& t)
{
    const LineAttributes& la = in.attributes;
    const SenderVerticalTexts& tx = in.texts;
    const auto attr = [&](int i) -> const LineAttribute& { return la.lines[static_cast<std::size_t>(i)]; };
    const bool kotei = la.kotei != 0;

    const LabelTextFrame frame = labelTextFrame(in.frame, t, true);
    const int W = frame.length;
    const double C = frame.room;
    const auto L = [&](int i) { return lengthUpTo(W, 100, attr(i).head); };
    // The title is limited to the first half of its length.
    const int LT = lengthUpTo(W, 50, attr(kMibun).head);
    const auto startOf = [&](int i) { return lineStartOffset(W, attr(i).head); };

    // The name and up to three joint names.
    const QStringList parts = senderNameParts(tx.name);
    std::array<QString, 4> names;
    // Parts after the fourth are dropped; missing parts stay empty and are skipped.
    for (qsizetype k = 0; k < parts.size() && k < 4; ++k)
        names[static_cast<std::size_t>(k)] = parts[k];

    // Columns from the stacking edge: other lines 2 and 1, the gap, joint
    // names 3 to 1, the name, title, company lines 2 and 1, address lines 2
    // and 1, the postcode.
    struct Column {
        const QString* text;
        int attr;
        int at = 0;   // distance of its right edge from the stacking edge
    };
    std::array<Column, 12> cols = {{{&tx.other2, kSonota},  {&tx.other1, kSonota},  {&names[3], kNamae},
                                    {&names[2], kNamae},    {&names[1], kNamae},    {&names[0], kNamae},
                                    {&tx.title, kMibun},    {&tx.company2, kKaisha2}, {&tx.company1, kKaisha1},
                                    {&tx.address2, kJusho2}, {&tx.address1, kJusho1}, {&tx.postcode, kYubin}}};

    std::array<int, kFormLineCount> S{};
    std::array<int, kFormLineCount> G{};
    for (int i = 0; i < kFormLineCount; ++i) {
        S[static_cast<std::size_t>(i)] = t.size(attr(i).size);
        // The postcode never gets a gap, being the outermost column.
        G[static_cast<std::size_t>(i)] = i == kYubin ? 0 : t.size(attr(i).spacing);
    }
    const auto Sz = [&](int i) -> int& { return S[static_cast<std::size_t>(i)]; };
    const auto Gp = [&](int i) -> int& { return G[static_cast<std::size_t>(i)]; };
    // A fixed gap of 4 separates the other lines from the names. It is counted only when an other
    // line is present, and it shrinks with the rest.
    int gap = t.size(4);
    const bool others = !tx.other1.isEmpty() || !tx.other2.isEmpty();

    int T = others ? gap : 0;
    for (const Column& c : cols) {
        if (!c.text->isEmpty())
            T += Sz(c.attr) + Gp(c.attr);
    }

    int O = 0;
    const double U = T > 0 ? C / T : 1.0;
    if (T > 0 && U < 1.0 && !kotei) {
        for (int i = 0; i < kFormLineCount; ++i) {
            Sz(i) = shrunkSize(Sz(i), U);
            Gp(i) = shrunkGap(Gp(i), U);
        }
        gap = shrunkGap(gap, U);
    } else {
        O = (static_cast<int>(C + 0.7) - T) / 2;
    }

    int p = O;
    for (std::size_t k = 0; k < cols.size(); ++k) {
        Column& c = cols[k];
        if (!c.text->isEmpty()) {
            c.at = p + Sz(c.attr);
            p += Sz(c.attr) + Gp(c.attr);
        }
        if (k == 1 && others)
            p += gap;
    }
    // Columns are matched by address rather than by text, so equal strings in two lines keep their
    // own positions. An empty line's position stays 0 and is never drawn.
    const auto atOf = [&](const QString& text) {
        for (const Column& c : cols) {
            if (c.text == &text)
                return c.at;
        }
        return 0;
    };

    Columns out(frame, t);
    const auto whole = [&](const QString& text, int i) {
        out.line(text, attr(i), Sz(i), labelFittedWidth(text, Sz(i), L(i), attr(i), la.kotei), startOf(i),
                 atOf(text));
    };
    whole(tx.postcode, kYubin);
    whole(tx.address1, kJusho1);
    whole(tx.address2, kJusho2);
    whole(tx.company1, kKaisha1);
    whole(tx.company2, kKaisha2);
    whole(tx.other1, kSonota);
    whole(tx.other2, kSonota);

    // The title, short ones spaced, fitted into the first half.
    if (!tx.title.isEmpty()) {
        const SpreadTitle spread = spreadTitle(tx.title);
        const int u = runUnits(runCharacters(tx.title)) + spread.extraUnits;
        int w = Sz(kMibun) / 2;
        // Example: LT 300 and 4 units give 75, below a half size of 100, so the title narrows to
        // 75.
        if (u >= 1 && LT / u < w && !kotei)
            w = LT / u;
        out.line(spread.text, attr(kMibun), Sz(kMibun), w, startOf(kMibun), atOf(tx.title));
    }

    // Names spread from the "Namae" start to the frame's far edge.
    for (const QString& part : names) {
        if (part.isEmpty())
            continue;
        NameRun r;
        r.characters = runCharacters(part);
        r.units = runUnits(r.characters);
        r.width = Sz(kNamae) / 2;
        // Sender names spread over the full "Namae" length with no clearance, and -1 is passed as
        // their name length.
        spreadName(r, L(kNamae), 0, kotei, false);
        drawName(out, r, -1, false, attr(kNamae), Sz(kNamae), startOf(kNamae), atOf(part));
    }
    return out.take();
}

} // namespace morvik
