#include "app/AddressFormTables.h"

namespace morvik {

void AddressFormTables::allocate()
{
    if (allocated())
        return;
    SenderTable.assign(Rows, SenderRow{});
    AddressTable.assign(Rows, AddressRow{});
    AddressFileTable.assign(Rows, AddressRow{});
    SenderFileTable.assign(Rows, SenderRow{});
    SelectedPrintTable.assign(MaxRecords, AddressRow{});
    PageToRowMap.resize(MaxRecords);
    for (int i = 0; i < MaxRecords; ++i)
        PageToRowMap[static_cast<size_t>(i)] = i + 1;
}

void AddressFormTables::clear()
{
    SenderTable.clear();
    AddressTable.clear();
    AddressFileTable.clear();
    SenderFileTable.clear();
    SelectedPrintTable.clear();
    PageToRowMap.clear();
    SelectedPrintCount = 0;
    CopyBuffer = AddressRow{};
    allocate();
}

} // namespace morvik
