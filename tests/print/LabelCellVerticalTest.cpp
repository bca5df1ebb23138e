// The label cells in vertical writing: every case runs through the printed
// cell and the preview cell, upright and sideways, and must put the same
// characters at the same distances along and across the frame, in fonts of
// the same size and width, turned as the member's cell is.

#include "platform/gdi/FaceSubstitutes.h"
#include "print/LabelCellVertical.h"
#include "tests/print/LabelCellFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace morvik;
using namespace morvik::labelfixtures;

namespace {

struct Expect {
    const char* text;
    int along;
    int across;
    int width;
    int height;
};

// Checks the expected runs in every member; returns nothing, reports all.
void expectInAllMembers(const std::function<DrawItems(const LabelCellTarget&, const LabelBlockEdges&)>& layout,
                        int W, int C, const std::vector<Expect>& expected)
{
    // Each member from members() supplies its own target and a frame built from W and C, and the
    // same expected runs must hold in all of them. Readings go through labelTextFrame, so each
    // position is measured along and across the frame rather than in that member's raw
    // coordinates. The trace names the member when a check fails.
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const LabelCellTarget target = targetOf(m);
        const LabelBlockEdges edges = frameOf(m, W, C, true);
        const LabelTextFrame frame = labelTextFrame(edges, target, true);
        // The layout receives this member's target and edges, so the caller's lambda can copy its
        // input and set the frame on the copy.
        const DrawItems items = layout(target, edges);
        for (const Expect& e : expected) {
            SCOPED_TRACE(e.text);
            // ASSERT_NE in this void helper returns from the whole helper. A missing run therefore
            // also skips the remaining expectations and the remaining members.
            const DrawItem* item = findText(items, QString::fromUtf8(e.text));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(readingOf(frame, item->at), (Reading{e.along, e.across}));
            EXPECT_EQ(item->font.width, e.width);
            EXPECT_EQ(item->font.height, e.height);
            // Sideways members expect escapement 0. Upright printer members expect 900 and upright
            // screen members expect -900. The '@' prefix checked next is the GDI name form of a
            // vertical face.
            EXPECT_EQ(item->font.escapement, m.sideways ? 0 : (m.printer ? 900 : -900));
            EXPECT_TRUE(item->font.faceName.startsWith(u'@'));
        }
    }
}

// Installing the face substitutes before each test makes every member measure its text with the
// same faces.
class AddresseeLabelVertical : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// Only the name group set: Head 7, size 18, no spacing.
LabelAddresseeVerticalInput nameOnly(const char* name, int nameLength, const char* honorific, int clearance)
{
    // Callers pass the name with its honorific appended, and nameLength counts the characters
    // before the honorific.
    LabelAddresseeVerticalInput in;
    set(in.attributes, kNamae, attribute(7, 18, 0));
    in.attributes.clearance = clearance;
    in.texts.name = QString::fromUtf8(name);
    in.texts.nameLength = nameLength;
    in.texts.nameHonorific = QString::fromUtf8(honorific);
    return in;
}

// A title above the name: "Mibun" Head 5, size 14.
LabelAddresseeVerticalInput titleAbove(const char* title)
{
    // The name and honorific are the ones nameOnly uses in the first case, so title cases can be
    // compared with the name's position there.
    LabelAddresseeVerticalInput in = nameOnly("山田太郎様", 4, "様", 0);
    set(in.attributes, kMibun, attribute(5, 14, 0));
    in.texts.title = QString::fromUtf8(title);
    return in;
}

// W and C go to frameOf as the frame's length and breadth. Each case builds its input fresh
// through the function.
struct AddresseeCase {
    const char* what;
    std::function<LabelAddresseeVerticalInput()> input;
    int W;
    int C;
    std::vector<Expect> expected;
};

