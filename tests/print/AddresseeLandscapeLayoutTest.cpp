// What the landscape envelope and the international form change in the
// horizontal addressee block, laid out on paper (page units, y up) and on the
// preview (pixels at scale 0.5) in an upright frame: the international line
// order and gaps, the postcode's width, the business-reply line, the split of
// the international name line, and the small 行/宛 kept to the domestic form.
// Name parts are measured by a stand-in whose extent is half-steps x font
// width, so every position is worked out by hand.

#include "print/AddresseeHorizontalLayout.h"
#include "print/LineRules.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// The extent is the half-step count of the text times the font's width. In the expectations 山田太郎
// counts as 8 half-steps, so at width 24 the following 様 stands 8 × 24 = 192 further along, and at
// the screen's width 12 it stands 96 further.
int halfStepExtent(const QString& text, const platform::LogFont& font)
{
    return runUnits(runCharacters(text)) * font.width;
}

// No half of a surrogate pair at either end or inside.
bool wholeCharacters(const QString& text)
{
    // Each code unit is checked: a high surrogate must be followed by a low one, and a low
    // surrogate must follow a high one. A layout that cut a pair anywhere in an item's text
    // therefore fails the per-item check in the parametrised test.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
            return false;
        if (text.at(i).isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}

// checkItems expects this face only on the business-reply text "TOKYO JAPAN" and mincho() on every
// other item it looks up.
QString stampFace() { return QStringLiteral("MS UI Gothic"); }

// Frame 20,50 - 220,250 px: 40..440 x 100..500 page units, D = H = 400.
// Postcode 40 (gap 20 on the international form), address 1 32 + 8,
// company 1 24 + 8, name 48 + 16 (0 international), joint names 40 + 12.
AddresseeHorizontalInput block(bool international)
{
    // Every case starts from this input and changes only what its set function touches. The
    // international form writes the honorific first in the name fields, while the domestic form
    // writes it last.
    AddresseeHorizontalInput in;
    in.texts.postcode = QStringLiteral("100-0001");
    in.texts.address1 = QString::fromUtf8("東京都千代田区");
    in.texts.company1 = QString::fromUtf8("株式会社見本");
    if (international) {
        in.texts.name = QString::fromUtf8("様 山田太郎");
        in.texts.jointNames[0] = QString::fromUtf8("様 佐藤花子");
    } else {
        in.texts.name = QString::fromUtf8("山田太郎様");
        in.texts.jointNames[0] = QString::fromUtf8("佐藤花子様");
    }
    // The expectations show the name line cut after nameLength code units: 山田太郎 | 様 on the
    // domestic form and 様 山田 | 太郎 on the international one, whose first part includes the space.
    in.texts.nameLength = 4;
    in.texts.jointNameLengths = {4, 0, 0};
    in.texts.nameHonorific = QString::fromUtf8("様");
    in.texts.jointHonorifics = {QString::fromUtf8("様"), QString(), QString()};
    in.attributes = addresseeAttributes();
    in.attributes.kokusaiPostcodeSpacing = 20;
    in.yubinIchi = 1;
    in.frame = {20, 50, 220, 250};
    in.landscape.landscape = true;
    in.landscape.international = international;
    // nameFirst follows the form, so the international block stacks the other way from the
    // domestic one: names at the top (-184) and the postcode at the feet (-376), against -186 and
    // -374 on the domestic form.
    in.landscape.nameFirst = international;
    in.landscape.postcodeGap = 20;
    in.landscape.businessReplyText = QStringLiteral("TOKYO JAPAN");
    in.landscape.stampFace = stampFace();
    in.landscape.stampCharSet = 0;
    return in;
}

// Items are matched by exact text. A width of 0 is a real expectation, meaning the face's own
// width, and is compared like any other width; only -1 skips the check.
struct Expect {
    const char* text;
    int x;
    int y;
    int height;
    int width = -1;   // -1: any
};

// The set function edits the input from block() before both layouts run. absent lists texts that
// must not appear on either target.
struct Case {
    const char* what;
    bool international;
    std::function<void(AddresseeHorizontalInput&)> set;
    std::vector<Expect> paper;
    std::vector<Expect> screen;
    std::vector<const char*> absent = {};
};

// Only the first item with a matching text is checked. ASSERT_NE returns from this helper only, so
// a missing text skips the remaining expectations and the calling test goes on.
void checkItems(const DrawItems& items, const std::vector<Expect>& expected)
{
    for (const Expect& e : expected) {
        const QString text = QString::fromUtf8(e.text);
        const auto it = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.text == text; });
        ASSERT_NE(it, items.end()) << e.text;
        EXPECT_EQ(it->at, (platform::Point{e.x, e.y})) << e.text;
        EXPECT_EQ(it->font.height, e.height) << e.text;
        if (e.width >= 0) {
            EXPECT_EQ(it->font.width, e.width) << e.text;
        }
        // The face is checked for every expected item, not only when a width is given.
        EXPECT_EQ(it->font.faceName, text == QStringLiteral("TOKYO JAPAN") ? stampFace() : mincho()) << e.text;
    }
}

