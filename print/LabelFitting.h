#pragma once

// Fitting a label line into its length. A label line is drawn at the
// smaller of half its size and the width at which its text spans the
// length (MeasureTextScale). Two cases the plain measure leaves open are
// settled here: a text that measures 0 wide (a zero-width space, a lone
// variation selector) fits any length and keeps half its size, and a length
// made negative by a large Head counts as 0.

#include "settings/LineAttributes.h"

#include <QString>

namespace morvik {

// True when a non-empty text has no extent in the line's measuring font.
bool measuresZeroWide(const QString& text, const LineAttribute& line);

// The fitted font width of a whole line: 0 (the face's own width) with
// fixed sizes or for an empty text.
int labelFittedWidth(const QString& text, int size, int length, const LineAttribute& line, int kotei);

} // namespace morvik
