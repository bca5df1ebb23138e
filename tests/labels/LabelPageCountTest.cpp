/*
 * Checks how countAddresseeLabelPages and countSenderLabelPages split items over sheets of a given
 * cell count when printing starts at a 1-based cell of the first sheet, and where each page's
 * first item falls. PageStarts is indexed by page number from 1, and slots 0 and 1 are both 0. The
 * table test also checks that the last page holds at least one item and that each page after the
 * second starts a full sheet after the one before. firstSenderLabel is checked on its own.
 */
#include "labels/LabelPageCount.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvik::labels;

namespace {

struct PageCase {
    const char* what;
    bool sender;
    int cells;
    int start;
    int items;  // records, or the sender's label count
    int pages;
    std::vector<int> starts;  // PageStarts[2], [3], ... as far as given
};

class LabelPageTable : public ::testing::TestWithParam<PageCase> {};

TEST_P(LabelPageTable, PagesAndFirstRecords)
{
    const PageCase& c = GetParam();
    const LabelPageCount r = c.sender ? countSenderLabelPages(c.cells, c.start, c.items)
                                      : countAddresseeLabelPages(c.cells, c.start, c.items);
    EXPECT_EQ(r.Pages, c.pages);
    // Makes sure PageStarts[c.pages] is in range before the checks below read it.
    ASSERT_GE(r.PageStarts.size(), size_t(std::max(2, c.pages + 1)));
    EXPECT_EQ(r.PageStarts[0], 0);
    EXPECT_EQ(r.PageStarts[1], 0);
    for (size_t i = 0; i < c.starts.size(); ++i)
        EXPECT_EQ(r.PageStarts[i + 2], c.starts[i]) << "page " << i + 2;

    // Every record lands exactly once: the sheets' capacities, first sheet
    // shortened by the start, add up to cover the items, and the last sheet
    // is not empty.
    if (c.pages > 0) {
        // Capacity of the first sheet: starting at cell 5 of 12 leaves cells 5 to 12, so 8 items,
        // and page 2 begins at item 8.
        const int onFirst = c.cells - c.start + 1;
        const int lastStart = c.pages == 1 ? 0 : r.PageStarts[c.pages];
        EXPECT_LT(lastStart, c.items);
        EXPECT_LE(c.items - lastStart, c.pages == 1 ? onFirst : c.cells);
        for (int p = 3; p <= c.pages; ++p)
            EXPECT_EQ(r.PageStarts[p] - r.PageStarts[p - 1], c.cells);
    }
}

// With start 5, 21 records fill 8, then 12, then 1, giving starts {8, 20}. Sender labels follow
// the same rule: start 3 leaves 10 cells, so 30 labels take three sheets starting at 10 and 22.
// Zero items give zero pages.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelPageTable,
    ::testing::Values(
        PageCase{"twelve records fill one sheet", false, 12, 1, 12, 1, {}},
        PageCase{"thirteen records", false, 12, 1, 13, 2, {12}},
        PageCase{"start 5 eight records", false, 12, 5, 8, 1, {}},
        PageCase{"start 5 nine records", false, 12, 5, 9, 2, {8}},
        PageCase{"start 5 thirteen records", false, 12, 5, 13, 2, {8}},
        PageCase{"start 5 twenty one records", false, 12, 5, 21, 3, {8, 20}},
        PageCase{"empty file", false, 12, 1, 0, 0, {}},
        PageCase{"empty file late start", false, 12, 7, 0, 0, {}},
        // Beyond 2999 sheets every sheet still gets its first record.
        PageCase{"one by one 2999 records", false, 1, 1, 2999, 2999, {1, 2}},
        PageCase{"one by one 3000 records", false, 1, 1, 3000, 3000, {1, 2, 3}},
        PageCase{"3000 records on twelve cells", false, 12, 1, 3000, 250, {12, 24}},
        PageCase{"sender twelve from cell 1", true, 12, 1, 12, 1, {}},
        PageCase{"sender twelve from cell 2", true, 12, 2, 12, 2, {11}},
        PageCase{"sender page 2 start 3", true, 12, 3, 30, 3, {10, 22}},
        PageCase{"sender 3000 on one cell", true, 1, 1, 3000, 3000, {1}},
        // A start past the sheet reads as its last cell.
        PageCase{"start past the sheet", false, 12, 40, 2, 2, {1}}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(LabelPageCount, LastPageOfThreeThousandSingleCellsStartsAtTheLastRecord)
{
    const LabelPageCount r = countAddresseeLabelPages(1, 1, 3000);
    ASSERT_EQ(r.Pages, 3000);
    EXPECT_EQ(r.PageStarts[3000], 2999);
}

TEST(LabelPageCount, SenderFirstLabelOfAPage)
{
    // Page 1 always begins at label 0. Later pages add whole sheets after the first sheet's cells
    // − start + 1, so 12 − 3 + 1 = 10 for page 2, and from cell 1 page 3 begins at 12 + 12 = 24.
    EXPECT_EQ(firstSenderLabel(12, 3, 1), 0);
    EXPECT_EQ(firstSenderLabel(12, 3, 2), 10);
    EXPECT_EQ(firstSenderLabel(12, 1, 3), 24);
}

} // namespace
