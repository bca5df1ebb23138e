/*
 * Tests RecordCommands' insert, remove, count and fileRow on a fixed-size table of three-column
 * rows, where the first row with an empty registered name ends the records. The helper table()
 * builds such a table from a list of names, and names() reads the names back as far as count()
 * reaches. Each test builds a table, applies one command, then compares the names in order and
 * checks that the row just past the last record is still empty. The fileRow test works on a
 * separate page map rather than on a table.
 */
#include "data/RecordCommands.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace morvik {
namespace {

using Row = std::array<QString, 3>;  // registered name, a field, the check mark
using Table = std::vector<Row>;

Table table(const QStringList& names)
{
    // One row more than MaxDataRecords, so even a full table has an empty row after its last
    // record (checked at the end of FullTableRefusesAnInsert).
    Table t(MaxDataRecords + 1);
    for (int i = 0; i < names.size(); ++i)
        t[static_cast<size_t>(i)] = Row{names[i], names[i] + "-x", QString()};
    return t;
}

QStringList names(const Table& t)
{
    QStringList out;
    // Stops at count(), so the empty rows past the last record never reach the compared list.
    for (int i = 0; i < RecordCommands::count(std::span<const Row>(t)); ++i)
        out << t[static_cast<size_t>(i)][0];
    return out;
}

TEST(RecordCommands, InsertPlacesTheRecordAndShiftsTheRest)
{
    struct Case {
        const char* name;
        QStringList before;
        int at;
        QStringList after;
    } cases[] = {
        {"append", {"a", "b", "c"}, 3, {"a", "b", "c", "N"}},
        {"first page", {"a", "b", "c"}, 0, {"N", "a", "b", "c"}},
        {"middle", {"a", "b", "c"}, 1, {"a", "N", "b", "c"}},
        {"page zero after last delete", {"a"}, -1, {"N", "a"}},
        {"past the end", {"a"}, 7, {"a", "N"}},
        {"empty table", {}, 0, {"N"}},
    };
    for (const Case& c : cases) {
        Table t = table(c.before);
        // Positions outside the records are accepted: -1 inserts at the front, and a position past
        // the end appends at count, e.g. {"a"} at 7 gives {"a", "N"}.
        EXPECT_TRUE(RecordCommands::insert(std::span<Row>(t), c.at, Row{"N", "n", ""})) << c.name;
        EXPECT_EQ(names(t), c.after) << c.name;
        // The row after the new last record must stay empty, so shifting the records down must not
        // leave a copy of the old last row behind.
        EXPECT_TRUE(t[static_cast<size_t>(c.after.size())][0].isEmpty()) << c.name;
    }
}

TEST(RecordCommands, InsertKeepsTheCheckMarkOfMovedRecords)
{
    Table t = table({"a", "b"});
    t[0][2] = "#C";
    RecordCommands::insert(std::span<Row>(t), 0, Row{"N", "n", ""});
    // The mark belongs to "a", so it moves with "a" to row 1, and the new record in row 0 has an
    // empty mark.
    EXPECT_EQ(t[0][2], "");
    EXPECT_EQ(t[1][2], "#C");
}

TEST(RecordCommands, FullTableRefusesAnInsert)
{
    QStringList many;
    for (int i = 0; i < MaxDataRecords; ++i)
        many << QString::number(i);
    Table t = table(many);
    // With every record slot filled, insert returns false and changes nothing: row 0 keeps "0" and
    // the spare row stays empty.
    EXPECT_FALSE(RecordCommands::insert(std::span<Row>(t), 0, Row{"N", "n", ""}));
    EXPECT_EQ(t[0][0], "0");
    EXPECT_TRUE(t[MaxDataRecords][0].isEmpty());

    // One record fewer than full, so appending fills the table to exactly MaxDataRecords and still
    // leaves the spare row empty.
    Table almost = table(many.mid(1));
    EXPECT_TRUE(RecordCommands::insert(std::span<Row>(almost), 2999, Row{"N", "n", ""}));
    EXPECT_EQ(RecordCommands::count(std::span<const Row>(almost)), MaxDataRecords);
    EXPECT_TRUE(almost[MaxDataRecords][0].isEmpty());
}

TEST(RecordCommands, RemoveClosesTheGap)
{
    struct Case {
        const char* name;
        QStringList before;
        int at;
        bool removed;
        QStringList after;
    } cases[] = {
        {"first", {"a", "b", "c"}, 0, true, {"b", "c"}},
        {"last", {"a", "b", "c"}, 2, true, {"a", "b"}},
        {"only", {"a"}, 0, true, {}},
        {"page zero", {"a"}, -1, false, {"a"}},
        {"no record there", {"a"}, 1, false, {"a"}},
    };
    for (const Case& c : cases) {
        Table t = table(c.before);
        // Removing at -1 or past the last record returns false and leaves the table as it was.
        EXPECT_EQ(RecordCommands::remove(std::span<Row>(t), c.at), c.removed) << c.name;
        EXPECT_EQ(names(t), c.after) << c.name;
        // Checks the second column of the row that held the old last record, so removal must clear
        // the vacated row fully.
        EXPECT_TRUE(t[static_cast<size_t>(c.before.size())][1].isEmpty()) << c.name;
    }
}

TEST(RecordCommands, FileRowFollowsARenumberedPageMap)
{
    // The address list sorted three records backwards: page 1 is file row 3.
    std::vector<int> map(MaxDataRecords);
    for (int i = 0; i < MaxDataRecords; ++i)
        map[static_cast<size_t>(i)] = i + 1;
    // The map holds a 1-based file row for each page (index page-1). fileRow turns it into a
    // 0-based row: page 1 reads map[0] = 3 and gives 2. Page 0 and page 4 fall outside the 3
    // records and give -1.
    map[0] = 3;
    map[2] = 1;
    struct Case {
        int page;
        int row;
    } cases[] = {{1, 2}, {2, 1}, {3, 0}, {0, -1}, {4, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(RecordCommands::fileRow(map, c.page, 3), c.row) << c.page;

    map[1] = 9;  // a stale entry naming a row past the records
    // An entry larger than the record count (9 > 3) is refused with -1 rather than returned as a
    // row.
    EXPECT_EQ(RecordCommands::fileRow(map, 2, 3), -1);
}

} // namespace
} // namespace morvik
