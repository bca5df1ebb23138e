#pragma once

// Where one character of a drawn text lies on the device, and whether what
// was drawn there is a face's empty box: the glyph a face draws for a
// character it has no glyph for. The IPA faces' box is a frame with a cross
// in it, so its ink runs the whole length of every side of its ink box; the
// outer strokes of a kanji such as 𠮷 touch each side only in part.

#include "platform/gdi/DrawCall.h"

#include <QImage>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cstddef>

namespace morvik::test {

// The device pixels of the em box of character `index` of `run` (full
// width, not condensed): the em square on the character's baseline, 0.88 em
// above it and 0.12 below as the Japanese faces set their kanji, shrunk by
// `inset` of the em on every side so that the neighbours' edges stay out.
inline QRect characterCell(const platform::TextRun& run, std::size_t index, double inset = 0.03)
{
    const platform::TextCharacter& c = run.characters.at(index);
    const double k = run.emPixels / run.cellHeight;
    const double em = run.emPixels;
    const double start = c.offset * k;
    const double top = run.ascent * k - 0.88 * em; // the em box's top, from the cell's top
    // In the text's frame: x along the text, y from the cell's top toward
    // the character bottoms; an upright character's top faces the start.
    const QRectF box = c.upright ? QRectF(start + top, 0, em, em) : QRectF(start, top, em, em);
    const QRectF cell = box.adjusted(inset * em, inset * em, -inset * em, -inset * em);
    return run.frame.map(QPolygonF(cell)).boundingRect().toAlignedRect();
}

// Of the four sides of the ink box inside `area`, the least share of the
// side's pixels that are ink (the best of its outermost three lines, for
// smoothed edges); 0 without ink.
inline double inkedFrameShare(const QImage& image, QRect area)
{
    area &= image.rect();
    auto ink = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return 0.0;
    auto row = [&](int y) {
        int n = 0;
        for (int x = left; x <= right; ++x)
            n += ink(x, y);
        return double(n) / (right - left + 1);
    };
    auto column = [&](int x) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            n += ink(x, y);
        return double(n) / (bottom - top + 1);
    };
    // The best of the three lines from `edge` inward (`step` 1 or -1).
    auto outer = [](auto share, int edge, int step, int low, int high) {
        double best = 0.0;
        for (int i = 0; i < 3; ++i)
            best = std::max(best, share(std::clamp(edge + i * step, low, high)));
        return best;
    };
    return std::min({outer(row, top, 1, top, bottom), outer(row, bottom, -1, top, bottom),
                     outer(column, left, 1, left, right), outer(column, right, -1, left, right)});
}

// Ink framed all round, as the empty box is.
inline bool looksLikeEmptyBox(const QImage& image, QRect area)
{
    return inkedFrameShare(image, area) > 0.8;
}

} // namespace morvik::test
