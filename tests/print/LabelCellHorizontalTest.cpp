// The label cells in horizontal writing: the rows of the addressee and the
// sender, domestic and international, in the printed cell and the preview
// cell, upright and sideways, at the same distances along and across the
// frame; the postcode condensed like an address line; centred rows on the
// frame's middle.

#include "platform/gdi/FaceSubstitutes.h"
#include "print/LabelCellHorizontal.h"
#include "print/LayoutTarget.h"
#include "tests/print/LabelCellFixtures.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::labelfixtures;

namespace {

struct Row {
    const char* text;
    int across;   // the row's top, from the stacking edge
};

int expectedEscapement(const Member& m)
{
    if (!m.sideways)
        return 0;
    return m.printer ? -900 : 900;
}

TextExtentOf extentOf()
{
    // Half a unit per UTF-16 code unit of the font's height: enough to
    // place the second piece of a name line.
    return [](const QString& text, const platform::LogFont& font) {
        return static_cast<int>(text.size()) * font.height / 2;
    };
}

class LabelHorizontal : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

LineAttributes everyLine(int size, int spacing)
{
    LineAttributes a;
    for (int i = 0; i < kFormLineCount; ++i)
        set(a, i, attribute(0, size, spacing));
    return a;
}

AddresseeHorizontalInput addressee()
{
    AddresseeHorizontalInput in;
    in.attributes = everyLine(16, 4);
    in.attributes.kokusaiPostcodeSpacing = 10;
    AddresseeVerticalTexts& t = in.texts;
    t.postcode = QString::fromUtf8("〒100-0001");
    t.address1 = QString::fromUtf8("住所一");
    t.address2 = QString::fromUtf8("住所二");
    t.company1 = QString::fromUtf8("会社一");
    t.company2 = QString::fromUtf8("会社二");
    t.title = QString::fromUtf8("部長");
    t.name = QString::fromUtf8("甲野様");
    t.nameLength = 2;
    t.jointNames = {QString::fromUtf8("乙野様"), QString(), QString()};
    t.jointNameLengths = {2, 0, 0};
    return in;
}

void expectRows(const DrawItems& items, const LabelTextFrame& frame, const std::vector<Row>& rows, int escapement)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const DrawItem* item = findText(items, QString::fromUtf8(r.text));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(readingOf(frame, item->at), (Reading{0, r.across}));
        EXPECT_EQ(item->font.escapement, escapement);
        EXPECT_FALSE(item->font.faceName.startsWith(u'@'));
    }
}

TEST_F(LabelHorizontal, AddresseeRowsReadDomesticAndInternationalInEveryMember)
{
    // Every size 16, spacing 4; the postcode has no spacing at home and 10
    // on the international form, where the name has none.
    const std::vector<Row> domestic = {{"〒100-0001", 156}, {"住所一", 136}, {"住所二", 116}, {"会社一", 96},
                                       {"会社二", 76},       {"部長", 56},    {"甲野", 36},    {"乙野", 16}};
    const std::vector<Row> international = {{"甲野", 162}, {"乙野", 142}, {"部長", 122}, {"会社一", 102},
                                            {"会社二", 82}, {"住所一", 62}, {"住所二", 42}, {"〒100-0001", 16}};
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const LabelCellTarget t = targetOf(m);
        for (int kokusai = 0; kokusai < 2; ++kokusai) {
            SCOPED_TRACE(kokusai ? "international" : "domestic");
            AddresseeHorizontalInput in = addressee();
            in.landscape.international = kokusai == 1;
            if (kokusai == 1) {
                // No honorific: the international line is the name alone.
                in.texts.name = QString::fromUtf8("甲野");
                in.texts.jointNames[0] = QString::fromUtf8("乙野");
            }
            const int C = kokusai ? 162 : 156;   // exactly the block: no shrink, no offset
            const LabelBlockEdges edges = frameOf(m, 400, C, false);
            const DrawItems items = layoutAddresseeLabelHorizontal(in, edges, t, extentOf());
            expectRows(items, labelTextFrame(edges, t, false), kokusai ? international : domestic,
                       expectedEscapement(m));
            // The postcode is a line of the block, condensed like the others.
            EXPECT_EQ(findText(items, QString::fromUtf8("〒100-0001"))->font.width, 8);
        }
    }
}

