// The sender block of landscape envelopes and postcards. First the block
// itself in a plain reading frame (paper units at scale 1, y down, lines from
// x 20, 400 long): the international order and gaps, the block hung from its
// top beside the addressee. Then the turn onto the page for each case, on the
// paper and on the screen, with the preview upright and turned: a 472 x 924
// page at scale 1 below a 30-pixel band, the sender frame x 100..300,
// y 200..700 upright; turned through R1 it is x 224..724, y 130..330, through
// R2 x 200..700, y 202..402. Every figure below is worked out by hand.

#include "print/LayoutTarget.h"
#include "print/SenderLandscapeLayout.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

class SenderLandscapeLayout : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

QString u8(const char* text) { return QString::fromUtf8(text); }

const QString kPostcode = u8("1500001");
const QString kAddress = u8("東京都渋谷区");
const QString kName = u8("鈴木一郎");
const QString kPhone = u8("電話〇三");

// Postcode 16 (head 0), address 1 20+4 (head 4), name 32+8 (head 20),
// other lines 16+4 (head 30); the international postcode gap 6.
SenderHorizontalInput block()
{
    SenderHorizontalInput in;
    in.attributes = senderAttributes();
    in.attributes.kokusaiPostcodeSpacing = 6;
    in.yubinIchi = 1;
    in.texts.postcode = kPostcode;
    in.texts.address1 = kAddress;
    in.texts.name = kName;
    return in;
}

LayoutTarget paperAtScaleOne(int upsideDown = 0)
{
    PaperPlacement p;
    p.upsideDown = upsideDown;
    p.paperWidth = 472;
    p.paperLength = 924;
    return LayoutTarget::printer(1.0, p);
}

std::vector<const DrawItem*> itemsOf(const DrawItems& items, DrawItem::Kind kind)
{
    std::vector<const DrawItem*> out;
    for (const DrawItem& item : items) {
        if (item.kind == kind)
            out.push_back(&item);
    }
    return out;
}

// ---- the block in a reading frame -----------------------------------------

SenderReadingFrame readingFrame(int top, int bottom)
{
    SenderReadingFrame f;
    f.lineStart = 20;
    f.alongSign = 1;
    f.length = 400;
    f.room = bottom - top;
    f.bottomEdge = bottom;
    f.topEdge = top;
    f.upSign = -1;
    f.centre = 220;
    f.separatorFrom = 20;
    f.separatorTo = 420;
    return f;
}

struct Expected {
    QString text;
    int x;
    int top;
    int height;
};

struct BlockCase {
    const char* name;
    std::function<void(SenderHorizontalInput&)> setup;
    int frameTop;
    SenderBlockForm form;
    bool beside;
    std::vector<Expected> lines;
};

SenderBlockForm internationalForm(bool flush = false)
{
    SenderBlockForm form;
    form.international = true;
    form.postcodeOwnWidth = true;
    form.flushFromTop = flush;
    return form;
}

