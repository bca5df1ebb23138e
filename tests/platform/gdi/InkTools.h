/*
 * Each helper first clips the region to the image, so callers may pass regions that run off the
 * edges. Each then scans the region pixel by pixel with the same ink test.
 */
#pragma once

// Small raster helpers for the drawing tests: where the ink of a region lies.

#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <climits>

namespace gditest {

inline bool isInk(QRgb c)
{
    // Only pixels darker than gray level 160 count as ink, so faint antialiased fringes are left
    // out.
    return qGray(c) < 160;
}

// Bounding box of the dark pixels within region (empty when none).
inline QRect inkBox(const QImage& image, QRect region)
{
    region = region.intersected(image.rect());
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The INT_MAX sentinel survives only when no pixel was ink. QRect built from two corners is
    // inclusive, so its width is right minus left plus one.
    if (left == INT_MAX)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QPointF inkCentre(const QImage& image, QRect region)
{
    region = region.intersected(image.rect());
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isInk(image.pixel(x, y))) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    // This is the mean position of the ink pixels, and (-1, -1) marks a region that has none.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

inline int inkCount(const QImage& image, QRect region)
{
    region = region.intersected(image.rect());
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += isInk(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace gditest
