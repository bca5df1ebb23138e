// The vertical addressee block on paper (page units, y up) and on the
// preview (pixels at scale 0.5), from the same inputs.

#include "print/AddresseeVerticalLayout.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

class AddresseeVertical : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

DrawItems onlyName(AddresseeVerticalInput in, const LayoutTarget& target)
{
    in.texts.postcode.clear();
    in.texts.address1.clear();
    in.texts.address2.clear();
    in.texts.company1.clear();
    return layoutAddresseeVertical(in, target);
}

// The items whose text is one of the characters of text, in order.
DrawItems itemsOf(const DrawItems& items, const QString& text)
{
    DrawItems out;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Text && text.contains(item.text) && item.text != QString::fromUtf8("　"))
            out.push_back(item);
    return out;
}

const DrawItem* findItem(const DrawItems& items, const QString& text)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.text == text; });
    return it == items.end() ? nullptr : &*it;
}

TEST_F(AddresseeVertical, NameFillsNinetyPercentFromItsStartOnBothTargets)
{
    // Head 7 of W 800: the run starts 56 below the top and fills 664.
    const DrawItems paper = onlyName(addressee(), printerTarget());
    ASSERT_EQ(paper.size(), 5u);
    const int top = -100;
    EXPECT_EQ(paper[0].at.y, top - 56);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(paper[i].at.x, 236 + 24) << i;    // centred on the centre line
        EXPECT_EQ(paper[i].font.height, 48);
        EXPECT_EQ(paper[i].font.width, 24);
        EXPECT_EQ(paper[i].font.escapement, 900);
        EXPECT_EQ(paper[i].font.faceName, QString::fromUtf8("@ＭＳ 明朝"));
        EXPECT_EQ(paper[i].color, 0x112233u);
    }
    // (664 - 10 x 24) / 4 = 106 between characters; the honorific ends at 90 %.
    EXPECT_EQ(paper[1].at.y - paper[0].at.y, -(48 + 106));
    EXPECT_EQ(paper[4].at.y - 48, top - 56 - 664);

    const DrawItems screen = onlyName(addressee(), screenTarget());
    ASSERT_EQ(screen.size(), 5u);
    EXPECT_EQ(screen[0].at, (platform::Point{118 + 12, 50 + 28}));
    EXPECT_EQ(screen[1].at.y - screen[0].at.y, 24 + 53);
    EXPECT_EQ(screen[0].font.escapement, -900);
}

TEST_F(AddresseeVertical, ShortNameSpreadsByTheRemainder)
{
    // Four characters and an honorific in a column of 500 at width 24: e = 65.
    AddresseeVerticalInput in = addressee();
    in.frame = frame(20, 50, 220, 550);  // W = 1000
    in.attributes.lines[static_cast<std::size_t>(FormLine::Namae)].head = 40;
    const DrawItems paper = onlyName(in, printerTarget());
    ASSERT_EQ(paper.size(), 5u);
    EXPECT_EQ(paper[0].at.y - paper[1].at.y, 48 + 65);
    EXPECT_EQ(paper[3].at.y - paper[4].at.y, 48 + 65);
}

