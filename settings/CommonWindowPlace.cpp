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
    const int primaryLimit = platform::fullScreenRight(primary) - allowance;
    const int top = common::WindowTop.readOr(primary.workArea.top(), store);
    // Stored as a number, the value reads the same whatever the default; a
    // missing one, or one of another type, reads as the default.
    const int left = common::WindowLeft.readOr(primaryLimit, store);
    if (left != common::WindowLeft.readOr(primaryLimit - 1, store))
        return platform::WindowPlace::asStored({primaryLimit, top});
    const QPoint stored = platform::boundedWindowPlace(QPoint(left, top));
    const int limit = platform::fullScreenRight(platform::screenAreaAt(stored, desktop)) - allowance;
    return {{std::min(left, limit), top}, stored};
}

platform::WindowPlace layoutWindowPlace(const platform::Registry& store, const QString& section,
                                        const platform::WindowPlace& common)
{
    const int left = layout::WindowLeft.readInOr(section, common.at.x(), store);
    const int top = layout::WindowTop.readInOr(section, common.at.y(), store);
    // As above: a left of the section's own reads the same whatever the
    // default (flipping the lowest bit changes it without overflow).
    const bool ownLeft = left == layout::WindowLeft.readInOr(section, common.at.x() ^ 1, store);
    return {{left, top}, {ownLeft ? left : common.stored.x(), top}};
}

} // namespace morvik
