/*
 * Builds the address form's tables with an identity page map; clear() empties every table, zeroes
 * the selection count, drops the F9 copy and restores that map.
 */
#include "app/AddressFormTables.h"

namespace morvik {

AddressFormTables::AddressFormTables()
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
    SelectedPrintTable.clear();
    SelectedPrintCount = 0;
    CopyBuffer = AddressRecord{};
    resetPageMap();
}

} // namespace morvik
