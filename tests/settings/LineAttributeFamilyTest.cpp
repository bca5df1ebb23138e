/*
 * Tests the per-line text attributes kept for each party and writing style. Value names are built
 * from party, style, line and attribute, and defaults are chosen by form size and label mode. Some
 * pairs of line and attribute exist only in some styles, and load and store move a LineAttributes
 * between a registry section and memory. Load uses defaults where the section has no value, leaves
 * the fields of pairs that do not exist as they were, and falls back or truncates when stored data
 * has the wrong type or range. Store writes only names under its own party and style prefix.
 */
#include "settings/LineAttributeFamily.h"

#include <gtest/gtest.h>

using morvik::FormLine;
using morvik::LineAttributeFamily;
using morvik::LineAttributes;
using morvik::Party;
using morvik::WritingStyle;
using Attr = morvik::LineAttributeFamily::Attribute;
using platform::Registry;

namespace {
constexpr Party A = Party::Addressee;
constexpr Party S = Party::Sender;
constexpr WritingStyle T = WritingStyle::Tategaki;
constexpr WritingStyle Y = WritingStyle::Yokogaki;
constexpr WritingStyle K = WritingStyle::Kokusai;
// L turns a FormLine into the int index that the family's functions and the lines array take.
int L(FormLine l) { return int(l); }
} // namespace

TEST(LineAttributeFamily, ValueNames)
{
    // A name is the party letter, the style, the line and the attribute. FormLine::Last is written
    // Renmei in the A Yokogaki case and Sonota in the S Kokusai case.
    EXPECT_EQ(LineAttributeFamily::valueName(A, T, L(FormLine::Namae), Attr::Moji), "A Tategaki Namae Moji");
    EXPECT_EQ(LineAttributeFamily::valueName(A, Y, L(FormLine::Last), Attr::Head), "A Yokogaki Renmei Head");
    EXPECT_EQ(LineAttributeFamily::valueName(S, K, L(FormLine::Last), Attr::Gyokan), "S Kokusai Sonota Gyokan");
    EXPECT_EQ(LineAttributeFamily::valueName(S, T, L(FormLine::Yubin), Attr::CharSet), "S Tategaki Yubin CharSet");
    EXPECT_EQ(LineAttributeFamily::valueName(A, T, L(FormLine::Kaisha2), Attr::Kansuji), "A Tategaki Kaisha2 Kansuji");
    // Block and all-lines names leave out the line: the party and style are followed by a given
    // word, or by "All" and the attribute.
    EXPECT_EQ(LineAttributeFamily::blockValueName(A, T, "Clearance"), "A Tategaki Clearance");
    EXPECT_EQ(LineAttributeFamily::blockValueName(S, K, "Kotei"), "S Kokusai Kotei");
    EXPECT_EQ(LineAttributeFamily::allLinesName(S, Y, Attr::Shatai), "S Yokogaki All Shatai");
}

TEST(LineAttributeFamily, DefaultsTable)
{
    struct Case {
        Party p;
        WritingStyle s;
        FormLine line;
        Attr a;
        int size;
        bool label;
        int expected;
    };
    // Size changes the addressee Tategaki Moji rows: Namae is 88 at size 12 and 48 at size 5, and
    // Jusho1 is 48 at size 12. Label rows give 18 for Namae and 14 for Kaisha1 even at size 12.
    // Gyokan also depends on label mode: Kaisha1 gives 15 without a label and 2 with one.
    const Case cases[] = {
        {A, T, FormLine::Namae, Attr::Moji, 12, false, 88},   // 角２号
        {A, T, FormLine::Jusho1, Attr::Moji, 12, false, 48},
        {A, T, FormLine::Namae, Attr::Moji, 5, false, 48},    // 洋３号: "every other size"
        {A, T, FormLine::Jusho2, Attr::Moji, 5, false, 27},
        {A, T, FormLine::Mibun, Attr::Moji, 0, false, 28},
        {A, T, FormLine::Yubin, Attr::Moji, 19, false, 25},   // a free size
        {A, T, FormLine::Last, Attr::Moji, 13, false, 77},
        {A, T, FormLine::Namae, Attr::Moji, 12, true, 18},    // label presets ignore the size
        {A, T, FormLine::Kaisha1, Attr::Moji, 12, true, 14},
        {A, Y, FormLine::Namae, Attr::Moji, 0, true, 18},
        {A, K, FormLine::Jusho1, Attr::Moji, 0, true, 14},
        {A, Y, FormLine::Mibun, Attr::Moji, 0, false, 24},
        {A, T, FormLine::Jusho2, Attr::Head, 0, false, 12},
        {A, T, FormLine::Kaisha1, Attr::Gyokan, 0, false, 15},
        {A, T, FormLine::Kaisha1, Attr::Gyokan, 0, true, 2},
        {A, K, FormLine::Yubin, Attr::Gyokan, 0, false, 2},
        {A, K, FormLine::Kaisha1, Attr::Gyokan, 0, false, 20},
        {S, T, FormLine::Last, Attr::Head, 0, false, 35},
        {S, T, FormLine::Namae, Attr::Gyokan, 0, true, 10},
        {S, Y, FormLine::Namae, Attr::Gyokan, 0, false, 2},
        {S, Y, FormLine::Jusho2, Attr::Head, 0, false, 10},
        {S, K, FormLine::Last, Attr::Moji, 0, false, 16},
        {S, K, FormLine::Jusho1, Attr::Gyokan, 0, false, 8},
        {S, K, FormLine::Namae, Attr::Moji, 0, true, 18},
        {S, K, FormLine::Last, Attr::Moji, 0, true, 14},
        {S, T, FormLine::Yubin, Attr::CharSet, 0, false, 128},
        {A, T, FormLine::Yubin, Attr::Kansuji, 0, false, 1},
    };
    for (const Case& c : cases) {
        // The trace prints the registry name of the value under test, so a failing row shows which
        // name's default is wrong.
        SCOPED_TRACE(LineAttributeFamily::valueName(c.p, c.s, L(c.line), c.a).toStdString());
        EXPECT_EQ(LineAttributeFamily::defaultInt(c.p, c.s, L(c.line), c.a, c.size, c.label), c.expected);
    }
}

