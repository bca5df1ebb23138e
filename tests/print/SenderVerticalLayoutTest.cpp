// The vertical sender block on paper and on the preview, alone and beside
// the addressee.

#include "print/SenderVerticalLayout.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// Each test first calls the platform's face substitution install, so the faces named by the
// fixtures resolve the same way in every test.
class SenderVertical : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// The frame is 32 wide and 400 long in screen units. The expected values show paper at twice
// those, so a screen x of 100 is a paper x of 200. The postcode column is off, since yubinIchi is
// 0.
SenderVerticalInput sender()
{
    SenderVerticalInput in;
    in.attributes = senderAttributes();
    in.yubinIchi = 0;
    in.frame = frame(100, 50, 132, 450);   // 200..264 page units, length 800
    return in;
}

// Only the first item whose text matches is returned, and null if none matches. Several callers
// dereference the result directly, so they rely on the text being present.
const DrawItem* findItem(const DrawItems& items, const QString& text)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.text == text; });
    return it == items.end() ? nullptr : &*it;
}

// The line attribute's start is a share of the block length in hundredths: 4 of 800 puts address 1
// at 32 below the top, which is -100 - 32 on paper. Each column's x is its right edge. The name
// fills 200..232, then its gap of 10 and the address's 20 put the address at 262.
TEST_F(SenderVertical, ColumnsThatFitArePackedFromTheLeftEdgeUnshrunk)
{
    // Address 1 (20 + 2) and one name (32 + 10) need 64, the frame has 64.
    SenderVerticalInput in = sender();
    in.texts.address1 = QString::fromUtf8("東京都港区");
    in.texts.name = QString::fromUtf8("山田");
    setLine(in.attributes, FormLine::Jusho1, lineAttribute(4, 20, 2));
    setLine(in.attributes, FormLine::Namae, lineAttribute(20, 32, 10));
    const DrawItems paper = layoutSenderVertical(in, printerTarget(), false);
    EXPECT_EQ(findItem(paper, QString::fromUtf8("山"))->at.x, 200 + 32);
    EXPECT_EQ(findItem(paper, in.texts.address1)->at.x, 200 + 62);
    EXPECT_EQ(findItem(paper, in.texts.address1)->font.height, 20);
    EXPECT_EQ(findItem(paper, in.texts.address1)->at.y, -100 - 32);
    const DrawItems screen = layoutSenderVertical(in, screenTarget(), false);
    EXPECT_EQ(findItem(screen, QString::fromUtf8("山"))->at.x, 100 + 16);
    EXPECT_EQ(findItem(screen, in.texts.address1)->at.x, 100 + 31);
}

// The need is 18 + 28 + 42 + 28 + 4 = 120 in a width of 2 x 57 = 114, so this block needs about 95
// percent of its natural width.
SenderVerticalInput ninetyFivePercent()
{
    // Address 1 (16, 2), company 1 (20, 8), a name (32, 10), other 1 (20, 8)
    // and the 4 before it need 120 in a frame of 114.
    SenderVerticalInput in = sender();
    in.frame = frame(100, 50, 157, 450);
    in.texts.address1 = QString::fromUtf8("東京都");
    in.texts.company1 = QString::fromUtf8("見本商事");
    in.texts.name = QString::fromUtf8("山田");
    in.texts.other1 = QString::fromUtf8("電話");
    setLine(in.attributes, FormLine::Jusho1, lineAttribute(0, 16, 2));
    setLine(in.attributes, FormLine::Kaisha1, lineAttribute(0, 20, 8));
    setLine(in.attributes, FormLine::Namae, lineAttribute(0, 32, 10));
    setLine(in.attributes, FormLine::Last, lineAttribute(0, 20, 8));
    return in;
}