TEST_F(LabelHorizontal, TheInternationalNameLineSplitsWhereTheNameBegins)
{
    AddresseeHorizontalInput in = addressee();
    in.landscape.international = true;
    in.attributes.clearance = 10;
    in.texts.name = QStringLiteral("Mr. Smith");
    in.texts.nameLength = 5;
    in.texts.jointNames = {};
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const LabelCellTarget t = targetOf(m);
        const LabelBlockEdges edges = frameOf(m, 400, 300, false);
        const LabelTextFrame frame = labelTextFrame(edges, t, false);
        const DrawItems items = layoutAddresseeLabelHorizontal(in, edges, t, extentOf());
        const DrawItem* honorific = findText(items, QStringLiteral("Mr. "));
        const DrawItem* name = findText(items, QStringLiteral("Smith"));
        ASSERT_NE(honorific, nullptr);
        ASSERT_NE(name, nullptr);
        const Reading first = readingOf(frame, honorific->at);
        const Reading second = readingOf(frame, name->at);
        EXPECT_EQ(first.along, 0);
        EXPECT_EQ(second.across, first.across);
        // The second piece follows the first's extent and the clearance.
        EXPECT_EQ(second.along, 4 * 16 / 2 + 2 * name->font.width * 10 / 10);
    }
}

// The small 行/宛 of a joint name reads its honorific field, not the last
// character of the line: a company 三井銀行 keeps its 行 at full size, a
// joint name typed with the honorific 宛 gets the small one.
TEST_F(LabelHorizontal, TheSmallHonorificOfAJointNameReadsItsHonorificField)
{
    AddresseeHorizontalInput in = addressee();
    in.keishoIkiSmall = 1;
    in.texts.jointNames = {QString::fromUtf8("三井銀行"), QString::fromUtf8("佐藤宛"), QString()};
    in.texts.jointNameLengths = {4, 2, 0};
    in.texts.jointHonorifics = {QString(), QString::fromUtf8("宛"), QString()};
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const LabelCellTarget t = targetOf(m);
        const LabelBlockEdges edges = frameOf(m, 400, 300, false);   // room: nothing shrinks
        const DrawItems items = layoutAddresseeLabelHorizontal(in, edges, t, extentOf());
        const DrawItem* bank = findText(items, QString::fromUtf8("三井銀行"));
        ASSERT_NE(bank, nullptr) << "the whole line in one piece";
        EXPECT_EQ(bank->font.height, 16);
        const DrawItem* name = findText(items, QString::fromUtf8("佐藤"));
        const DrawItem* small = findText(items, QString::fromUtf8("宛"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(name->font.height, 16);
        EXPECT_EQ(small->font.height, 16 * 2 / 3);
    }
}

TEST_F(LabelHorizontal, CentredRowsShareTheFramesMiddle)
{
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const LabelCellTarget t = targetOf(m);
        AddresseeHorizontalInput in = addressee();
        in.yokoCenter = 1;
        const LabelBlockEdges edges = frameOf(m, 400, 156, false);
        const LabelTextFrame frame = labelTextFrame(edges, t, false);
        EXPECT_EQ(frame.middle, 200);
        const DrawItems items = layoutAddresseeLabelHorizontal(in, edges, t, extentOf());
        for (const char* text : {"〒100-0001", "住所一", "会社二", "部長"}) {
            const DrawItem* item = findText(items, QString::fromUtf8(text));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(readingOf(frame, item->at).along, 200) << text;
            EXPECT_EQ(item->align & platform::TA_CENTER, platform::TA_CENTER);
        }
    }
}

