// The romanised prefecture of the business-reply line at the edges of the
// postcode ranges, and for what is not three leading digits.

#include "print/PrefectureRomaji.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

TEST(PrefectureRomaji, RangeEdgesAndGaps)
{
    const struct {
        const char* digits;
        const char* name;
    } cases[] = {
        {"0000000", "HOKKAIDO"}, {"0090000", "HOKKAIDO"}, {"0100000", "AKITA"},     {"0990000", "HOKKAIDO"},
        {"1000001", "TOKYO"},    {"2090000", "TOKYO"},    {"2100000", "KANAGAWA"},  {"0470000", "HOKKAIDO"},
        {"9000000", "OKINAWA"},  {"9070000", "OKINAWA"},  {"9080000", ""},          {"9090000", ""},
        {"9100000", "FUKUI"},    {"9990000", "YAMAGATA"}, {"5990000", "OSAKA"},     {"6000000", "KYOTO"},
        {"100", "TOKYO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrefectureRomaji(QString::fromUtf8(c.digits)), QString::fromUtf8(c.name)) << c.digits;
}

TEST(PrefectureRomaji, AnythingButThreeLeadingDigitsHasNoName)
{
    // Print texts and odd inputs that a lenient number reading would have
    // taken as 0 (HOKKAIDO) or as a shorter number.
    for (const char* text : {"", "1", "10", "〒1000001", "〒100-0001", " 100", "+100", "-10", "1a0", "10-0001",
                             "１０００００１"})
        EXPECT_EQ(GetPrefectureRomaji(QString::fromUtf8(text)), QString()) << text;
}

} // namespace
