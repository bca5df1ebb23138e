/*
 * Tests FreeSizeOrder, the text form of the free-size keys: a '!' marker followed by distinct
 * digit keys 1 to 8. parse repairs stored text by keeping the marker, the valid keys and only
 * their first occurrences, and reports whether it changed anything. The edits add the lowest
 * unused key at the end, remove and move keys, and look them up by position.
 */
#include "settings/FreeSizeOrder.h"

#include <gtest/gtest.h>

namespace morvik
{
namespace
{

struct ParseCase {
    const char* stored;
    const char* expected;
    bool repaired;
};

class FreeSizeOrderParse : public ::testing::TestWithParam<ParseCase>
{
};

// repaired starts opposite to the expected value, so the check proves parse sets the flag both
// when it repairs and when it does not.
TEST_P(FreeSizeOrderParse, KeepsOnlyTheValidPart)
{
    const ParseCase& c = GetParam();
    bool repaired = !c.repaired;
    const FreeSizeOrder order = FreeSizeOrder::parse(QString::fromUtf8(c.stored), &repaired);
    EXPECT_EQ(order.text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(repaired, c.repaired);
}

// For example, "!21213" keeps 2, 1, 3 in first-seen order, and "!1092" drops 0 and 9.
INSTANTIATE_TEST_SUITE_P(Cases, FreeSizeOrderParse,
                         ::testing::Values(ParseCase{"!", "!", false},
                                           ParseCase{"!132", "!132", false},
                                           ParseCase{"!12345678", "!12345678", false},
                                           // a missing value and a lost marker
                                           ParseCase{"", "!", true}, ParseCase{"312", "!312", true},
                                           // keys outside 1..8, letters, a second marker
                                           ParseCase{"!1092", "!12", true},
                                           ParseCase{"!1a2!3", "!123", true},
                                           // repeats keep their first place
                                           ParseCase{"!21213", "!213", true},
                                           // full-width digits are not keys
                                           ParseCase{"!１2", "!2", true},
                                           // more than eight never happens once repeats are gone
                                           ParseCase{"!876543211", "!87654321", true}));

// After the key at index 1 of "!123" goes, 2 is the lowest free key, so append returns it and puts
// it last, giving "!132"; indexes count from the first key after the marker.
TEST(FreeSizeOrder, NewKeyIsTheLowestFreeOneAndGoesLast)
{
    FreeSizeOrder order = FreeSizeOrder::parse(QStringLiteral("!123"));
    ASSERT_TRUE(order.removeAt(1));
    EXPECT_EQ(order.text(), QStringLiteral("!13"));
    EXPECT_EQ(order.append(), QChar(u'2'));
    EXPECT_EQ(order.text(), QStringLiteral("!132"));
    EXPECT_EQ(order.keyAt(2), QChar(u'2'));
    EXPECT_EQ(order.indexOf(QChar(u'3')), 1);
    EXPECT_EQ(order.indexOf(QChar(u'5')), -1);
}

TEST(FreeSizeOrder, FullListTakesNoMoreKeys)
{
    // Seven keys leave only 1 free; once it is taken, nextFreeKey and append return a null QChar
    // and the text stays as it is.
    FreeSizeOrder order = FreeSizeOrder::parse(QStringLiteral("!8765432"));
    EXPECT_FALSE(order.isFull());
    EXPECT_EQ(order.append(), QChar(u'1'));
    EXPECT_TRUE(order.isFull());
    EXPECT_TRUE(order.nextFreeKey().isNull());
    EXPECT_TRUE(order.append().isNull());
    EXPECT_EQ(order.text(), QStringLiteral("!87654321"));
}

TEST(FreeSizeOrder, MovesStopAtTheEnds)
{
    // moveUp swaps with the previous key and moveDown with the next; at the first or last place,
    // or past the end, they return false and change nothing, as does removeAt(-1).
    FreeSizeOrder order = FreeSizeOrder::parse(QStringLiteral("!123"));
    EXPECT_TRUE(order.moveUp(1));
    EXPECT_EQ(order.text(), QStringLiteral("!213"));
    EXPECT_TRUE(order.moveDown(1));
    EXPECT_EQ(order.text(), QStringLiteral("!231"));
    EXPECT_FALSE(order.moveUp(0));
    EXPECT_FALSE(order.moveDown(2));
    EXPECT_FALSE(order.moveUp(3));
    EXPECT_FALSE(order.removeAt(-1));
    EXPECT_EQ(order.text(), QStringLiteral("!231"));
}

} // namespace
} // namespace morvik
