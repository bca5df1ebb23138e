// Text geometry on the recording Dc: extents, condensing, alignment boxes in
// the rotated frame, vertical advances and what odd font values draw.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

const QString kMincho = QString::fromUtf8("ＭＳ 明朝");

LogFont font(int height, int width, int escapement, const QString& face = kMincho)
{
    return createFont(height, width, escapement, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

DeviceCaps printer600()
{
    return DeviceCaps::forPage(600, 600, QSize(4800, 6600), QRect(100, 120, 4600, 6360));
}

class TextLayout : public ::testing::Test {
protected:
    void SetUp() override { installFaceSubstitutes(); }
};

TEST_F(TextLayout, ExtentOfTheMeasuringFontIsWholeAndUnkerned)
{
    RecordingDc dc(printer600());
    dc.setMapMode(MM_LOENGLISH);
    dc.selectObject(Font(font(200, 100, 0)));
    // The measuring font is the face's own proportions: a full-width character
    // is one em (200), a half-width one half an em.
    EXPECT_EQ(dc.getTextExtentPoint32(QString::fromUtf8("一二三四五六七八九十")), (Size{2000, 200}));
    EXPECT_EQ(dc.getTextExtentPoint32(QString(20, u'A')), (Size{2000, 200}));
    EXPECT_EQ(dc.getTextExtentPoint32(QString::fromUtf8("東京都千代田区千代田一丁目一番一号ビル二十階東側")).cx, 24 * 200);
    // No kerning: a pair that kerns in many faces measures as its parts.
    EXPECT_EQ(dc.getTextExtentPoint32(QStringLiteral("AVAV")).cx, 2 * dc.getTextExtentPoint32(QStringLiteral("AV")).cx);
    EXPECT_EQ(dc.getTextExtentPoint32(QString()), (Size{0, 200}));
    // A variation selector (葛󠄀, 辻󠄀 of names) adds no width, whether the face
    // has the variant or not.
    EXPECT_EQ(dc.getTextExtentPoint32(QString::fromUcs4(U"葛\U000E0100城辻\U000E0101")).cx, 3 * 200);
}

TEST_F(TextLayout, ExtentDoesNotDependOnTheDevice)
{
    const QString text = QString::fromUtf8("山田太郎 様 Tel 03-1234");
    RecordingDc screen(DeviceCaps::forPage(96, 96, QSize(800, 600), {}));
    RecordingDc printer(printer600());
    screen.selectObject(Font(font(200, 100, 0, QString::fromUtf8("ＭＳ Ｐゴシック"))));
    printer.setMapMode(MM_LOENGLISH);
    printer.selectObject(Font(font(200, 100, 0, QString::fromUtf8("ＭＳ Ｐゴシック"))));
    EXPECT_EQ(screen.getTextExtentPoint32(text), printer.getTextExtentPoint32(text));
}

struct CondenseCase {
    int height;
    int width;
    double factor;
};

class Condense : public TextLayout, public ::testing::WithParamInterface<CondenseCase> {};

TEST_P(Condense, WidthScalesTheAdvanceAlongTheBaseline)
{
    const CondenseCase& c = GetParam();
    RecordingDc dc;
    const QString text = QString::fromUtf8("一二三四");
    dc.selectObject(Font(font(c.height, 0, 0)));
    const int natural = dc.getTextExtentPoint32(text).cx;
    dc.selectObject(Font(font(c.height, c.width, 0)));
    EXPECT_EQ(dc.getTextExtentPoint32(text).cx, int(std::lround(natural * c.factor)));
    EXPECT_EQ(dc.getTextExtentPoint32(text).cy, std::abs(c.height)); // the cell keeps its height
}

INSTANTIATE_TEST_SUITE_P(Widths, Condense,
                         ::testing::Values(CondenseCase{200, 50, 0.5},  // a quarter of the height: half the advance
                                           CondenseCase{200, 100, 1.0}, // half the height: natural
                                           CondenseCase{200, 0, 1.0},   // 0: natural
                                           CondenseCase{28, 10, 20.0 / 28},
                                           CondenseCase{200, -50, 0.5}, // GDI takes the size of a negative width
                                           CondenseCase{-200, 50, 0.5})); // negative height: the same em

// Where the text box lies around the reference point, in logical units, for
// each alignment, on the y-up printer and on the y-down screen, turned or not.
struct AlignCase {
    const char* name;
    int mapMode;
    int escapement;
    unsigned align;
    QPointF topLeft;  // box corner at the character tops, start of the text
    QPointF topRight; // tops, end of the text
    QPointF bottomLeft;
};

class Alignment : public TextLayout, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheBoxInTheTextsOwnFrame)
{
    const AlignCase& c = GetParam();
    RecordingDc dc(printer600());
    dc.setMapMode(c.mapMode);
    dc.selectObject(Font(font(100, 0, c.escapement)));
    dc.setTextAlign(c.align);
    const int y = c.mapMode == MM_TEXT ? 1000 : -1000;
    dc.textOut(1000, y, QString::fromUtf8("一二"));
    ASSERT_EQ(dc.texts().size(), 1u);
    const TextRun run = dc.texts().front();
    auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01; };
    EXPECT_TRUE(near(run.logicalBox[0], c.topLeft)) << c.name << " top-left " << run.logicalBox[0].x() << "," << run.logicalBox[0].y();
    EXPECT_TRUE(near(run.logicalBox[1], c.topRight)) << c.name << " top-right " << run.logicalBox[1].x() << "," << run.logicalBox[1].y();
    EXPECT_TRUE(near(run.logicalBox[3], c.bottomLeft)) << c.name << " bottom-left " << run.logicalBox[3].x() << "," << run.logicalBox[3].y();
}

