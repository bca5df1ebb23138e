#pragma once

#include "data/AddressRecordTable.h"
#include "data/SenderRecordTable.h"

#include <vector>

namespace morvik {

// The record tables of the address form, in the data library's own record
// types. Row r of a page table holds page r + 1; the row after the last
// record has an empty registered name, so each table has one row more than
// the 3000-record limit.
class AddressFormTables {
public:
    static constexpr int MaxRecords = MaxDataRecords;
    static constexpr int Rows = AddressRecordTable::Rows;

    AddressFormTables();

    // Every table back to empty records and the page map to its identity.
    void clear();
    void resetPageMap();

    SenderRecordTable SenderTable;
    AddressRecordTable AddressTable;
    // The record taken with F9, in addressee field order (sender mode uses the
    // first ten places in sender field order).
    AddressRecord CopyBuffer;
    // Page number − 1 → file row (1-based); the identity until the address
    // list reorders the pages.
    morvik::PageToRowMap PageToRowMap{};
    AddressRecordTable AddressFileTable;
    SenderRecordTable SenderFileTable;
    // The records the address list chose for printing; only the first
    // SelectedPrintCount are printed.
    std::vector<AddressRecord> SelectedPrintTable;
    int SelectedPrintCount = 0;
};

} // namespace morvik
