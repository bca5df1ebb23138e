#include "platform/gdi/WordWrap.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// "strict" rather than ICU's default for Japanese: the default lets a small
// kana or the long vowel mark ー begin a line ("プレビ" / "ュー"), which a
// Japanese reader takes for a fault.
icu::BreakIterator* japaneseLineBreaks()
{
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return iterator.get();
}

// breakBefore[i]: a line may begin at character i. Without ICU's rules every
// character boundary is one, which still loses nothing.
std::vector<bool> breakOpportunities(const std::vector<TextCharacter>& characters)
{
    const size_t n = characters.size();
    std::vector<bool> breakBefore(n + 1, false);
    breakBefore[0] = true;
    breakBefore[n] = true;
    QString text;
    std::vector<int32_t> starts; // UTF-16 offset of each character
    starts.reserve(n);
    for (const TextCharacter& c : characters) {
        starts.push_back(int32_t(text.size()));
        text += c.text;
    }
    icu::BreakIterator* iterator = japaneseLineBreaks();
    if (!iterator || text.size() > INT32_MAX) {
        std::fill(breakBefore.begin(), breakBefore.end(), true);
        return breakBefore;
    }
    const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    iterator->setText(alias);
    size_t i = 0;
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        while (i < n && starts[i] < at)
            ++i;
        // ICU never breaks inside a character as the layout splits them; a
        // boundary that were not a character start is no place to break.
        if (i < n && starts[i] == at)
            breakBefore[i] = true;
    }
    return breakBefore;
}

bool hangs(const TextCharacter& c)
{
    return !c.text.isEmpty() && c.text.front().isSpace();
}

int whole(double width)
{
    return int(std::lround(width));
}

class LineFiller {
public:
    LineFiller(const std::vector<TextCharacter>& characters, int width) : m_chars(characters), m_width(width) {}

    // Places the unit [from, to): its characters, then its hanging whitespace.
    void place(size_t from, size_t to)
    {
        size_t end = to;
        while (end > from && hangs(m_chars[end - 1]))
            --end;
        double wide = m_placedWidth;
        for (size_t i = from; i < end; ++i)
            wide += m_chars[i].advance;
        if (whole(wide) > m_width && m_drawnEnd > m_lineStart) {
            finishLine();
            startLine(from);
            wide = sum(from, end);
        }
        if (end == from && m_drawnEnd == m_lineStart && !m_lines.empty()) {
            // Whitespace alone at the start of a wrapped line belongs to the break.
            startLine(to);
            return;
        }
        if (whole(wide) > m_width && m_drawnEnd == m_lineStart) {
            // Nothing drawn yet on the line: leading whitespace gives way,
            // then the unit goes character by character.
            startLine(from);
            wide = breakApart(from, end);
        }
        if (end > from) {
            m_drawnEnd = end;
            m_drawnWidth = wide;
        }
        m_placedWidth = wide;
        for (size_t i = end; i < to; ++i)
            m_placedWidth += m_chars[i].advance;
    }

    // The open line, unless whitespace that wrapped alone is all it holds:
    // that hangs past the line before and makes no line of its own. An empty
    // paragraph is still one empty line.
    std::vector<WrappedLine> finish()
    {
        if (m_lines.empty() || m_drawnEnd > m_lineStart)
            finishLine();
        return std::move(m_lines);
    }

private:
    double sum(size_t from, size_t to) const
    {
        double wide = 0;
        for (size_t i = from; i < to; ++i)
            wide += m_chars[i].advance;
        return wide;
    }

    void startLine(size_t at)
    {
        m_lineStart = at;
        m_drawnEnd = at;
        m_drawnWidth = 0;
        m_placedWidth = 0;
    }

    void finishLine()
    {
        WrappedLine line;
        for (size_t i = m_lineStart; i < m_drawnEnd; ++i)
            line.text += m_chars[i].text;
        line.width = whole(m_drawnWidth);
        m_lines.push_back(std::move(line));
    }

    // Breaks [from, to) into full lines, each holding as many characters as
    // fit but at least one, and leaves the rest open as the current line.
    // Returns the width of that rest.
    double breakApart(size_t from, size_t to)
    {
        size_t start = from;
        double wide = 0;
        for (size_t i = from; i < to; ++i) {
            const double next = wide + m_chars[i].advance;
            if (i > start && whole(next) > m_width) {
                m_drawnEnd = i;
                m_drawnWidth = wide;
                finishLine();
                startLine(i);
                start = i;
                wide = m_chars[i].advance;
            } else {
                wide = next;
            }
        }
        return wide;
    }

    const std::vector<TextCharacter>& m_chars;
    const int m_width;
    std::vector<WrappedLine> m_lines;
    size_t m_lineStart = 0;
    size_t m_drawnEnd = 0;     // after the line's last drawn character
    double m_drawnWidth = 0;   // of [m_lineStart, m_drawnEnd)
    double m_placedWidth = 0;  // the same with the hanging whitespace after it
};

} // namespace

std::vector<WrappedLine> wordWrap(const std::vector<TextCharacter>& characters, int width)
{
    const std::vector<bool> breakBefore = breakOpportunities(characters);
    LineFiller filler(characters, width);
    size_t from = 0;
    for (size_t i = 1; i <= characters.size(); ++i) {
        if (breakBefore[i]) {
            filler.place(from, i);
            from = i;
        }
    }
    return filler.finish();
}

} // namespace platform