// Trace of the first case: 90 percent of 400 is 360, so the name has L = 360 - 28 = 332. Five
// characters of 18 take 90, which leaves 242 for four gaps, and 242 / 4 truncates to 60. The step
// is therefore 78, giving 28, 106, 184, 262 and 340. With clearance 10 the step is 74, and the
// honorific sits at 250 + 74 + 18 = 342.
TEST_F(AddresseeLabelVertical, CasesHoldOnPaperAndPreviewUprightAndSideways)
{
    // T = 18 in a frame 200 across: centred, the name's column ends 91 + 18
    // from the stacking edge. The name starts at 400 x 7 / 100 = 28.
    const std::vector<AddresseeCase> cases = {
        {"name spread over 90 percent: L 332, e 60", [] { return nameOnly("山田太郎様", 4, "様", 0); }, 400, 200,
         {{"山", 28, 109, 9, 18}, {"田", 106, 109, 9, 18}, {"太", 184, 109, 9, 18}, {"郎", 262, 109, 9, 18},
          {"様", 340, 109, 9, 18}}},
        {"clearance 10: K 18, e 56, the honorific 18 further",
         [] { return nameOnly("山田太郎様", 4, "様", 10); }, 400, 200,
         {{"山", 28, 109, 9, 18}, {"田", 102, 109, 9, 18}, {"郎", 250, 109, 9, 18}, {"様", 342, 109, 9, 18}}},
        {"small 行: two thirds, a third of the width toward the stacking edge",
         [] {
             LabelAddresseeVerticalInput in = nameOnly("山田太郎行", 4, "行", 0);
             // With keishoIkiSmall set, the expected 行 is drawn at size 12 and width 6 instead of
             // 18 and 9. Its across value moves from 109 to 106.
             in.keishoIkiSmall = 1;
             return in;
         },
         400, 200, {{"郎", 262, 109, 9, 18}, {"行", 340, 106, 6, 12}}},
        {"様 stays full size with the small option",
         [] {
             // The same flag leaves 様 at the full 18 by 9. It is the same fifth position as in the
             // first case.
             LabelAddresseeVerticalInput in = nameOnly("山田太郎様", 4, "様", 0);
             in.keishoIkiSmall = 1;
             return in;
         },
         400, 200, {{"様", 340, 109, 9, 18}}},
        {"課長 above the name: 課, blank, 長; the name starts 71 in",
         [] { return titleAbove("課長"); }, 400, 200,
         {{"課", 20, 107, 7, 14}, {"\u3000", 34, 107, 7, 14}, {"長", 48, 107, 7, 14}, {"山", 71, 109, 9, 18},
          {"田", 138, 109, 9, 18}}},
        {"営業部／次長: two title columns 2 apart, the name centred under both",
         [] { return titleAbove("営業部／次長"); }, 400, 200,
         {{"営", 20, 115, 7, 14}, {"業", 34, 115, 7, 14}, {"部", 48, 115, 7, 14}, {"次", 20, 99, 7, 14},
          {"長", 48, 99, 7, 14}, {"山", 71, 109, 9, 18}}},
        {"a title beginning with the slash is one part",
         [] { return titleAbove("/部長"); }, 400, 200, {{"/", 20, 107, 7, 14}, {"長", 41, 107, 7, 14}}},
        {"title right of the name: ten characters in 135, q = 6",
         [] {
             LabelAddresseeVerticalInput in;
             set(in.attributes, kNamae, attribute(7, 18, 0));
             set(in.attributes, kMibun, attribute(5, 14, 0));
             // mibun = 1 puts the title right of the name. There is no name text, so the title is
             // the only run: ten characters condensed to width 6.
             in.mibun = 1;
             in.texts.title = QString::fromUtf8("一二三四五六七八九十");
             return in;
         },
         300, 200, {{"一二三四五六七八九十", 15, 98, 6, 14}}},
        {"title right of the name, sizes fixed: width 7 kept",
         [] {
             LabelAddresseeVerticalInput in;
             set(in.attributes, kNamae, attribute(7, 18, 0));
             set(in.attributes, kMibun, attribute(5, 14, 0));
             // With kotei set, the expected width stays 7, half of size 14, instead of the
             // condensed 6.
             in.attributes.kotei = 1;
             in.mibun = 1;
             in.texts.title = QString::fromUtf8("一二三四五六七八九十");
             return in;
         },
         300, 200, {{"一二三四五六七八九十", 15, 98, 7, 14}}},
        {"部長 right of the name is spaced with two ideographic blanks",
         [] {
             LabelAddresseeVerticalInput in;
             set(in.attributes, kMibun, attribute(0, 14, 0));
             // The two-character title is expected as one run spread with two U+3000 blanks,
             // starting at along 0.
             in.mibun = 1;
             in.texts.title = QString::fromUtf8("部長");
             return in;
         },
         400, 200, {{"部\u3000\u3000長", 0, 93 + 14, 7, 14}}},
        {"a title position other than 0 and 1 is a column right of the name, as on envelopes",
         [] {
             LabelAddresseeVerticalInput in;
             set(in.attributes, kMibun, attribute(0, 14, 0));
             // mibun = 2 must give exactly the result of mibun = 1.
             in.mibun = 2;
             in.texts.title = QString::fromUtf8("部長");
             return in;
         },
         400, 200, {{"部\u3000\u3000長", 0, 93 + 14, 7, 14}}},
        {"a block wider than the frame: 27 at U = 0.9 becomes 24, from the edge",
         [] {
             // Both lines have size 27 but the frame is only 81 across. The expected runs come out
             // at 24 by 12, counted from the edge.
             LabelAddresseeVerticalInput in;
             set(in.attributes, kYubin, attribute(0, 27, 0));
             set(in.attributes, kJusho1, attribute(0, 27, 36));
             in.texts.postcode = QString::fromUtf8("1000001");
             in.texts.address1 = QString::fromUtf8("東京都");
             return in;
         },
         400, 81, {{"東京都", 0, 24, 12, 24}, {"1000001", 0, 80, 12, 24}}},
        {"sizes 0 and 1 with no length left for the name: the widths stay, nothing spreads",
         [] {
             // Sizes 1, with Head 95 on the title and 7 on the name. Both the name and its
             // honorific are expected at along 360 with width 0.
             LabelAddresseeVerticalInput in = nameOnly("山田太郎様", 4, "様", 0);
             set(in.attributes, kMibun, attribute(95, 1, 0));
             set(in.attributes, kNamae, attribute(7, 1, 0));
             in.texts.title = QString::fromUtf8("課長");
             return in;
         },
         400, 200, {{"山", 360, 100, 0, 1}, {"様", 360, 100, 0, 1}}},
        {"a frame one unit long: title and name condense to width 0 at the frame's start",
         [] { return titleAbove("課長"); }, 1, 200, {{"課", 0, 107, 0, 14}, {"山", 0, 109, 0, 18}}},
        {"a zero-width text fits at half its size",
         [] {
             LabelAddresseeVerticalInput in;
             set(in.attributes, kJusho1, attribute(0, 20, 0));
             // A single zero-width space is still one run, expected at width 10, which is half of
             // size 20.
             in.texts.address1 = QString::fromUtf8("\u200b");
             return in;
         },
         400, 200, {{"\u200b", 0, 110, 10, 20}}},
    };
    // Each case's input is built once. The lambda then copies it for every member, so the members
    // never share a frame.
    for (const AddresseeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelAddresseeVerticalInput in = c.input();
        expectInAllMembers(
            [&](const LabelCellTarget& t, const LabelBlockEdges& e) {
                // The copy is needed because in is const and each member needs its own frame in
                // the input.
                LabelAddresseeVerticalInput cell = in;
                cell.frame = e;
                return layoutAddresseeLabelVertical(cell, t);
            },
            c.W, c.C, c.expected);
    }
}

