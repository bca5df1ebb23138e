#pragma once

#include "data/DataFileFormat.h"

#include <algorithm>
#include <span>
#include <vector>

namespace morvik {

// A record table of the address form: MaxDataRecords rows plus one that is
// always empty, allocated once. Records stand in rows 0 to n − 1 with a
// non-empty registered name; the first row whose registered name is empty
// ends the table for every loop that walks it, and the spare row lets a
// shift up or a read one past the last record stay inside the table.
template <class Record>
class RecordTable {
public:
    static constexpr int Capacity = MaxDataRecords;

    RecordTable() : rows_(Capacity + 1) {}

    Record& operator[](int row) { return rows_[static_cast<size_t>(row)]; }
    const Record& operator[](int row) const { return rows_[static_cast<size_t>(row)]; }

    // All Capacity + 1 rows, the end row included.
    std::span<const Record> rows() const { return rows_; }
    std::span<Record> rows() { return rows_; }

    // Rows before the first end row, at most Capacity.
    int count() const
    {
        int n = 0;
        while (n < Capacity && !rows_[static_cast<size_t>(n)].isEndOfTable())
            ++n;
        return n;
    }

    void clear()
    {
        for (Record& r : rows_)
            r = Record{};
    }

    // Empties every row, then copies at most Capacity records into rows 0…
    void assign(std::span<const Record> records)
    {
        clear();
        const size_t n = std::min(records.size(), static_cast<size_t>(Capacity));
        for (size_t i = 0; i < n; ++i)
            rows_[i] = records[i];
    }

private:
    std::vector<Record> rows_;
};

} // namespace morvik
