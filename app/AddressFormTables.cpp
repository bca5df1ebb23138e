#include "app/AddressFormTables.h"

namespace morvik {

AddressFormTables::AddressFormTables() : SelectedPrintTable(MaxRecords)
{
    resetPageMap();
}

void AddressFormTables::resetPageMap()
{
    resetPageToRowMap(PageToRowMap);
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