std::vector<BlockCase> blockCases()
{
    const auto none = [](SenderHorizontalInput&) {};
    return {
        // B = 32 + 24 + 16 + 6 = 78 in 200: offset 61, stacked from 300.
        {"international: name first, the postcode last after its own gap", none, 100, internationalForm(), false,
         {{kName, 100, 161, 32}, {kAddress, 36, 197, 20}, {kPostcode, 20, 223, 16}}},
        {"international: the postcode line is there whatever YubinIchi says",
         [](SenderHorizontalInput& in) { in.yubinIchi = 0; }, 100, internationalForm(), false,
         {{kName, 100, 161, 32}, {kAddress, 36, 197, 20}, {kPostcode, 20, 223, 16}}},
        // B = 110: offset 45; the name lines follow one another without a gap.
        {"international: name lines without a gap",
         [](SenderHorizontalInput& in) { in.texts.name = u8("甲（連名）乙"); }, 100, internationalForm(), false,
         {{u8("甲"), 100, 145, 32}, {u8("乙"), 100, 177, 32}, {kAddress, 36, 213, 20}, {kPostcode, 20, 239, 16}}},
        // B = 102: offset 49; other 1 below the postcode after the 4-unit gap.
        {"international: the other lines after the postcode",
         [](SenderHorizontalInput& in) { in.texts.other1 = kPhone; }, 100, internationalForm(), false,
         {{kName, 100, 149, 32}, {kAddress, 36, 185, 20}, {kPostcode, 20, 211, 16}, {kPhone, 140, 235, 16}}},
        // U = 60 / 78: sizes 24, 14, 12, spacing 3; the postcode gap stays 6.
        {"international: a shrink keeps the postcode gap", none, 240, internationalForm(), false,
         {{kName, 100, 241, 24}, {kAddress, 36, 268, 14}, {kPostcode, 20, 288, 12}}},
        {"beside, international: hung from the top edge, no separator",
         [](SenderHorizontalInput& in) { in.shikirisen = 1; }, 100, internationalForm(true), true,
         {{kName, 100, 100, 32}, {kAddress, 36, 136, 20}, {kPostcode, 20, 162, 16}}},
        {"beside, international: the other-lines gap before other 1",
         [](SenderHorizontalInput& in) { in.texts.other1 = kPhone; }, 100, internationalForm(true), true,
         {{kName, 100, 100, 32}, {kAddress, 36, 136, 20}, {kPostcode, 20, 162, 16}, {kPhone, 140, 186, 16}}},
        // B = 78 + 4 = 82 in 80: U below 1 only because the postcode gap
        // counts: sizes 30, 18, 14, spacing 3.
        {"beside, international: the postcode gap counts in the shrink", none, 220, internationalForm(true), true,
         {{kName, 100, 220, 30}, {kAddress, 36, 253, 18}, {kPostcode, 20, 277, 14}}},
        // Domestic: B = 80, offset 60, the postcode without a gap.
        {"domestic landscape: the upright order", none, 100, SenderBlockForm{false, true, false}, false,
         {{kPostcode, 20, 160, 16}, {kAddress, 36, 180, 20}, {kName, 100, 208, 32}}},
    };
}

TEST_F(SenderLandscapeLayout, BlockOrderGapsAndAnchorInItsReadingFrame)
{
    for (const BlockCase& c : blockCases()) {
        SCOPED_TRACE(c.name);
        SenderHorizontalInput in = block();
        c.setup(in);
        const DrawItems items =
            layoutSenderLines(in, paperAtScaleOne(), readingFrame(c.frameTop, 300), c.form, c.beside);
        EXPECT_TRUE(itemsOf(items, DrawItem::Kind::Line).empty());
        const std::vector<const DrawItem*> texts = itemsOf(items, DrawItem::Kind::Text);
        ASSERT_EQ(texts.size(), c.lines.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Expected& e = c.lines[i];
            SCOPED_TRACE(e.text.toStdString());
            EXPECT_EQ(texts[i]->text, e.text);
            EXPECT_EQ(texts[i]->at.x, e.x);
            EXPECT_EQ(texts[i]->at.y, e.top);
            EXPECT_EQ(texts[i]->font.height, e.height);
        }
    }
}

TEST_F(SenderLandscapeLayout, PostcodeWidthIsTheFacesOwnAtHomeAndCondensedAbroad)
{
    SenderHorizontalInput in = block();
    in.texts.postcode = u8("SW1A 1AA LONDON UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND").repeated(2);
    const auto postcodeWidth = [&](const SenderBlockForm& form) {
        for (const DrawItem& item : layoutSenderLines(in, paperAtScaleOne(), readingFrame(100, 300), form, false)) {
            if (item.text == in.texts.postcode)
                return item.font.width;
        }
        ADD_FAILURE() << "no postcode line";
        return -1;
    };
    EXPECT_EQ(postcodeWidth(SenderBlockForm{}), 8);                    // upright: half its size
    EXPECT_EQ(postcodeWidth(SenderBlockForm{false, true, false}), 0);  // domestic landscape
    const int condensed = postcodeWidth(internationalForm());
    EXPECT_GT(condensed, 0);
    EXPECT_LT(condensed, 8);
    in.attributes.kotei = 1;
    EXPECT_EQ(postcodeWidth(internationalForm()), 0);
}

