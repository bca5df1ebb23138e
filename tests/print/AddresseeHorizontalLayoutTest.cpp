// The horizontal addressee block on paper (page units, y up) and on the
// preview (pixels at scale 0.5) from the same inputs. Name parts are measured
// by a stand-in whose extent is half-steps x font width, so every position
// below is worked out by hand.

#include "print/AddresseeHorizontalLayout.h"
#include "print/LineRules.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// Width is the text's half-step count times the font width. For example, 山田太郎 at width 24 is 8
// half-steps, giving 192, which puts 様 at 68 + 192 = 260. This measure is passed to the layout, so
// every expected x depends only on character counts.
int halfStepExtent(const QString& text, const platform::LogFont& font)
{
    return runUnits(runCharacters(text)) * font.width;
}

// Frame 20,50 - 220,250 px: 40..440 x 100..500 page units, D = H = 400.
// Postcode 40, address 1 32 + 8, name 48 + 16: 144 needed.
AddresseeHorizontalInput block()
{
    AddresseeHorizontalInput in;
    in.texts.postcode = QStringLiteral("100-0001");
    in.texts.address1 = QString::fromUtf8("東京都千代田区");
    in.texts.name = QString::fromUtf8("山田太郎様");
    in.texts.nameLength = 4;
    in.texts.nameHonorific = QString::fromUtf8("様");
    in.attributes = addresseeAttributes();
    // A postcode line of its own. Other rows set 2 (reserved band, nothing drawn) or 0 (postcode
    // in the boxes, no space).
    in.yubinIchi = 1;
    in.frame = {20, 50, 220, 250};
    return in;
}

// One expected text: its reference point, font height and width (-1: any).
struct Expect {
    const char* text;
    int x;
    int y;
    int height;
    int width = -1;
};

// set edits the default block. paper is in printer units with negative y, and screen is in pixels
// with y down. absent lists texts neither target may draw. upsideDown selects the turned printer
// target and an escapement of 1800. align must hold for every listed item.
struct Case {
    const char* what;
    std::function<void(AddresseeHorizontalInput&)> set;
    std::vector<Expect> paper;    // printer, y up
    std::vector<Expect> screen;   // pixels, y down
    std::vector<const char*> absent = {};
    int upsideDown = 0;
    unsigned align = 0;
};

// Only the first item with each text is checked. Position and height must match exactly, width
// only when the expectation gives one (≥ 0). Alignment, escapement and the mincho face are checked
// for every item.
void checkItems(const DrawItems& items, const std::vector<Expect>& expected, unsigned align, int escapement)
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
        EXPECT_EQ(it->align, align) << e.text;
        EXPECT_EQ(it->font.escapement, escapement) << e.text;
        EXPECT_EQ(it->font.faceName, mincho()) << e.text;
    }
}

