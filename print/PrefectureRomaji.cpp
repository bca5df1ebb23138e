/*
 * Finds the romanised prefecture of a postcode by reading its first three characters as a number,
 * then scanning a table of inclusive ranges for the first range that holds it.
 */
#include "print/PrefectureRomaji.h"

#include <array>

namespace morvik {

namespace {

struct PrefectureRange {
    int first;
    int last;
    const char* name;
};

// Postcode prefixes by their first three digits, in ascending order.
constexpr std::array<PrefectureRange, 48> kRanges = {{
    {0, 9, "HOKKAIDO"},     {10, 19, "AKITA"},       {20, 29, "IWATE"},      {30, 39, "AOMORI"},
    {40, 99, "HOKKAIDO"},   {100, 209, "TOKYO"},     {210, 259, "KANAGAWA"}, {260, 299, "CHIBA"},
    {300, 319, "IBARAKI"},  {320, 329, "TOCHIGI"},   {330, 369, "SAITAMA"},  {370, 379, "GUMMA"},
    {380, 399, "NAGANO"},   {400, 409, "YAMANASHI"}, {410, 439, "SHIZUOKA"}, {440, 499, "AICHI"},
    {500, 509, "GIFU"},     {510, 519, "MIE"},       {520, 529, "SHIGA"},    {530, 599, "OSAKA"},
    {600, 629, "KYOTO"},    {630, 639, "NARA"},      {640, 649, "WAKAYAMA"}, {650, 679, "HYOGO"},
    {680, 689, "TOTTORI"},  {690, 699, "SHIMANE"},   {700, 719, "OKAYAMA"},  {720, 739, "HIROSHIMA"},
    {740, 759, "YAMAGUCHI"}, {760, 769, "KAGAWA"},   {770, 779, "TOKUSHIMA"}, {780, 789, "KOCHI"},
    {790, 799, "EHIME"},    {800, 839, "FUKUOKA"},   {840, 849, "SAGA"},     {850, 859, "NAGASAKI"},
    {860, 869, "KUMAMOTO"}, {870, 879, "OITA"},      {880, 889, "MIYAZAKI"}, {890, 899, "KAGOSHIMA"},
    {900, 907, "OKINAWA"},  {910, 919, "FUKUI"},     {920, 929, "ISHIKAWA"}, {930, 939, "TOYAMA"},
    {940, 959, "NIIGATA"},  {960, 979, "FUKUSHIMA"}, {980, 989, "MIYAGI"},   {990, 999, "YAMAGATA"},
}};

} // namespace

QString GetPrefectureRomaji(QStringView postcodeDigits)
{
    if (postcodeDigits.size() < 3)
        return {};
    int number = 0;
    // Three decimal digits give 0 to 999, and any non-digit among them ends with the empty name.
    // For example, "1500001" reads as 150, which lies in 100 to 209 and gives TOKYO.
    for (qsizetype i = 0; i < 3; ++i) {
        const char16_t c = postcodeDigits.at(i).unicode();
        if (c < u'0' || c > u'9')
            return {};
        number = number * 10 + (c - u'0');
    }
    for (const PrefectureRange& r : kRanges) {
        if (number >= r.first && number <= r.last)
            return QString::fromLatin1(r.name);
    }
    return {};
}

} // namespace morvik
