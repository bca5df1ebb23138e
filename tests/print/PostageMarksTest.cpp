// The postage marks on paper, drawn on a recording 600 dpi printer in
// MM_LOENGLISH: the stamp's geometry in page units, its texts, the two
// business-reply markings, and texts that measure nothing.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "print/PostageMarks.h"
#include "print/PostageStampLayout.h"
#include "print/VerticalPrinterLayouts.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using namespace morvik;

class PostageMarksPaper : public ::testing::Test {
protected:
    // Installs the face substitutes before each test so that text measurements use the same faces.
    void SetUp() override { platform::installFaceSubstitutes(); }
};

StampMarks roundStamp()
{
    // 25 mm at 3.937 page units per millimetre is about 98 units. That makes the 29 to 127 circle
    // box the tests expect.
    StampMarks m;
    m.print = 1;
    m.feeKind = 1;
    m.size = 25;
    m.mark = u"料金別納郵便"_s;
    m.markOutside = u"市内特別郵便"_s;
    m.face = u"ＭＳ 明朝"_s;
    return m;
}

StampMarks businessReply()
{
    // The expected texts show yearType 1 with year 元 printed as 令和元年. The added words are split at
    // the CRLF into two lines.
    StampMarks m;
    m.print = 1;
    m.feeKind = 0;
    m.office = u"局"_s;
    m.officeRomaji = u"KOJIMACHI"_s;
    m.approvalNumber = u"1234"_s;
    m.yearType = 1;
    m.year = u"元"_s;
    m.month = u"12"_s;
    m.day = u"31"_s;
    m.addedWords = u"切手を貼らずに\r\nご投函ください"_s;
    m.face = u"ＭＳ 明朝"_s;
    return m;
}

// One page drawn by the printer layout; what it drew read back in page units
// of the upright sheet (x right, y down), before the placement.
struct Paper {
    // A recording printer, so the test reads back both the text runs and the shapes drawn.
    platform::RecordingDc dc{verticalfixtures::printerCaps()};
    PaperPlacement paper = verticalfixtures::plainPaper();

    // The mapping mode is set before each draw. The state carries only the stamp, the
    // international flag and the envelope orientation, and the page carries only the paper
    // placement.
    void draw(const StampMarks& marks, int international = 0, int orientation = 0)
    {
        dc.setMapMode(platform::MM_LOENGLISH);
        PreviewState state;
        state.PreviewScale = verticalfixtures::kScale;
        state.Settings.Stamps = marks;
        state.International = international;
        state.EnvelopeOrientation = orientation;
        PrinterPage page;
        page.paper = paper;
        DrawPostageMarks(state, page, dc);
    }

    // Converts a device point to rounded logical units. MM_LOENGLISH y grows upward, so y is
    // negated. When the paper is upside down, x becomes paperWidth - x and y becomes y +
    // paperLength, so the expectations read the same for both placements.
    QPoint upright(QPointF device) const
    {
        const QPointF l = dc.dpToLp(device);
        const int x = int(std::lround(l.x()));
        const int y = int(std::lround(l.y()));
        if (paper.upsideDown)
            return {paper.paperWidth - x, y + paper.paperLength};
        return {x, -y};
    }

    // Returns the first run with exactly this text, or nullopt if none matches.
    std::optional<platform::TextRun> text(const QString& s) const
    {
        for (const platform::TextRun& run : dc.texts())
            if (run.text == s)
                return run;
        return std::nullopt;
    }
    // Run references are logical, while shapes are recorded in device points. The reference is
    // therefore mapped to device points first, so texts and shapes go through the same rounding in
    // upright.
    QPoint at(const platform::TextRun& run) const { return upright(dc.lpToDp(run.reference)); }

