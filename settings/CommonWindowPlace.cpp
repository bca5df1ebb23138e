/*
 * Works out where a form's window opens. commonWindowPlace derives Common's place from the stored
 * values and the screen list, then layoutWindowPlace lets a form's own section override it, so the
 * common place must be computed first.
 */
#include "settings/CommonWindowPlace.h"

#include "platform/registry/Registry.h"
#include "settings/CommonSettings.h"
#include "settings/LayoutValues.h"

#include <algorithm>

namespace morvik {

platform::WindowPlace commonWindowPlace(const platform::Registry& store,
                                        const QList<platform::ScreenArea>& screens, int allowance)
{
    const QRect standIn(0, 0, 1024, 768);
    const QList<platform::ScreenArea> desktop = screens.isEmpty() ? QList<platform::ScreenArea>{{standIn, standIn}}
                                                                  : screens;
    const platform::ScreenArea& primary = desktop.front();
    // For example, a primary screen whose full right edge is 1920, with an allowance of 500, gives
    // a limit of 1420.
    const int primaryLimit = platform::fullScreenRight(primary) - allowance;
    const int top = common::WindowTop.readOr(primary.workArea.top(), store);
    // A missing left, or one of another type, reads as the default.
    const std::optional<int> storedLeft = common::WindowLeft.stored(store);
    if (!storedLeft)
        return platform::WindowPlace::asStored({primaryLimit, top});
    const int left = *storedLeft;
    const QPoint stored = platform::boundedWindowPlace(QPoint(left, top));
    const int limit = platform::fullScreenRight(platform::screenAreaAt(stored, desktop)) - allowance;
    // Only the left is limited, and only from the right. The unlimited stored point is kept so the
    // frame stays on the screen the limit was counted on.
    return {{std::min(left, limit), top}, stored};
}

platform::WindowPlace layoutWindowPlace(const platform::Registry& store, const QString& section,
                                        const platform::WindowPlace& common)
{
    const std::optional<int> ownLeft = layout::WindowLeft.storedIn(section, store);
    const int top = layout::WindowTop.readInOr(section, common.at.y(), store);
    if (!ownLeft)
        return {{common.at.x(), top}, {common.stored.x(), top}};
    return {{*ownLeft, top}, {*ownLeft, top}};
}

} // namespace morvik