// Columns stack from the left edge in this order: other 1, name, company 1, address 1. Each x is
// the previous x plus the gaps, plus the next column's width.
TEST_F(SenderVertical, BesideTheAddresseeThePaperShrinkRoundsUp)
{
    const SenderVerticalInput in = ninetyFivePercent();
    const QString yama = QString::fromUtf8("山");
    // When the block stands alone, every size drops by 2 and every gap drops by 1.
    const DrawItems alone = layoutSenderVertical(in, printerTarget(), false);
    // Sizes 16, 20, 32 become 14, 18, 30; gaps 2, 8, 10 and 4 become 1, 7, 9 and 3.
    EXPECT_EQ(findItem(alone, in.texts.other1)->at.x, 200 + 18);
    EXPECT_EQ(findItem(alone, yama)->at.x, 200 + 18 + 7 + 3 + 30);
    EXPECT_EQ(findItem(alone, in.texts.company1)->at.x, 200 + 58 + 9 + 18);
    EXPECT_EQ(findItem(alone, in.texts.address1)->at.x, 200 + 85 + 7 + 14);
    EXPECT_EQ(findItem(alone, in.texts.address1)->font.height, 14);
    EXPECT_EQ(findItem(alone, yama)->font.height, 30);

    // Beside: 16, 20, 30 and the gaps unchanged.
    const DrawItems beside = layoutSenderVertical(in, printerTarget(), true);
    EXPECT_EQ(findItem(beside, in.texts.other1)->at.x, 200 + 20);
    EXPECT_EQ(findItem(beside, yama)->at.x, 200 + 20 + 8 + 4 + 30);
    EXPECT_EQ(findItem(beside, in.texts.company1)->at.x, 200 + 62 + 10 + 20);
    EXPECT_EQ(findItem(beside, in.texts.address1)->at.x, 200 + 92 + 8 + 16);
    EXPECT_EQ(findItem(beside, in.texts.address1)->font.height, 16);

    // The preview truncates alone and beside alike.
    EXPECT_EQ(layoutSenderVertical(in, screenTarget(), false), layoutSenderVertical(in, screenTarget(), true));
}

// The frame is 160 wide and 1000 long on paper, with the title line starting at 5 percent. Twenty
// characters keep the natural width 8, which is half of 16. Sixty characters have to be narrowed
// to 3 to fit.
TEST_F(SenderVertical, TitleIsFittedToHalfTheBlockAndSpreadWhenShort)
{
    SenderVerticalInput in = sender();
    in.frame = frame(100, 50, 180, 550);   // length 1000
    setLine(in.attributes, FormLine::Mibun, lineAttribute(5, 16, 4));
    in.texts.title = QString(60, QChar(0x90e8));
    EXPECT_EQ(layoutSenderVertical(in, printerTarget(), false)[0].font.width, 3);
    in.texts.title = QString(20, QChar(0x90e8));
    EXPECT_EQ(layoutSenderVertical(in, printerTarget(), false)[0].font.width, 8);
    // Short titles are spread out with padding characters. Two characters get two full-width
    // spaces between them, and three characters get one half-width space in each gap.
    in.texts.title = QString::fromUtf8("社長");
    EXPECT_EQ(layoutSenderVertical(in, printerTarget(), false)[0].text, QString::fromUtf8("社　　長"));
    in.texts.title = QString::fromUtf8("支店長");
    EXPECT_EQ(layoutSenderVertical(in, printerTarget(), false)[0].text, QString::fromUtf8("支 店 長"));

    // A start at or past half the block leaves no length: width 0 on both targets.
    setLine(in.attributes, FormLine::Mibun, lineAttribute(60, 16, 4));
    in.texts.title = QString(20, QChar(0x90e8));
    EXPECT_EQ(layoutSenderVertical(in, printerTarget(), false)[0].font.width, 0);
    EXPECT_EQ(layoutSenderVertical(in, screenTarget(), false)[0].font.width, 0);
}