// ---- the turn onto the page ------------------------------------------------

constexpr int kBand = 30;
constexpr int kPageLength = 924;

BlockPolygon uprightFrame() { return frame(100, 200, 300, 700); }
BlockPolygon r1Frame() { return frame(224, 130, 724, 330); }
BlockPolygon r2Frame() { return frame(200, 202, 700, 402); }

struct Setting {
    int orientation;
    int international;
    int futoSize;   // 10: postcard
    bool beside;
};

SenderLandscapeInput landscape(const Setting& s, bool turned, const BlockPolygon& turnedFrame)
{
    SenderLandscapeInput in;
    in.block = block();
    in.orientation = s.orientation;
    in.international = s.international;
    in.futoSize = s.futoSize;
    in.turned = turned ? 1 : 0;
    in.bandPixels = kBand;
    in.pageLengthPixels = kPageLength;
    in.block.frame = turned ? turnedFrame : uprightFrame();
    return in;
}

struct MappingRow {
    const char* name;
    Setting setting;
    bool turned;
    int upsideDown;
    LandscapeSense sense;
    int escapement;
    platform::Point first;   // the first line's reference point
};

const Setting kEnvelope1{1, 0, 3, false};
const Setting kEnvelope2{2, 0, 3, false};
const Setting kInternational{1, 1, 3, false};
const Setting kPostcard1{1, 0, 10, false};
const Setting kPostcard2{2, 0, 10, false};
const Setting kInternationalPostcard{1, 1, 10, false};
const Setting kBeside1{1, 0, 3, true};
const Setting kBeside2{2, 0, 3, true};
const Setting kBesideInternational{1, 1, 3, true};
// The international flag with orientation 2 (only an imported store sets
// it) keeps the domestic form.
const Setting kInternational2{2, 1, 3, false};

BlockPolygon turnedFrameOf(const Setting& s)
{
    // The sender frame is on the back of an envelope printed alone, except
    // in the international form; the back takes the other turn.
    const bool postcard = s.futoSize == 10;
    const bool back = !s.beside && !postcard && (s.orientation != 1 || s.international == 0);
    const bool r1 = (s.orientation == 1) != back;
    return r1 ? r1Frame() : r2Frame();
}