const std::vector<Case>& cases()
{
    // The table is built once, on the first call. The instantiation below sizes its range from it,
    // so each row added here becomes one more test.
    static const std::vector<Case> table = {
        {"domestic: postcode first with no gap and width 0, name gap 16",
         false,
         [](AddresseeHorizontalInput&) {},
         // 40 + 40 + 32 + 64 + 52 = 228 needed: offset 86 from the bottom.
         {{"100-0001", 60, -186, 40, 0}, {"東京都千代田区", 80, -234, 32}, {"株式会社見本", 100, -274, 24},
          {"山田太郎", 68, -314, 48, 24}, {"様", 68 + 8 * 24, -314, 48}, {"佐藤花子", 68, -374, 40, 20}},
         {{"100-0001", 30, 93, 20, 0}, {"東京都千代田区", 40, 117, 16}, {"株式会社見本", 50, 137, 12},
          {"山田太郎", 34, 157, 24, 12}, {"佐藤花子", 34, 187, 20, 10}}},
        {"international: names first, the postcode last after its own gap, no name gap",
         true,
         [](AddresseeHorizontalInput&) {},
         // 48 + 52 + 32 + 40 + 60 = 232 needed: offset 84.
         {{"様 山田", 68, -184, 48, 24}, {"太郎", 68 + 7 * 24, -184, 48, 24}, {"様 佐藤", 68, -244, 40, 20},
          {"株式会社見本", 100, -292, 24}, {"東京都千代田区", 80, -324, 32}, {"100-0001", 60, -376, 40, 20}},
         {{"太郎", 34 + 7 * 12, 92, 24, 12}, {"株式会社見本", 50, 146, 12}, {"東京都千代田区", 40, 162, 16},
          {"100-0001", 30, 188, 20, 10}}},
        {"international shrunk by one half: the postcode gap shrinks too",
         true,
         [](AddresseeHorizontalInput& in) { in.frame.top = 192; },   // H = 116 of 232
         {{"太郎", 68 + 7 * 12, -384, 24, 12}, {"株式会社見本", 100, -438, 12}, {"東京都千代田区", 80, -454, 16},
          {"100-0001", 60, -480, 20, 10}},
         {{"太郎", 34 + 7 * 6, 192, 12, 6}, {"株式会社見本", 50, 219, 6}, {"東京都千代田区", 40, 227, 8},
          {"100-0001", 30, 240, 10, 5}}},
        {"international without a postcode: neither its size nor its gap",
         true,
         [](AddresseeHorizontalInput& in) { in.texts.postcode.clear(); },
         // 232 - 60 = 172 needed: offset 114.
         {{"東京都千代田区", 80, -386 + 32, 32}, {"太郎", 68 + 7 * 24, -386 + 32 + 8 + 24 + 8 + 40 + 12 + 48, 48}},
         {{"東京都千代田区", 40, 193 - 16, 16}},
         {"100-0001"}},
        {"business reply: the reply line in the stamp face, 8 further toward the feet",
         true,
         [](AddresseeHorizontalInput& in) { in.landscape.businessReply = true; },
         {{"TOKYO JAPAN", 60, -376 - 8, 40, 20}, {"東京都千代田区", 80, -324, 32}},
         {{"TOKYO JAPAN", 30, 188 + 4, 20, 10}},
         {"100-0001"}},
        {"international name with a surrogate pair at the name length: split after it",
         true,
         [](AddresseeHorizontalInput& in) {
             // 様, the space and 𠮷 take 2 + 1 + 2 = 5 half-steps, so 田 is expected 5 × 24 further
             // along on paper and 5 × 12 on screen. This shows the cut moved past the whole pair.
             in.texts.name = QString::fromUtf8("様 𠮷田");
             in.texts.nameLength = 3;   // 𠮷田 in code units: the cut falls inside 𠮷
         },
         {{"様 𠮷", 68, -184, 48, 24}, {"田", 68 + 5 * 24, -184, 48, 24}},
         {{"様 𠮷", 34, 92, 24, 12}, {"田", 34 + 5 * 12, 92, 24, 12}}},
        {"international: no small 行 whatever the honorific field holds",
         true,
         [](AddresseeHorizontalInput& in) {
             // keishoIkiSmall asks for a small honorific, yet the expected 行 stays inside the
             // full-size first part "行 山田".
             in.keishoIkiSmall = 1;
             in.texts.name = QString::fromUtf8("行 山田太郎");
             in.texts.nameHonorific = QString::fromUtf8("行");
         },
         {{"行 山田", 68, -184, 48, 24}, {"太郎", 68 + 7 * 24, -184, 48, 24}},
         {{"行 山田", 34, 92, 24, 12}}},
        {"domestic landscape keeps the small 行 of the honorific field",
         false,
         [](AddresseeHorizontalInput& in) {
             // On the domestic form the small 行 is 32 high (two thirds of 48) and 16 wide. It is
             // placed 16 (two thirds of the width 24) beyond 8 half-steps, and 12 (a quarter of
             // 48) lower. On screen the same rules give 8 along and 6 down.
             in.keishoIkiSmall = 1;
             in.texts.name = QString::fromUtf8("山田太郎行");
             in.texts.nameHonorific = QString::fromUtf8("行");
         },
         {{"山田太郎", 68, -314, 48, 24}, {"行", 68 + 0 + 16 + 8 * 24, -314 - 12, 32, 16}},
         {{"山田太郎", 34, 157, 24, 12}, {"行", 34 + 8 + 8 * 12, 157 + 6, 16, 8}}},
        {"a name line with no length left gets width 0 and still draws",
         true,
         [](AddresseeHorizontalInput& in) {
             // A head of 100 leaves the name no length. The part is then expected at the frame's
             // right edge (440 on paper, 220 on screen) with width 0, but it is still drawn.
             in.attributes.lines[static_cast<std::size_t>(kNamae)].head = 100;
         },
         {{"様 山田", 440, -184, 48, 0}},
         {{"様 山田", 220, 92, 24, 0}}},
        {"fixed sizes: the international postcode is not condensed either",
         true,
         [](AddresseeHorizontalInput& in) { in.attributes.kotei = 1; },
         {{"100-0001", 60, -376, 40, 0}, {"東京都千代田区", 80, -324, 32, 0}},
         {{"100-0001", 30, 188, 20, 0}}},
    };
    return table;
}