// "一二" in a 100 font: extent 200, cell 100.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Alignment,
    ::testing::Values(
        AlignCase{"printer 0 left top", MM_LOENGLISH, 0, TA_LEFT | TA_TOP, {1000, -1000}, {1200, -1000}, {1000, -1100}},
        AlignCase{"printer 0 right", MM_LOENGLISH, 0, TA_RIGHT, {800, -1000}, {1000, -1000}, {800, -1100}},
        AlignCase{"printer 0 center", MM_LOENGLISH, 0, TA_CENTER, {900, -1000}, {1100, -1000}, {900, -1100}},
        AlignCase{"printer 0 bottom", MM_LOENGLISH, 0, TA_BOTTOM, {1000, -900}, {1200, -900}, {1000, -1000}},
        // 900 on the printer: down the page, tops toward the right edge.
        AlignCase{"printer 900 left top", MM_LOENGLISH, 900, TA_LEFT | TA_TOP, {1000, -1000}, {1000, -1200}, {900, -1000}},
        AlignCase{"printer 900 right", MM_LOENGLISH, 900, TA_RIGHT, {1000, -800}, {1000, -1000}, {900, -800}},
        AlignCase{"printer 900 center", MM_LOENGLISH, 900, TA_CENTER, {1000, -900}, {1000, -1100}, {900, -900}},
        AlignCase{"printer 900 bottom", MM_LOENGLISH, 900, TA_BOTTOM, {1100, -1000}, {1100, -1200}, {1000, -1000}},
        AlignCase{"printer 900 center bottom", MM_LOENGLISH, 900, TA_CENTER | TA_BOTTOM, {1100, -900}, {1100, -1100}, {1000, -900}},
        // -900 on the printer: up the page, tops toward the left edge.
        AlignCase{"printer -900 left top", MM_LOENGLISH, -900, TA_LEFT | TA_TOP, {1000, -1000}, {1000, -800}, {1100, -1000}},
        // 1800: upside down, running left, tops toward the page bottom.
        AlignCase{"printer 1800 left top", MM_LOENGLISH, 1800, TA_LEFT | TA_TOP, {1000, -1000}, {800, -1000}, {1000, -900}},
        AlignCase{"printer 2700 right", MM_LOENGLISH, 2700, TA_RIGHT, {1000, -1200}, {1000, -1000}, {1100, -1200}},
        // The screen: y down; -900 runs down the page, tops toward the right.
        AlignCase{"screen 0 left top", MM_TEXT, 0, TA_LEFT | TA_TOP, {1000, 1000}, {1200, 1000}, {1000, 1100}},
        AlignCase{"screen 0 bottom right", MM_TEXT, 0, TA_BOTTOM | TA_RIGHT, {800, 900}, {1000, 900}, {800, 1000}},
        AlignCase{"screen -900 left top", MM_TEXT, -900, TA_LEFT | TA_TOP, {1000, 1000}, {1000, 1200}, {900, 1000}},
        AlignCase{"screen -900 bottom", MM_TEXT, -900, TA_BOTTOM, {1100, 1000}, {1100, 1200}, {1000, 1000}},
        AlignCase{"screen -900 center", MM_TEXT, -900, TA_CENTER, {1000, 900}, {1000, 1100}, {900, 900}},
        AlignCase{"screen 1800 left top", MM_TEXT, 1800, TA_LEFT | TA_TOP, {1000, 1000}, {800, 1000}, {1000, 900}}),
    [](const auto& info) {
        std::string s;
        for (char ch : std::string(info.param.name))
            s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return s;
    });

