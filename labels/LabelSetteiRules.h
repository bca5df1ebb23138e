#pragma once

// The number rules of the label settings dialog: how a margin edit's text
// reads as tenths of a millimetre, the texts the dialog writes back, and the
// largest value each margin and gap may take so that every cell of the A4
// sheet stays at least 5.0 mm wide and high.

#include "labels/LabelGrid.h"

#include <QString>

namespace morvik::labelsettei {

// The six margin edits, in the order of their timers (11..16 and 1..6).
enum Margin { Left, Right, Top, Bottom, ColumnGap, RowGap, MarginCount };

int& marginOf(labels::LabelPreset& p, Margin m);
int marginOf(const labels::LabelPreset& p, Margin m);

// True while every character is a digit or ".".
bool marginCharactersValid(const QString& text);

// Tenths from the text: the integer before the first "." times ten plus the
// one character after it ("12.34" is 123, ".5" is 5, "12a" is 120). Pieces
// without leading digits read as 0.
int marginTenths(const QString& text);

// "%.1f" of tenths / 10: 100 shows "10.0".
QString marginDisplayText(int tenths);

// The decimal digits of a limit with a point before the last one: 1234 shows
// "123.4", 5 shows ".5".
QString limitText(int tenths);

// The largest value the margin may take with the other values as they are,
// within 0..1000. A gap's limit is only asked for with more than one column
// (row).
int marginLimit(const labels::LabelPreset& p, Margin m);

// Whether the gap edits take entries at all.
bool marginEditable(const labels::LabelPreset& p, Margin m);

} // namespace morvik::labelsettei