TEST_F(AddresseeLabelVertical, ColumnsRunFromThePostcodeToTheJointNamesInEveryMember)
{
    LabelAddresseeVerticalInput in;
    for (int i = 0; i < kFormLineCount; ++i)
        set(in.attributes, i, attribute(0, 16, 4));
    in.texts.postcode = QString::fromUtf8("1000001");
    in.texts.address1 = QString::fromUtf8("住所一");
    in.texts.address2 = QString::fromUtf8("住所二");
    in.texts.company1 = QString::fromUtf8("会社一");
    in.texts.company2 = QString::fromUtf8("会社二");
    in.texts.name = QString::fromUtf8("甲様");
    in.texts.nameLength = 1;
    // The third joint name is empty with length 0, and no third joint column is expected.
    in.texts.jointNames = {QString::fromUtf8("乙様"), QString::fromUtf8("丙様"), QString()};
    in.texts.jointNameLengths = {1, 1, 0};
    // From the stacking edge: joint 2, joint 1, name, company 2, company 1,
    // address 2, address 1, postcode; 20 a column.
    const std::vector<Expect> expected = {
        {"丙", 0, 16, 8, 16},      {"乙", 0, 36, 8, 16},       {"甲", 0, 56, 8, 16},
        {"会社二", 0, 76, 8, 16},  {"会社一", 0, 96, 8, 16},   {"住所二", 0, 116, 8, 16},
        {"住所一", 0, 136, 8, 16}, {"1000001", 0, 156, 8, 16},
    };
    // With C = 156 the last column, the postcode, ends exactly on the frame's breadth, so nothing
    // has to shrink.
    expectInAllMembers(
        [&](const LabelCellTarget& t, const LabelBlockEdges& e) {
            LabelAddresseeVerticalInput cell = in;
            cell.frame = e;
            return layoutAddresseeLabelVertical(cell, t);
        },
        400, 156, expected);
}