TEST_F(AddresseeVertical, ShrinkByTheRightSideOnPaper)
{
    // 120 needed right of the centre line, 96 there: U = 0.8.
    AddresseeVerticalInput in = addressee();
    in.yubinIchi = 0;
    in.texts.company1.clear();
    setLine(in.attributes, FormLine::Jusho1, lineAttribute(10, 27, 15));
    setLine(in.attributes, FormLine::Jusho2, lineAttribute(20, 27, 15));
    setLine(in.attributes, FormLine::Namae, lineAttribute(7, 48, 12));
    in.frame = frame(20, 50, 166, 450);
    const DrawItems paper = layoutAddresseeVertical(in, printerTarget());
    const DrawItem* a1 = findItem(paper, in.texts.address1);
    const DrawItem* a2 = findItem(paper, in.texts.address2);
    ASSERT_TRUE(a1 && a2);
    EXPECT_EQ(a1->font.height, 20);
    EXPECT_EQ(a1->at.x, 332);
    EXPECT_EQ(a2->at.x, 332 - (20 + 12));   // gap 15 shrinks to 12
    const DrawItem* name = findItem(paper, QString::fromUtf8("山"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->font.height, 38);
    EXPECT_EQ(name->at.x, 236 + 19);
}

TEST_F(AddresseeVertical, FrameThatDoesNotStraddleTheCentreLineKeepsReadableSizes)
{
    // Joint names with the left edge dragged right of the centre line, and a
    // frame wholly left of it: U is 0, sizes stay 2, gaps 0, widths never negative.
    AddresseeVerticalInput right = addressee();
    right.texts.jointNames[0] = QString::fromUtf8("花子様");
    right.texts.jointNameLengths[0] = 2;
    right.frame = frame(130, 50, 220, 450);
    AddresseeVerticalInput left = addressee();
    left.frame = frame(20, 50, 100, 450);
    for (const AddresseeVerticalInput& in : {right, left}) {
        for (const LayoutTarget& target : {printerTarget(), screenTarget()}) {
            const DrawItems items = layoutAddresseeVertical(in, target);
            ASSERT_FALSE(items.empty());
            for (const DrawItem& item : items) {
                EXPECT_EQ(item.font.height, 2) << item.text.toStdString();
                EXPECT_GE(item.font.width, 0) << item.text.toStdString();
            }
        }
    }
}

TEST_F(AddresseeVertical, TitleOfItsOwnColumnIsSpreadRightOfTheName)
{
    AddresseeVerticalInput in = addressee();
    in.mibun = 1;
    in.texts.title = QString::fromUtf8("部長");
    in.frame = frame(20, 50, 236, 450);   // room for the extra column
    const DrawItems paper = layoutAddresseeVertical(in, printerTarget());
    const DrawItem* title = findItem(paper, QString::fromUtf8("部　　長"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->at.x, 260 + 24 + 16);
    EXPECT_EQ(title->at.y, -100 - 40);
    EXPECT_EQ(title->font.width, 12);
    // The company column stands right of the title column by the title's gap.
    const DrawItem* company = findItem(paper, in.texts.company1);
    ASSERT_TRUE(company);
    EXPECT_EQ(company->at.x, 300 + 8 + 24);
}

TEST_F(AddresseeVertical, TitleAboveTheNameIsThreeCellsAndTheNameFollowsHalfASizeLower)
{
    AddresseeVerticalInput in = addressee();
    in.texts.title = QString::fromUtf8("部長");
    const DrawItems paper = layoutAddresseeVertical(in, printerTarget());
    const auto title = std::find_if(paper.begin(), paper.end(),
                                    [](const DrawItem& i) { return i.text == QString::fromUtf8("部"); });
    ASSERT_NE(title, paper.end());
    ASSERT_LE(title + 3, paper.end());
    EXPECT_EQ(title[1].text, QString::fromUtf8("　"));
    EXPECT_EQ(title[2].text, QString::fromUtf8("長"));
    EXPECT_EQ(title[0].at.x, 260 - 12 - 1);
    EXPECT_EQ(title[0].at.y, -140);
    EXPECT_EQ(title[2].at.y, -140 - 48);
    const DrawItem* name = findItem(paper, QString::fromUtf8("山"));
    ASSERT_TRUE(name);
    // Title 6 half-steps of 12 = 72, then half a name size.
    EXPECT_EQ(name->at.y, -140 - 72 - 24);

    // On screen the unsplit title is one pixel the other way.
    const DrawItems screen = layoutAddresseeVertical(in, screenTarget());
    const DrawItem* screenTitle = findItem(screen, QString::fromUtf8("部"));
    ASSERT_TRUE(screenTitle);
    EXPECT_EQ(screenTitle->at.x, 130 - 6 + 1);
}

TEST_F(AddresseeVertical, SplitTitleStandsAsTwoColumnsTheShorterSpreadOverTheLonger)
{
    AddresseeVerticalInput in = addressee();
    in.texts.title = QString::fromUtf8("営業部／部長");
    const DrawItems paper = layoutAddresseeVertical(in, printerTarget());
    const DrawItems part1 = itemsOf(paper, QString::fromUtf8("営業"));
    ASSERT_EQ(part1.size(), 2u);
    // Part 1 at N - ((48 - 2 x 24 - 2) / 2 + 1), part 2 two units left of it.
    EXPECT_EQ(part1[0].at.x, 260);
    EXPECT_EQ(part1[0].at.y, -140);
    EXPECT_EQ(part1[1].at.y, -140 - 24);
    DrawItems bu;
    for (const DrawItem& i : paper)
        if (i.text == QString::fromUtf8("部"))
            bu.push_back(i);
    ASSERT_EQ(bu.size(), 2u);
    EXPECT_EQ(bu[0].at.y, -140 - 48);   // the third character of 営業部
    EXPECT_EQ(bu[1].at.x, 260 - 26);
    EXPECT_EQ(bu[1].at.y, -140);        // part 2 starts with part 1 ...
    const DrawItem* cho = findItem(paper, QString::fromUtf8("長"));
    ASSERT_TRUE(cho);
    EXPECT_EQ(cho->at.y, -140 - (72 - 24)); // ... and ends where it ends
    EXPECT_EQ(cho->at.x, 260 - 26);
}

TEST_F(AddresseeVertical, SmallHonorificIsTwoThirdsAndCentred)
{
    AddresseeVerticalInput in = addressee();
    in.texts.name = QString::fromUtf8("山田商店宛");
    in.texts.nameHonorific = QString::fromUtf8("宛");
    in.keishoIkiSmall = 1;
    for (const LayoutTarget& target : {printerTarget(), screenTarget()}) {
        const DrawItems items = onlyName(in, target);
        ASSERT_EQ(items.size(), 5u);
        const int w = items[0].font.width;
        EXPECT_EQ(items[4].font.height, items[0].font.height * 2 / 3);
        EXPECT_EQ(items[4].font.width, w * 2 / 3);
        EXPECT_EQ(items[4].at.x, items[0].at.x - w / 3);
    }
    in.texts.name = QString::fromUtf8("山田商店宛先");
    in.texts.nameHonorific = QString::fromUtf8("宛先");
    const DrawItems items = onlyName(in, printerTarget());
    EXPECT_EQ(items.back().font.height, 48);
}

TEST_F(AddresseeVertical, ClearanceGoesBeforeTheHonorificAtTheCodeUnitNameLength)
{
    AddresseeVerticalInput in = addressee();
    in.texts.name = QString::fromUtf8("𠮷田太郎様");
    in.texts.nameLength = 5;   // 𠮷 is two code units
    in.attributes.clearance = 10;
    const DrawItems paper = onlyName(in, printerTarget());
    ASSERT_EQ(paper.size(), 5u);
    EXPECT_EQ(paper[0].text, QString::fromUtf8("𠮷"));
    // g = 48, e = (664 - 240 - 48) / 4 = 94.
    EXPECT_EQ(paper[2].at.y - paper[3].at.y, 48 + 94);
    EXPECT_EQ(paper[3].at.y - paper[4].at.y, 48 + 94 + 48);
}

TEST_F(AddresseeVertical, PostcodeColumnOnlyWithAPostcode)
{
    AddresseeVerticalInput in = addressee();
    const DrawItems with = layoutAddresseeVertical(in, printerTarget());
    ASSERT_TRUE(findItem(with, in.texts.postcode));
    EXPECT_EQ(findItem(with, in.texts.postcode)->at.x, 440);
    EXPECT_EQ(findItem(with, in.texts.address1)->at.x, 440 - 48);
    in.texts.postcode.clear();
    const DrawItems without = layoutAddresseeVertical(in, printerTarget());
    EXPECT_EQ(findItem(without, in.texts.address1)->at.x, 440);
    // "A YubinIchi" 2 keeps the column and draws nothing in it.
    in.texts.postcode = QString::fromUtf8("1000001");
    in.yubinIchi = 2;
    const DrawItems reserved = layoutAddresseeVertical(in, printerTarget());
    EXPECT_FALSE(findItem(reserved, in.texts.postcode));
    EXPECT_EQ(findItem(reserved, in.texts.address1)->at.x, 440 - 48);
}

TEST_F(AddresseeVertical, JointNamesStandLeftAndTheNameMovesRight)
{
    AddresseeVerticalInput in = addressee();
    in.texts.company1.clear();
    in.texts.jointNames = {QString::fromUtf8("花子様"), QString(), QString::fromUtf8("一郎様")};
    in.texts.jointNameLengths = {2, 0, 2};
    const DrawItems paper = layoutAddresseeVertical(in, printerTarget());
    EXPECT_EQ(findItem(paper, QString::fromUtf8("山"))->at.x, 236 + 48);
    EXPECT_EQ(findItem(paper, QString::fromUtf8("花"))->at.x, 284 - 48 - 12);
    // An absent joint name takes no column.
    EXPECT_EQ(findItem(paper, QString::fromUtf8("一"))->at.x, 224 - 40 - 12);
    // Joint names start with the name and fill the same length.
    EXPECT_EQ(findItem(paper, QString::fromUtf8("花"))->at.y, -156);
}

TEST_F(AddresseeVertical, FirstJointNameSpreadsItsCondensedRemainderOnlyOnScreen)
{
    // Eleven half-width letters and 様 condensed into their length: the
    // paper spreads what is left only for joint names 2 and 3.
    AddresseeVerticalInput in = addressee();
    in.texts = {};
    in.texts.name = QString::fromUtf8("山田様");
    in.texts.nameLength = 2;
    const QString joint = QStringLiteral("ABCDEFGHIJK") + QString::fromUtf8("様");
    in.texts.jointNames = {joint, joint, QString()};
    in.texts.jointNameLengths = {11, 11, 0};
    in.frame = frame(0, 50, 220, 450);
    setLine(in.attributes, FormLine::Last, lineAttribute(9, 100, 12));
    const DrawItems paper = layoutAddresseeVertical(in, printerTarget());
    const DrawItems screen = layoutAddresseeVertical(in, screenTarget());
    const auto step = [](const DrawItems& items, int first) {
        return std::abs(items[static_cast<std::size_t>(first + 1)].at.y - items[static_cast<std::size_t>(first)].at.y);
    };
    // Name 3 items, then joint 1 (12), joint 2 (12).
    ASSERT_EQ(paper.size(), 27u);
    ASSERT_EQ(screen.size(), 27u);
    EXPECT_EQ(paper[3].font.width, 648 / 13);
    EXPECT_EQ(step(paper, 3), 49);          // joint 1: no spreading
    EXPECT_EQ(step(paper, 15), 49 + 1);     // joint 2: 11 left over over 11 steps
    EXPECT_EQ(screen[3].font.width, 324 / 13);
    EXPECT_EQ(step(screen, 3), 24 + 1);     // joint 1 spreads on screen
}

TEST_F(AddresseeVertical, TurnedPrintingMirrorsEveryItemAgainstThePaper)
{
    AddresseeVerticalInput in = addressee();
    in.texts.title = QString::fromUtf8("営業部／部長");
    in.texts.company2 = QString::fromUtf8("営業本部");
    in.texts.jointNames[0] = QString::fromUtf8("花子様");
    in.texts.jointNameLengths[0] = 2;
    in.texts.name = QString::fromUtf8("山田太郎宛");
    in.texts.nameHonorific = QString::fromUtf8("宛");
    in.keishoIkiSmall = 1;
    const DrawItems upright = layoutAddresseeVertical(in, printerTarget(0));
    const DrawItems turned = layoutAddresseeVertical(in, printerTarget(1));
    ASSERT_EQ(upright.size(), turned.size());
    for (std::size_t i = 0; i < upright.size(); ++i) {
        SCOPED_TRACE(upright[i].text.toStdString());
        EXPECT_EQ(turned[i].text, upright[i].text);
        EXPECT_EQ(turned[i].at.x, 472 - upright[i].at.x);
        EXPECT_EQ(turned[i].at.y, -925 - upright[i].at.y);
        EXPECT_EQ(turned[i].font.escapement, -900);
        EXPECT_EQ(turned[i].font.height, upright[i].font.height);
        EXPECT_EQ(turned[i].font.width, upright[i].font.width);
    }
}

TEST_F(AddresseeVertical, DoublePostcardCentresTheNameOnAQuarterOfThePage)
{
    AddresseeVerticalInput in = addressee();
    in.futoSize = 11;
    in.frame = frame(10, 50, 110, 450);
    EXPECT_EQ(onlyName(in, printerTarget(0))[0].at.x, 118 + 24);
    EXPECT_EQ(onlyName(in, printerTarget(1))[0].at.x, 472 - (118 + 24));
    EXPECT_EQ(onlyName(in, screenTarget())[0].at.x, 59 + 12);
}

TEST_F(AddresseeVertical, FixedSizesNeitherShrinkNorCondense)
{
    // The frame of the shrink test, with "Kotei" 1: set sizes, lines at the
    // face's own width, the name still spread over its column.
    AddresseeVerticalInput in = addressee();
    in.attributes.kotei = 1;
    in.frame = frame(20, 50, 130, 450);
    for (const LayoutTarget& target : {printerTarget(), screenTarget()}) {
        const DrawItems items = layoutAddresseeVertical(in, target);
        const int scale = target.isPrinter() ? 1 : 2;
        const DrawItem* a1 = findItem(items, in.texts.address1);
        ASSERT_TRUE(a1);
        EXPECT_EQ(a1->font.height, 32 / scale);
        EXPECT_EQ(a1->font.width, 0);
        const DrawItem* postcode = findItem(items, in.texts.postcode);
        ASSERT_TRUE(postcode);
        EXPECT_EQ(postcode->font.width, 20 / scale);
        const DrawItems name = itemsOf(items, in.texts.name);
        ASSERT_EQ(name.size(), 5u);
        EXPECT_EQ(name[0].font.width, 24 / scale);
        EXPECT_EQ(std::abs(name[1].at.y - name[0].at.y), (48 + 106) / scale);
    }
}

TEST_F(AddresseeVertical, RunsHoldTheirWholeText)
{
    AddresseeVerticalInput in = addressee();
    in.texts.name = QString(130, QChar(0x5c71)) + QString::fromUtf8("様");
    in.texts.nameLength = 130;
    in.texts.title = QString(110, QChar(0x90e8));
    const DrawItems items = onlyName(in, printerTarget());
    EXPECT_EQ(items.size(), 110u + 131u);
}

} // namespace

TEST_F(AddresseeVertical, AddressLineTwoStandsItsOwnGapLeftOfLineOne)
{
    // Each line's gap is the room right of its own column: line 2 stands
    // line 1's width and line 2's gap left of line 1, on both targets.
    AddresseeVerticalInput in = addressee();
    in.yubinIchi = 0;
    in.attributes.kotei = 1;
    setLine(in.attributes, FormLine::Jusho1, lineAttribute(10, 32, 4));
    setLine(in.attributes, FormLine::Jusho2, lineAttribute(20, 32, 20));
    struct Target {
        const char* what;
        LayoutTarget target;
        int distance;
    };
    for (const Target& t : {Target{"paper", printerTarget(), 32 + 20}, Target{"screen", screenTarget(), 16 + 10}}) {
        const DrawItems items = layoutAddresseeVertical(in, t.target);
        const DrawItem* a1 = findItem(items, in.texts.address1);
        const DrawItem* a2 = findItem(items, in.texts.address2);
        ASSERT_TRUE(a1 && a2) << t.what;
        EXPECT_EQ(std::abs(a1->at.x - a2->at.x), t.distance) << t.what;
    }
}