    // Keeps drawing order, because the tests index the filtered shapes.
    std::vector<platform::ShapeCall> shapes(platform::ShapeCall::Kind kind) const
    {
        std::vector<platform::ShapeCall> out;
        for (const platform::ShapeCall& s : dc.shapes())
            if (s.kind == kind)
                out.push_back(s);
        return out;
    }
    // A rectangle's or circle's box as left, top, right, bottom on the upright sheet.
    QRect box(const platform::ShapeCall& s) const
    {
        // The corners are reordered because upright can swap which corner is the top-left.
        const QPoint a = upright(s.rect.topLeft());
        const QPoint b = upright(s.rect.bottomRight());
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    }
    std::pair<QPoint, QPoint> line(const platform::ShapeCall& s) const
    {
        // A line is read as its first and last points.
        return {upright(s.points.front()), upright(s.points.back())};
    }
};

struct TextCase {
    QString text;
    QPoint at;
    int height;
    int escapement;
};

// ASSERT_TRUE returns from this helper at the first missing text, skipping the cases after it.
void expectTexts(const Paper& p, const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        const auto run = p.text(c.text);
        ASSERT_TRUE(run) << c.text.toStdString();
        EXPECT_EQ(p.at(*run), c.at) << c.text.toStdString();
        EXPECT_EQ(run->font.height, c.height) << c.text.toStdString();
        EXPECT_EQ(run->font.escapement, c.escapement) << c.text.toStdString();
    }
}

TEST_F(PostageMarksPaper, RoundStampOfTwentyFiveMillimetres)
{
    Paper p;
    p.draw(roundStamp());
    // One circle and a single line for the default delivery margin. All three texts are centred
    // and top-aligned.
    const auto circles = p.shapes(platform::ShapeCall::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(p.box(circles[0]), QRect(QPoint(29, 39), QPoint(127, 137)));   // radius 49 about (78, 88)
    EXPECT_EQ(circles[0].pen.width, 2);
    const auto lines = p.shapes(platform::ShapeCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(p.line(lines[0]), std::make_pair(QPoint(32, 75), QPoint(124, 75)));
    expectTexts(p, {{u"料金別納"_s, {78, 84}, 16, 0},
                    {u"郵 便"_s, {78, 103}, 16, 0},
                    {u"市内特別郵便"_s, {78, 146}, 16, 0}});
    for (const platform::TextRun& run : p.dc.texts())
        EXPECT_EQ(run.align, platform::TA_CENTER | platform::TA_TOP);
    // After drawing, the context's alignment is back at left and top.
    EXPECT_EQ(p.dc.getTextAlign(), platform::TA_LEFT | platform::TA_TOP);
}

// shape 0 draws an ellipse and 1 a rectangle. The cases show deliveryMargin 2, 1 and 0 drawing
// three, two and one lines. Orientation 1 turns the stamp a quarter, and upsideDown changes the
// escapement to 1800 or 900.
struct StampGeometryCase {
    const char* name;
    int shape;
    int margin;
    int orientation;
    int upsideDown;
    QRect frame;                                   // upright sheet
    std::vector<std::pair<QPoint, QPoint>> lines;
    QPoint line1;                                  // "料金別納"
    int escapement;
};

TEST_F(PostageMarksPaper, StampGeometry)
{
    const StampGeometryCase cases[] = {
        {"three lines for a week's consent", 0, 2, 0, 0, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{{32, 75}, {124, 75}}, {{33, 69}, {123, 69}}, {{49, 49}, {107, 49}}}, {78, 84}, 0},
        {"two lines for three days", 0, 1, 0, 0, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{{32, 75}, {124, 75}}, {{33, 69}, {123, 69}}}, {78, 84}, 0},
        {"square", 1, 1, 0, 0, QRect(QPoint(39, 39), QPoint(117, 137)),
         {{{39, 75}, {117, 75}}, {{39, 69}, {117, 69}}}, {78, 84}, 0},
        {"quarter-turned round", 0, 2, 1, 0, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{{65, 42}, {65, 134}}, {{59, 43}, {59, 133}}, {{39, 59}, {39, 117}}}, {74, 88}, -900},
        {"quarter-turned square", 1, 0, 1, 0, QRect(QPoint(29, 49), QPoint(127, 127)),
         {{{65, 49}, {65, 127}}}, {74, 88}, -900},
        {"orientation 2 stays upright", 0, 0, 2, 0, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{{32, 75}, {124, 75}}}, {78, 84}, 0},
        {"turned 180 degrees", 0, 0, 0, 1, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{{32, 75}, {124, 75}}}, {78, 84}, 1800},
        {"quarter-turned and 180 degrees", 0, 0, 1, 1, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{{65, 42}, {65, 134}}}, {74, 88}, 900},
    };
    for (const StampGeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paper p;
        p.paper.upsideDown = c.upsideDown;
        StampMarks m = roundStamp();
        m.shape = c.shape;
        m.deliveryMargin = c.margin;
        p.draw(m, 0, c.orientation);
        // The frame's shape kind follows m.shape; the test expects no other frame.
        const auto frames = p.shapes(c.shape == 0 ? platform::ShapeCall::Ellipse : platform::ShapeCall::Rectangle);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(p.box(frames[0]), c.frame);
        const auto lines = p.shapes(platform::ShapeCall::Line);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(p.line(lines[i]), c.lines[i]) << "line " << i;
        }
        const auto run = p.text(u"料金別納"_s);
        ASSERT_TRUE(run);
        EXPECT_EQ(p.at(*run), c.line1);
        EXPECT_EQ(run->font.escapement, c.escapement);
    }
}

