#include "settings/CommonWindowPlace.h"

#include "platform/registry/Registry.h"
#include "platform/ui/StoredWindowPlace.h"
#include "settings/CommonSettings.h"

#include <algorithm>

namespace morvik {

QPoint commonWindowPlace(const platform::Registry& store, const QList<platform::ScreenArea>& screens, int allowance)
{
    const QRect standIn(0, 0, 1024, 768);
    const QList<platform::ScreenArea> desktop = screens.isEmpty() ? QList<platform::ScreenArea>{{standIn, standIn}}
                                                                  : screens;
    const platform::ScreenArea& primary = desktop.front();
    const int primaryLimit = platform::fullScreenRight(primary) - allowance;
    const int top = common::WindowTop.readOr(primary.workArea.top(), store);
    // Stored as a number, the value reads the same whatever the default; a
    // missing one, or one of another type, reads as the default.
    const int left = common::WindowLeft.readOr(primaryLimit, store);
    if (left != common::WindowLeft.readOr(primaryLimit - 1, store))
        return {primaryLimit, top};
    const QPoint stored = platform::boundedWindowPlace(QPoint(left, top));
    const int limit = platform::fullScreenRight(platform::screenAreaAt(stored, desktop)) - allowance;
    return {std::min(left, limit), top};
}

} // namespace morvik
