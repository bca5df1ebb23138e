/*
 * Reads raw Common values and replaces any out-of-range one with its declared default, so callers
 * never get an index the program cannot use.
 */
#include "settings/CheckedSettings.h"

#include "settings/CommonSettings.h"
#include "settings/LayoutSection.h"

namespace morvik {

int CheckedSettings::viewNumber(const platform::Registry& r)
{
    const int v = common::ViewNumber.read(r);
    return v >= 1 && v <= 3 ? v : common::ViewNumber.defaultValue;
}

int CheckedSettings::switchNumber(const platform::Registry& r)
{
    const int v = common::SwitchNumber.read(r);
    return v == 0 || v == 1 ? v : common::SwitchNumber.defaultValue;
}

int CheckedSettings::futoSize(const platform::Registry& r)
{
    return clampFutoSize(common::FutoSize.read(r), common::FreeSizeOrder.read(r));
}

int CheckedSettings::clampFutoSize(int stored, const QString& freeSizeOrder)
{
    // The last valid size is the one just before the first free size, plus the number of free
    // sizes the order text registers. With none registered, only sizes up to kFirstFreeSize - 1
    // pass.
    const int last = LayoutSection::kFirstFreeSize - 1 + LayoutSection::freeSizeCount(freeSizeOrder);
    return stored >= 0 && stored <= last ? stored : common::FutoSize.defaultValue;
}

} // namespace morvik
