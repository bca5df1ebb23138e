#include "data/AddressRecordTable.h"
#include "data/RecordCommands.h"
#include "data/SenderRecordTable.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

using morvik::AddressRecord;
using morvik::AddressRecordTable;
using morvik::SenderRecord;
using morvik::SenderRecordTable;

AddressRecord named(const QString& name)
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = name;
    return r;
}

// Rows are made as they are first reached; what the table holds and where a
// row lives must not depend on that.
TEST(RecordTable, ReadsAsFullTableOfEmptyRowsAndRowsNeverMove)
{
    AddressRecordTable t;
    EXPECT_EQ(t.count(), 0);
    const AddressRecordTable& view = t;
    EXPECT_TRUE(view[AddressRecordTable::Capacity].isEndOfTable()) << "the spare row reads empty";

    t[0] = named(QStringLiteral("一"));
    t[1] = named(QStringLiteral("二"));
    const AddressRecord* first = &t[0];
    QString& kept = t[1][AddressRecord::Namae];

    t[2999] = named(QStringLiteral("末"));  // makes every row up to it
    EXPECT_EQ(&t[0], first) << "a row made later must not move the ones before it";
    kept = QStringLiteral("名前");
    EXPECT_EQ(view[1][AddressRecord::Namae], QStringLiteral("名前"));
    EXPECT_EQ(t.count(), 2) << "row 2 is still the end of the table";
    EXPECT_EQ(t.rows().size(), size_t(AddressRecordTable::Rows));
    EXPECT_EQ(view[2999][AddressRecord::Torokumei], QStringLiteral("末"));
}

TEST(RecordTable, CopiesClearAndAssignKeepTheRows)
{
    AddressRecordTable a;
    for (int i = 0; i < 3000; ++i)
        a[i] = named(QString::number(i + 1));
    EXPECT_EQ(a.count(), 3000) << "a full table ends at its capacity, the spare row aside";

    AddressRecordTable small;
    small[0] = named(QStringLiteral("x"));
    const AddressRecord* row0 = &small[0];
    small = a;  // a full table into one that made one row
    EXPECT_EQ(&small[0], row0) << "assignment keeps the table's own place";
    EXPECT_EQ(small.count(), 3000);

    const AddressRecordTable copy(small);
    EXPECT_EQ(copy.count(), 3000);
    EXPECT_EQ(copy[2999][AddressRecord::Torokumei], QStringLiteral("3000"));

    small.clear();
    EXPECT_EQ(small.count(), 0);
    EXPECT_EQ(&small[0], row0);

    const std::vector<AddressRecord> two{named(QStringLiteral("a")), named(QStringLiteral("b"))};
    a.assign(two);
    EXPECT_EQ(a.count(), 2);
    EXPECT_TRUE(a[2].isEndOfTable()) << "assign empties what the table held before";

    // A smaller table assigned over a full one: the span and the rows handed
    // out before still hold, the rows past the smaller table's now empty.
    AddressRecordTable full;
    full[2999] = named(QStringLiteral("末"));
    const std::span<AddressRecord> span = full.rows();
    const AddressRecord& last = full[2999];
    AddressRecordTable one;
    one[0] = named(QStringLiteral("一"));
    full = one;
    EXPECT_TRUE(last.isEndOfTable());
    EXPECT_EQ(span[0][AddressRecord::Torokumei], QStringLiteral("一"));
    EXPECT_TRUE(span[2999].isEndOfTable());
    EXPECT_EQ(full.rows().data(), span.data());
    EXPECT_EQ(full.count(), 1);
}

// Insert and remove shift the whole span, as the form's 追加 and 削除 do.
TEST(RecordTable, ShiftsOverTheWholeSpanOfAFreshTable)
{
    SenderRecordTable t;
    SenderRecord r;
    r[SenderRecord::Torokumei] = QStringLiteral("差出人");
    ASSERT_TRUE(morvik::RecordCommands::insert(t.rows(), 0, r));
    EXPECT_EQ(t.count(), 1);
    morvik::RecordCommands::remove(t.rows(), 0);
    EXPECT_EQ(t.count(), 0);
}

} // namespace
