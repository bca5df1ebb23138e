#pragma once

// The rules every vertical block shares: the common shrink of sizes and gaps,
// the condensing of a whole line to its length, the characters of a run with
// their half-steps, the vertical character run with the clearance gap before
// the honorific and the small 行/宛, and the spreading of a short title.

#include "print/DrawItem.h"
#include "settings/LineAttributes.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace morvik {

class LayoutTarget;

// Every line's size and gap in the target's units; the layouts shrink them
// in place.
struct TargetLineSizes {
    std::array<int, kFormLineCount> sizes{};
    std::array<int, kFormLineCount> gaps{};
    int& size(int line) { return sizes[static_cast<std::size_t>(line)]; }
    int& gap(int line) { return gaps[static_cast<std::size_t>(line)]; }
};
TargetLineSizes targetLineSizes(const LineAttributes& attributes, const LayoutTarget& target);

// One side of a block: the space its lines need across the writing direction
// and the room it has.
struct ShrinkSide {
    double needed = 0;
    double room = 0;
};

// The common factor U: the smallest room / needed over the sides that need
// anything; none when no side needs space. A block that lies wholly on one
// side of its line has no room there: U is never below 0.
std::optional<double> shrinkFactor(std::initializer_list<ShrinkSide> sides);

// A size shrunk by U to an even number (rounded down, or up by 0.7 where a
// layout asks), never below 2 unless it was set smaller; a gap shrunk by U,
// never below 0.
int shrinkSize(int size, double factor, bool roundUp = false);
int shrinkGap(int gap, double factor, bool roundUp = false);

// The width of a line drawn whole: half its size, condensed to its length by
// MeasureTextScale; 0 (the face's own proportions) with fixed sizes, for an
// empty text or when the line has no length left.
int condensedWidth(const QString& text, int size, int length, const LineAttribute& line, int kotei);

// One character of a run (a code point with its variation selectors), its
// half-steps (1 for half-width, 2 otherwise) and where it starts in the text
// in UTF-16 code units.
struct RunCharacter {
    QString text;
    int units = 2;
    int offset = 0;
};

std::vector<RunCharacter> runCharacters(const QString& text);
int runUnits(const std::vector<RunCharacter>& characters);

// The clearance gap for a run of font width w: Clearance tenths of a
// full-width advance.
inline int clearanceGap(int clearance, int width) { return clearance * width * 2 / 10; }

// A short title spread for its own column: two characters with two
// ideographic spaces between them, three with a blank between each two.
// extraUnits tells how many half-steps the spreading added.
struct SpreadTitle {
    QString text;
    int extraUnits = 0;
};
SpreadTitle spreadTitle(const QString& title);

// A title part set above the name: one character between two full-width
// blanks, two with one full-width blank between them, longer as it is.
std::vector<RunCharacter> paddedTitleCharacters(const std::vector<RunCharacter>& part);

// A vertical run drawn one character at a time at x from start.
struct CharacterRun {
    std::vector<RunCharacter> characters;
    int x = 0;
    int start = 0;
    int size = 0;          // font height
    int width = 0;         // font width, also the half-step length
    int spacing = 0;       // extra step after every character
    int clearanceAt = -1;  // code-unit offset of the honorific's first character
    int clearance = 0;     // gap before that character
    bool smallLast = false; // the last character two thirds high, centred in the column
};

void appendCharacterRun(DrawItems& out, const CharacterRun& run, const LineAttribute& line,
                        const LayoutTarget& target);

// A whole vertical line at (x, y).
void appendVerticalLine(DrawItems& out, const QString& text, int x, int y, int size, int width,
                        const LineAttribute& line, const LayoutTarget& target);

// The small-honorific test of a name's honorific field.
bool isSmallHonorific(int keishoIkiSmall, const QString& honorific);

} // namespace morvik
