#pragma once

// The table side of the record commands: where an added record goes, how a
// deleted one closes its gap, and which file row a page names. The tables are
// the form's fixed-size record tables (MaxDataRecords rows plus the empty end
// row); a row is any array of texts whose field 0 is the registered name.
// Nothing here touches a widget or a file.

#include "data/DataFileFormat.h"

#include <QString>

#include <algorithm>
#include <span>

namespace morvik {

class RecordCommands {
public:
    // A blank registered name is stored as "***".
    static QString blankNameMark() { return QStringLiteral("***"); }

    // Rows before the first empty registered name, at most MaxDataRecords.
    template <class Row> static int count(std::span<const Row> rows)
    {
        const int limit = std::min<int>(static_cast<int>(rows.size()), MaxDataRecords);
        int n = 0;
        while (n < limit && !rows[static_cast<size_t>(n)][0].isEmpty())
            ++n;
        return n;
    }
    template <class Row> static int count(std::span<Row> rows) { return count(std::span<const Row>(rows)); }

    // Puts `row` at `at`, moving the records from there on down by one. A
    // position outside 0…count becomes the nearer end: a Shift+add while the
    // page is 0 (the last record was just deleted) inserts at row 0. Refused
    // (false, nothing moved) when the table is full.
    template <class Row> static bool insert(std::span<Row> rows, int at, const Row& row)
    {
        const int n = count(rows);
        if (n >= MaxDataRecords || n + 1 >= static_cast<int>(rows.size()))
            return false;
        at = std::clamp(at, 0, n);
        for (int r = n; r > at; --r)
            rows[static_cast<size_t>(r)] = rows[static_cast<size_t>(r - 1)];
        rows[static_cast<size_t>(at)] = row;
        return true;
    }

    // Removes the record at `at`: every row below moves up by one and the
    // last record's row becomes empty. False when `at` holds no record.
    template <class Row> static bool remove(std::span<Row> rows, int at)
    {
        const int n = count(rows);
        if (at < 0 || at >= n)
            return false;
        for (int r = at; r < n - 1; ++r)
            rows[static_cast<size_t>(r)] = rows[static_cast<size_t>(r + 1)];
        rows[static_cast<size_t>(n - 1)] = Row{};
        return true;
    }

    // The 0-based file row of page `page` (from 1) through the page-to-row
    // map (1-based rows), or −1 when the page or its map entry names no
    // record of a table holding `records` records.
    static int fileRow(std::span<const int> pageToRow, int page, int records)
    {
        if (page < 1 || page > records || page > static_cast<int>(pageToRow.size()))
            return -1;
        const int row = pageToRow[static_cast<size_t>(page - 1)] - 1;
        return row >= 0 && row < records ? row : -1;
    }
};

} // namespace morvik
