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

} // namespace morvik
