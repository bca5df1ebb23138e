/*
 * Reads the desktop's screens from Qt and provides plain geometry over them for window placement.
 * It lists screens with the primary first, picks the screen that holds or is nearest to a point,
 * moves a frame into a work area and tests whether two rectangles share rows. Only screenAreas and
 * workAreaOf ask Qt; the other functions take the list as a parameter.
 */
#include "platform/ui/ScreenAreas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace platform {

QList<ScreenArea> screenAreas()
{
    QList<ScreenArea> out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        out.append({primary->geometry(), primary->availableGeometry()});
    // The primary screen is skipped here because it was already added first, so it appears once.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            out.append({screen->geometry(), screen->availableGeometry()});
    }
    // This fallback guarantees that front() in workAreaOf always has an element.
    if (out.isEmpty()) {
        const QRect standIn(0, 0, 1024, 768);
        out.append({standIn, standIn});
    }
    return out;
}

namespace {

// Distance along one axis from `v` to the half-open span [from, from + size).
qint64 axisDistance(int v, int from, int size)
{
    // For example, against the span 10..19, v = 5 gives 5, v = 25 gives 25 - 19 = 6, and any v
    // inside gives 0. A size of zero or less counts as one pixel.
    if (v < from)
        return qint64(from) - v;
    const qint64 last = qint64(from) + std::max(size, 1) - 1;
    return v > last ? v - last : 0;
}

} // namespace

ScreenArea screenAreaAt(QPoint at, const QList<ScreenArea>& screens)
{
    const ScreenArea* nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const ScreenArea& s : screens) {
        const qint64 dx = axisDistance(at.x(), s.geometry.x(), s.geometry.width());
        const qint64 dy = axisDistance(at.y(), s.geometry.y(), s.geometry.height());
        // The squared distance suffices for comparison. A point inside scores 0, and the strict
        // less-than keeps the earlier screen on a tie.
        const qint64 d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    return nearest ? *nearest : ScreenArea{};
}

QRect workAreaOf(const QWidget* window)
{
    if (const QScreen* screen = window ? window->screen() : nullptr)
        return screen->availableGeometry();
    return screenAreas().front().workArea;
}

bool onAScreen(QPoint at, const QList<ScreenArea>& screens, const QRect& workArea)
{
    if (screens.isEmpty())
        return workArea.contains(at);
    return std::any_of(screens.begin(), screens.end(),
                       [at](const ScreenArea& s) { return s.geometry.contains(at); });
}

int fullScreenRight(const ScreenArea& screen)
{
    return screen.geometry.left() + screen.workArea.width();
}

QPoint whollyWithin(const QRect& frame, const QRect& workArea)
{
    // QRect::right() is the last pixel, hence the +1. For example, with a work area 0..1919 and a
    // frame at 1800 of width 300, the upper bound is 1920 - 300 = 1620, so x becomes 1620.
    const int x = frame.width() >= workArea.width()
        ? workArea.left()
        : qBound(workArea.left(), frame.left(), workArea.right() + 1 - frame.width());
    const int y = frame.height() >= workArea.height()
        ? workArea.top()
        : qBound(workArea.top(), frame.top(), workArea.bottom() + 1 - frame.height());
    return QPoint(x, y);
}

bool sharesRows(const QRect& a, const QRect& b)
{
    // Bottoms are exclusive. For example, a at y 0 with height 100 and b at y 100 share no row,
    // since 100 < 100 fails. An empty rectangle shares none.
    const qint64 aBottom = qint64(a.y()) + a.height();
    const qint64 bBottom = qint64(b.y()) + b.height();
    return a.height() > 0 && b.height() > 0 && a.y() < bBottom && b.y() < aBottom;
}

} // namespace platform