// The name starts at 25 percent of 1000, which is 250. Each part has 4 characters of 32, so the
// extra between characters is trunc((750 - 128) / 3) = 207.
TEST_F(SenderVertical, NamePartsAreColumnsSpreadOverTheNameLength)
{
    SenderVerticalInput in = sender();
    in.frame = frame(100, 50, 200, 550);
    setLine(in.attributes, FormLine::Namae, lineAttribute(25, 32, 8));
    in.texts.name = QString::fromUtf8("山田太郎（連名）山田花子");
    // The eight items are the characters of both parts, and the marker itself is never drawn.
    const DrawItems paper = layoutSenderVertical(in, printerTarget(), false);
    ASSERT_EQ(paper.size(), 8u);
    // Name 1 right of name 2, both from the name start, 207 extra between characters.
    EXPECT_EQ(paper[0].text, QString::fromUtf8("山"));
    EXPECT_EQ(paper[0].at.x, 200 + 40 + 32);
    // The second part stands at the left edge. The first part stands one gap of 8 and one width of
    // 32 further right.
    EXPECT_EQ(paper[4].at.x, 200 + 32);
    EXPECT_EQ(paper[0].at.y, -100 - 250);
    EXPECT_EQ(paper[4].at.y, -100 - 250);
    EXPECT_EQ(paper[0].at.y - paper[1].at.y, 32 + 207);
    for (const DrawItem& item : paper)
        EXPECT_FALSE(QString::fromUtf8("（連名）").contains(item.text));

    // The split gives at most four parts. Any further markers stay inside the last part.
    EXPECT_EQ(senderNameParts(QString::fromUtf8("A（連名）B（連名）C（連名）D（連名）E")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QString::fromUtf8("D（連名）E")}));
    // A leading marker yields an empty first part, so the layout draws no column for name 1.
    EXPECT_EQ(senderNameParts(QString::fromUtf8("（連名）B")), (QStringList{QString(), QStringLiteral("B")}));
    // A part that starts with the marker has no name 1 column: B stands first from the left.
    in.texts.name = QString::fromUtf8("（連名）花子");
    const DrawItems second = layoutSenderVertical(in, printerTarget(), false);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].at.x, 200 + 32);
    // One character is neither spread nor narrowed.
    in.texts.name = QString::fromUtf8("山");
    // A single character keeps the natural width of 16, which is half of 32.
    EXPECT_EQ(layoutSenderVertical(in, printerTarget(), false)[0].font.width, 16);
}

// The frame is 160 wide on paper here.
TEST_F(SenderVertical, PostcodeColumnByYubinIchi)
{
    SenderVerticalInput in = sender();
    in.texts.postcode = QString::fromUtf8("1000001");
    in.texts.address1 = QString::fromUtf8("東京都");
    in.frame = frame(100, 50, 180, 450);
    in.yubinIchi = 1;
    DrawItems paper = layoutSenderVertical(in, printerTarget(), false);
    ASSERT_TRUE(findItem(paper, in.texts.postcode));
    EXPECT_EQ(findItem(paper, in.texts.postcode)->at.x, 200 + 24 + 16);
    // With yubinIchi 2 the postcode's text is not drawn.
    in.yubinIchi = 2;   // the room stays, nothing is drawn
    paper = layoutSenderVertical(in, printerTarget(), false);
    EXPECT_FALSE(findItem(paper, in.texts.postcode));
    // With position 1 but an empty postcode, address 1 is the only item. It sits at the left edge,
    // at 200 + 20.
    in.yubinIchi = 1;
    in.texts.postcode.clear();
    paper = layoutSenderVertical(in, printerTarget(), false);
    EXPECT_EQ(paper.size(), 1u);
    EXPECT_EQ(paper[0].at.x, 200 + 20);
}

// Other 2 is 16 wide. Its own gap of 4 and the fixed gap of 4 put the name's right edge at 200 +
// 56.
TEST_F(SenderVertical, OtherLineTwoAloneStandsAtTheLeftEdgeAfterTheFixedGap)
{
    SenderVerticalInput in = sender();
    in.texts.other2 = QString::fromUtf8("電話〇三");
    in.texts.name = QString::fromUtf8("山田");
    const DrawItems paper = layoutSenderVertical(in, printerTarget(), false);
    EXPECT_EQ(findItem(paper, in.texts.other2)->at.x, 200 + 16);
    EXPECT_EQ(findItem(paper, QString::fromUtf8("山"))->at.x, 200 + 16 + 4 + 4 + 32);
}

