#pragma once

#include "data/DataFileFormat.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace morvik {

// A record table of the address form: MaxDataRecords rows plus one that is
// always empty. Records stand in rows 0 to n − 1 with a non-empty registered
// name; the first row whose registered name is empty ends the table for
// every loop that walks it, and the spare row lets a shift up or a read one
// past the last record stay inside the table.
//
// The form holds four of these (about 4 MB) from its start, mostly never
// filled. Their place is reserved at once and never moves, but a row is made
// only when it is first reached (by index, or by asking for the span of
// rows); a row not made yet is an empty record either way. A row once made
// stays made, whatever is assigned or cleared, so references and spans
// handed out stay valid for the table's life, as they did when every row was
// made up front.
template <class Record>
class RecordTable {
public:
    static constexpr int Capacity = MaxDataRecords;
    static constexpr int Rows = Capacity + 1;

    RecordTable() { rows_.reserve(Rows); }
    RecordTable(const RecordTable& other) : RecordTable() { rows_ = other.rows_; }
    RecordTable& operator=(const RecordTable& other)
    {
        if (this == &other)
            return *this;
        // Row by row into the reserved place: no row moves, and rows made
        // here that the other table has not made become empty, not undone.
        const size_t theirs = other.rows_.size();
        makeRows(static_cast<int>(theirs));
        std::copy(other.rows_.begin(), other.rows_.end(), rows_.begin());
        std::fill(rows_.begin() + static_cast<std::ptrdiff_t>(theirs), rows_.end(), Record{});
        return *this;
    }

    Record& operator[](int row)
    {
        makeRows(row + 1);
        return rows_[static_cast<size_t>(row)];
    }
    const Record& operator[](int row) const
    {
        makeRows(row + 1);
        return rows_[static_cast<size_t>(row)];
    }

    // All Rows rows, the end row included.
    std::span<const Record> rows() const
    {
        makeRows(Rows);
        return rows_;
    }
    std::span<Record> rows()
    {
        makeRows(Rows);
        return rows_;
    }

    // Rows before the first end row, at most Capacity.
    int count() const
    {
        const int made = static_cast<int>(std::min(rows_.size(), static_cast<size_t>(Capacity)));
        int n = 0;
        while (n < made && !rows_[static_cast<size_t>(n)].isEndOfTable())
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
        makeRows(static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            rows_[i] = records[i];
    }

private:
    // Rows not made yet are empty records either way, so making them does
    // not change what the table holds; hence also from the const readers.
    void makeRows(int n) const
    {
        if (rows_.size() < static_cast<size_t>(n))
            rows_.resize(static_cast<size_t>(n));
    }

    mutable std::vector<Record> rows_;
};

} // namespace morvik
