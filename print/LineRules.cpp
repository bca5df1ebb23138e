/*
 * Holds the arithmetic and drawing steps the vertical block layouts share. targetLineSizes
 * converts every line's size and gap to target units, and shrinkFactor with the shrink functions
 * reduces them by one common factor. condensedWidth fits a whole line to its length. runCharacters
 * feeds appendCharacterRun, which places one draw item per character down the column using the
 * target's along and across signs.
 */
#include "print/LineRules.h"

#include "platform/gdi/HalfWidth.h"
#include "print/LayoutTarget.h"
#include "print/MeasureTextScale.h"

#include <algorithm>

namespace morvik {

std::optional<double> shrinkFactor(std::initializer_list<ShrinkSide> sides)
{
    std::optional<double> factor;
    for (const ShrinkSide& side : sides) {
        // Sides needing nothing are skipped, so an empty list or all-zero needs give no factor.
        if (side.needed <= 0)
            continue;
        const double quotient = side.room / side.needed;
        // Sides {needed 100, room 80} and {needed 50, room 60} give 0.8 and 1.2, and the smaller,
        // 0.8, wins.
        factor = factor ? std::min(*factor, quotient) : quotient;
    }
    if (factor)
        factor = std::max(*factor, 0.0);
    return factor;
}

TargetLineSizes targetLineSizes(const LineAttributes& attributes, const LayoutTarget& target)
{
    TargetLineSizes out;
    for (int i = 0; i < kFormLineCount; ++i) {
        const LineAttribute& line = attributes.lines[static_cast<std::size_t>(i)];
        out.size(i) = target.size(line.size);
        out.gap(i) = target.size(line.spacing);
    }
    return out;
}

int shrinkSize(int size, double factor, bool roundUp)
{
    // Halving before truncating and doubling afterwards keeps the result even: 11 at factor 0.8
    // gives 4.4, so 8; with roundUp it gives 5.1, so 10.
    const int shrunk = static_cast<int>(size * factor * 0.5 + (roundUp ? 0.7 : 0.0)) * 2;
    // A size that was already below 2 keeps its own value.
    return shrunk >= 2 ? shrunk : std::min(size, 2);
}

int shrinkGap(int gap, double factor, bool roundUp)
{
    return std::max(static_cast<int>(gap * factor + (roundUp ? 0.7 : 0.0)), 0);
}

int condensedWidth(const QString& text, int size, int length, const LineAttribute& line, int kotei)
{
    if (text.isEmpty() || kotei != 0 || length <= 0)
        return 0;
    const int measured = MeasureTextScale(text, length, line.bold, line.italic, line.charSet, line.face);
    // Capped at half the size: size 20 with a measured 14 gives 10, and with a measured 7 gives 7.
    return std::max(0, std::min(size / 2, measured));
}

std::vector<RunCharacter> runCharacters(const QString& text)
{
    std::vector<RunCharacter> out;
    int offset = 0;
    const QStringList characters = platform::splitCharacters(text);
    out.reserve(characters.size());
    for (const QString& c : characters) {
        out.push_back(RunCharacter{c, platform::halfWidthUnits(c), offset});
        // Offsets count UTF-16 code units, so a piece stored as a surrogate pair advances the next
        // offset by 2.
        offset += static_cast<int>(c.size());
    }
    return out;
}

int runUnits(const std::vector<RunCharacter>& characters)
{
    int units = 0;
    for (const RunCharacter& c : characters)
        units += c.units;
    return units;
}

SpreadTitle spreadTitle(const QString& title)
{
    const std::vector<RunCharacter> characters = runCharacters(title);
    // Two ideographic spaces add 2 half-steps each, hence 4; the three-character form uses two
    // plain spaces of 1 half-step each, hence 2.
    if (characters.size() == 2)
        return {characters[0].text + QStringLiteral("\u3000\u3000") + characters[1].text, 4};
    if (characters.size() == 3)
        return {characters[0].text + u' ' + characters[1].text + u' ' + characters[2].text, 2};
    return {title, 0};
}

std::vector<RunCharacter> paddedTitleCharacters(const std::vector<RunCharacter>& part)
{
    // Offset -1 never equals a clearanceAt of 0 or more, so padding blanks never take the
    // clearance gap.
    const RunCharacter blank{QStringLiteral("\u3000"), 2, -1};
    if (part.size() == 1)
        return {blank, part[0], blank};
    if (part.size() == 2)
        return {part[0], blank, part[1]};
    return part;
}

void appendCharacterRun(DrawItems& out, const CharacterRun& run, const LineAttribute& line,
                        const LayoutTarget& target)
{
    const int along = target.along();
    const int escapement = target.verticalEscapement();
    const platform::LogFont font =
        layoutFont(run.size, run.width, escapement, line.bold, line.italic, line.charSet, line.face, true);
    const std::size_t count = run.characters.size();
    const bool smallLast = run.smallLast && count >= 2;
    int y = run.start;
    for (std::size_t i = 0; i < count; ++i) {
        const RunCharacter& c = run.characters[i];
        // Each step is the previous character's half-steps times the width, plus spacing: width 10
        // and spacing 2 give 22 after a full-width character and 12 after a half-width one, signed
        // by along.
        if (i > 0)
            y += along * (run.characters[i - 1].units * run.width + run.spacing);
        // The clearance is added only after the first character, on top of the normal step.
        if (c.offset == run.clearanceAt && run.clearanceAt >= 0 && i > 0)
            y += along * run.clearance;
        DrawItem item;
        item.text = c.text;
        item.color = static_cast<platform::COLORREF>(line.color);
        item.at = {run.x, y};
        if (smallLast && i + 1 == count) {
            // Width 12 gives a small width of 8 and an x shift of 4 across the column.
            const int width = run.width * 2 / 3;
            item.font = layoutFont(run.size * 2 / 3, width, escapement, line.bold, line.italic,
                                   line.charSet, line.face, true);
            item.at.x = run.x - target.across() * (run.width / 3);
        } else {
            item.font = font;
        }
        out.push_back(std::move(item));
    }
}

void appendVerticalLine(DrawItems& out, const QString& text, int x, int y, int size, int width,
                        const LineAttribute& line, const LayoutTarget& target)
{
    if (text.isEmpty())
        return;
    DrawItem item;
    item.text = text;
    item.color = static_cast<platform::COLORREF>(line.color);
    item.at = {x, y};
    item.font = layoutFont(size, width, target.verticalEscapement(), line.bold, line.italic,
                           line.charSet, line.face, true);
    out.push_back(std::move(item));
}

bool isSmallHonorific(int keishoIkiSmall, const QString& honorific)
{
    return keishoIkiSmall == 1 && (honorific == QStringLiteral("行") || honorific == QStringLiteral("宛"));
}

} // namespace morvik