struct InscriptionCase {
    QString mark;
    QString outside;
    std::vector<TextCase> texts;
    int textCount;
};

TEST_F(PostageMarksPaper, InscriptionsOfTheStamp)
{
    // A six-character mark splits into four characters and 郵 便. When the outside text equals the
    // mark, it is not drawn again, which gives a count of 2. An empty mark draws nothing even
    // though an outside text is set.
    const InscriptionCase cases[] = {
        {u"料金後納郵便"_s, u"郵便区内特別"_s,
         {{u"料金後納"_s, {78, 84}, 16, 0}, {u"郵 便"_s, {78, 103}, 16, 0}, {u"郵便区内特別"_s, {78, 146}, 16, 0}}, 3},
        {u"市内特別郵便"_s, u"市内特別郵便"_s, {{u"市内特別"_s, {78, 84}, 16, 0}, {u"郵 便"_s, {78, 103}, 16, 0}}, 2},
        // Five free characters: three over two, the smaller of 0.33 r and 1.5 r / 3.
        {u"特約料金便"_s, u"市内特別郵便"_s, {{u"特約料"_s, {78, 84}, 16, 0}, {u"金便"_s, {78, 103}, 16, 0}}, 2},
        // Nine characters: 1.5 r / 5 = 14 is the smaller.
        {u"一二三四五六七八九"_s, {}, {{u"一二三四五"_s, {78, 84}, 14, 0}, {u"六七八九"_s, {78, 103}, 14, 0}}, 2},
        {{}, u"市内特別郵便"_s, {}, 0},
    };
    for (const InscriptionCase& c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        Paper p;
        StampMarks m = roundStamp();
        m.mark = c.mark;
        m.markOutside = c.outside;
        p.draw(m);
        expectTexts(p, c.texts);
        EXPECT_EQ(int(p.dc.texts().size()), c.textCount);
    }
}

