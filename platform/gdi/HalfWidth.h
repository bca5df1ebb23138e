#pragma once

// The half-width test of the layouts: a character whose East Asian Width is
// Narrow or Halfwidth counts one unit, every other character two.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

bool isHalfWidth(char32_t codePoint);

// The variation selectors, standard and ideographic (and Mongolian's free ones).
bool isVariationSelector(char32_t codePoint);

// 1 for a half-width character, 2 for any other. A character is a code point
// with the variation selectors after it; only its first code point counts.
int halfWidthUnits(char32_t codePoint);
int halfWidthUnits(QStringView character);

// Splits text into characters: one code point each (a surrogate pair stays
// whole) with any variation selectors that follow it. A lone surrogate is a
// character of its own.
QStringList splitCharacters(QStringView text);

} // namespace platform
