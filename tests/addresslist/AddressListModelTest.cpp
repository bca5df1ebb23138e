// The address list without its window: keyword folding and matching, the
// walk through the hits, sorts and the file rows they leave behind, check
// marks that follow their records, and what a cell edit stores.

#include "addresslist/AddressListModel.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// Builds a record with only the registered name, postcode, first address line and check mark set;
// every other field stays empty.
AddressRecord rec(const QString& name, const QString& postcode = {}, const QString& address = {},
                  const QString& check = {})
{
    AddressRecord r{};
    r[AddressRecord::Torokumei] = name;
    r[AddressRecord::Yubin] = postcode;
    r[AddressRecord::Jusho1] = address;
    r[AddressRecord::CheckMark] = check;
    return r;
}

// One search case: the keyword, the record it is tried on, and whether it should match.
struct SearchCase {
    const char* what;
    QString keyword;
    AddressRecord record;
    bool hit;
};

TEST(AddressListSearch, FoldsKeywordAndRecordAlike)
{
    const SearchCase cases[] = {
        {"ASCII hyphen finds bare digits", u"123-4567"_s, rec(u"a"_s, u"1234567"_s), true},
        {"full-width digits and hyphen", u"123-4567"_s, rec(u"a"_s, u"１２３－４５６７"_s), true},
        {"full-width digits and long vowel", u"123-4567"_s, rec(u"a"_s, u"１２３ー４５６７"_s), true},
        {"bare digits find a hyphenated postcode", u"1234567"_s, rec(u"a"_s, u"123-4567"_s), true},
        {"full-width keyword digits", u"１２３４５６７"_s, rec(u"a"_s, u"123-4567"_s), true},
        {"another postcode", u"123-4568"_s, rec(u"a"_s, u"1234567"_s), false},
        {"every word must occur", u"東京 大阪"_s, rec(u"a"_s, {}, u"東京都千代田区"_s), false},
        {"words in any field", u"東京 山田"_s, rec(u"山田"_s, {}, u"東京都千代田区"_s), true},
        {"letters fold to lower case", u"ABC"_s, rec(u"xabcx"_s), true},
        {"full-width letters fold too", u"ＡＢＣ"_s, rec(u"ａｂｃ"_s), true},
        {"only blanks match everything", u"   "_s, rec(u"a"_s), true},
        {"only hyphens match everything", u"-ー－"_s, rec(u"a"_s), true},
        {"long vowel in an address is a hyphen", u"1ー2"_s, rec(u"a"_s, {}, u"1-2"_s), true},
        {"hyphens outside the postcode stay", u"12"_s, rec(u"a"_s, {}, u"1-2"_s), false},
        {"the check mark is not searched", u"#c"_s, rec(u"a"_s, {}, {}, u"#C"_s), false},
        {"the field separator is searched", u"###a"_s, rec(u"a"_s), true},
    };
    // Keyword and record are folded by the same routines, so each case checks both sides of the
    // folding together.
    for (const SearchCase& c : cases) {
        const QStringList words = AddressListSearch::keywordWords(c.keyword);
        EXPECT_EQ(AddressListSearch::matches(words, AddressListSearch::searchText(c.record)), c.hit) << c.what;
    }
}

TEST(AddressListSearch, KeywordIsCutTo100UnitsAnd50Words)
{
    // The 101st character never reaches the words.
    const QString longWord = QString(100, u'x') + u"y"_s;
    // With 101 characters only the first 100 x survive and the y is lost.
    EXPECT_EQ(AddressListSearch::keywordWords(longWord), QStringList{QString(100, u'x')});

    // Text after the fiftieth blank is dropped: "zzz" is never required.
    const QStringList words = AddressListSearch::keywordWords(QString(55, u' ') + u"zzz"_s);
    // 55 blanks plus "zzz": the list stops at 50 words, and since a record without "zzz" still
    // matches, none of those words demands it.
    ASSERT_EQ(words.size(), 50);
    EXPECT_TRUE(AddressListSearch::matches(words, AddressListSearch::searchText(rec(u"a"_s))));
    // With 49 blanks the text "zzz" is still within the limit and becomes the last word.
    EXPECT_EQ(AddressListSearch::keywordWords(QString(49, u' ') + u"zzz"_s).back(), u"zzz"_s);
}

class AddressListModelTest : public ::testing::Test {
protected:
    // Rows 1…5: "b", "a", "c", "a2", "B" with postcodes and two checked.
    void SetUp() override
    {
        model.load({rec(u"b"_s, u"100-0001"_s, u"東京"_s), rec(u"a"_s, u"2000002"_s, u"大阪"_s, u"#C"_s),
                    rec(u"c"_s, u"1000002"_s, u"東京"_s), rec(u"a2"_s, {}, u"京都"_s, u"#C"_s),
                    rec(u"B"_s, u"１００－０００１"_s, u"東京"_s)});
    }
    // File row numbers, counted from 1, in the order the list shows them.
    std::vector<int> rows() const { return model.itemRows(); }
    AddressListModel model;
};