TEST_F(LabelHorizontal, ALongPostcodeIsCondensedAndSizesFixedKeepTheFacesWidth)
{
    const LabelCellTarget t = LabelCellTarget::screen(1.0, false);
    AddresseeHorizontalInput in = addressee();
    in.texts.postcode = QStringLiteral("1000001 1000001 1000001 1000001");
    const LabelBlockEdges edges{0, 0, 100, 156};
    const DrawItem* postcode =
        findText(layoutAddresseeLabelHorizontal(in, edges, t, extentOf()), in.texts.postcode);
    ASSERT_NE(postcode, nullptr);
    EXPECT_GT(postcode->font.width, 0);
    EXPECT_LT(postcode->font.width, 8);
    in.attributes.kotei = 1;
    EXPECT_EQ(findText(layoutAddresseeLabelHorizontal(in, edges, t, extentOf()), in.texts.postcode)->font.width, 0);
}

SenderHorizontalInput sender()
{
    SenderHorizontalInput in;
    in.attributes = everyLine(16, 4);
    in.attributes.kokusaiPostcodeSpacing = 10;
    in.texts.postcode = QString::fromUtf8("〒150-0001");
    in.texts.address1 = QString::fromUtf8("住所一");
    in.texts.name = QString::fromUtf8("甲野");
    in.texts.other1 = QString::fromUtf8("電話");
    in.yubinIchi = 0;   // the envelope's boxes play no part in a cell
    return in;
}

TEST_F(LabelHorizontal, SenderRowsReadDomesticAndInternationalInEveryMember)
{
    // Domestic from the stacking edge: other line 1, the gap of 4, the name,
    // address line 1, the postcode. International: other line 1, the gap,
    // the postcode with its 10 above it (not counted in the block), address
    // line 1, the name.
    const std::vector<Row> domestic = {{"電話", 16}, {"甲野", 40}, {"住所一", 60}, {"〒150-0001", 80}};
    const std::vector<Row> international = {{"電話", 16}, {"〒150-0001", 40}, {"住所一", 66}, {"甲野", 86}};
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const LabelCellTarget t = targetOf(m);
        for (int kokusai = 0; kokusai < 2; ++kokusai) {
            SCOPED_TRACE(kokusai ? "international" : "domestic");
            const LabelBlockEdges edges = frameOf(m, 400, kokusai ? 76 : 80, false);
            const DrawItems items = layoutSenderLabelHorizontal(sender(), edges, t, kokusai == 1);
            ASSERT_EQ(items.size(), 4u);   // no date, no dividing line
            expectRows(items, labelTextFrame(edges, t, false), kokusai ? international : domestic,
                       expectedEscapement(m));
            EXPECT_EQ(findText(items, QString::fromUtf8("〒150-0001"))->font.width, 8);
        }
    }
}

TEST_F(LabelHorizontal, SenderCentringTakesTheRoomTruncatedOnPaper)
{
    // At a scale of 0.7 a frame 57 pixels high holds 81.43 units for a block
    // of 80: (81 - 80) / 2 leaves the rows on the stacking edge, where the
    // envelope's rounding (82 - 80) / 2 would lift them by 1; 58 pixels hold
    // 82.86, and the rows rise by 1.
    const LabelCellTarget t = LabelCellTarget::printer(0.7, 0, 0, {}, false);
    for (const auto& [bottom, offset] : {std::pair{57, 0}, std::pair{58, 1}}) {
        const LabelBlockEdges edges{0, 0, 200, bottom};
        const DrawItems items = layoutSenderLabelHorizontal(sender(), edges, t, false);
        const DrawItem* postcode = findText(items, QString::fromUtf8("〒150-0001"));
        ASSERT_NE(postcode, nullptr);
        EXPECT_EQ(readingOf(labelTextFrame(edges, t, false), postcode->at).across, 80 + offset) << bottom;
    }
}

} // namespace