const std::vector<Case>& cases()
{
    // First row traced: free space is 400 - 144 = 256, so 128 lies above. Each line's gap goes
    // before it. The postcode sits at 100 + 128 = 228, the address at 228 + 40 + 8 = 276, and the
    // name at 276 + 32 + 16 = 324, all negated on paper.
    static const std::vector<Case> table = {
        {"fits: centred in the frame, 128 free above and below",
         [](AddresseeHorizontalInput&) {},
         {{"100-0001", 60, -228, 40, 20}, {"東京都千代田区", 80, -276, 32}, {"山田太郎", 68, -324, 48, 24},
          {"様", 260, -324, 48, 24}},
         {{"100-0001", 30, 114, 20, 10}, {"東京都千代田区", 40, 138, 16}, {"山田太郎", 34, 162, 24, 12},
          {"様", 130, 162, 24, 12}}},
        {"reserved band: the postcode's size counts, nothing is drawn",
         [](AddresseeHorizontalInput& in) { in.yubinIchi = 2; },
         {{"東京都千代田区", 80, -276, 32}, {"山田太郎", 68, -324, 48}},
         {{"東京都千代田区", 40, 138, 16}, {"山田太郎", 34, 162, 24}},
         {"100-0001"}},
        {"postcode in the boxes: no line and no space",
         [](AddresseeHorizontalInput& in) { in.yubinIchi = 0; },
         {{"東京都千代田区", 80, -256, 32}, {"山田太郎", 68, -304, 48}},
         {{"東京都千代田区", 40, 128, 16}, {"山田太郎", 34, 152, 24}},
         {"100-0001"}},
        {"a line of its own without a postcode takes no space",
         [](AddresseeHorizontalInput& in) { in.texts.postcode.clear(); },
         {{"東京都千代田区", 80, -256, 32}, {"山田太郎", 68, -304, 48}},
         {{"東京都千代田区", 40, 128, 16}, {"山田太郎", 34, 152, 24}}},
        {"U below 1: even sizes, truncated gaps, the block ends on the frame's bottom",
         [](AddresseeHorizontalInput& in) { in.frame.bottom = 115; },   // H = 130 of 144
         {{"100-0001", 60, -103, 36, 18}, {"東京都千代田区", 80, -146, 28}, {"山田太郎", 68, -188, 42, 21}},
         {{"100-0001", 30, 53, 18, 9}, {"東京都千代田区", 40, 74, 14}, {"山田太郎", 34, 95, 20, 10}}},
        {"U exactly 1: set sizes, the postcode on the frame's top",
         [](AddresseeHorizontalInput& in) { in.frame.bottom = 122; },   // H = 144
         {{"100-0001", 60, -100, 40}, {"東京都千代田区", 80, -148, 32}, {"山田太郎", 68, -196, 48}},
         {{"100-0001", 30, 50, 20}, {"東京都千代田区", 40, 74, 16}, {"山田太郎", 34, 98, 24}}},
        {"fixed sizes overrun both edges equally, widths 0 but the postcode's",
         [](AddresseeHorizontalInput& in) {
             // The frame height drops to (115 - 50) x 2 = 130 against the 144 needed. With fixed
             // sizes, the 14 extra units split 7 at each edge, so the postcode moves from 100 to
             // 93.
             in.frame.bottom = 115;
             in.attributes.kotei = 1;
         },
         {{"100-0001", 60, -93, 40, 20}, {"東京都千代田区", 80, -141, 32, 0}, {"山田太郎", 68, -189, 48, 0}},
         {{"100-0001", 30, 46, 20, 10}, {"東京都千代田区", 40, 70, 16, 0}, {"山田太郎", 34, 94, 24, 0}}},
        {"centred: every line on the middle, name and honorific as one group",
         [](AddresseeHorizontalInput& in) { in.yokoCenter = 1; },
         {{"100-0001", 240, -228, 40}, {"東京都千代田区", 240, -276, 32}, {"山田太郎", 216, -324, 48},
          {"様", 336, -324, 48}},
         {{"100-0001", 120, 114, 20}, {"東京都千代田区", 120, 138, 16}, {"山田太郎", 108, 162, 24},
          {"様", 168, 162, 24}},
         {},
         0,
         platform::TA_CENTER},
        {"clearance 5 at width 24 leaves 24 before the honorific",
         [](AddresseeHorizontalInput& in) { in.attributes.clearance = 5; },
         {{"山田太郎", 68, -324, 48, 24}, {"様", 284, -324, 48, 24}},
         {{"山田太郎", 34, 162, 24, 12}, {"様", 142, 162, 24, 12}}},
        {"clearance 5 centred: half the gap on each side of the middle",
         [](AddresseeHorizontalInput& in) {
             in.attributes.clearance = 5;
             in.yokoCenter = 1;
         },
         {{"山田太郎", 204, -324, 48}, {"様", 348, -324, 48}},
         {{"山田太郎", 102, 162, 24}, {"様", 174, 162, 24}},
         {},
         0,
         platform::TA_CENTER},
        {"small 行 after the name: two thirds, a quarter of the size lower",
         [](AddresseeHorizontalInput& in) {
             // The small honorific is two thirds of 48, which is 32, and sits a quarter of 48
             // lower: -324 - 12 = -336.
             in.keishoIkiSmall = 1;
             in.texts.name = QString::fromUtf8("山田太郎行");
             in.texts.nameHonorific = QString::fromUtf8("行");
         },
         {{"山田太郎", 68, -324, 48, 24}, {"行", 276, -336, 32, 16}},
         {{"山田太郎", 34, 162, 24, 12}, {"行", 138, 168, 16, 8}}},
        {"small 宛 centred",
         [](AddresseeHorizontalInput& in) {
             in.keishoIkiSmall = 1;
             in.yokoCenter = 1;
             in.texts.name = QString::fromUtf8("山田太郎宛");
             in.texts.nameHonorific = QString::fromUtf8("宛");
         },
         {{"山田太郎", 216, -324, 48, 24}, {"宛", 344, -336, 32, 16}},
         {{"山田太郎", 108, 162, 24, 12}, {"宛", 172, 168, 16, 8}},
         {},
         0,
         platform::TA_CENTER},
        {"joint names: the honorific field decides, not the last character",
         [](AddresseeHorizontalInput& in) {
             in.keishoIkiSmall = 1;
             in.texts.postcode.clear();
             in.texts.address1.clear();
             // 三井銀行 has no honorific: its 行 stays full size; 宛 typed as the
             // honorific is made small.
             in.texts.jointNames = {QString::fromUtf8("三井銀行"), QString::fromUtf8("佐藤花子宛"), QString()};
             in.texts.jointNameLengths = {4, 4, 0};
             in.texts.jointHonorifics = {QString(), QString::fromUtf8("宛"), QString()};
         },
         // 48 + 16 + 2 x (40 + 12) = 168 needed: offset 116.
         {{"山田太郎", 68, -232, 48}, {"三井銀行", 68, -292, 40, 20}, {"佐藤花子", 68, -344, 40, 20},
          {"宛", 68 + 160 + 13, -354, 26, 13}},
         {{"山田太郎", 34, 116, 24}, {"三井銀行", 34, 146, 20, 10}, {"佐藤花子", 34, 172, 20, 10},
          {"宛", 34 + 80 + 6, 177, 13, 6}}},
        {"turned on paper: mirrored against the sheet, escapement 1800",
         [](AddresseeHorizontalInput&) {},
         {{"100-0001", 412, -697, 40}, {"東京都千代田区", 392, -649, 32}, {"山田太郎", 404, -601, 48},
          {"様", 404 - 192, -601, 48}},
         {{"100-0001", 30, 114, 20}},
         {},
         1},
    };
    return table;
}

