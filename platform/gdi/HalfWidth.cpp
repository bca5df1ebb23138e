/*
 * Classifies characters by East Asian Width through ICU and splits text into the characters the
 * layouts count and draw. splitCharacters keeps a surrogate pair whole and attaches any variation
 * selectors that follow it; halfWidthUnits then weighs such a character by its first code point
 * alone.
 */
#include "platform/gdi/HalfWidth.h"

#include <unicode/uchar.h>

namespace platform {

bool isVariationSelector(char32_t c)
{
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)
        || (c >= 0x180B && c <= 0x180D);
}

bool isHalfWidth(char32_t codePoint)
{
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_EAST_ASIAN_WIDTH));
    // Ambiguous, Wide, Fullwidth and Neutral widths all land here as false, so they count two
    // units.
    return width == U_EA_NARROW || width == U_EA_HALFWIDTH;
}

int halfWidthUnits(char32_t codePoint)
{
    return isHalfWidth(codePoint) ? 1 : 2;
}

int halfWidthUnits(QStringView character)
{
    if (character.isEmpty())
        return 0;
    char32_t first = character.at(0).unicode();
    // A high surrogate without a low partner after it is measured by the surrogate's own value.
    if (character.size() > 1 && QChar::isHighSurrogate(first) && character.at(1).isLowSurrogate())
        first = QChar::surrogateToUcs4(character.at(0), character.at(1));
    return halfWidthUnits(first);
}

QStringList splitCharacters(QStringView text)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype end = i + 1;
        if (text.at(i).isHighSurrogate() && end < n && text.at(end).isLowSurrogate())
            ++end;
        // Variation selectors belong to the character before them.
        while (end < n) {
            // Example: 葛 (one unit) followed by U+E0100 (a surrogate pair) makes one three-unit
            // string, since the pair decodes to a selector and end moves past both units.
            char32_t next = text.at(end).unicode();
            qsizetype len = 1;
            if (text.at(end).isHighSurrogate() && end + 1 < n && text.at(end + 1).isLowSurrogate()) {
                next = QChar::surrogateToUcs4(text.at(end), text.at(end + 1));
                len = 2;
            }
            if (!isVariationSelector(next))
                break;
            end += len;
        }
        out.append(text.mid(i, end - i).toString());
        i = end;
    }
    return out;
}

} // namespace platform
