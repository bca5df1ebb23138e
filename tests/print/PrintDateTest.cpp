/*
 * Checks BuildPrintDate across format types 0 to 11, each row run through PrintDateOptions{type,
 * nen, vertical}. It also covers the era boundaries behind it via japaneseEraOf, the rejection of
 * unknown types and null dates, and the kanji numeral helpers the vertical texts rely on. A result
 * must be present before its text is compared.
 */
#include "print/JapaneseEra.h"
#include "print/KanjiNumerals.h"
#include "print/PrintDate.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::BuildPrintDate;
using morvik::PrintDateOptions;

// type picks the format and vertical switches numbers to kanji; in the rows an era year of 1
// prints as 元 in types 0 and 1 but as 1 in type 2.
struct DateCase {
    QDate date;
    int type;
    int nen;        // 0 era year, 1 western year
    bool vertical;
    QString text;
};

TEST(PrintDate, TwelveFormats)
{
    const QDate mar5(2025, 3, 5);
    // Vertical era years, months and days use tens and units (十二, 二十三), while a western year is
    // written digit by digit (二〇二五); type 11 keeps its zero padding as an ASCII 0 before the
    // kanji.
    const DateCase cases[] = {
        {mar5, 0, 0, false, u"令和7年3月5日"_s},
        {mar5, 0, 0, true, u"令和七年三月五日"_s},
        {QDate(2019, 5, 1), 0, 0, false, u"令和元年5月1日"_s},
        {QDate(2019, 5, 1), 1, 0, false, u"元年5月1日"_s},
        {QDate(2019, 5, 1), 2, 0, false, u"1/5/1"_s},
        {QDate(2019, 5, 1), 3, 0, true, u"一.五.一"_s},
        {QDate(2028, 12, 23), 1, 0, true, u"十年十二月二十三日"_s},
        {mar5, 1, 1, true, u"二〇二五年三月五日"_s},
        {mar5, 1, 1, false, u"2025年3月5日"_s},
        {mar5, 2, 1, false, u"2025/3/5"_s},
        {mar5, 3, 0, false, u"7.3.5"_s},
        {mar5, 7, 1, false, u"March 5, 2025"_s},
        {mar5, 8, 1, false, u"March 5"_s},
        {mar5, 9, 1, false, u"5 March, 2025"_s},
        {mar5, 10, 1, false, u"5 March"_s},
        {mar5, 11, 1, false, u"2025-03-05"_s},
        {QDate(2025, 11, 12), 11, 1, false, u"2025-11-12"_s},
        {mar5, 11, 1, true, u"二〇二五-0三-0五"_s},
        {QDate(2025, 6, 30), 4, 1, true, u"六月三十日"_s},
        {QDate(2025, 6, 30), 5, 1, false, u"6/30"_s},
        {QDate(2025, 6, 30), 6, 1, false, u"6.30"_s},
        {QDate(2025, 10, 31), 4, 0, true, u"十月三十一日"_s},
        {QDate(2025, 1, 21), 4, 0, true, u"一月二十一日"_s},
    };
    for (const DateCase& c : cases) {
        const auto text = BuildPrintDate(c.date, PrintDateOptions{c.type, c.nen, c.vertical});
        // ASSERT ends the test at the first missing result, so the dereference below never reads
        // an empty optional.
        ASSERT_TRUE(text.has_value()) << c.type;
        EXPECT_EQ(*text, c.text) << c.date.toString(Qt::ISODate).toStdString() << " format " << c.type;
    }
}

// The era changes on the day the calendar says, not at a year boundary.
TEST(PrintDate, EraBoundariesComeFromTheJapaneseCalendar)
{
    const DateCase cases[] = {
        {QDate(2019, 4, 30), 0, 0, false, u"平成31年4月30日"_s},
        {QDate(2019, 4, 30), 0, 0, true, u"平成三十一年四月三十日"_s},
        {QDate(2019, 4, 30), 1, 0, false, u"31年4月30日"_s},
        {QDate(2019, 5, 1), 0, 0, false, u"令和元年5月1日"_s},
        {QDate(2019, 1, 1), 2, 0, false, u"31/1/1"_s},
        {QDate(1989, 1, 7), 0, 0, false, u"昭和64年1月7日"_s},
        {QDate(1989, 1, 8), 0, 0, false, u"平成元年1月8日"_s},
        // The era name goes with the era's own year, whatever the year setting.
        {QDate(2025, 3, 5), 0, 1, false, u"令和7年3月5日"_s},
    };
    for (const DateCase& c : cases) {
        const auto text = BuildPrintDate(c.date, PrintDateOptions{c.type, c.nen, c.vertical});
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text) << c.date.toString(Qt::ISODate).toStdString();
    }
    // The era switches between two consecutive days: 2019-04-30 is year 31 of one era and
    // 2019-05-01 is year 1 of the next.
    EXPECT_EQ(morvik::japaneseEraOf(QDate(2019, 4, 30)), (morvik::JapaneseEra{u"平成"_s, 31}));
    EXPECT_EQ(morvik::japaneseEraOf(QDate(2019, 5, 1)), (morvik::JapaneseEra{u"令和"_s, 1}));
}

TEST(PrintDate, FormatOutsideTheListOrNoDateLeavesTheTextAlone)
{
    // Only 0 to 11 are formats; anything else, and a null QDate, yield no value rather than a
    // text.
    for (int type : {-1, 12, 99})
        EXPECT_FALSE(BuildPrintDate(QDate(2025, 3, 5), PrintDateOptions{type, 0, false}).has_value()) << type;
    EXPECT_FALSE(BuildPrintDate(QDate(), PrintDateOptions{}).has_value());
}

TEST(KanjiNumerals, DigitsHyphensAndTensAndUnits)
{
    // ConvertKanjiNumerals maps half- and full-width digits one by one and turns -, － and − into
    // ー, with no tens forms: 15 becomes 一五.
    const struct {
        QString in;
        QString out;
    } rules[] = {
        {u"1-2-3"_s, u"一ー二ー三"_s},
        {u"１２３－４"_s, u"一二三ー四"_s},
        {u"2024年15号"_s, u"二〇二四年一五号"_s},
        {u"3−5"_s, u"三ー五"_s},            // Linux input's minus sign, like －
        {u"a〜b ー"_s, u"a〜b ー"_s},        // nothing else changes
    };
    for (const auto& r : rules)
        EXPECT_EQ(morvik::ConvertKanjiNumerals(r.in), r.out) << r.in.toStdString();

    // kanjiTensAndUnits spells 1 to 99 with 十, leaving out a leading 一 (10 is 十), and falls back
    // to digit-by-digit kanji for 0 and from 100 on.
    const struct {
        int value;
        QString text;
    } numbers[] = {{1, u"一"_s},   {9, u"九"_s},     {10, u"十"_s},   {12, u"十二"_s},      {20, u"二十"_s},
                   {35, u"三十五"_s}, {99, u"九十九"_s}, {100, u"一〇〇"_s}, {2025, u"二〇二五"_s}, {0, u"〇"_s}};
    for (const auto& n : numbers)
        EXPECT_EQ(morvik::kanjiTensAndUnits(n.value), n.text) << n.value;
    EXPECT_EQ(morvik::kanjiDigits(7), u"七"_s);
}

} // namespace