class AddresseeHorizontal : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

TEST_P(AddresseeHorizontal, LinesStandWhereTheRulesPutThem)
{
    const Case& c = cases()[GetParam()];
    SCOPED_TRACE(c.what);
    AddresseeHorizontalInput in = block();
    c.set(in);
    // Only the paper side takes upsideDown; the screen target is always upright, with escapement
    // 0.
    const DrawItems paper = layoutAddresseeHorizontal(in, printerTarget(c.upsideDown), halfStepExtent);
    checkItems(paper, c.paper, c.align, 1800 * c.upsideDown);
    const DrawItems screen = layoutAddresseeHorizontal(in, screenTarget(), halfStepExtent);
    checkItems(screen, c.screen, c.align, 0);
    // absent texts are checked on both outputs, so a reserved or boxed postcode must not be drawn
    // on either target.
    for (const char* text : c.absent) {
        for (const DrawItem& item : paper) {
            EXPECT_NE(item.text, QString::fromUtf8(text));
        }
        for (const DrawItem& item : screen) {
            EXPECT_NE(item.text, QString::fromUtf8(text));
        }
    }
}

// One test instance per row, indices 0 to size - 1, all using the same table.
INSTANTIATE_TEST_SUITE_P(Cases, AddresseeHorizontal, ::testing::Range<std::size_t>(0, cases().size()));

// Width is 0 when the room is zero or negative, when the text is empty, or when the last argument
// is 1. With room to spare it keeps half the size: 48 / 2 = 24.
TEST(AddresseeHorizontalNameWidth, NoLengthLeftGivesWidthZero)
{
    platform::installFaceSubstitutes();
    const LineAttribute name = lineAttribute(100, 48, 16);
    EXPECT_EQ(horizontalNameWidth(QString::fromUtf8("山田太郎様"), 48, 0, name, 5, 0), 0);
    EXPECT_EQ(horizontalNameWidth(QString::fromUtf8("山田太郎様"), 48, -4, name, 0, 0), 0);
    EXPECT_EQ(horizontalNameWidth(QString(), 48, 300, name, 5, 0), 0);
    EXPECT_EQ(horizontalNameWidth(QString::fromUtf8("山田太郎様"), 48, 300, name, 5, 1), 0);
    // A roomy line keeps half the size.
    EXPECT_EQ(horizontalNameWidth(QString::fromUtf8("山田様"), 48, 1000, name, 5, 0), 24);
}

TEST(AddresseeHorizontalEdges, NameAtHead100AndAnEmptyBlockDrawWithoutFault)
{
    platform::installFaceSubstitutes();
    AddresseeHorizontalInput in = block();
    // A name line whose head is 100, together with clearance 5, must leave the name drawn at width
    // 0 on both targets rather than failing.
    in.attributes.lines[static_cast<std::size_t>(FormLine::Namae)].head = 100;
    in.attributes.clearance = 5;
    for (const LayoutTarget& t : {printerTarget(), screenTarget()}) {
        const DrawItems items = layoutAddresseeHorizontal(in, t, halfStepExtent);
        const auto it = std::find_if(items.begin(), items.end(),
                                     [](const DrawItem& i) { return i.text == QString::fromUtf8("山田太郎"); });
        ASSERT_NE(it, items.end());
        EXPECT_EQ(it->font.width, 0);
    }

    // Nothing to stack: no shrink, nothing drawn, on either target.
    AddresseeHorizontalInput empty;
    empty.attributes = addresseeAttributes();
    // Top equals bottom and no texts are set, so the frame has zero height and the layout returns
    // nothing.
    empty.frame = {20, 50, 220, 50};
    EXPECT_TRUE(layoutAddresseeHorizontal(empty, printerTarget(), halfStepExtent).empty());
    EXPECT_TRUE(layoutAddresseeHorizontal(empty, screenTarget(), halfStepExtent).empty());
}

} // namespace