TEST_F(AddresseeLabelVertical, NamesLongerThanTheOldTablesAreDrawnWhole)
{
    // This builds the name group with empty texts; the name is replaced below.
    LabelAddresseeVerticalInput in = nameOnly("", 0, "", 0);
    QString name;
    for (int i = 0; i < 300; ++i)
        name += QChar(0x4e00 + i);
    in.texts.name = name + QString::fromUtf8("様");
    in.texts.nameLength = 300;
    // Without the member loop, the frame is set directly and the screen target is used.
    in.frame = {0, 0, 200, 400};
    const DrawItems items = layoutAddresseeLabelVertical(in, LabelCellTarget::screen(1.0, false));
    // One item per character: 300 name characters plus the honorific.
    ASSERT_EQ(items.size(), 301u);
    EXPECT_EQ(items.back().text, QString::fromUtf8("様"));
    // Condensed into the 90 percent: never past it.
    EXPECT_LE(items.back().at.y, 360);
}

// Sender fixture; it installs the same substitutes as the addressee fixture.
class SenderLabelVertical : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// Same shape as AddresseeCase, for the sender input.
struct SenderCase {
    const char* what;
    std::function<LabelSenderVerticalInput()> input;
    int W;
    int C;
    std::vector<Expect> expected;
};

// Other line 1 (size 14, spacing 2) and address line 1 (101, 4): with the
// gap of 4, T = 125.
LabelSenderVerticalInput needs125(int kotei)
{
    LabelSenderVerticalInput in;
    set(in.attributes, kSonota, attribute(0, 14, 2));
    set(in.attributes, kJusho1, attribute(0, 101, 4));
    // kotei is passed through so that the same two lines cover both shrinking and fixed sizes.
    in.attributes.kotei = kotei;
    in.texts.other1 = QString::fromUtf8("電話");
    in.texts.address1 = QString::fromUtf8("東京");
    return in;
}

