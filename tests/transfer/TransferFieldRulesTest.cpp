/*
 * Checks the rules for each field of the transfer form. They say which characters an account
 * number may hold, how it folds to half-width digits and how a typed change is taken or undone.
 * They also say how an amount is filtered and how line limits are counted. The later tests cover
 * splitting texts at CR LF breaks and laying values into the form's cells: account digits, the
 * amount with its yen mark, postcode parts and telephone parts. Each test is table-driven and
 * prints the typed text when a case fails.
 */
#include "transfer/TransferFieldRules.h"

#include <gtest/gtest.h>

#include <QStringList>

using morvik::TransferFieldMessages;
using morvik::TransferFieldRules;

namespace {

// Turns a UTF-16 literal into a QString for comparisons.
QString u(const char16_t* s) { return QString::fromUtf16(s); }

// Tables spell their expected texts as literals; an entry left {} is empty.
template <size_t N>
std::array<QString, N> qs(const std::array<const char16_t*, N>& in)
{
    std::array<QString, N> out;
    // A nullptr entry becomes an empty QString, so a value-initialised array such as Cells{}
    // stands for all cells empty.
    for (size_t i = 0; i < N; ++i)
        out[i] = in[i] ? QString::fromUtf16(in[i]) : QString();
    return out;
}

// Builds an expected QStringList from literals, keeping empty entries, so trailing empty lines can
// be compared.
QStringList ql(std::initializer_list<const char16_t*> in)
{
    QStringList out;
    for (const char16_t* s : in)
        out << QString::fromUtf16(s);
    return out;
}

TEST(TransferAccountNumber, TheTwentyFiveCharactersAndNothingElse)
{
    const QString allowed = u(u"0123456789- ０１２３４５６７８９－ー　");
    // Ten half-width digits, the hyphen and the space, ten full-width digits, and three full-width
    // separators: 10 + 2 + 10 + 3 = 25.
    ASSERT_EQ(allowed.size(), 25);
    for (QChar c : allowed)
        EXPECT_TRUE(TransferFieldRules::isAccountCharacter(c)) << QString(c).toStdString();
    // Look-alikes of the allowed separators are refused: the minus sign, the
    // dash, the full-width low line, a tab, a letter, a full-width letter.
    for (QChar c : u(u"−‐―＿\tａA"))
        EXPECT_FALSE(TransferFieldRules::isAccountCharacter(c)) << QString(c).toStdString();
}

TEST(TransferAccountNumber, FoldsToHalfWidthDigits)
{
    struct Case { const char16_t* typed; const char16_t* folded; };
    // Every separator and space is dropped and full-width digits become half-width. The last case
    // shows that spaces at the ends and around a hyphen vanish too.
    const Case cases[] = {
        {u"", u""},
        {u"00120-3-456789", u"001203456789"},
        {u"０１２３　４５ー６７－８９", u"0123456789"},
        {u" 1 - 2 ", u"12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferFieldRules::foldAccountNumber(u(c.typed)), u(c.folded)) << u(c.typed).toStdString();
}

TEST(TransferAccountNumber, ChangeIsTakenOrThePreviousTextComesBack)
{
    struct Case {
        const char16_t* typed;
        const char16_t* previous;
        const char16_t* kept;
        const char16_t* digits;
        QString message;
    };
    // Length is counted after folding: 13 digits pass however long the typed text is, and 14 are
    // refused. A refused change gives back the previous text and its digits with one message. An
    // accepted change has no message.
    const Case cases[] = {
        // Twelve digits and two hyphens: 14 characters typed, 12 folded.
        {u"1234-5678-9012", u"1234-5678-901", u"1234-5678-9012", u"123456789012", QString()},
        // Exactly 13 once folded.
        {u"１２３４５６ー７８９０１２３", u"", u"１２３４５６ー７８９０１２３", u"1234567890123", QString()},
        // Fourteen full-width digits with a long-vowel mark: refused.
        {u"１２３４５６ー７８９０１２３４", u"１２３４５６ー７８９０１２３", u"１２３４５６ー７８９０１２３",
         u"1234567890123", TransferFieldMessages::accountTooLong()},
        // A letter: refused, the previous text and its digits stay.
        {u"12a", u"12", u"12", u"12", TransferFieldMessages::invalidAccountCharacter()},
        {u"x", u"", u"", u"", TransferFieldMessages::invalidAccountCharacter()},
        {u"", u"123", u"", u"", QString()},
    };
    for (const Case& c : cases) {
        const auto check = TransferFieldRules::checkAccountNumber(u(c.typed), u(c.previous));
        EXPECT_EQ(check.text, u(c.kept)) << u(c.typed).toStdString();
        EXPECT_EQ(check.digits, u(c.digits)) << u(c.typed).toStdString();
        EXPECT_EQ(check.message, c.message) << u(c.typed).toStdString();
    }
}

TEST(TransferAmount, FilteringKeepsWhatTheCellsCanHold)
{
    const QString tooLong = TransferFieldMessages::amountTooLong();
    const QString notDigits = TransferFieldMessages::amountNotDigits();
    struct Case {
        const char16_t* typed;
        const char16_t* kept;
        QStringList messages;
        bool emptiedForZero;
    };
    // The kept text is what the eight amount cells can show: digits only, at most eight, with no
    // leading zero. For a nine-character paste, tooLong comes first and notDigits second, leaving
    // the seven digits before the letter.
    const Case cases[] = {
        {u"", u"", {}, false},
        {u"1500", u"1500", {}, false},
        {u"1000500", u"1000500", {}, false},              // zeros after the first digit stay
        {u"12345678", u"12345678", {}, false},
        {u"0", u"", {}, true},                            // a leading zero empties, silently
        {u"0123", u"", {}, true},
        {u"12a34", u"12", {notDigits}, false},            // pasted: the part before the letter
        {u"123456789", u"12345678", {tooLong}, false},    // nine digits keep eight
        {u"1234567a9", u"1234567", {tooLong, notDigits}, false},
        {u"１２００", u"", {notDigits}, false},           // full-width digits are not digits here
        {u"12１", u"12", {notDigits}, false},
        {u"-5", u"", {notDigits}, false},
    };
    for (const Case& c : cases) {
        const auto check = TransferFieldRules::filterAmount(u(c.typed));
        EXPECT_EQ(check.text, u(c.kept)) << u(c.typed).toStdString();
        EXPECT_EQ(check.messages, c.messages) << u(c.typed).toStdString();
        EXPECT_EQ(check.emptiedForZero, c.emptiedForZero) << u(c.typed).toStdString();
        // changed must be true exactly when the kept text differs from the typed one, including
        // the silent leading-zero case.
        EXPECT_EQ(check.changed, check.text != u(c.typed)) << u(c.typed).toStdString();
    }
}

TEST(TransferAmount, LeadingNumberNeverOverflows)
{
    EXPECT_EQ(TransferFieldRules::leadingAmountNumber(u""), 0);
    EXPECT_EQ(TransferFieldRules::leadingAmountNumber(u"円"), 0);
    EXPECT_EQ(TransferFieldRules::leadingAmountNumber(u"1500円"), 1500);
    EXPECT_EQ(TransferFieldRules::leadingAmountNumber(u"99999999"), 99999999);
    // Twenty digits would overflow a 32-bit int. The expected result is 999999999, which is one
    // digit longer than any amount the cells hold.
    EXPECT_EQ(TransferFieldRules::leadingAmountNumber(u"12345678901234567890"), 999999999);
}

TEST(TransferLines, LimitsCountTheLineBreaks)
{
    const QString crlf = QStringLiteral("\r\n");
    // Builds n numbered lines joined by CR LF, so n lines hold n - 1 breaks.
    auto lines = [&](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QStringLiteral("行%1").arg(i);
        return l.join(crlf);
    };
    struct Case { int limit; int lines; bool refused; };
    // Each limit passes with exactly that many lines and fails with one more: 2 for the
    // subscriber, 8 for the message and 4 for the requester.
    const Case cases[] = {
        {TransferFieldRules::kSubscriberLines, 2, false}, {TransferFieldRules::kSubscriberLines, 3, true},
        {TransferFieldRules::kMessageLines, 8, false},    {TransferFieldRules::kMessageLines, 9, true},
        {TransferFieldRules::kRequesterLines, 4, false},  {TransferFieldRules::kRequesterLines, 5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferFieldRules::exceedsLines(lines(c.lines), c.limit), c.refused) << c.limit << " " << c.lines;
    // An Enter at the end of the last allowed line already opens the next one.
    EXPECT_TRUE(TransferFieldRules::exceedsLines(lines(2) + crlf, 2));
    // A lone CR or LF is no line break of the edit.
    EXPECT_FALSE(TransferFieldRules::exceedsLines(QStringLiteral("a\rb\nc"), 2));
}

TEST(TransferLines, SplittingAtLineBreaks)
{
    using Pair = std::array<const char16_t*, 2>;
    EXPECT_EQ(TransferFieldRules::splitSubscriber(u"振替商会"), qs(Pair{u"振替商会", nullptr}));
    EXPECT_EQ(TransferFieldRules::splitSubscriber(u"振替商会\r\n会計係"), qs(Pair{u"振替商会", u"会計係"}));
    EXPECT_EQ(TransferFieldRules::splitSubscriber(u"\r\n会計係"), qs(Pair{nullptr, u"会計係"}));

    // An empty text is one empty line, and a trailing break adds an empty last line. A limit keeps
    // only the first lines.
    EXPECT_EQ(TransferFieldRules::splitLines(u"", 8), QStringList{QString()});
    EXPECT_EQ(TransferFieldRules::splitLines(u"a\r\nb\r\n", 8), ql({u"a", u"b", u""}));
    EXPECT_EQ(TransferFieldRules::splitLines(u"a\r\nb\r\nc\r\nd", 2), ql({u"a", u"b"}));

    struct Case { const char16_t* text; const char16_t* address; const char16_t* name; };
    // A trailing break gives an empty name with the address before it, and empty input gives both
    // parts empty.
    const Case cases[] = {
        {u"東京都千代田区\r\n一丁目\r\n振替太郎", u"東京都千代田区\r\n一丁目", u"振替太郎"},
        {u"振替太郎", u"", u"振替太郎"},
        {u"東京都\r\n", u"東京都", u""},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        const auto split = TransferFieldRules::splitAtLastLineBreak(u(c.text));
        EXPECT_EQ(split.address, u(c.address)) << u(c.text).toStdString();
        EXPECT_EQ(split.name, u(c.name)) << u(c.text).toStdString();
    }
}

TEST(TransferCells, AccountDigitsFillTheFrontSixThenTheBackFromTheRight)
{
    using Cells = std::array<const char16_t*, 13>;
    struct Case { const char16_t* digits; Cells cells; };
    // The first six digits take cells 1 to 6, and the rest fill up to cell 13 from the right. For
    // example, 7 digits put only 7 in cell 13. Cells 7 and 8 fill only once 12 or 13 digits are
    // given.
    const Case cases[] = {
        // 11 digits: cells 1–6 and 9–13, cells 7 and 8 empty.
        {u"00120345678", Cells{u"0", u"0", u"1", u"2", u"0", u"3", nullptr, nullptr, u"4", u"5", u"6", u"7", u"8"}},
        {u"1234", Cells{u"1", u"2", u"3", u"4", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {u"123456", Cells{u"1", u"2", u"3", u"4", u"5", u"6", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {u"1234567", Cells{u"1", u"2", u"3", u"4", u"5", u"6", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"7"}},
        // 14 characters are cut to 13.
        {u"12345678901234",
         Cells{u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0", u"1", u"2", u"3"}},
        {u"", Cells{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferFieldRules::accountCells(u(c.digits)), qs(c.cells)) << u(c.digits).toStdString();
}

TEST(TransferCells, AmountIsRightAlignedWithTheYenMarkBeforeIt)
{
    using Cells = std::array<const char16_t*, 8>;
    struct Case { const char16_t* amount; bool yen; Cells cells; };
    // There are eight cells with the digits right-aligned. The yen mark, when asked for, takes the
    // cell just before the first digit, so it fits only while the amount has seven digits or
    // fewer.
    const Case cases[] = {
        {u"1500", true, Cells{nullptr, nullptr, nullptr, u"￥", u"1", u"5", u"0", u"0"}},
        {u"1500", false, Cells{nullptr, nullptr, nullptr, nullptr, u"1", u"5", u"0", u"0"}},
        {u"1234567", true, Cells{u"￥", u"1", u"2", u"3", u"4", u"5", u"6", u"7"}},
        {u"12345678", true, Cells{u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"}},  // eight: no mark
        {u"", true, Cells{}},                                                          // empty: no mark
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferFieldRules::amountCells(u(c.amount), c.yen), qs(c.cells)) << u(c.amount).toStdString();
}

TEST(TransferCells, PostcodeSplitsIntoThreeAndFour)
{
    using Parts = std::array<const char16_t*, 2>;
    struct Case { const char16_t* postcode; Parts parts; };
    // Only digits count, and they are folded to half width. The first three and the next four are
    // taken and extra digits are dropped; too few digits leave the second part short or empty.
    const Case cases[] = {
        {u"〒１２３－４５６７", Parts{u"123", u"4567"}},
        {u"123-4567", Parts{u"123", u"4567"}},
        {u"郵便番号 123 4567", Parts{u"123", u"4567"}},
        {u"１２３ー４５６７８", Parts{u"123", u"4567"}},
        {u"12", Parts{u"12", u""}},
        {u"", Parts{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferFieldRules::postcodeParts(u(c.postcode)), qs(c.parts)) << u(c.postcode).toStdString();
}

TEST(TransferCells, TelephoneShapes)
{
    using Parts = std::array<const char16_t*, 3>;
    struct Case { const char16_t* typed; Parts parts; };
    // Recognised shapes are three digit groups divided by hyphens or long-vowel marks, (a)b-c, or
    // a(b)c. Spaces are ignored and full-width digits are folded. Anything else goes unchanged
    // into the middle part, with the outer parts empty.
    const Case cases[] = {
        {u"0111-22-3333", Parts{u"0111", u"22", u"3333"}},
        {u"０１１１－２２－３３３３", Parts{u"0111", u"22", u"3333"}},
        {u"０１１１ー２２ー３３３３", Parts{u"0111", u"22", u"3333"}},
        {u"(0111)22-3333", Parts{u"0111", u"22", u"3333"}},
        {u"（０１１１）２２－３３３３", Parts{u"0111", u"22", u"3333"}},
        {u"0111(22)3333", Parts{u"0111", u"22", u"3333"}},
        {u"０１１１　（２２）　３３３３", Parts{u"0111", u"22", u"3333"}},
        // No shape: the number as typed in the middle.
        {u"0111223333", Parts{nullptr, u"0111223333", nullptr}},
        {u"０１１１２２３３３３", Parts{nullptr, u"０１１１２２３３３３", nullptr}},
        {u"0111-22-33-44", Parts{nullptr, u"0111-22-33-44", nullptr}},
        {u"(0111)-22-3333", Parts{nullptr, u"(0111)-22-3333", nullptr}},
        {u")0111(22", Parts{nullptr, u")0111(22", nullptr}},
        {u"", Parts{nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferFieldRules::telephoneParts(u(c.typed)), qs(c.parts)) << u(c.typed).toStdString();
}

} // namespace