// Paper: page y of the line-start end, page x of the stacking edge; the
// domestic block alone is 80 high (offset 60), beside 84 (58); the
// international one 78 (61), beside 82, hung from the left edge.
const std::vector<MappingRow> kPaperRows = {
    // Down from the top end P(y0) = 200; from the left edge 100 (turned
    // W + trunc((b - y3) / s + 0.7) = 472 - 371 = 101).
    {"alone, envelope 1", kEnvelope1, false, 0, LandscapeSense::Down, 900, {240, -200}},
    {"alone, envelope 1, turned", kEnvelope1, true, 0, LandscapeSense::Down, 900, {241, -200}},
    {"alone, envelope 1, 180 degrees", kEnvelope1, false, 1, LandscapeSense::Down, -900, {232, -724}},
    {"alone, postcard 2", kPostcard2, false, 0, LandscapeSense::Down, 900, {240, -200}},
    {"alone, postcard 2, turned", kPostcard2, true, 0, LandscapeSense::Down, 900, {240, -200}},
    // Up from the bottom end 700; from the right edge 300.
    {"alone, envelope 2", kEnvelope2, false, 0, LandscapeSense::Up, -900, {160, -700}},
    {"alone, envelope 2, turned", kEnvelope2, true, 0, LandscapeSense::Up, -900, {160, -700}},
    {"alone, envelope 2, 180 degrees", kEnvelope2, false, 1, LandscapeSense::Up, 900, {312, -224}},
    {"alone, international: the name 100 in", kInternational, false, 0, LandscapeSense::Up, -900, {161, -600}},
    {"alone, international, turned", kInternational, true, 0, LandscapeSense::Up, -900, {161, -600}},
    {"alone, international postcard", kInternationalPostcard, false, 0, LandscapeSense::Up, -900, {161, -600}},
    {"alone, international postcard, turned", kInternationalPostcard, true, 0, LandscapeSense::Up, -900,
     {161, -600}},
    {"alone, postcard 1", kPostcard1, false, 0, LandscapeSense::Up, -900, {160, -700}},
    {"alone, postcard 1, turned", kPostcard1, true, 0, LandscapeSense::Up, -900, {160, -700}},
    {"beside, orientation 1", kBeside1, false, 0, LandscapeSense::Up, -900, {162, -700}},
    {"beside, orientation 1, turned", kBeside1, true, 0, LandscapeSense::Up, -900, {162, -700}},
    {"beside, orientation 1, 180 degrees", kBeside1, false, 1, LandscapeSense::Up, 900, {310, -224}},
    {"beside, international: flush from the left edge", kBesideInternational, false, 0, LandscapeSense::Up, -900,
     {100, -600}},
    {"beside, international, turned", kBesideInternational, true, 0, LandscapeSense::Up, -900, {100, -600}},
    {"beside, orientation 2", kBeside2, false, 0, LandscapeSense::Down, 900, {238, -200}},
    {"beside, orientation 2, turned", kBeside2, true, 0, LandscapeSense::Down, 900, {238, -200}},
    {"beside, orientation 2, 180 degrees", kBeside2, false, 1, LandscapeSense::Down, -900, {234, -724}},
    {"alone, international flag with orientation 2", kInternational2, false, 0, LandscapeSense::Up, -900,
     {160, -700}},
};

// Screen, upright: 900 runs up from y3 = 700 stacked from x1 = 300, -900 down
// from y0 = 200 stacked from x0 = 100. Turned: escapement 0 from x0, stacked
// up from y3 (R1 330, R2 402), or hung from y0 = 130.
const std::vector<MappingRow> kScreenRows = {
    {"alone, envelope 1", kEnvelope1, false, 0, LandscapeSense::Down, -900, {240, 200}},
    {"alone, envelope 1, turned", kEnvelope1, true, 0, LandscapeSense::Down, 0, {200, 262}},
    {"alone, postcard 2", kPostcard2, false, 0, LandscapeSense::Down, -900, {240, 200}},
    {"alone, postcard 2, turned", kPostcard2, true, 0, LandscapeSense::Down, 0, {200, 262}},
    {"alone, envelope 2", kEnvelope2, false, 0, LandscapeSense::Up, 900, {160, 700}},
    {"alone, envelope 2, turned", kEnvelope2, true, 0, LandscapeSense::Up, 0, {224, 190}},
    {"alone, international", kInternational, false, 0, LandscapeSense::Up, 900, {161, 600}},
    {"alone, international, turned", kInternational, true, 0, LandscapeSense::Up, 0, {324, 191}},
    {"alone, international postcard", kInternationalPostcard, false, 0, LandscapeSense::Up, 900, {161, 600}},
    {"alone, postcard 1", kPostcard1, false, 0, LandscapeSense::Up, 900, {160, 700}},
    {"alone, postcard 1, turned", kPostcard1, true, 0, LandscapeSense::Up, 0, {224, 190}},
    {"beside, orientation 1", kBeside1, false, 0, LandscapeSense::Up, 900, {162, 700}},
    {"beside, orientation 1, turned", kBeside1, true, 0, LandscapeSense::Up, 0, {224, 192}},
    {"beside, international", kBesideInternational, false, 0, LandscapeSense::Up, 900, {100, 600}},
    {"beside, international, turned", kBesideInternational, true, 0, LandscapeSense::Up, 0, {324, 130}},
    {"beside, orientation 2", kBeside2, false, 0, LandscapeSense::Down, -900, {238, 200}},
    {"beside, orientation 2, turned", kBeside2, true, 0, LandscapeSense::Down, 0, {200, 264}},
    // The screen never turns by 180 degrees.
    {"beside, orientation 2, 180 degrees", kBeside2, false, 1, LandscapeSense::Down, -900, {238, 200}},
};

