/*
 * Checks two text helpers against tables of cases: halfWidthUnits, which counts display width in
 * half-width units, and splitCharacters, which cuts a string into characters. Each case carries a
 * label that appears in failure messages. A last test checks that a lone high surrogate is split
 * off as a character of its own.
 */
#include "platform/gdi/HalfWidth.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A width case holds a label, the text as UTF-8, and the expected count. Narrow forms count 1 and
// wide forms 2, ambiguous ones in the table count as wide, and a variation selector adds nothing.
struct WidthCase {
    const char* name;
    const char* utf8;
    int units;
};

class HalfWidthTable : public ::testing::TestWithParam<WidthCase> {};

TEST_P(HalfWidthTable, CountsUnits)
{
    const WidthCase& c = GetParam();
    EXPECT_EQ(halfWidthUnits(QString::fromUtf8(c.utf8)), c.units) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Characters, HalfWidthTable,
    ::testing::Values(WidthCase{"ascii letter", "A", 1}, WidthCase{"ascii digit", "1", 1},
                      WidthCase{"ascii space", " ", 1}, WidthCase{"ascii hyphen", "-", 1},
                      WidthCase{"halfwidth katakana", "ｱ", 1}, WidthCase{"halfwidth sound mark", "ﾞ", 1},
                      WidthCase{"halfwidth middle dot", "･", 1},
                      WidthCase{"fullwidth letter", "Ａ", 2}, WidthCase{"fullwidth digit", "１", 2},
                      WidthCase{"fullwidth hyphen-minus", "－", 2}, WidthCase{"ideographic space", "　", 2},
                      WidthCase{"kanji", "一", 2}, WidthCase{"hiragana", "あ", 2},
                      WidthCase{"katakana long mark", "ー", 2}, WidthCase{"corner bracket", "「", 2},
                      WidthCase{"ambiguous circled one", "①", 2}, WidthCase{"ambiguous e acute", "é", 2},
                      WidthCase{"supplementary kanji 𠮷", "𠮷", 2},
                      WidthCase{"kanji with variation selector", "葛\xF3\xA0\x84\x80", 2},
                      WidthCase{"yen sign (narrow)", "¥", 1}, WidthCase{"empty", "", 0}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so each other
        // byte becomes an underscore, including every byte of a UTF-8 sequence. The cast to
        // unsigned char keeps isalnum defined for bytes above 127.
        std::string s;
        for (char ch : std::string(info.param.name))
            s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return s;
    });

// The expected parts are listed as UTF-8 pieces and built into a QStringList in the test, so an
// empty list expects no parts at all.
struct SplitCase {
    const char* name;
    const char* utf8;
    std::vector<const char*> parts;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, KeepsCharactersWhole)
{
    const SplitCase& c = GetParam();
    QStringList expected;
    for (const char* p : c.parts)
        expected << QString::fromUtf8(p);
    // A surrogate pair or a trailing variation selector must stay in the same part as its base
    // character.
    EXPECT_EQ(splitCharacters(QString::fromUtf8(c.utf8)), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTable,
    ::testing::Values(
        SplitCase{"plain", "山田A1", {"山", "田", "A", "1"}},
        SplitCase{"surrogate pair", "𠮷野家", {"𠮷", "野", "家"}},
        SplitCase{"ideographic variation selector", "葛\xF3\xA0\x84\x80城", {"葛\xF3\xA0\x84\x80", "城"}},
        SplitCase{"standard variation selector", "A\xEF\xB8\x80" "B", {"A\xEF\xB8\x80", "B"}},
        SplitCase{"empty", "", {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(HalfWidth, LoneSurrogateIsACharacterOfItsOwn)
{
    QString text;
    text.append(QChar(0xD842));
    text.append(u'A');
    const QStringList parts = splitCharacters(text);
    // The high surrogate with no low one after it stands alone, the letter after it becomes the
    // second part, and the lone surrogate still counts as wide.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].size(), 1);
    EXPECT_EQ(halfWidthUnits(parts[0]), 2);
}

} // namespace
