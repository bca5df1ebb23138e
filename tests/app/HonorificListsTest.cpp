/*
 * Checks the honorific lists, the form field rules and page navigation against fixed expectations,
 * with no state shared between tests. The main list and the joint lists for 1, 2 and 3 must keep
 * exact sizes and entries at exact positions. The small honorific is offered only for the listed
 * slot contents on a domestic form. A postcode gets a hint only in the zero-led cases listed. Page
 * targets clamp into the record range or give no page at all.
 */
#include "app/HonorificLists.h"
#include "app/PageNavigation.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(HonorificLists, EntriesInTheirOrder)
{
    const QStringList& m = HonorificLists::main();
    // The main list holds 20 entries, and entry 0 is empty, so index 0 selects no text at all.
    ASSERT_EQ(m.size(), 20);
    EXPECT_TRUE(m.at(0).isEmpty());
    EXPECT_EQ(m.at(HonorificLists::DefaultIndex), "様");
    // Entries 7 and 8 differ only by a space, and both must stay, each at its own index.
    EXPECT_EQ(m.at(7), "先生御侍史");
    EXPECT_EQ(m.at(8), "先生 御侍史");
    EXPECT_EQ(m.last(), "Ms.");
    EXPECT_FALSE(m.contains("令夫人"));

    // 令夫人 appears only in joint(1), at index 3, which makes that list one longer than joint(2) and
    // joint(3); those two hold 御中 at index 3 instead.
    const QStringList& j1 = HonorificLists::joint(1);
    ASSERT_EQ(j1.size(), 17);
    EXPECT_EQ(j1.at(3), "令夫人");
    EXPECT_EQ(j1.at(HonorificLists::DefaultIndex), "様");
    for (int n : {2, 3}) {
        const QStringList& j = HonorificLists::joint(n);
        ASSERT_EQ(j.size(), 16);
        EXPECT_FALSE(j.contains("令夫人"));
        EXPECT_EQ(j.at(3), "御中");
        EXPECT_EQ(j.at(HonorificLists::DefaultIndex), "様");
    }
}

TEST(HonorificLists, SmallHonorificRule)
{
    struct Case {
        std::array<QString, 4> h;
        bool international;
        bool offered;
    };
    // Each row gives the four honorific slots, whether the form is international, and the expected
    // result. 行 in slot 2 or 宛 in slot 3 offers it, but the same 行 on an international form does
    // not. A trailing space or a longer text containing 行 also does not.
    const Case cases[] = {
        {{"様", "", "", ""}, false, false},
        {{"", "", "行", ""}, false, true},
        {{"", "", "", "宛"}, false, true},
        {{"", "", "行", ""}, true, false},
        {{"行 ", "", "", ""}, false, false},   // exactly 行, not a longer text
        {{"御中行", "", "", ""}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HonorificLists::smallHonorificOffered(c.h, c.international), c.offered) << c.h[0].toStdString();
}

TEST(FormFieldRules, ZeroPostcodeHint)
{
    struct Case {
        const char* postcode;
        bool hint;
    };
    // Only zero-led digit runs without a hyphen after the third digit get the hint, in half-width
    // or full-width digits. The ASCII hyphen, the full-width hyphen and the long vowel mark all
    // count as that hyphen. Six digits, a leading 1 and the empty string get none.
    const Case cases[] = {
        {"0640941", true},  {"０６４０９４１", true}, {"064-0941", false}, {"064－0941", false},
        {"064ー0941", false}, {"064094", false},       {"1000001", false}, {"", false},
        {"0640-941", true},  // the hyphen in the wrong place does not help Excel
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormFieldRules::zeroPostcodeNeedsHint(QString::fromUtf8(c.postcode)), c.hint) << c.postcode;
}

TEST(FormFieldRules, CutAndCopyTarget)
{
    // Sizes are counted in QString units, so 150 あ cut to FieldMax leaves 100. 25 x cut to
    // HonorificMax leaves 20, and a shorter text comes back unchanged.
    EXPECT_EQ(FormFieldRules::cut(QString(150, u'あ'), FormFieldRules::FieldMax).size(), 100);
    EXPECT_EQ(FormFieldRules::cut(QString(25, u'x'), FormFieldRules::HonorificMax).size(), 20);
    EXPECT_EQ(FormFieldRules::cut("abc", 20), "abc");
    // Only a first argument of 1 copies. When the second argument is 1, Namae stops copying while
    // Jusho1 still copies.
    EXPECT_TRUE(FormFieldRules::copiesToRegisteredName(1, 6, FormFieldRules::Namae));
    EXPECT_FALSE(FormFieldRules::copiesToRegisteredName(0, 6, FormFieldRules::Namae));
    EXPECT_FALSE(FormFieldRules::copiesToRegisteredName(1, 1, FormFieldRules::Namae));
    EXPECT_TRUE(FormFieldRules::copiesToRegisteredName(1, 1, FormFieldRules::Jusho1));
}

TEST(PageNavigation, EdgesAndEmptyFiles)
{
    struct Case {
        const char* name;
        std::optional<int> got;
        std::optional<int> want;
    };
    // With 5 records, a page field of 0 gives 1 and 9 gives 5. A list index is zero-based, so
    // index 4 gives page 5, while -1 and 5 give no page. Every case with 0 records gives no page.
    const Case cases[] = {
        {"field 0 → 1", PageNavigation::fromPageField(0, 5), 1},
        {"field above → last", PageNavigation::fromPageField(9, 5), 5},
        {"field inside", PageNavigation::fromPageField(3, 5), 3},
        {"field, no records", PageNavigation::fromPageField(1, 0), std::nullopt},
        {"field 0, no records", PageNavigation::fromPageField(0, 0), std::nullopt},
        {"first", PageNavigation::first(5), 1},
        {"first, no records", PageNavigation::first(0), std::nullopt},
        {"last", PageNavigation::last(5), 5},
        {"last, no records", PageNavigation::last(0), std::nullopt},
        {"list 0", PageNavigation::fromListIndex(0, 5), 1},
        {"list last", PageNavigation::fromListIndex(4, 5), 5},
        {"list −1", PageNavigation::fromListIndex(-1, 5), std::nullopt},
        {"list past the records", PageNavigation::fromListIndex(5, 5), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

} // namespace
} // namespace morvik