// The date box is given in page coordinates and is passed through unchanged.
TEST_F(SenderVertical, DateIsDrawnIntoItsBoxFromTheBottom)
{
    SenderVerticalInput in = sender();
    in.date.print = 1;
    in.date.text = QString::fromUtf8("令和八年十二月十二日");
    in.date.size = 20;
    in.date.face = mincho();
    in.date.color = 0x0000ff;
    in.date.box = {300, -700, 320, -900};
    // On the upside-down paper target the date turns with escapement -900. The '@' before the face
    // name selects the vertical form of the face.
    const DrawItems paper = layoutSenderVertical(in, printerTarget(1), false);
    ASSERT_EQ(paper.size(), 1u);
    EXPECT_EQ(paper[0].kind, DrawItem::Kind::BoxText);
    EXPECT_EQ(paper[0].align, platform::TA_BOTTOM);
    EXPECT_EQ(paper[0].format, platform::DT_NOCLIP);
    EXPECT_EQ(paper[0].font.escapement, -900);
    EXPECT_EQ(paper[0].font.height, 20);
    EXPECT_EQ(paper[0].font.faceName, QString::fromUtf8("@ＭＳ 明朝"));
    EXPECT_EQ(paper[0].rect, in.date.box);
    // The preview halves the date size from 20 to 10, the same halving the frame units show.
    EXPECT_EQ(layoutSenderVertical(in, screenTarget(), false)[0].font.height, 10);
    // With print cleared, the date adds nothing, and no other text is set, so the result is empty.
    in.date.print = 0;
    EXPECT_TRUE(layoutSenderVertical(in, printerTarget(), false).empty());
}

// With kotei set there is no shrink, even though the block needs 120 in 114. Widths stay 0, which
// is the face's own, and the title keeps 8 even at sixty characters.
TEST_F(SenderVertical, FixedSizesKeepEverySizeAndStillSpreadShortNames)
{
    SenderVerticalInput in = ninetyFivePercent();
    in.attributes.kotei = 1;
    in.texts.title = QString(60, QChar(0x90e8));
    in.texts.name = QString::fromUtf8("山田");
    const DrawItems paper = layoutSenderVertical(in, printerTarget(), false);
    EXPECT_EQ(findItem(paper, in.texts.address1)->font.height, 16);
    EXPECT_EQ(findItem(paper, in.texts.address1)->font.width, 0);
    EXPECT_EQ(findItem(paper, in.texts.other1)->font.width, 0);
    EXPECT_EQ(findItem(paper, in.texts.title)->font.width, 8);
    const DrawItem* first = findItem(paper, QString::fromUtf8("山"));
    const DrawItem* second = findItem(paper, QString::fromUtf8("田"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->font.width, 16);
    EXPECT_EQ(first->at.y - second->at.y, 800 - 32);   // spread to the block's end
}

// Upside down, each point mirrors through the page centre: x becomes 472 - x and y becomes -925 -
// y. Every item carries escapement -900.
TEST_F(SenderVertical, TurnedPrintingMirrorsTheBlock)
{
    SenderVerticalInput in = ninetyFivePercent();
    in.texts.title = QString::fromUtf8("部長");
    in.frame = frame(100, 50, 200, 450);
    const DrawItems upright = layoutSenderVertical(in, printerTarget(0), false);
    const DrawItems turned = layoutSenderVertical(in, printerTarget(1), false);
    ASSERT_EQ(upright.size(), turned.size());
    for (std::size_t i = 0; i < upright.size(); ++i) {
        EXPECT_EQ(turned[i].at.x, 472 - upright[i].at.x);
        EXPECT_EQ(turned[i].at.y, -925 - upright[i].at.y);
        EXPECT_EQ(turned[i].font.escapement, -900);
    }
}

} // namespace
