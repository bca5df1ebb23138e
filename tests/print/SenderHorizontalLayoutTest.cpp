// The horizontal sender block laid out on the paper target at preview scale 1
// (a pixel is a page unit), so that every position below is worked out by
// hand from the frame: lines stack up from the frame's bottom edge, each
// spacing above its line, the 4-unit gap above the other lines, and beside
// the addressee 4 more units of room for the dividing line.

#include "print/LayoutTarget.h"
#include "print/SenderHorizontalLayout.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// SetUp installs the platform face substitutes before each test lays out text.
class SenderHorizontalLayout : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

QString u8(const char* text) { return QString::fromUtf8(text); }

// Builds a printer target at scale 1.0 on plain paper. upsideDown 1 turns the page, which mirrors
// positions and sets escapement 1800 in the tests below.
LayoutTarget paperAtScaleOne(int upsideDown = 0)
{
    return LayoutTarget::printer(1.0, plainPaper(upsideDown));
}

// Postcode 16, address 1 20+4, name 32+8, other lines 16+4 (heads 0, 4, 20, 30).
SenderHorizontalInput baseInput()
{
    SenderHorizontalInput in;
    in.attributes = senderAttributes();
    // yubinIchi 1 places the postcode as the block's first line when it is not empty.
    in.yubinIchi = 1;
    in.frame = frame(20, 100, 420, 300);   // W 400, H 200
    in.texts.postcode = u8("1500001");
    in.texts.address1 = u8("東京都渋谷区");
    in.texts.name = u8("鈴木一郎");
    return in;
}

struct Expected {
    QString text;
    int x;
    int top;      // page units, y down
    int height;
};

// setup edits a copy of baseInput, and beside is passed to layoutSenderHorizontal. A separatorY
// means exactly one Line item is expected at that y; otherwise none is expected.
struct Case {
    const char* name;
    std::function<void(SenderHorizontalInput&)> setup;
    bool beside;
    std::vector<Expected> lines;
    std::optional<int> separatorY;   // page units, y down
};

const QString kPostcode = u8("1500001");
const QString kAddress = u8("東京都渋谷区");
const QString kName = u8("鈴木一郎");
const QString kPhone = u8("電話〇三");

void nameAddressPhone(SenderHorizontalInput& in, int frameHeight)
{
    in.texts.postcode.clear();
    in.texts.other1 = kPhone;
    in.frame = frame(20, 100, 420, 100 + frameHeight);
}

