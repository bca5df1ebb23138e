#pragma once

#include "data/AddressRecord.h"
#include "data/RecordTable.h"

#include <array>

namespace morvik {

// AddressTable (page order) and AddressFileTable (file order) are both of this type.
using AddressRecordTable = RecordTable<AddressRecord>;

// Page p of the addressee file is row PageToRowMap[p − 1] (1-based) of the
// file-order table.
using PageToRowMap = std::array<int, MaxDataRecords>;

// Page p on file row p: the map before the address list reorders the pages.
inline void resetPageToRowMap(PageToRowMap& map)
{
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<int>(i) + 1;
}

} // namespace morvik
