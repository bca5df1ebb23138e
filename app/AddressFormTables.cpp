#include "app/AddressFormTables.h"

namespace morvik {

AddressFormTables::AddressFormTables() : SelectedPrintTable(MaxRecords)
{
    resetPageMap();
}

void AddressFormTables::resetPageMap()
{
    for (size_t i = 0; i < PageToRowMap.size(); ++i)
        PageToRowMap[i] = static_cast<int>(i) + 1;
}

void AddressFormTables::clear()
{
    SenderTable.clear();
    AddressTable.clear();
    AddressFileTable.clear();
    SenderFileTable.clear();
    SelectedPrintTable.assign(MaxRecords, AddressRecord{});
    SelectedPrintCount = 0;
    CopyBuffer = AddressRecord{};
    resetPageMap();
}

} // namespace morvik
