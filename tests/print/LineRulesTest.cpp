// The rules the vertical blocks share: the measure, the common shrink with
// its floor, condensing, characters with their half-steps and code-unit
// offsets, the title spreading and the drawing of items on a context.

#include "print/LineRules.h"
#include "print/MeasureTextScale.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

class LineRules : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

TEST_F(LineRules, MeasureTextScaleIsTheWidthThatFillsTheLength)
{
    const QString ten = QString::fromUtf8("一二三四五六七八九十");
    // Ten full-width characters measure 2000 in the 200 by 100 font.
    EXPECT_EQ(MeasureTextScale(ten, 200, 0, 0, 128, mincho()), 10);
    // Two full-width characters measure 400: 300 and 301 both give 75.
    const QString two = QString::fromUtf8("山田");
    EXPECT_EQ(MeasureTextScale(two, 300, 0, 0, 128, mincho()), 75);
    EXPECT_EQ(MeasureTextScale(two, 301, 0, 0, 128, mincho()), 75);
    // Half-width characters take half the room: twice the width.
    EXPECT_EQ(MeasureTextScale(QStringLiteral("1234"), 400, 0, 0, 128, mincho()), 100);
    // Bold and italic do not change the advances of these faces.
    EXPECT_EQ(MeasureTextScale(two, 300, 1, 1, 128, mincho()), 75);
    // A character the face lacks measures by the face that draws it: the
    // Georgian letters come from a Latin face, narrower than the em the
    // empty box would take.
    EXPECT_GT(MeasureTextScale(QString::fromUtf8("ააააა"), 1000, 0, 0, 128, mincho()), 100);
}

TEST_F(LineRules, MeasureTextScaleOfNothingIsZero)
{
    EXPECT_EQ(MeasureTextScale(QString(), 500, 0, 0, 128, mincho()), 0);
    EXPECT_EQ(MeasureTextScale(QString::fromUtf8("山田"), 0, 0, 0, 128, mincho()), 0);
}

struct ShrinkCase {
    double factor;
    bool roundUp;
    int value;
    int size;
    int gap;
};

TEST_F(LineRules, ShrinkMakesEvenSizesAndSmallerGaps)
{
    const ShrinkCase cases[] = {
        {0.8, false, 27, 20, 21},
        {0.8, false, 48, 38, 38},
        {0.8, false, 15, 12, 12},
        {0.95, false, 16, 14, 15},
        {0.95, true, 16, 16, 15},
        {0.95, false, 32, 30, 30},
        {0.95, true, 32, 30, 31},
        {0.95, false, 2, 2, 1},
        {0.95, true, 2, 2, 2},
        {0.95, false, 4, 2, 3},
        {0.95, true, 4, 4, 4},
        // A floored factor: sizes stay readable, gaps close.
        {0.0, false, 48, 2, 0},
        {0.0, true, 48, 2, 0},
        {0.01, false, 48, 2, 0},
        // A size set below 2 is not grown.
        {0.5, false, 1, 1, 0},
        {0.5, false, 0, 0, 0},
    };
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.roundUp << " " << c.value);
        EXPECT_EQ(shrinkSize(c.value, c.factor, c.roundUp), c.size);
        EXPECT_EQ(shrinkGap(c.value, c.factor, c.roundUp), c.gap);
    }
}

TEST_F(LineRules, ShrinkFactorTakesTheTighterSideAndNeverGoesBelowZero)
{
    EXPECT_FALSE(shrinkFactor({{0, 100}}).has_value());
    EXPECT_FALSE(shrinkFactor({{0, 100}, {0, -5}}).has_value());
    EXPECT_DOUBLE_EQ(*shrinkFactor({{125, 100}}), 0.8);
    EXPECT_DOUBLE_EQ(*shrinkFactor({{125, 100}, {100, 90}}), 0.8);
    EXPECT_DOUBLE_EQ(*shrinkFactor({{100, 200}, {100, 90}}), 0.9);
    // A side that needs nothing does not limit the other one.
    EXPECT_DOUBLE_EQ(*shrinkFactor({{100, 90}, {0, -40}}), 0.9);
    // A frame that does not reach over the line has no room on that side.
    EXPECT_DOUBLE_EQ(*shrinkFactor({{100, -30}, {50, 200}}), 0.0);
}