TEST(LineAttributeFamily, WhichValuesExist)
{
    // Yubin has a Gyokan value in Kokusai but none in Tategaki or Yokogaki, while Namae has none
    // in Kokusai for either party. Kansuji exists for addressee Tategaki Namae but not for
    // Yokogaki.
    EXPECT_FALSE(LineAttributeFamily::exists(A, T, L(FormLine::Yubin), Attr::Gyokan));
    EXPECT_FALSE(LineAttributeFamily::exists(S, Y, L(FormLine::Yubin), Attr::Gyokan));
    EXPECT_TRUE(LineAttributeFamily::exists(A, K, L(FormLine::Yubin), Attr::Gyokan));
    EXPECT_FALSE(LineAttributeFamily::exists(A, K, L(FormLine::Namae), Attr::Gyokan));
    EXPECT_FALSE(LineAttributeFamily::exists(S, K, L(FormLine::Namae), Attr::Gyokan));
    EXPECT_TRUE(LineAttributeFamily::exists(A, T, L(FormLine::Namae), Attr::Kansuji));
    EXPECT_FALSE(LineAttributeFamily::exists(A, Y, L(FormLine::Namae), Attr::Kansuji));
    // Clearance exists for the addressee in Yokogaki, but not in Kokusai and not for the sender in
    // Tategaki.
    EXPECT_TRUE(LineAttributeFamily::hasClearance(A, Y));
    EXPECT_FALSE(LineAttributeFamily::hasClearance(A, K));
    EXPECT_FALSE(LineAttributeFamily::hasClearance(S, T));
}

TEST(LineAttributeFamily, LoadsDefaultsOfANewSection)
{
    Registry r;
    LineAttributes a;
    // Loading from an empty registry gives the size-12 addressee Tategaki defaults, and the empty
    // subKeys("") afterwards shows that load created no key.
    LineAttributeFamily::load(r, "SizeKaku2", A, T, 12, false, a);
    EXPECT_EQ(a.lines[L(FormLine::Namae)].size, 88);
    EXPECT_EQ(a.lines[L(FormLine::Jusho1)].size, 48);
    EXPECT_EQ(a.lines[L(FormLine::Namae)].spacing, 20);
    EXPECT_EQ(a.lines[L(FormLine::Jusho2)].head, 12);
    EXPECT_EQ(a.lines[0].face, u"ＭＳ ゴシック"_qs);
    EXPECT_EQ(a.lines[0].charSet, 128);
    EXPECT_EQ(a.kansuji[3], 1);
    EXPECT_TRUE(r.subKeys("").isEmpty());

    LineAttributes label;
    // Label defaults are the same in all three styles: lines at or after Namae's index get 18 and
    // earlier lines get 14, so the check depends on Namae's place in the FormLine order.
    for (WritingStyle s : {T, Y, K}) {
        LineAttributeFamily::load(r, "Label\\Settei01", A, s, 0, true, label);
        for (int i = 0; i < morvik::kFormLineCount; ++i)
            EXPECT_EQ(label.lines[i].size, i >= L(FormLine::Namae) ? 18 : 14);
    }
}

