// The texts both targets write in the postage marks: the inscription's
// lines, the validity dates, the month names and the three-line cut.

#include "print/StampTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace morvik;

// One inscription case; under is the text expected below the stamp, which stampInscription returns
// in its outside field.
struct InscriptionCase {
    QString mark;
    QString outside;
    QString line1;
    QString line2;
    QString under;
};

TEST(StampTexts, InscriptionLines)
{
    // Known inscriptions split at fixed points, while other words split by character count with
    // the longer half first, so five characters give three and two.
    const InscriptionCase cases[] = {
        {u"料金別納郵便"_s, u"市内特別郵便"_s, u"料金別納"_s, u"郵 便"_s, u"市内特別郵便"_s},
        {u"料金後納郵便"_s, u"郵便区内特別"_s, u"料金後納"_s, u"郵 便"_s, u"郵便区内特別"_s},
        {u"料金別納郵便"_s, u"なし"_s, u"料金別納"_s, u"郵 便"_s, {}},
        // The two district inscriptions never take words under the stamp.
        {u"郵便区内特別郵便"_s, u"市内特別郵便"_s, u"郵便区内"_s, u"特別郵便"_s, {}},
        {u"市内特別郵便"_s, u"市内特別郵便"_s, u"市内特別"_s, u"郵 便"_s, {}},
        // Free words: the longer half first; never under the stamp.
        {u"料金計器別"_s, u"市内特別郵便"_s, u"料金計"_s, u"器別"_s, {}},
        {u"ABCD"_s, {}, u"AB"_s, u"CD"_s, {}},
        {u"A"_s, {}, u"A"_s, {}, {}},
        // A character outside the basic plane is one character, never cut.
        {u"𠮷野家"_s, {}, u"𠮷野"_s, u"家"_s, {}},
        {{}, u"市内特別郵便"_s, {}, {}, {}},
    };
    // Each failure is traced by its mark so the failing row can be found.
    for (const InscriptionCase& c : cases) {
        const StampInscription got = stampInscription(c.mark, c.outside);
        EXPECT_EQ(got.line1, c.line1) << c.mark.toStdString();
        EXPECT_EQ(got.line2, c.line2) << c.mark.toStdString();
        EXPECT_EQ(got.outside, c.under) << c.mark.toStdString();
    }
    // freeLine1Length counts characters, not UTF-16 units: the first character takes two units,
    // yet the length of two characters is 2.
    EXPECT_EQ(stampInscription(u"料金計器別"_s, {}).freeLine1Length, 3);
    EXPECT_EQ(stampInscription(u"𠮷野家"_s, {}).freeLine1Length, 2);
}

// One date case; in these rows yearType 1 reads year as an era year, 0 as a Western one, and other
// values give no dates.
struct DateCase {
    int yearType;
    QString year;
    QString month;
    QString day;
    QString japanese;
    QString english;
};

