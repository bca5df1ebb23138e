#pragma once

#include <QString>

#include <array>
#include <vector>

namespace morvik {

// The record tables of the address form. Row r holds page r + 1; the row after
// the last record has an empty first field, so each table has one row more
// than the 3000-record limit. The rows are allocated on first use, so an
// address form that never reads a file stays small; once allocated a table
// never grows (reading a file fills existing rows).
class AddressFormTables {
public:
    static constexpr int MaxRecords = 3000;
    static constexpr int Rows = MaxRecords + 1;
    static constexpr int AddressFields = 18;
    static constexpr int SenderFields = 10;

    using AddressRow = std::array<QString, AddressFields>;
    using SenderRow = std::array<QString, SenderFields>;

    bool allocated() const { return !AddressTable.empty(); }
    void allocate();
    // Every table back to empty texts and the page map to its identity.
    void clear();

    std::vector<SenderRow> SenderTable;
    std::vector<AddressRow> AddressTable;
    // The record taken with F9, in addressee field order (sender mode uses the
    // first ten places in sender field order).
    AddressRow CopyBuffer;
    // Page number − 1 → file row (1-based); the identity until the address
    // list reorders the pages.
    std::vector<int> PageToRowMap;
    std::vector<AddressRow> AddressFileTable;
    std::vector<SenderRow> SenderFileTable;
    std::vector<AddressRow> SelectedPrintTable;
    int SelectedPrintCount = 0;
};

} // namespace morvik
