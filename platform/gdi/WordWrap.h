#pragma once

// Word wrap of one paragraph (a text without line breaks), as DrawText's
// DT_WORDBREAK sets it: Japanese line breaking by ICU's line break iterator
// for Japanese at the strict level. A line never begins with a closing
// bracket, 、。，．！？ー, a small kana or the like, never ends with an
// opening bracket, and a Latin word or number stays whole.
//
// Lines are filled greedily; a line's width is the sum of its characters'
// advances, added as each unit is placed, and rounded to whole logical units
// as GetTextExtentPoint32 rounds the line. Whitespace at the end of a line
// (spaces, tabs, the ideographic space) hangs past the line's end: it is
// neither measured nor drawn. A unit wider than the line on its own is broken
// between characters, at least one character a line, so nothing is lost.

#include "platform/gdi/DrawCall.h"

#include <QString>

#include <vector>

namespace platform {

struct WrappedLine {
    QString text;
    int width = 0; // logical units
};

// characters: the paragraph as layoutText splits and measures it. An empty
// paragraph is one empty line.
std::vector<WrappedLine> wordWrap(const std::vector<TextCharacter>& characters, int width);

} // namespace platform