// The international stamp draws Postage, Paid and JAPAN, and never the outside text. Line
// positions are checked only for orientation 1.
TEST_F(PostageMarksPaper, InternationalStamp)
{
    struct Case {
        int shape;
        int orientation;
        std::vector<TextCase> texts;
        std::vector<std::pair<QPoint, QPoint>> lines;
    };
    const Case cases[] = {
        {0, 0, {{u"Postage"_s, {78, 84}, 14, 0}, {u"Paid"_s, {78, 103}, 14, 0}, {u"JAPAN"_s, {52, 84}, 19, 0}},
         {{{32, 75}, {124, 75}}}},
        {1, 0, {{u"Postage"_s, {78, 84}, 14, 0}, {u"JAPAN"_s, {123, 84}, 19, 0}}, {{{39, 75}, {117, 75}}}},
        {0, 1, {{u"Postage"_s, {92, 88}, 14, -900}, {u"Paid"_s, {108, 88}, 14, -900}, {u"JAPAN"_s, {66, 88}, 19, -900}},
         {{{90, 42}, {90, 134}}}},
        {1, 1, {{u"Postage"_s, {54, 88}, 14, -900}, {u"Paid"_s, {74, 88}, 14, -900}, {u"JAPAN"_s, {99, 88}, 19, -900}},
         {{{93, 49}, {93, 127}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " orientation " << c.orientation);
        Paper p;
        StampMarks m = roundStamp();
        m.shape = c.shape;
        m.deliveryMargin = 2;   // the quarter-turned international stamp has its one line only
        p.draw(m, 1, c.orientation);
        expectTexts(p, c.texts);
        EXPECT_FALSE(p.text(u"市内特別郵便"_s));
        if (c.orientation == 1) {
            const auto lines = p.shapes(platform::ShapeCall::Line);
            ASSERT_EQ(lines.size(), c.lines.size());
            EXPECT_EQ(p.line(lines[0]), c.lines[0]);
        }
    }
}

// Returns the font height, the font width and the height used for placing the office.
TEST(PostageStampOffice, FitOfThePostingOffice)
{
    struct Case {
        int extent;
        bool keepHeight;
        StampOfficeFit fit;
    };
    // r = 49: the normal height is 14, the room 61 at height 100.
    const Case cases[] = {
        {100, false, {14, 0, 14}},
        {400, false, {14, 0, 14}},   // 15 is not below 14
        {500, false, {12, 6, 12}},
        {500, true, {14, 6, 12}},
        {6200, false, {0, 0, 0}},
        // Nothing measured: the normal height at the natural width.
        {0, false, {14, 0, 14}},
        {0, true, {14, 0, 14}},
    };
    // Trace for 500: 6100 / 500 truncates to 12, which is below 14, so the height is 12 and the
    // width 6. keepHeight keeps the font at 14 but still places it by 12. For 6200, 6100 / 6200 is
    // 0.
    for (const Case& c : cases) {
        const StampOfficeFit got = postingOfficeFit(49, c.extent, c.keepHeight);
        EXPECT_EQ(got.fontHeight, c.fit.fontHeight) << c.extent;
        EXPECT_EQ(got.fontWidth, c.fit.fontWidth) << c.extent;
        EXPECT_EQ(got.placedHeight, c.fit.placedHeight) << c.extent;
    }
}

TEST(PostageStampOffice, OfficeThatMeasuresNothingIsPlacedAtTheNormalHeight)
{
    for (const bool quarter : {false, true}) {
        PostageStampInput in;
        in.marks = roundStamp();
        in.marks.postingOffice = u"\u200b\u200b"_s;
        in.r = 49;
        in.quarterTurned = quarter;
        // Every text measures 0 here, which exercises the fit's nothing-measured branch in both
        // orientations.
        const MarkItems items = layoutPostageStamp(in, [](const QString&, const platform::LogFont&) { return 0; });
        const auto office = std::find_if(items.begin(), items.end(),
                                         [&](const MarkItem& i) { return i.text == in.marks.postingOffice; });
        ASSERT_NE(office, items.end());
        EXPECT_EQ(office->font.height, 14);
        EXPECT_EQ(office->font.width, 0);
        // 0.58 r + 7 above the centre, or 0.62 r + 7 left of it.
        EXPECT_EQ(office->points.front(), quarter ? QPoint(78 - 30 - 7, 88) : QPoint(78, 88 - 28 - 7));
    }
}

TEST_F(PostageMarksPaper, PostingOfficeSqueezedToTheStamp)
{
    // 6100 / 600 gives height 10 with width 5. The office then sits half that height, 5, beyond
    // 0.58 r = 28 above the centre.
    Paper p;
    StampMarks m = roundStamp();
    m.postingOffice = u"千代田郵便局"_s;   // 600 at height 100: 6100 / 600 = 10 < 14
    p.draw(m);
    const auto run = p.text(m.postingOffice);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->font.height, 10);
    EXPECT_EQ(run->font.width, 5);
    EXPECT_EQ(p.at(*run), QPoint(78, 88 - 28 - 5));

    // 麹町 measures 200, and 6100 / 200 is not below 14, so it keeps height 14, the natural width 0
    // and the offset 7.
    Paper shortName;
    m.postingOffice = u"麹町"_s;
    shortName.draw(m);
    const auto plain = shortName.text(m.postingOffice);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->font.height, 14);
    EXPECT_EQ(plain->font.width, 0);
    EXPECT_EQ(shortName.at(*plain), QPoint(78, 88 - 28 - 7));
}

