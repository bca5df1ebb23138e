#include "platform/text/Cp932.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using namespace Qt::StringLiterals;
using platform::Cp932;

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Characters Japanese users type, with the bytes Windows-31J gives them.
// glibc maps several of these differently from Windows in the encode
// direction unless the fullwidth form is the one given, so each row is
// checked both ways.
struct Cp932Case {
    const char16_t* text;
    const char* bytes;
};

class Cp932RoundTrip : public testing::TestWithParam<Cp932Case> {};

TEST_P(Cp932RoundTrip, EncodesToWindowsBytesAndBack)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const platform::EncodeResult enc = Cp932::encode(text);
    ASSERT_TRUE(enc.ok()) << "fault at " << enc.fault.index;
    EXPECT_EQ(enc.bytes.toHex(' '), hex(GetParam().bytes).toHex(' '));
    const platform::DecodeResult dec = Cp932::decode(enc.bytes);
    ASSERT_TRUE(dec.ok());
    EXPECT_EQ(dec.text, text);
    EXPECT_TRUE(Cp932::canHold(text));
}

INSTANTIATE_TEST_SUITE_P(
    UserCharacters, Cp932RoundTrip,
    testing::Values(Cp932Case{u"\uFF5E", "8160"},   // ～ fullwidth tilde (wave dash on Windows)
                    Cp932Case{u"\uFF0D", "817c"},   // － fullwidth hyphen-minus
                    Cp932Case{u"\u2225", "8161"},   // ∥ parallel
                    Cp932Case{u"\uFFE0", "8191"},   // ￠
                    Cp932Case{u"\uFFE1", "8192"},   // ￡
                    Cp932Case{u"\uFFE2", "81ca"},   // ￢
                    Cp932Case{u"\u2015", "815c"},   // ― horizontal bar
                    Cp932Case{u"\u2460", "8740"},   // ① NEC special
                    Cp932Case{u"\u3231", "878a"},   // ㈱
                    Cp932Case{u"\u9AD9", "fbfc"},   // 髙 IBM extension
                    Cp932Case{u"\u7E8A", "fa5c"},   // 纊 IBM extension, trail byte 5C
                    Cp932Case{u"\u2170", "fa40"},   // ⅰ small roman numeral
                    Cp932Case{u"\u8868\u30BD", "955c835c"},  // 表ソ: trail byte 0x5C
                    Cp932Case{u"\uE000", "f040"},   // user-defined area
                    Cp932Case{u"abc\\~", "6162635c7e"},
                    Cp932Case{u"\uFF76\uFF9E", "b6de"},  // half-width katakana ｶﾞ
                    Cp932Case{u"東京都千代田区１－１", "938c8b9e937390e791e393638be68250817c8250"}));

struct FaultCase {
    const char16_t* text;
    qsizetype index;
    char32_t character;
};

class Cp932Fault : public testing::TestWithParam<FaultCase> {};

// Characters CP932 cannot hold are reported with their position, never
// replaced: including the ones glibc folds onto a code that reads back as a
// different character.
TEST_P(Cp932Fault, NamesFirstCharacterItCannotHold)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const platform::EncodeResult enc = Cp932::encode(text);
    EXPECT_FALSE(enc.ok());
    EXPECT_TRUE(enc.bytes.isEmpty());
    EXPECT_EQ(enc.fault.index, GetParam().index);
    EXPECT_EQ(enc.fault.character, GetParam().character);
    EXPECT_FALSE(Cp932::canHold(text));
}

INSTANTIATE_TEST_SUITE_P(
    Unholdable, Cp932Fault,
    testing::Values(FaultCase{u"\U00020BB7", 0, 0x20BB7},        // 𠮷 outside the BMP
                    FaultCase{u"吉田\U00020BB7男", 2, 0x20BB7},
                    FaultCase{u"\u00A5", 0, 0xA5},               // ¥ would read back as a backslash
                    FaultCase{u"〜\u00A5", 1, 0xA5},              // after a twin, named as typed
                    FaultCase{u"\u2212\U00020BB7", 1, 0x20BB7},
                    FaultCase{u"①㈱髙\u00E9", 3, 0xE9},          // é after holdable ones
                    FaultCase{u"\xD800x", 0, 0xD800}));          // lone surrogate

// Linux input methods type the JIS code point where Windows types the CP932
// one. Both are written as the Windows bytes and read back as the Windows form.
TEST(Cp932LinuxTwins, WriteTheWindowsBytesAndReadBackTheWindowsForm)
{
    struct Row {
        char16_t input;
        char16_t windows;
        const char* bytes;
    } rows[] = {
        {u'\u301C', u'\uFF5E', "8160"},  // 〜 ～
        {u'\u2212', u'\uFF0D', "817c"},  // − －
        {u'\u2016', u'\u2225', "8161"},  // ‖ ∥
        {u'\u00A2', u'\uFFE0', "8191"},  // ¢ ￠
        {u'\u00A3', u'\uFFE1', "8192"},  // £ ￡
        {u'\u00AC', u'\uFFE2', "81ca"},  // ¬ ￢
        {u'\u2014', u'\u2015', "815c"},  // — ―
    };
    for (const Row& r : rows) {
        const QString typed = u"1"_s + QChar(r.input) + u"2"_s;
        const platform::EncodeResult enc = Cp932::encode(typed);
        ASSERT_TRUE(enc.ok()) << std::hex << int(r.input);
        EXPECT_EQ(enc.bytes.toHex(' '), hex((std::string("31") + r.bytes + "32").c_str()).toHex(' '));
        EXPECT_EQ(enc.bytes, Cp932::encode(u"1"_s + QChar(r.windows) + u"2"_s).bytes);
        EXPECT_TRUE(Cp932::canHold(typed));
        const platform::DecodeResult dec = Cp932::decode(enc.bytes);
        ASSERT_TRUE(dec.ok());
        EXPECT_EQ(dec.text, u"1"_s + QChar(r.windows) + u"2"_s);
        EXPECT_EQ(Cp932::windowsTwin(r.input), r.windows);
        EXPECT_EQ(Cp932::windowsTwin(r.windows), r.windows);
    }
    EXPECT_EQ(Cp932::withWindowsTwins(u"〒123−4567〜"), u"〒123－4567～"_s);
}

TEST(Cp932Decode, InvalidBytesReportTheirOffset)
{
    struct Row {
        const char* bytes;
        qsizetype offset;
    } rows[] = {
        {"41a0", 1},      // A0: unassigned single byte
        {"4142ff", 2},
        {"41814082", 3},  // lead byte without its trail at the end
    };
    for (const Row& r : rows) {
        const platform::DecodeResult dec = Cp932::decode(hex(r.bytes));
        EXPECT_FALSE(dec.ok()) << r.bytes;
        EXPECT_EQ(dec.errorOffset, r.offset) << r.bytes;
        EXPECT_TRUE(dec.text.isEmpty());
    }
}

TEST(Cp932Decode, EmptyIsEmptyText)
{
    const platform::DecodeResult dec = Cp932::decode(QByteArray());
    EXPECT_TRUE(dec.ok());
    EXPECT_TRUE(dec.text.isEmpty());
    EXPECT_TRUE(Cp932::canHold(QString()));
}

} // namespace
