#pragma once

// Which page a navigation control leads to. Every answer is a page from 1 to
// the record count, or nothing when there is no such page (no records, or a
// list selection of −1): then the control does nothing, so no code ever reads
// row −1 of a table.

#include <optional>

namespace morvik {

class PageNavigation {
public:
    // The page field: a typed number is corrected to the nearest end.
    static std::optional<int> fromPageField(int typed, int recordCount);
    static std::optional<int> first(int recordCount);
    static std::optional<int> last(int recordCount);
    // The registered-name list: entry i belongs to page i + 1.
    static std::optional<int> fromListIndex(int index, int recordCount);
};

} // namespace morvik
