/*
 * Turns each navigation input into a 1-based page, or nothing when no records exist or a list
 * index falls outside them.
 */
#include "app/PageNavigation.h"

#include <algorithm>

namespace morvik {

std::optional<int> PageNavigation::fromPageField(int typed, int recordCount)
{
    if (recordCount <= 0)
        return std::nullopt;
    // Out-of-range numbers snap to an end: with 5 records, 0 gives page 1 and 9 gives page 5.
    return std::clamp(typed, 1, recordCount);
}

std::optional<int> PageNavigation::first(int recordCount)
{
    if (recordCount <= 0)
        return std::nullopt;
    return 1;
}

std::optional<int> PageNavigation::last(int recordCount)
{
    if (recordCount <= 0)
        return std::nullopt;
    return recordCount;
}

std::optional<int> PageNavigation::fromListIndex(int index, int recordCount)
{
    if (index < 0 || index >= recordCount)
        return std::nullopt;
    return index + 1;
}

} // namespace morvik
