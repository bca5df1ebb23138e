#pragma once

// A noshi frame's text split into the lines its columns show: a line is the
// text between two CR LF pairs, at most 20 lines are kept (the rest of the
// text is dropped), an empty text is one empty line, and a text ending in
// CR LF ends with an empty line.

#include <QString>
#include <QStringList>

namespace morvik {

struct NoshiFrameCopy;

struct NoshiFrameLines {
    static constexpr int kMaxLines = 20;

    QStringList lines;         // 1 to 20 lines
    int longest = 0;           // the longest line in UTF-16 code units

    int count() const { return int(lines.size()); }
};

NoshiFrameLines splitNoshiFrameText(const QString& text);

// The split lines handed to the preview's copy of the frame: its first
// lines, line count and longest line. Lines past the count stay as they
// were; nobody reads them.
void copyNoshiFrameLines(const NoshiFrameLines& split, NoshiFrameCopy& copy);

} // namespace morvik