// Face substitutes are installed before each parametrised case. Of the plain tests below, the
// first installs them itself and the last does not.
class AddresseeLandscapeLines : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

TEST_P(AddresseeLandscapeLines, LinesStandWhereTheRulesPutThem)
{
    // GetParam is the row index. SCOPED_TRACE attaches the row's description to every failure
    // below.
    const Case& c = cases()[GetParam()];
    SCOPED_TRACE(c.what);
    AddresseeHorizontalInput in = block(c.international);
    c.set(in);
    // The same input and the same extent function are laid out for the printer and then for the
    // screen, so the two expectation lists differ only by target.
    const DrawItems paper = layoutAddresseeHorizontal(in, printerTarget(), halfStepExtent);
    checkItems(paper, c.paper);
    const DrawItems screen = layoutAddresseeHorizontal(in, screenTarget(), halfStepExtent);
    checkItems(screen, c.screen);
    // Every drawn item, not only the expected ones, is checked against the absent texts and for
    // whole surrogate pairs.
    for (const DrawItems* items : {&paper, &screen}) {
        for (const DrawItem& item : *items) {
            for (const char* text : c.absent)
                EXPECT_NE(item.text, QString::fromUtf8(text));
            EXPECT_TRUE(wholeCharacters(item.text)) << item.text.toStdString();
        }
    }
}

// There is one instance per table row, from 0 up to but not including cases().size().
INSTANTIATE_TEST_SUITE_P(Cases, AddresseeLandscapeLines, ::testing::Range<std::size_t>(0, cases().size()));

TEST(AddresseeLandscapeLines, InternationalPostcodeAndLinesAreCondensedToTheirLength)
{
    platform::installFaceSubstitutes();
    AddresseeHorizontalInput in = block(true);
    // Both lines are far wider than the 400-unit frame. Only bounds are checked, since the exact
    // condensed widths depend on the text.
    in.texts.postcode = QStringLiteral("TOKYO 100-0001 JAPAN TOKYO 100-0001 JAPAN TOKYO 100-0001 JAPAN");
    in.texts.address1 = QStringLiteral("1-1 Chiyoda, Chiyoda-ku, Tokyo, a line far longer than the frame is wide");
    const DrawItems paper = layoutAddresseeHorizontal(in, printerTarget(), halfStepExtent);
    for (const QString& text : {in.texts.postcode, in.texts.address1}) {
        const auto it = std::find_if(paper.begin(), paper.end(), [&](const DrawItem& i) { return i.text == text; });
        ASSERT_NE(it, paper.end());
        EXPECT_GT(it->font.width, 0);
        // Full-size lines in the table are drawn at half their height (24 for 48), so a width
        // below half the height, yet above 0, shows the line was squeezed to fit.
        EXPECT_LT(it->font.width, it->font.height / 2) << text.toStdString();
    }
}

TEST(AddresseeLandscapeLines, NothingToStackAndNoRoomDrawsNothing)
{
    AddresseeHorizontalInput in = block(true);
    // The texts are empty and the frame has equal left and right and equal top and bottom, so both
    // targets must return no items.
    in.texts = AddresseeVerticalTexts{};
    in.frame = {20, 50, 20, 50};
    EXPECT_TRUE(layoutAddresseeHorizontal(in, printerTarget(), halfStepExtent).empty());
    EXPECT_TRUE(layoutAddresseeHorizontal(in, screenTarget(), halfStepExtent).empty());
}

} // namespace