TEST_F(LineRules, CondensedWidthIsAtMostHalfTheSizeAndZeroWithoutRoom)
{
    const LineAttribute line = lineAttribute(0, 28, 0);
    const QString ten = QString::fromUtf8("一二三四五六七八九十");
    EXPECT_EQ(condensedWidth(ten, 28, 200, line, 0), 10);
    EXPECT_EQ(condensedWidth(ten, 28, 2000, line, 0), 14);
    EXPECT_EQ(condensedWidth(ten, 28, 200, line, 1), 0);
    EXPECT_EQ(condensedWidth(QString(), 28, 200, line, 0), 0);
    EXPECT_EQ(condensedWidth(ten, 28, 0, line, 0), 0);
    EXPECT_EQ(condensedWidth(ten, 28, -150, line, 0), 0);
}

TEST_F(LineRules, RunCharactersCountHalfStepsAndCodeUnits)
{
    const std::vector<RunCharacter> chars = runCharacters(QString::fromUtf8("𠮷田1様"));
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].text, QString::fromUtf8("𠮷"));
    EXPECT_EQ(chars[0].offset, 0);
    EXPECT_EQ(chars[1].offset, 2);
    EXPECT_EQ(chars[2].offset, 3);
    EXPECT_EQ(chars[2].units, 1);
    EXPECT_EQ(chars[3].offset, 4);
    EXPECT_EQ(runUnits(chars), 7);
}

TEST_F(LineRules, ShortTitlesAreSpreadForTheirColumn)
{
    EXPECT_EQ(spreadTitle(QString::fromUtf8("部長")).text, QString::fromUtf8("部　　長"));
    EXPECT_EQ(spreadTitle(QString::fromUtf8("部長")).extraUnits, 4);
    EXPECT_EQ(spreadTitle(QString::fromUtf8("支店長")).text, QString::fromUtf8("支 店 長"));
    EXPECT_EQ(spreadTitle(QString::fromUtf8("支店長")).extraUnits, 2);
    EXPECT_EQ(spreadTitle(QString::fromUtf8("長")).text, QString::fromUtf8("長"));
    EXPECT_EQ(spreadTitle(QString::fromUtf8("代表取締役")).extraUnits, 0);
    const auto padded = paddedTitleCharacters(runCharacters(QString::fromUtf8("長")));
    ASSERT_EQ(padded.size(), 3u);
    EXPECT_EQ(padded[0].text + padded[1].text + padded[2].text, QString::fromUtf8("　長　"));
}

TEST_F(LineRules, DrawRunsKeepsEachItemsFontColourAndAlignmentAndResetsAfter)
{
    DrawItems items;
    DrawItem frameItem;
    frameItem.kind = DrawItem::Kind::Frame;
    frameItem.color = 0x0000ff;
    frameItem.rect = {10, 10, 50, 90};
    items.push_back(frameItem);
    DrawItem text;
    text.text = QString::fromUtf8("脇付");
    text.font = layoutFont(20, 0, -900, 0, 0, 128, mincho(), true);
    text.color = 0x00ff00;
    text.align = platform::TA_CENTER;
    text.at = {30, 40};
    items.push_back(text);

    platform::RecordingDc dc(screenCaps());
    const platform::Font before = dc.currentFont();
    drawRuns(dc, items);
    ASSERT_EQ(dc.shapes().size(), 1u);
    EXPECT_EQ(dc.shapes()[0].pen.color, 0x0000ffu);
    ASSERT_EQ(dc.texts().size(), 1u);
    const platform::TextRun run = dc.texts()[0];
    EXPECT_EQ(run.font.faceName, QString::fromUtf8("@ＭＳ 明朝"));
    EXPECT_EQ(run.font.clipPrecision, platform::CLIP_LH_ANGLES);
    EXPECT_EQ(run.color, 0x00ff00u);
    EXPECT_EQ(run.align, platform::TA_CENTER);
    EXPECT_EQ(run.bkMode, platform::TRANSPARENT);
    EXPECT_EQ(dc.getTextColor(), 0u);
    EXPECT_EQ(dc.getTextAlign(), 0u);
    EXPECT_EQ(dc.currentFont(), before);
}

} // namespace
