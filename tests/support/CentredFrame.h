/*
 * Checks a dialog frame's rectangle against its owner's and the work area's, one axis at a time.
 * standsCentredOver runs standsAlong across and down, then joins any failures into one message
 * that names all three rectangles. standsAlong works in doubled coordinates, so a centre that
 * falls on a half pixel stays a whole number.
 */
#pragma once

// Where a dialog's frame is to stand over its owner's frame: centred over
// it, within the half pixel an odd difference of sizes leaves, unless
// centred it would run past an edge of the work area; then at that edge.

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

namespace morvik::test {

inline QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline ::testing::AssertionResult standsAlong(const char* axis, int at, int size, int ownerAt, int ownerSize,
                                              int areaAt, int areaSize)
{
    // Twice the centred start. Example: owner at 100 with width 400 and frame width 201 give 200 +
    // 400 − 201 = 399, a centred start of 199.5. A start of 199 then gives −1 and a start of 200
    // gives 1, and both pass.
    const int twiceCentred = 2 * ownerAt + ownerSize - size;
    // Centred, the frame would start before the work area, so it must start at the area's start;
    // this test is made before the end test.
    if (twiceCentred < 2 * areaAt) {
        if (at != areaAt)
            return ::testing::AssertionFailure()
                   << "its " << axis << " start is " << at << ", not the work area's " << areaAt;
    } else if (twiceCentred + 2 * size > 2 * (areaAt + areaSize)) {
        // Centred, the frame would end past the work area, so its end must meet the area's end.
        if (at + size != areaAt + areaSize)
            return ::testing::AssertionFailure()
                   << "its " << axis << " end is " << at + size << ", not the work area's " << areaAt + areaSize;
    } else if (2 * at - twiceCentred < -1 || 2 * at - twiceCentred > 1) {
        return ::testing::AssertionFailure()
               << "its " << axis << " centre is off the owner's by " << (2 * at - twiceCentred) / 2.0;
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult standsCentredOver(const QRect& frame, const QRect& owner, const QRect& workArea)
{
    ::testing::AssertionResult across =
        standsAlong("horizontal", frame.x(), frame.width(), owner.x(), owner.width(), workArea.x(), workArea.width());
    ::testing::AssertionResult down =
        standsAlong("vertical", frame.y(), frame.height(), owner.y(), owner.height(), workArea.y(), workArea.height());
    if (across && down)
        return ::testing::AssertionSuccess();
    // The two messages are joined by "; " only when both axes fail.
    return ::testing::AssertionFailure() << "the frame " << describe(frame).toStdString() << " over "
                                         << describe(owner).toStdString() << " in " << describe(workArea).toStdString()
                                         << ": " << (across ? "" : across.message()) << (across || down ? "" : "; ")
                                         << (down ? "" : down.message());
}

} // namespace morvik::test