TEST_F(TextLayout, BaselineAlignmentPutsTheBaselineOnThePoint)
{
    RecordingDc dc;
    dc.selectObject(Font(font(100, 0, 0)));
    dc.setTextAlign(TA_BASELINE);
    dc.textOut(0, 500, QString::fromUtf8("一"));
    const TextRun run = dc.texts().front();
    EXPECT_GT(run.ascent, 70);
    EXPECT_LT(run.ascent, 100);
    EXPECT_NEAR(run.logicalBox[0].y(), 500 - run.ascent, 0.01);
    EXPECT_EQ(dc.getTextMetrics().height, 100);
    EXPECT_EQ(dc.getTextMetrics().ascent + dc.getTextMetrics().descent, 100);
}

TEST_F(TextLayout, WithoutLeftHandedAnglesThePrinterTurnsCounterclockwise)
{
    RecordingDc dc(printer600());
    dc.setMapMode(MM_LOENGLISH);
    LogFont lf = font(100, 0, 900);
    lf.clipPrecision = CLIP_DEFAULT_PRECIS;
    dc.selectObject(Font(lf));
    dc.textOut(1000, -1000, QString::fromUtf8("一二"));
    const TextRun run = dc.texts().front();
    EXPECT_NEAR(run.logicalBox[1].y(), -800, 0.01); // up the page
    EXPECT_NEAR(run.deviceAngle, -90, 1e-9);
}

TEST_F(TextLayout, VerticalFaceStepsFullWidthByTheEmAndHalfWidthByHalf)
{
    RecordingDc dc;
    dc.selectObject(Font(font(40, 0, -900, u'@' + kMincho)));
    dc.textOut(300, 10, QString::fromUtf8("一ー二「あ」、。A1𠮷"));
    const TextRun run = dc.texts().front();
    EXPECT_TRUE(run.vertical);
    ASSERT_EQ(run.characters.size(), 11u);
    double expected = 0;
    for (const TextCharacter& c : run.characters) {
        const bool half = c.text == u"A" || c.text == u"1";
        EXPECT_EQ(c.halfWidth, half) << c.text.toStdString();
        EXPECT_EQ(c.upright, !half) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(c.offset, expected) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(c.advance, half ? 20.0 : 40.0) << c.text.toStdString();
        expected += c.advance;
    }
    EXPECT_EQ(run.characters.back().text, QString::fromUtf8("𠮷"));
    // The reference point is the top-right corner of the column.
    EXPECT_EQ(run.deviceBox[0], QPointF(300, 10));
    EXPECT_EQ(run.deviceBox[3], QPointF(260, 10));
    EXPECT_EQ(run.deviceBox[1], QPointF(300, 10 + expected));
}

TEST_F(TextLayout, VerticalFormsAreOtherGlyphsThanTheHorizontalOnes)
{
    RecordingDc dc;
    const QString text = QString::fromUtf8("ー「」、。一");
    dc.selectObject(Font(font(40, 0, 0)));
    const TextRun flat = dc.layoutText(0, 0, text);
    dc.selectObject(Font(font(40, 0, -900, u'@' + kMincho)));
    const TextRun upright = dc.layoutText(0, 0, text);
    ASSERT_EQ(flat.characters.size(), upright.characters.size());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NE(flat.characters[i].glyphs, upright.characters[i].glyphs) << i;
    EXPECT_EQ(flat.characters[5].glyphs, upright.characters[5].glyphs); // 一 has no vertical form
}