// Worked through the first case: B = 80 in a frame 200 high leaves offset 60, so the name ends at
// 300 - 60 = 240 and starts at 208. The name's 8 spacing puts the address at 180 to 200, and the
// address's 4 spacing puts the postcode at 160 to 176.
std::vector<Case> cases()
{
    return {
        // B = 16 + 24 + 40 = 80, offset (200 - 80) / 2 = 60.
        {"postcode is the first line", [](SenderHorizontalInput&) {}, false,
         {{kPostcode, 20, 160, 16}, {kAddress, 36, 180, 20}, {kName, 100, 208, 32}}, std::nullopt},
        {"YubinIchi 0 takes no room",
         [](SenderHorizontalInput& in) { in.yubinIchi = 0; }, false,
         {{kAddress, 36, 172, 20}, {kName, 100, 200, 32}}, std::nullopt},
        {"YubinIchi 1 with an empty postcode takes no room",
         [](SenderHorizontalInput& in) { in.texts.postcode.clear(); }, false,
         {{kAddress, 36, 172, 20}, {kName, 100, 200, 32}}, std::nullopt},
        // Beside: B = 84, offset 58, two units lower than alone.
        {"beside the addressee the block sits 2 units lower", [](SenderHorizontalInput&) {}, true,
         {{kPostcode, 20, 162, 16}, {kAddress, 36, 182, 20}, {kName, 100, 210, 32}}, std::nullopt},
        {"YubinIchi 2 beside keeps an empty band",
         [](SenderHorizontalInput& in) { in.yubinIchi = 2; }, true,
         {{kAddress, 36, 182, 20}, {kName, 100, 210, 32}}, std::nullopt},
        {"YubinIchi 2 keeps the band even without a postcode",
         [](SenderHorizontalInput& in) { in.yubinIchi = 2; in.texts.postcode.clear(); }, true,
         {{kAddress, 36, 182, 20}, {kName, 100, 210, 32}}, std::nullopt},
        // B = 24 + 40 + 4 + 20 = 88 in a frame 88 high: U = 1, nothing shrinks.
        {"U = 1 fills the frame edge to edge", [](SenderHorizontalInput& in) { nameAddressPhone(in, 88); },
         false, {{kAddress, 36, 104, 20}, {kName, 100, 132, 32}, {kPhone, 140, 172, 16}}, std::nullopt},
        {"other line 2 alone keeps the other-lines gap",
         [](SenderHorizontalInput& in) {
             nameAddressPhone(in, 88);
             std::swap(in.texts.other1, in.texts.other2);
         },
         false, {{kAddress, 36, 104, 20}, {kName, 100, 132, 32}, {kPhone, 140, 172, 16}}, std::nullopt},
        {"no other line, no gap",
         [](SenderHorizontalInput& in) {
             in.texts.postcode.clear();
             // A frame 64 high is exactly address 24 + name 40, so U = 1 and no 4-unit gap is
             // added.
             in.frame = frame(20, 100, 420, 164);
         },
         false, {{kAddress, 36, 104, 20}, {kName, 100, 132, 32}}, std::nullopt},
        // U = 80 / 88: sizes 18, 28, 14; spacings 3, 7, 3; the gap 3; offset 0.
        {"U below 1 shrinks to even sizes and ends on the bottom edge",
         [](SenderHorizontalInput& in) { nameAddressPhone(in, 80); }, false,
         {{kAddress, 36, 107, 18}, {kName, 100, 132, 28}, {kPhone, 140, 166, 14}}, std::nullopt},
        // Offset (80 - 88) / 2 = -4: four units past each edge.
        {"Kotei keeps the sizes and overflows both edges",
         [](SenderHorizontalInput& in) {
             nameAddressPhone(in, 80);
             // kotei 1 also makes the loop check for a font width of 0.
             in.attributes.kotei = 1;
         },
         false, {{kAddress, 36, 100, 20}, {kName, 100, 128, 32}, {kPhone, 140, 168, 16}}, std::nullopt},
        {"one marker: two name lines",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             // Each name line takes 32 + 8, so B = 80 and the offset is 60: the tops are 100 + 60
             // + 8 = 168 and 168 + 40 = 208.
             in.texts.name = u8("鈴木一郎（連名）鈴木花子");
         },
         false, {{kName, 100, 168, 32}, {u8("鈴木花子"), 100, 208, 32}}, std::nullopt},
        // B = 160, offset 20.
        {"three markers: four name lines",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             in.texts.name = u8("甲（連名）乙（連名）丙（連名）丁");
         },
         false,
         {{u8("甲"), 100, 128, 32}, {u8("乙"), 100, 168, 32}, {u8("丙"), 100, 208, 32}, {u8("丁"), 100, 248, 32}},
         std::nullopt},
        {"four markers: the last stays in name line 4",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             in.texts.name = u8("甲（連名）乙（連名）丙（連名）丁（連名）戊");
         },
         false,
         {{u8("甲"), 100, 128, 32},
          {u8("乙"), 100, 168, 32},
          {u8("丙"), 100, 208, 32},
          {u8("丁（連名）戊"), 100, 248, 32}},
         std::nullopt},
        // B = 20 + 40, offset 70.
        {"a leading marker: the joint name right below the title",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             in.texts.title = u8("部長");
             // The title is 16 high at x 36 with 4 spacing. B = 60 and the offset is 70, so the
             // title top is 100 + 70 + 4 = 174 and the name top is 174 + 16 + 8 = 198.
             in.texts.name = u8("（連名）花子");
         },
         false, {{u8("部長"), 36, 174, 16}, {u8("花子"), 100, 198, 32}}, std::nullopt},
        // (11 + 410) / 1 = 421: alone int(210.5 + 0.7) = 211, beside int(421.7) / 2 = 210.
        {"centred alone halves before rounding",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             in.texts.name = kName;
             in.yokoCenter = 1;
             // Name alone: B = 40, offset 80, top 100 + 80 + 8 = 188. In the beside case below, B
             // = 44 leaves the bottom at 222 and the top at 190.
             in.frame = frame(11, 100, 410, 300);
         },
         false, {{kName, 211, 188, 32}}, std::nullopt},
        {"centred beside rounds the sum and halves after",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             in.texts.name = kName;
             in.yokoCenter = 1;
             in.frame = frame(11, 100, 410, 300);
         },
         true, {{kName, 210, 190, 32}}, std::nullopt},
        {"the separator lies 4 units above the postcode",
         [](SenderHorizontalInput& in) { in.shikirisen = 1; }, true,
         {{kPostcode, 20, 162, 16}, {kAddress, 36, 182, 20}, {kName, 100, 210, 32}}, 158},
        {"no separator alone", [](SenderHorizontalInput& in) { in.shikirisen = 1; }, false,
         {{kPostcode, 20, 160, 16}, {kAddress, 36, 180, 20}, {kName, 100, 208, 32}}, std::nullopt},
        // Beside, B = 92 in 80: sizes 16, 26, 12; spacings 3, 6, 3; gap 3.
        {"the separator after a shrink lies the shrunk gap above the block",
         [](SenderHorizontalInput& in) {
             nameAddressPhone(in, 80);
             in.shikirisen = 1;
         },
         true, {{kAddress, 36, 114, 16}, {kName, 100, 136, 26}, {kPhone, 140, 168, 12}}, 108},
        {"an empty sender beside draws only the separator",
         [](SenderHorizontalInput& in) {
             in.texts = {};
             // With no text the block holds only the 4 units of room beside: B = 4, offset 98,
             // bottom 202. The separator lies at the block's top, 202 - 4 = 198, as in the earlier
             // case 300 - 58 - 84 = 158.
             in.shikirisen = 1;
         },
         true, {}, 198},
    };
}