TEST_F(AddressListModelTest, LoadShowsFileOrderWithStoredChecks)
{
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Column 0 shows the 1-based position and column 1 the registered name.
    EXPECT_EQ(model.cellText(0, 0), u"1"_s);
    EXPECT_EQ(model.cellText(1, 1), u"a"_s);
    EXPECT_EQ(model.cellText(1, 18), QString()) << "the check mark is not a text";
    EXPECT_EQ(model.checkedRows(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(model.reordered());
}

TEST_F(AddressListModelTest, WalkVisitsHitsInFileOrderThenStartsAgain)
{
    using O = AddressListModel::SearchOutcome;
    // An empty keyword is refused before any walk starts.
    EXPECT_EQ(model.search(QString(), false), O::Ignored);
    // Sorted display: the walk still follows the file.
    model.sortByColumn(1);
    // Sorting by name shows row 5 first, but the walk starts at file row 1, whose ASCII postcode
    // matches; row 5 matches only after full-width folding.
    EXPECT_EQ(model.search(u"100-0001"_s, false), O::Found);
    EXPECT_EQ(model.hitRows(), std::vector<int>{1});
    EXPECT_EQ(model.hitPositions(), std::vector<int>{model.positionOfRow(1)});
    EXPECT_TRUE(model.isHit(model.positionOfRow(1)));
    EXPECT_EQ(model.search(u"100-0001"_s, false), O::Found);
    EXPECT_EQ(model.hitRows(), std::vector<int>{5});
    EXPECT_FALSE(model.isHit(model.positionOfRow(1))) << "one hit coloured at a time";
    // The third search passes the last hit (row 5) and reports NotFound without moving the colour;
    // the fourth starts from row 1 again.
    EXPECT_EQ(model.search(u"100-0001"_s, false), O::NotFound) << "after the last hit";
    EXPECT_TRUE(model.isHit(model.positionOfRow(5))) << "a failed search leaves the display";
    EXPECT_EQ(model.search(u"100-0001"_s, false), O::Found);
    EXPECT_EQ(model.hitRows(), std::vector<int>{1}) << "then the top again";

    // All hits at once, then a single search goes on after the first.
    EXPECT_EQ(model.search(u"東京"_s, true), O::Found);
    EXPECT_EQ(model.hitRows(), (std::vector<int>{1, 3, 5}));
    // The all-hits search leaves the walk after its first hit, row 1, so the next single search
    // finds row 3.
    EXPECT_EQ(model.search(u"東京"_s, false), O::Found);
    EXPECT_EQ(model.hitRows(), std::vector<int>{3});

    // A changed keyword starts at the top.
    model.restartSearch();
    EXPECT_EQ(model.search(u"東京"_s, false), O::Found);
    EXPECT_EQ(model.hitRows(), std::vector<int>{1});

    EXPECT_EQ(model.search(u"札幌"_s, true), O::NotFound);
    EXPECT_EQ(model.record(5)[AddressRecord::Yubin], u"１００－０００１"_s) << "searching changes no postcode";
}

TEST_F(AddressListModelTest, SortsGiveFileRowsByPosition)
{
    struct Step {
        const char* what;
        int column;
        std::vector<int> rows;
        bool descending;
    };
    // Registered names compare by UTF-16 units: "B" < "a" < "a2" < "b" < "c".
    const Step steps[] = {
        {"ascending", 1, {5, 2, 4, 1, 3}, false},
        {"the same header again reverses", 1, {3, 1, 4, 2, 5}, true},
        {"a third click ascends", 1, {5, 2, 4, 1, 3}, false},
        // Postcodes: "" < "100-0001" < "1000002" < "2000002" < "１００－０００１".
        {"another column starts ascending", 2, {4, 1, 3, 2, 5}, false},
        {"the empty last column keeps the order", 18, {4, 1, 3, 2, 5}, false},
    };
    // Column 18 is empty in every record, so its step expects the previous postcode order
    // unchanged.
    for (const Step& s : steps) {
        ASSERT_TRUE(model.sortByColumn(s.column)) << s.what;
        EXPECT_EQ(rows(), s.rows) << s.what;
        EXPECT_EQ(model.lastSortColumn(), s.column) << s.what;
        EXPECT_EQ(model.lastSortDescending(), s.descending) << s.what;
        // After every sort rowAt and positionOfRow must stay inverse, column 0 must renumber
        // positions 1 to 5, and column 1 shows field 0 of the record at that position.
        for (int p = 0; p < model.count(); ++p) {
            EXPECT_EQ(model.positionOfRow(model.rowAt(p)), p) << s.what;
            EXPECT_EQ(model.cellText(p, 0), QString::number(p + 1)) << s.what;
            EXPECT_EQ(model.cellText(p, 1), model.record(s.rows[static_cast<size_t>(p)])[0]) << s.what;
        }
    }
    // The refused click changes neither the order nor the reordered flag set by the earlier sorts.
    EXPECT_FALSE(model.sortByColumn(0)) << "the page column never sorts";
    EXPECT_EQ(rows(), (std::vector<int>{4, 1, 3, 2, 5}));
    EXPECT_TRUE(model.reordered());
}

TEST_F(AddressListModelTest, SortsClearSearchAndNotFoundColours)
{
    model.search(u"東京"_s, true);
    // Position 3 gets the postcode-not-found colour so the test can see sortByCheck drop it along
    // with the hits.
    model.setPostcodeNotFound(3, true);
    model.sortByCheck();
    EXPECT_TRUE(model.hitPositions().empty());
    for (int p = 0; p < model.count(); ++p) {
        EXPECT_FALSE(model.isHit(p));
        EXPECT_FALSE(model.isPostcodeNotFound(p));
    }
    model.search(u"東京"_s, true);
    model.sortByColumn(0);
    EXPECT_FALSE(model.isHit(0)) << "even the refused page-column click clears them";
}

TEST_F(AddressListModelTest, ChecksFollowTheirRecordsThroughSorts)
{
    // Row 3 is checked by its position, so rows 2, 4 and 3 are checked before the sort.
    model.setChecked(model.positionOfRow(3), true);
    model.sortByColumn(1);  // 5, 2, 4, 1, 3
    // Checked rows are listed in display order: after the name sort 5, 2, 4, 1, 3 that gives 2, 4,
    // 3.
    EXPECT_EQ(model.checkedRows(), (std::vector<int>{2, 4, 3}));
    model.sortByCheck();
    EXPECT_EQ(rows(), (std::vector<int>{2, 4, 3, 5, 1})) << "checked first, each group in shown order";
    EXPECT_TRUE(model.isChecked(0));
    EXPECT_FALSE(model.isChecked(3));
    // Position 1 shows row 4 here, so unchecking it leaves rows 2 and 3.
    model.setChecked(1, false);
    EXPECT_EQ(model.checkedRows(), (std::vector<int>{2, 3}));
    model.clearChecks();
    EXPECT_FALSE(model.anyChecked());
    EXPECT_TRUE(model.checkedRows().empty());
}

TEST_F(AddressListModelTest, CellEditsStoreIntoTheShownRecord)
{
    model.sortByColumn(1);  // position 0 shows row 5
    struct Edit {
        int column;
        QString text;
        bool taken;
        QString stored;
        int field;
    };
    // Columns map to the field one below them, so column 2 is field 1 and column 17 field 16;
    // column 0 and column 18 refuse the edit.
    const Edit edits[] = {
        {1, u"新"_s, true, u"新"_s, 0},
        {1, QString(), true, u"***"_s, 0},  // an emptied name would end every later rewrite
        {2, u"999-9999"_s, true, u"999-9999"_s, 1},
        {17, u"備考"_s, true, u"備考"_s, 16},
        {0, u"7"_s, false, QString(), -1},
        {18, u"#C"_s, false, QString(), -1},  // the check mark is no text to edit
    };
    for (const Edit& e : edits) {
        QString stored;
        EXPECT_EQ(model.setCell(0, e.column, e.text, &stored), e.taken) << e.column;
        if (e.taken) {
            EXPECT_EQ(stored, e.stored);
            EXPECT_EQ(model.record(5)[e.field], e.stored) << e.column;
            EXPECT_EQ(model.cellText(0, e.column), e.stored) << e.column;
        }
    }
    // The refused check-mark edit left the record's check mark field empty.
    EXPECT_EQ(model.record(5)[AddressRecord::CheckMark], QString());
    // A position past the end of the list is refused too.
    EXPECT_FALSE(model.setCell(99, 1, u"x"_s));
    // An edit is searched at once.
    EXPECT_EQ(model.search(u"999-9999"_s, true), AddressListModel::SearchOutcome::Found);
    EXPECT_EQ(model.hitRows(), std::vector<int>{5});
}

TEST(AddressListModelLimits, EmptyListAndThe3000Limit)
{
    AddressListModel empty;
    empty.load({});
    EXPECT_EQ(empty.search(u"x"_s, true), AddressListModel::SearchOutcome::NotFound);
    EXPECT_TRUE(empty.sortByColumn(1));
    empty.sortByCheck();
    // On an empty list rowAt answers 0 and positionOfRow answers -1, neither a real row nor a
    // position.
    EXPECT_EQ(empty.rowAt(0), 0);
    EXPECT_EQ(empty.positionOfRow(1), -1);

    AddressListModel full;
    full.load(std::vector<AddressRecord>(3001, rec(u"x"_s)));
    // Load keeps only the first 3000 records; rows count from 1, so the last position, 2999, holds
    // row 3000.
    EXPECT_EQ(full.count(), 3000);
    EXPECT_EQ(full.rowAt(2999), 3000);
}

} // namespace
} // namespace morvik