TEST_F(PostageMarksPaper, ZeroWidthPostingOfficeOnThePrinter)
{
    // On the recording printer, zero-width characters fall back to height 14 and width 0.
    Paper p;
    StampMarks m = roundStamp();
    m.postingOffice = u"\u200b\u200d"_s;
    p.draw(m);
    const auto run = p.text(m.postingOffice);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->font.height, 14);
    EXPECT_EQ(run->font.width, 0);
}

TEST_F(PostageMarksPaper, BusinessReplyMarking)
{
    Paper p;
    p.draw(businessReply());
    // 120 mm sheet: centre line 79.
    const auto bars = p.shapes(platform::ShapeCall::FillRect);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(p.box(bars[0]), QRect(QPoint(40, 43), QPoint(119, 47)));
    EXPECT_EQ(p.box(bars[2]), QRect(QPoint(40, 61), QPoint(119, 65)));
    const auto frames = p.shapes(platform::ShapeCall::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(p.box(frames[0]), QRect(QPoint(43, 92), QPoint(115, 181)));
    expectTexts(p, {{u"料金受取人払郵便"_s, {79, 69}, 9, 0},
                    {u"局承認"_s, {79, 101}, 11, 0},
                    {u"1234"_s, {79, 146}, 24, 0},
                    {u"差出有効期間"_s, {79, 200}, 11, 0},
                    {u"令和元年12月"_s, {79, 213}, 11, 0},
                    {u"31日まで"_s, {79, 226}, 11, 0},
                    {u"切手を貼らずに"_s, {79, 254}, 11, 0},
                    {u"ご投函ください"_s, {79, 267}, 11, 0}});
    EXPECT_EQ(p.text(u"1234"_s)->font.faceName, u"ＭＳ ゴシック"_s);
    // 局承認 measures 330 at 110 × 55: 3300 / 330 = 10.
    EXPECT_EQ(p.text(u"局承認"_s)->font.width, 10);
}

TEST_F(PostageMarksPaper, BusinessReplyCases)
{
    struct Case {
        const char* name;
        int widthMm;
        int orientation;
        QString office;
        QString words;
        int feeNote;
        int centre;
        std::vector<QString> officeLines;
        std::vector<int> bracketYs;   // the left bracket's points
        int frames;
    };
    const Case cases[] = {
        {"narrow envelope", 90, 0, u"局"_s, u"一行"_s, 0, 63, {u"局承認"_s}, {255, 260, 261, 266}, 1},
        {"postcard width", 100, 0, u"局"_s, u"一行"_s, 0, 79, {u"局承認"_s}, {255, 260, 261, 266}, 1},
        {"long office: two lines", 120, 0, u"東京中央郵便局"_s, {}, 0, 79, {u"東京中央郵便局"_s, u"承　認"_s}, {}, 1},
        {"four lines of words", 120, 0, u"局"_s, u"一\r\n二\r\n三\r\n四"_s, 1, 79, {u"局承認"_s},
         {255, 260, 283, 288}, 2},
        {"orientation 1 leaves it upright", 120, 1, u"局"_s, u"一行"_s, 0, 79, {u"局承認"_s}, {255, 260, 261, 266}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paper p;
        // Page width from millimetres by the same truncation the page uses; 90 mm gives 355.
        p.paper.paperWidth = int(c.widthMm * 3.937 + 0.7);
        StampMarks m = businessReply();
        m.office = c.office;
        m.addedWords = c.words;
        m.feeNote = c.feeNote;
        p.draw(m, 0, c.orientation);
        const auto bars = p.shapes(platform::ShapeCall::FillRect);
        ASSERT_EQ(bars.size(), 3u);
        // The first bar starts 39 left of the centre line, which is 63 for 90 mm and 79 for both
        // 100 and 120 mm.
        EXPECT_EQ(p.box(bars[0]).left(), c.centre - 39);
        // feeNote 1 adds a second rectangle.
        ASSERT_EQ(int(p.shapes(platform::ShapeCall::Rectangle).size()), c.frames);
        int top = 101;
        for (const QString& line : c.officeLines) {
            const auto run = p.text(line);
            ASSERT_TRUE(run) << line.toStdString();
            EXPECT_EQ(p.at(*run), QPoint(c.centre, top));
            EXPECT_EQ(run->font.escapement, 0);
            top += 16;
        }
        if (c.officeLines.size() == 2) {
            EXPECT_EQ(p.text(c.officeLines[0])->font.width, 4);   // 3300 / 770
        }
        EXPECT_FALSE(p.text(u"四"_s));
        // Two bracket polylines are drawn only when there are added words. The left bracket has
        // four points, whose lower pair moves 22 down for the four-line words.
        const auto brackets = p.shapes(platform::ShapeCall::Polyline);
        ASSERT_EQ(brackets.size(), c.bracketYs.empty() ? 0u : 2u);
        if (!c.bracketYs.empty()) {
            ASSERT_EQ(brackets[0].points.size(), 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(p.upright(brackets[0].points[i]).y(), c.bracketYs[std::size_t(i)]) << i;
        }
    }
}

TEST(PostageMarksSheet, WidthInMillimetresFromThePageUnits)
{
    // The page holds the sheet as mm × 3.937 + 0.7 truncated; the marking's
    // centre line and the card's bars need the millimetres back.
    for (int mm = 1; mm <= 1000; ++mm)
        ASSERT_EQ(sheetWidthMm(int(mm * 3.937 + 0.7)), mm);
}

TEST_F(PostageMarksPaper, OfficeLineThatMeasuresNothingKeepsFullWidth)
{
    // With every extent 0, 局承認 keeps width 11, the same as its height in BusinessReplyMarking.
    const MarkExtentOf nothing = [](const QString&, const platform::LogFont&) { return 0; };
    const MarkItems items = layoutBusinessReplyOnPaper(businessReply(), 120, nothing);
    const auto office = std::find_if(items.begin(), items.end(),
                                     [](const MarkItem& i) { return i.text == u"局承認"_s; });
    ASSERT_NE(office, items.end());
    EXPECT_EQ(office->font.width, 11);
}

TEST_F(PostageMarksPaper, InternationalReplyCard)
{
    Paper p;
    // International flag 1 with a business reply draws the reply card with quarter-turned texts
    // instead of the domestic marking.
    p.draw(businessReply(), 1, 0);
    // e traces as 120 × 3.937 = 472.44, truncated to 472, then divided by 10 to give 47. Card
    // positions are offset from it and from L.
    const int L = 925;
    const int e = int(120 * 3.937) / 10;   // 47
    expectTexts(p, {{u"Par Avion"_s, {29, L - 79}, 14, -900},
                    {u"Valid until 31 December 2019"_s, {71, L - 40}, 14, -900},
                    {u"IBRS/CCRI : KOJIMACHI 1234"_s, {89, L - 40}, 14, -900},
                    {u"局"_s, {128, L - 79}, 12, -900},
                    {u"令和元年12月"_s, {225, L - 79}, 12, -900},
                    {u"国際郵便料金受取人払"_s, {104, 180}, 12, -900},
                    {u"JAPAN"_s, {e + 178, 273}, 27, -900}});
    EXPECT_EQ(p.text(u"Valid until 31 December 2019"_s)->align, platform::TA_LEFT | platform::TA_TOP);
    // The domestic marking's texts are not drawn on the card.
    EXPECT_FALSE(p.text(u"料金受取人払郵便"_s));
    const auto bars = p.shapes(platform::ShapeCall::FillRect);
    // Five bars and two strokes of pen width 5.
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(p.box(bars[3]), QRect(QPoint(e + 142, 106), QPoint(e + 153, 420)));
    const auto strokes = p.shapes(platform::ShapeCall::Line);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].pen.width, 5);
    EXPECT_EQ(p.line(strokes[0]), std::make_pair(QPoint(14, 273), QPoint(36, 243)));
}

} // namespace