TEST_F(SenderHorizontalLayout, LinesStackFromTheBottomEdge)
{
    // Each case starts from a fresh baseInput. Text and Line items are split apart so the texts
    // can be matched in order against the expected lines.
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        SenderHorizontalInput in = baseInput();
        c.setup(in);
        const DrawItems items = layoutSenderHorizontal(in, paperAtScaleOne(), c.beside);

        std::vector<const DrawItem*> texts;
        std::vector<const DrawItem*> lines;
        for (const DrawItem& item : items) {
            if (item.kind == DrawItem::Kind::Text)
                texts.push_back(&item);
            else if (item.kind == DrawItem::Kind::Line)
                lines.push_back(&item);
        }
        // Text items must come in the expected top-to-bottom order, with none extra or missing.
        ASSERT_EQ(texts.size(), c.lines.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const DrawItem& item = *texts[i];
            const Expected& e = c.lines[i];
            SCOPED_TRACE(e.text.toStdString());
            EXPECT_EQ(item.text, e.text);
            EXPECT_EQ(item.at.x, e.x);
            EXPECT_EQ(item.at.y, -e.top);   // the paper's y runs up
            EXPECT_EQ(item.font.height, e.height);
            EXPECT_EQ(item.font.escapement, 0);
            // Alignment follows yokoCenter: a centred x for 1 and the left edge otherwise.
            EXPECT_EQ(item.align, in.yokoCenter == 1 ? platform::TA_CENTER : platform::TA_LEFT);
            if (in.attributes.kotei == 1) {
                EXPECT_EQ(item.font.width, 0);
            }
        }
        if (c.separatorY) {
            ASSERT_EQ(lines.size(), 1u);
            // The separator runs across the whole frame, from its left at 20 to its right at 420,
            // at a single y.
            EXPECT_EQ(lines[0]->rect, (platform::Rect{20, -*c.separatorY, 420, -*c.separatorY}));
            EXPECT_EQ(items.front().kind, DrawItem::Kind::Line);   // drawn before the text
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(SenderHorizontalLayout, PostcodeKeepsHalfWidthAndOthersAreCondensedToTheirLength)
{
    SenderHorizontalInput in = baseInput();
    // 80 characters at 10 units each need 800 units, far past the 384 units from the address x of
    // 36 to the frame's right edge at 420, so the address is condensed.
    in.texts.address1 = QString(80, QChar(0x6771));   // far longer than 384 units at 10 a character
    const DrawItems items = layoutSenderHorizontal(in, paperAtScaleOne(), false);
    ASSERT_EQ(items.size(), 3u);
    // Font width 8 is half the postcode height of 16, and 16 is half the name's 32. The condensed
    // address width falls between 0 and its normal 10.
    EXPECT_EQ(items[0].font.width, 8);
    EXPECT_GT(items[1].font.width, 0);
    EXPECT_LT(items[1].font.width, 10);
    EXPECT_EQ(items[2].font.width, 16);   // a short name keeps half its size

    // kotei 1 turns off condensing: the address width becomes 0 while the postcode keeps 8.
    in.attributes.kotei = 1;
    const DrawItems fixed = layoutSenderHorizontal(in, paperAtScaleOne(), false);
    EXPECT_EQ(fixed[0].font.width, 8);
    EXPECT_EQ(fixed[1].font.width, 0);
}

TEST_F(SenderHorizontalLayout, DateIsDrawnLeftTopIntoItsBoxOnEveryTarget)
{
    SenderHorizontalInput in = baseInput();
    in.texts = {};
    in.date.print = 1;
    in.date.text = u8("令和八年十二月十二日");
    in.date.size = 20;
    in.date.face = mincho();
    in.date.color = 0x0000ff;
    // The box is given in page units with negative y, as the paper's y runs up. It is expected
    // back unchanged on every target, the turned page included.
    in.date.box = {30, -300, 200, -340};

    struct Row {
        LayoutTarget target;
        int height;
        int escapement;
    };
    // Height is 20 on paper at scale 1 and 10 on the screen at scale 0.5. Only the turned paper
    // sets escapement 1800.
    const Row rows[] = {{paperAtScaleOne(0), 20, 0},
                        {paperAtScaleOne(1), 20, 1800},
                        {LayoutTarget::screen(0.5), 10, 0}};
    for (const Row& row : rows) {
        const DrawItems items = layoutSenderHorizontal(in, row.target, false);
        ASSERT_EQ(items.size(), 1u);
        const DrawItem& date = items[0];
        EXPECT_EQ(date.kind, DrawItem::Kind::BoxText);
        EXPECT_EQ(date.align, platform::TA_LEFT | platform::TA_TOP);
        EXPECT_EQ(date.format, platform::DT_NOCLIP);
        EXPECT_EQ(date.rect, in.date.box);
        EXPECT_EQ(date.font.height, row.height);
        EXPECT_EQ(date.font.escapement, row.escapement);
        EXPECT_EQ(date.font.faceName, mincho());   // no "@": the date runs across
        EXPECT_EQ(date.color, 0x0000ffu);
    }
    // With date printing off and no texts, nothing is drawn.
    in.date.print = 0;
    EXPECT_TRUE(layoutSenderHorizontal(in, paperAtScaleOne(), false).empty());
}

TEST_F(SenderHorizontalLayout, TheTurnedPageMirrorsLinesAndSeparatorAgainstTheSheet)
{
    SenderHorizontalInput in = baseInput();
    in.shikirisen = 1;
    // Both layouts use the separator beside the addressee, so the Line item is mirrored as well.
    const DrawItems upright = layoutSenderHorizontal(in, paperAtScaleOne(0), true);
    const DrawItems turned = layoutSenderHorizontal(in, paperAtScaleOne(1), true);
    ASSERT_EQ(upright.size(), turned.size());
    const PaperPlacement paper = plainPaper(1);
    for (std::size_t i = 0; i < upright.size(); ++i) {
        if (upright[i].kind == DrawItem::Kind::Line) {
            // On the turned page x becomes paperWidth - x and y becomes -paperLength - y, using
            // the dimensions of plainPaper(1).
            EXPECT_EQ(turned[i].rect.left, paper.paperWidth - upright[i].rect.left);
            EXPECT_EQ(turned[i].rect.top, -paper.paperLength - upright[i].rect.top);
            continue;
        }
        EXPECT_EQ(turned[i].at.x, paper.paperWidth - upright[i].at.x);
        EXPECT_EQ(turned[i].at.y, -paper.paperLength - upright[i].at.y);
        EXPECT_EQ(turned[i].font.escapement, 1800);
    }
}

} // namespace
