/*
 * Splits a frame's text at each CR LF into at most 20 lines, noting the longest line's length, and
 * copies the result into the preview's fixed-size frame copy.
 */
#include "noshi/NoshiFrameText.h"

#include "preview/PreviewState.h"

#include <algorithm>

namespace morvik {

NoshiFrameLines splitNoshiFrameText(const QString& text)
{
    static const QString crlf = QStringLiteral("\r\n");
    NoshiFrameLines out;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(crlf, start);
        if (end < 0) {
            out.lines.append(text.mid(start));
            break;
        }
        out.lines.append(text.mid(start, end - start));
        start = end + 2;
        // Checked only after a CR LF, so the 20th line ends the split and all text after its CR LF
        // is dropped.
        if (out.lines.size() == NoshiFrameLines::kMaxLines)
            break;
    }
    for (const QString& line : out.lines)
        out.longest = std::max(out.longest, int(line.size()));
    return out;
}

void copyNoshiFrameLines(const NoshiFrameLines& split, NoshiFrameCopy& copy)
{
    const int n = std::min(split.count(), NoshiFrameCopy::kMaxLines);
    for (int i = 0; i < n; ++i)
        copy.lines[std::size_t(i)] = split.lines[i];
    copy.lineCount = n;
    copy.longestLine = split.longest;
}

} // namespace morvik