// Odd font values draw what GDI would and never reach Qt as an invalid font.
TEST_F(TextLayout, OddFontValuesAreDefined)
{
    RecordingDc dc(printer600());
    dc.setMapMode(MM_LOENGLISH);
    const QString text = QString::fromUtf8("一A");

    dc.selectObject(Font(font(0, 0, 0)));
    EXPECT_EQ(dc.getTextExtentPoint32(text).cy, 17); // 12 points in hundredths of an inch

    dc.selectObject(Font(font(-120, 0, 0)));
    EXPECT_EQ(dc.getTextExtentPoint32(text), (Size{180, 120}));

    dc.selectObject(Font(font(120, 0, 0, QStringLiteral("Nonexistent Face"))));
    EXPECT_EQ(dc.layoutText(0, 0, text).family, QStringLiteral("IPAMincho"));

    RecordingDc coarse(DeviceCaps::forPage(40, 40, QSize(400, 400), {}));
    coarse.setMapMode(MM_LOENGLISH);
    coarse.selectObject(Font(font(1, 0, 0)));
    const TextRun tiny = coarse.layoutText(0, 0, text);
    EXPECT_FALSE(tiny.rawFont.isValid()); // under half a pixel: nothing to draw
    EXPECT_EQ(coarse.getTextExtentPoint32(text), (Size{2, 1}));
}

TEST_F(TextLayout, UpdateCurrentPositionMovesAlongTheText)
{
    RecordingDc dc;
    dc.selectObject(Font(font(20, 0, 0)));
    dc.setTextAlign(TA_UPDATECP);
    dc.moveTo(10, 50);
    dc.textOut(0, 0, QString::fromUtf8("一二"));
    dc.textOut(0, 0, QStringLiteral("A"));
    const auto runs = dc.texts();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].deviceReference, QPointF(10, 50));
    EXPECT_EQ(runs[1].deviceReference, QPointF(50, 50));
    EXPECT_EQ(dc.getCurrentPosition(), (Point{60, 50}));
}

TEST_F(TextLayout, DrawTextPlacesLinesLikeTextOut)
{
    RecordingDc dc(printer600());
    dc.setMapMode(MM_LOENGLISH);
    dc.selectObject(Font(font(50, 0, 900, u'@' + kMincho)));
    dc.setTextAlign(TA_BOTTOM);
    Rect box{1000, -500, 1400, -900};
    dc.drawText(QString::fromUtf8("令和七年一月"), box, DT_NOCLIP);
    ASSERT_EQ(dc.texts().size(), 1u);
    const TextRun run = dc.texts().front();
    EXPECT_EQ(run.reference, QPointF(1000, -500));
    EXPECT_EQ(run.align, TA_BOTTOM);
    // TA_BOTTOM with the column running down: the column lies right of the point.
    EXPECT_NEAR(run.logicalBox[0].x(), 1050, 0.01);
}

TEST_F(TextLayout, DrawTextBreaksWordsAndLines)
{
    RecordingDc dc;
    dc.selectObject(Font(font(20, 0, 0)));
    Rect box{0, 0, 100, 100};
    const int height = dc.drawText(QString::fromUtf8("一二三四五六七\nabc defgh ij"), box, DT_WORDBREAK | DT_NOCLIP);
    QStringList lines;
    for (const TextRun& run : dc.texts())
        lines << run.text;
    EXPECT_EQ(lines, QStringList({QString::fromUtf8("一二三四五"), QString::fromUtf8("六七"),
                                  QStringLiteral("abc defgh"), QStringLiteral("ij")}));
    EXPECT_EQ(height, 80);
    EXPECT_EQ(dc.texts()[1].reference, QPointF(0, 20));

    dc.clear();
    Rect calc{10, 10, 200, 10};
    dc.drawText(QStringLiteral("A&&B &C"), calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_TRUE(dc.texts().empty());
    EXPECT_EQ(calc, (Rect{10, 10, 10 + 5 * 10, 30})); // "A&B C"

    dc.clear();
    Rect centred{0, 0, 100, 60};
    dc.drawText(QString::fromUtf8("一二"), centred, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(dc.texts().front().reference, QPointF(30, 20));
}

} // namespace