TEST(StampTexts, ValidityDates)
{
    // The English year is the era year plus 2018, so 元 counts as 1 and gives 2019; full-width
    // digits count. "3000000000" keeps its first nine digits, 300000000 + 2018 = 300002018, and
    // twelve full-width nines give 999999999 + 2018. A Western year is copied as written, and any
    // Japanese date repeats year and month as stored.
    const DateCase cases[] = {
        {1, u"元"_s, u"12"_s, u"31"_s, u"令和元年12月"_s, u"31 December 2019"_s},
        {1, u"元"_s, u"4"_s, u"30"_s, u"令和元年4月"_s, u"30 April 2019"_s},
        {1, u"８"_s, u"1"_s, u"5"_s, u"令和８年1月"_s, u"5 January 2026"_s},
        {1, u"10"_s, u"11"_s, u"1"_s, u"令和10年11月"_s, u"1 November 2028"_s},
        // An era year that is not a number counts as 0.
        {1, u"x"_s, u"2"_s, u"1"_s, u"令和x年2月"_s, u"1 February 2018"_s},
        // Nine digits at most are taken: never a year that wraps.
        {1, u"3000000000"_s, u"2"_s, u"1"_s, u"令和3000000000年2月"_s, u"1 February 300002018"_s},
        {1, u"９９９９９９９９９９９９"_s, u"2"_s, u"1"_s, u"令和９９９９９９９９９９９９年2月"_s,
         u"1 February 1000002017"_s},
        {0, u"2027"_s, u"99999999999999999999"_s, u"1"_s, u"2027年99999999999999999999月"_s, u"1 December 2027"_s},
        {0, u"2027"_s, u"00000000000000000003"_s, u"1"_s, u"2027年00000000000000000003月"_s, u"1 March 2027"_s},
        {0, u"2027"_s, u"3"_s, u"15"_s, u"2027年3月"_s, u"15 March 2027"_s},
        {0, u"２０２７"_s, u"6"_s, u"1"_s, u"２０２７年6月"_s, u"1 June ２０２７"_s},
        // Months outside 1 to 11 are December.
        {0, u"2027"_s, u"13"_s, u"1"_s, u"2027年13月"_s, u"1 December 2027"_s},
        {0, u"2027"_s, u"0"_s, u"1"_s, u"2027年0月"_s, u"1 December 2027"_s},
        {0, u"2027"_s, u"abc"_s, u"1"_s, u"2027年abc月"_s, u"1 December 2027"_s},
        {0, u"2027"_s, u"１１"_s, u"1"_s, u"2027年１１月"_s, u"1 November 2027"_s},
        // No year type: no dates.
        {-1, u"2027"_s, u"3"_s, u"1"_s, {}, {}},
        {2, u"2027"_s, u"3"_s, u"1"_s, {}, {}},
    };
    // A fresh StampMarks per row, so no field carries over from the previous case.
    for (const DateCase& c : cases) {
        StampMarks m;
        m.yearType = c.yearType;
        m.year = c.year;
        m.month = c.month;
        m.day = c.day;
        EXPECT_EQ(validityJapaneseDate(m), c.japanese) << c.year.toStdString() << " " << c.month.toStdString();
        EXPECT_EQ(validityEnglishDate(m), c.english) << c.year.toStdString() << " " << c.month.toStdString();
    }
}

TEST(StampTexts, ValidityWordsAndDay)
{
    // With validity unset the first word is chosen and validity 1 picks the second; the day line
    // appends to the day as stored.
    StampMarks m;
    m.day = u"31"_s;
    EXPECT_EQ(validityWord(m), u"差出有効期間"_s);
    m.validity = 1;
    EXPECT_EQ(validityWord(m), u"差出有効期限"_s);
    EXPECT_EQ(validityDayLine(m), u"31日まで"_s);
}

// lines is the expected split, kept the text as saved after the cut.
struct WordsCase {
    QString words;
    QStringList lines;
    QString kept;
};

TEST(StampTexts, AddedWordsCutAtThreeLines)
{
    // Lines split on CRLF or a bare LF; the kept text ends after the third line, so a fourth line
    // and a trailing CRLF both go, while shorter texts keep their own separators.
    const WordsCase cases[] = {
        {u"切手を貼らずに\r\nご投函ください"_s, {u"切手を貼らずに"_s, u"ご投函ください"_s}, u"切手を貼らずに\r\nご投函ください"_s},
        {u"一\r\n二\r\n三\r\n四\r\n五"_s, {u"一"_s, u"二"_s, u"三"_s}, u"一\r\n二\r\n三"_s},
        {u"一\r\n二\r\n三"_s, {u"一"_s, u"二"_s, u"三"_s}, u"一\r\n二\r\n三"_s},
        {u"一\r\n二\r\n三\r\n"_s, {u"一"_s, u"二"_s, u"三"_s}, u"一\r\n二\r\n三"_s},
        {u"一\n二"_s, {u"一"_s, u"二"_s}, u"一\n二"_s},
        {u"ひとこと"_s, {u"ひとこと"_s}, u"ひとこと"_s},
        {{}, {}, {}},
    };
    // Both functions get the same input, so the split list and the cut text are checked together
    // case by case.
    for (const WordsCase& c : cases) {
        EXPECT_EQ(addedWordLines(c.words), c.lines) << c.words.toStdString();
        EXPECT_EQ(addedWordsCut(c.words), c.kept) << c.words.toStdString();
    }
}

} // namespace