void expectMapping(const MappingRow& row, const LayoutTarget& target)
{
    SCOPED_TRACE(row.name);
    const SenderLandscapeInput in = landscape(row.setting, row.turned, turnedFrameOf(row.setting));
    EXPECT_EQ(senderLandscapeSense(in, row.setting.beside), row.sense);
    const DrawItems items = layoutSenderLandscape(in, target, row.setting.beside);
    const std::vector<const DrawItem*> texts = itemsOf(items, DrawItem::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    const bool international = row.setting.international == 1 && row.setting.orientation == 1;
    EXPECT_EQ(texts[0]->text, international ? kName : kPostcode);
    EXPECT_EQ(texts[0]->at, row.first);
    for (const DrawItem* text : texts)
        EXPECT_EQ(text->font.escapement, row.escapement);
}

TEST_F(SenderLandscapeLayout, PaperTurnsEachCaseItsOwnWay)
{
    for (const MappingRow& row : kPaperRows)
        expectMapping(row, paperAtScaleOne(row.upsideDown));
}

TEST_F(SenderLandscapeLayout, ScreenTurnsEachCaseItsOwnWay)
{
    for (const MappingRow& row : kScreenRows)
        expectMapping(row, LayoutTarget::screen(1.0));
}

// Centred lines on paper: with y0 + y3 = 901 the two roundings differ:
// trunc(901 + 0.7) / 2 = 450, trunc(450.5 + 0.7) = 451. Turned, the sums
// are x0 + x1 (R2 turn, 200 + 701) or 2 x 924 - x0 - x1 (R1 turn, 224 and
// 723), or, for the domestic postcard 〒 right, L minus the rounded-then-
// halved x0 + x1 = 947: 924 - 473.
TEST_F(SenderLandscapeLayout, CentredLinesRoundTheMiddleAsEachCaseDoes)
{
    struct Row {
        const char* name;
        Setting setting;
        bool turned;
        int y;   // paper y of every line
    };
    const Row rows[] = {
        {"alone, envelope 1: rounded then halved", kEnvelope1, false, -450},
        {"alone, envelope 1, turned", kEnvelope1, true, -450},
        {"alone, postcard 2: halved then rounded", kPostcard2, false, -451},
        {"alone, postcard 2, turned", kPostcard2, true, -451},
        {"alone, envelope 2", kEnvelope2, false, -451},
        {"alone, envelope 2, turned", kEnvelope2, true, -451},
        {"alone, postcard 1", kPostcard1, false, -450},
        {"alone, postcard 1, turned: L minus", kPostcard1, true, -(924 - 473)},
        {"beside, orientation 1, turned", kBeside1, true, -451},
        {"beside, orientation 2", kBeside2, false, -451},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool r1 = turnedFrameOf(row.setting) == r1Frame();
        const BlockPolygon turned = r1 ? frame(224, 130, 723, 330) : frame(200, 202, 701, 402);
        SenderLandscapeInput in = landscape(row.setting, row.turned, turned);
        if (!row.turned)
            in.block.frame = frame(100, 200, 300, 701);
        in.block.yokoCenter = 1;
        const DrawItems items = layoutSenderLandscape(in, paperAtScaleOne(), row.setting.beside);
        const std::vector<const DrawItem*> texts = itemsOf(items, DrawItem::Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        for (const DrawItem* text : texts) {
            EXPECT_EQ(text->at.y, row.y);
            EXPECT_EQ(text->align, platform::TA_CENTER | platform::TA_TOP);
        }
    }
}

TEST_F(SenderLandscapeLayout, SeparatorRunsAlongTheFrameOneGapBeyondTheFirstLine)
{
    struct Row {
        const char* name;
        Setting setting;
        bool turned;
        bool paper;
        platform::Rect line;
    };
    // Paper, orientation 1: the postcode's band starts at x 162, the line 4
    // further left; orientation 2: 238, 4 further right. Screen likewise.
    const Row rows[] = {
        {"paper, orientation 1", kBeside1, false, true, {158, -700, 158, -200}},
        {"paper, orientation 1, turned", kBeside1, true, true, {158, -700, 158, -200}},
        {"paper, orientation 2", kBeside2, false, true, {242, -700, 242, -200}},
        {"paper, orientation 2, turned", kBeside2, true, true, {242, -200, 242, -700}},
        {"screen, orientation 1", kBeside1, false, false, {158, 700, 158, 200}},
        {"screen, orientation 2", kBeside2, false, false, {242, 700, 242, 200}},
        {"screen, orientation 1, turned", kBeside1, true, false, {224, 188, 724, 188}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SenderLandscapeInput in = landscape(row.setting, row.turned, turnedFrameOf(row.setting));
        in.block.shikirisen = 1;
        const LayoutTarget target = row.paper ? paperAtScaleOne() : LayoutTarget::screen(1.0);
        const DrawItems items = layoutSenderLandscape(in, target, true);
        const std::vector<const DrawItem*> lines = itemsOf(items, DrawItem::Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->rect, row.line);
        EXPECT_EQ(items.front().kind, DrawItem::Kind::Line);

        // Alone, or in the international form, there is none.
        EXPECT_TRUE(itemsOf(layoutSenderLandscape(in, target, false), DrawItem::Kind::Line).empty());
        in.international = 1;
        in.orientation = 1;
        EXPECT_TRUE(itemsOf(layoutSenderLandscape(in, target, true), DrawItem::Kind::Line).empty());
    }
}

TEST_F(SenderLandscapeLayout, DateTurnsWithTheLinesAndStandsAgainstItsBox)
{
    struct Row {
        const char* name;
        Setting setting;
        bool turned;
        bool paper;
        int upsideDown;
        int escapement;
        unsigned align;
    };
    const Row rows[] = {
        {"paper, down", kEnvelope1, false, true, 0, 900, platform::TA_BOTTOM},
        {"paper, down, 180 degrees", kEnvelope1, false, true, 1, -900, platform::TA_BOTTOM},
        {"paper, up", kEnvelope2, false, true, 0, -900, platform::TA_RIGHT},
        {"paper, up, preview turned", kEnvelope2, true, true, 0, -900, platform::TA_RIGHT},
        {"screen, down", kEnvelope1, false, false, 0, -900, platform::TA_BOTTOM},
        {"screen, up", kBeside1, false, false, 0, 900, platform::TA_RIGHT},
        {"screen, turned", kBeside1, true, false, 0, 0, platform::TA_LEFT | platform::TA_TOP},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SenderLandscapeInput in = landscape(row.setting, row.turned, turnedFrameOf(row.setting));
        in.block.texts = {};
        in.block.date.print = 1;
        in.block.date.text = u8("令和八年十二月十二日");
        in.block.date.size = 20;
        in.block.date.face = mincho();
        in.block.date.box = {30, 40, 200, 60};
        const LayoutTarget target = row.paper ? paperAtScaleOne(row.upsideDown) : LayoutTarget::screen(1.0);
        const DrawItems items = layoutSenderLandscape(in, target, row.setting.beside);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].kind, DrawItem::Kind::BoxText);
        EXPECT_EQ(items[0].font.escapement, row.escapement);
        EXPECT_EQ(items[0].align, row.align);
        EXPECT_EQ(items[0].rect, in.block.date.box);
        EXPECT_EQ(items[0].format, platform::DT_NOCLIP);
    }
}

} // namespace
