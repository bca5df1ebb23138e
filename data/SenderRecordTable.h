#pragma once

#include "data/RecordTable.h"
#include "data/SenderRecord.h"

namespace morvik {

// SenderTable and SenderFileTable; the sender side has no page map.
using SenderRecordTable = RecordTable<SenderRecord>;

} // namespace morvik