TEST(LineAttributeFamily, InternationalStyleDropsTheGapAndKeepsWhatItHasNoValueFor)
{
    Registry r;
    const QString sec = "SizeCho3";
    r.writeInt(sec, "A Tategaki Clearance", 4);
    r.writeInt(sec, "A Tategaki Namae Gyokan", 33);
    r.writeInt(sec, "A Kokusai Yubin Gyokan", 9);
    r.writeInt(sec, "A Kokusai Namae Gyokan", 99);   // no such value: never read
    r.writeInt(sec, "A Tategaki Yubin Gyokan", 77);  // no such value: never read
    r.writeInt(sec, "A Tategaki Jusho1 Kansuji", 0);

    LineAttributes a;
    // In Tategaki, clearance 4 and Namae spacing 33 come from the section. Yubin spacing stays 0
    // because Tategaki has no Yubin Gyokan, so the stored 77 is never used.
    LineAttributeFamily::load(r, sec, A, T, 0, false, a);
    EXPECT_EQ(a.clearance, 4);
    EXPECT_EQ(a.lines[L(FormLine::Namae)].spacing, 33);
    EXPECT_EQ(a.lines[L(FormLine::Yubin)].spacing, 0);
    EXPECT_EQ(a.kansuji[L(FormLine::Jusho1)], 0);

    // The same object reloaded in Kokusai: clearance is set to 0 since Kokusai has none, the Yubin
    // Gyokan 9 goes into kokusaiPostcodeSpacing, and Jusho1 size takes its default 28 because the
    // section holds no Moji for it.
    LineAttributeFamily::load(r, sec, A, K, 0, false, a);
    EXPECT_EQ(a.clearance, 0);
    EXPECT_EQ(a.kokusaiPostcodeSpacing, 9);
    EXPECT_EQ(a.lines[L(FormLine::Namae)].spacing, 33);   // kept from before
    EXPECT_EQ(a.kansuji[L(FormLine::Jusho1)], 0);          // kept from before
    EXPECT_EQ(a.lines[L(FormLine::Jusho1)].size, 28);

    // Going back to Tategaki reads clearance 4 from the section again, so the 0 set for Kokusai
    // does not carry over.
    LineAttributeFamily::load(r, sec, A, T, 0, false, a);
    EXPECT_EQ(a.clearance, 4);
}

TEST(LineAttributeFamily, StoreWritesExactlyTheFamilyAndReadsBack)
{
    Registry r;
    const QString sec = "SizeYo1";
    LineAttributes in;
    for (int i = 0; i < morvik::kFormLineCount; ++i) {
        // Each field of each line is derived from the index, so a dropped or swapped field shows
        // up in the final comparison.
        in.lines[i] = {i, 20 + i, 3 + i, QString("Face%1").arg(i), quint8(100 + i), i % 2, 1 - i % 2, 0x10203 * i};
        in.kansuji[i] = i % 2;
    }
    in.kokusaiPostcodeSpacing = 6;
    in.clearance = 7;
    in.kotei = 1;
    // Store for the sender in Kokusai writes Kotei and the Yubin Gyokan. It writes no names for
    // pairs that do not exist (Namae Gyokan, Sonota Kansuji, Clearance), and each name starts with
    // "S Kokusai ".
    LineAttributeFamily::store(r, sec, S, K, in);

    const QStringList names = r.valueNames(sec);
    EXPECT_TRUE(names.contains("S Kokusai Yubin Gyokan"));
    EXPECT_FALSE(names.contains("S Kokusai Sonota Kansuji"));
    EXPECT_FALSE(names.contains("S Kokusai Namae Gyokan"));
    EXPECT_FALSE(names.contains("S Kokusai Clearance"));
    EXPECT_TRUE(names.contains("S Kokusai Kotei"));
    for (const QString& n : names)
        EXPECT_TRUE(n.startsWith("S Kokusai ")) << n.toStdString();

    LineAttributes out;
    // Load leaves the fields of pairs that do not exist unchanged, so they are copied from the
    // input first and the comparison then covers only what goes through the registry.
    out.lines[L(FormLine::Namae)].spacing = in.lines[L(FormLine::Namae)].spacing;  // no value there
    out.kansuji = in.kansuji;
    // Size 1 is passed, but every Moji value was stored, so size-based defaults do not affect the
    // result.
    LineAttributeFamily::load(r, sec, S, K, 1, false, out);
    out.clearance = in.clearance;  // the sender has no gap
    // In Kokusai the Yubin Gyokan value is read into kokusaiPostcodeSpacing rather than into the
    // line, so the line's own spacing is copied over for the comparison.
    out.lines[L(FormLine::Yubin)].spacing = in.lines[L(FormLine::Yubin)].spacing;
    EXPECT_EQ(out, in);
}

TEST(LineAttributeFamily, BadStoredValuesReadSafely)
{
    Registry r;
    // A text where a number is expected is read as the default, here 57 for addressee Tategaki
    // Namae at size 0.
    r.writeString("SizeCho3", "A Tategaki Namae Moji", "big");  // wrong type
    // charSet is a byte, so 384 truncates to 384 - 256 = 128.
    r.writeInt("SizeCho3", "A Tategaki Namae CharSet", 384);   // kept as one byte
    LineAttributes a;
    LineAttributeFamily::load(r, "SizeCho3", A, T, 0, false, a);
    EXPECT_EQ(a.lines[L(FormLine::Namae)].size, 57);
    EXPECT_EQ(a.lines[L(FormLine::Namae)].charSet, 128);
}

TEST(LineAttributeFamily, StyleOfASide)
{
    // With both arguments 1 the style is Kokusai; with the first at 0, the second picks Yokogaki
    // at 1 and Tategaki at 0.
    EXPECT_EQ(morvik::writingStyleOf(1, 1), K);
    EXPECT_EQ(morvik::writingStyleOf(0, 1), Y);
    EXPECT_EQ(morvik::writingStyleOf(0, 0), T);
}