TEST_F(SenderLabelVertical, CasesHoldOnPaperAndPreviewUprightAndSideways)
{
    // Shrink trace: T = 125 against C = 100 gives factor 0.8. Size 14 becomes 10, spacing 2
    // becomes 1, the gap becomes 3, and 101 becomes 80 at width 40. Across, the lines sit at 10
    // and then 10 + 1 + 3 + 80 = 94.
    const std::vector<SenderCase> cases = {
        {"three characters spread to the far edge: e 93",
         [] {
             // Head 20 of 300 starts the name at 60. Three characters of 18 leave 300 - 60 - 54 =
             // 186 for two gaps, which gives e = 93 and a step of 111. The last character is at
             // 282 and ends at 300.
             LabelSenderVerticalInput in;
             set(in.attributes, kNamae, attribute(20, 18, 0));
             in.texts.name = QString::fromUtf8("鈴木一");
             return in;
         },
         300, 200, {{"鈴", 60, 109, 9, 18}, {"木", 171, 109, 9, 18}, {"一", 282, 109, 9, 18}}},
        {"C 100 for T 125: 14 becomes 10, 2 becomes 1, the gap 3, from the edge", [] { return needs125(0); }, 300,
         100, {{"電話", 0, 10, 5, 10}, {"東京", 0, 94, 40, 80}}},
        {"sizes fixed: nothing shrinks, O = -12, whole lines at the face's width", [] { return needs125(1); },
         300, 100, {{"電話", 0, 2, 0, 14}, {"東京", 0, 109, 0, 101}}},
        {"ten-character title in 135: q = 6",
         [] {
             LabelSenderVerticalInput in;
             set(in.attributes, kMibun, attribute(5, 14, 0));
             in.texts.title = QString::fromUtf8("一二三四五六七八九十");
             return in;
         },
         300, 200, {{"一二三四五六七八九十", 15, 107, 6, 14}}},
        {"a Head of 50 leaves the title no length: the face's own width",
         [] {
             LabelSenderVerticalInput in;
             set(in.attributes, kMibun, attribute(50, 14, 0));
             in.texts.title = QString::fromUtf8("取締役");
             return in;
         },
         300, 200, {{"取 締 役", 150, 107, 0, 14}}},
        {"a Head past 50 counts as no length, never a negative width",
         [] {
             LabelSenderVerticalInput in;
             set(in.attributes, kMibun, attribute(80, 14, 0));
             in.texts.title = QString::fromUtf8("取締役");
             return in;
         },
         300, 200, {{"取 締 役", 240, 107, 0, 14}}},
        {"joint names after the markers, the last one nearest the stacking edge",
         [] {
             LabelSenderVerticalInput in;
             set(in.attributes, kNamae, attribute(0, 10, 2));
             in.texts.name = QString::fromUtf8("甲（連名）乙（連名）丙");
             return in;
         },
         300, 36, {{"丙", 0, 10, 5, 10}, {"乙", 0, 22, 5, 10}, {"甲", 0, 34, 5, 10}}},
        {"a marker first leaves no name column",
         [] {
             LabelSenderVerticalInput in;
             set(in.attributes, kNamae, attribute(0, 10, 2));
             in.texts.name = QString::fromUtf8("（連名）乙");
             return in;
         },
         300, 12, {{"乙", 0, 10, 5, 10}}},
        {"a zero-width line fits at half its size",
         [] {
             LabelSenderVerticalInput in;
             set(in.attributes, kSonota, attribute(0, 20, 0));
             // other2 alone: a zero-width space, expected at half of size 20.
             in.texts.other2 = QString::fromUtf8("\u200b");
             return in;
         },
         300, 200, {{"\u200b", 0, 100 - 12 + 20, 10, 20}}},
    };
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The input is built once per case and copied with each member's frame inside the lambda.
        const LabelSenderVerticalInput in = c.input();
        expectInAllMembers(
            [&](const LabelCellTarget& t, const LabelBlockEdges& e) {
                LabelSenderVerticalInput cell = in;
                cell.frame = e;
                return layoutSenderLabelVertical(cell, t);
            },
            c.W, c.C, c.expected);
    }
}

TEST_F(SenderLabelVertical, AnEmptyBlockDrawsNothing)
{
    LabelSenderVerticalInput in;
    set(in.attributes, kNamae, attribute(0, 18, 4));
    in.frame = {0, 0, 100, 300};
    // The screen target and the printer target must both give no items.
    EXPECT_TRUE(layoutSenderLabelVertical(in, LabelCellTarget::screen(1.0, false)).empty());
    EXPECT_TRUE(layoutSenderLabelVertical(in, LabelCellTarget::printer(1.0, 0, 0, {}, true)).empty());
}

} // namespace
