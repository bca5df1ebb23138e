// The postage marks in the preview, drawn on a recording screen context:
// the stamp at the preview's scale, the business-reply marking and the
// international card, upright and on a turned page, and texts that measure
// nothing at a small scale.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "preview_render/PostageMarkScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using namespace morvik;

// Every test in this fixture installs the face substitutes in SetUp before it draws, so the font
// heights and text measurements the expectations rely on start from the same face setup in each
// test.
class PostageMarkScreen : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// A stamp mark with printing on, size 25 and both the main and the outside wording; tests copy it
// and change single fields. At scale 1 it draws a circle with edges 29 and 127 across and 39 and
// 137 down, so its centre is (78, 88) and its radius 49.
StampMarks stamp()
{
    StampMarks m;
    m.print = 1;
    m.feeKind = 1;
    m.size = 25;
    m.mark = u"料金別納郵便"_s;
    m.markOutside = u"市内特別郵便"_s;
    m.face = u"ＭＳ 明朝"_s;
    return m;
}

// A business-reply marking with office, approval number and a validity date; yearType 1 with year
// "元" shows as "令和元年4月" on the domestic marking and as 2019 on the international card. The added
// words hold two lines split by CRLF.
StampMarks reply()
{
    StampMarks m;
    m.print = 1;
    m.office = u"局"_s;
    m.officeRomaji = u"KOJIMACHI"_s;
    m.approvalNumber = u"1234"_s;
    m.yearType = 1;
    m.year = u"元"_s;
    m.month = u"4"_s;
    m.day = u"30"_s;
    m.addedWords = u"切手を貼らずに\r\nご投函ください"_s;
    m.face = u"ＭＳ 明朝"_s;
    return m;
}

// A preview page of an envelope `widthMm` × 235 mm at `scale`.
struct Screen {
    PreviewState state;
    // Optional so that each draw can emplace a fresh recording context; a second draw never sees
    // the runs and shapes of the first.
    std::optional<platform::RecordingDc> dc;

    // The page size in pixels is millimetres × 3.937 × scale + 0.7, truncated: 120 mm at scale 1
    // gives 472.44 + 0.7 → 473, and 235 mm gives 925.895 → 925. The 48-pixel caption band is the
    // 48 added to every turned-page coordinate below.
    explicit Screen(const StampMarks& marks, double scale = 1.0, int widthMm = 120)
    {
        state.PreviewScale = scale;
        state.EnvelopeWidthMm = widthMm;
        state.PageWidthPx = int(widthMm * 3.937 * scale + 0.7);
        state.PageHeightPx = int(235 * 3.937 * scale + 0.7);
        state.CaptionBandPx = 48;
        state.Settings.Stamps = marks;
    }

    void draw()
    {
        // A 96 dpi device with a 1000 × 1000 page, large enough for a 235 mm page at scale 1.
        dc.emplace(platform::DeviceCaps::forPage(96, 96, QSize(1000, 1000), {}));
        PreviewPostageMarks(state, *dc);
    }

    // Returns the first recorded run whose text matches exactly, or nullopt; the tests use the
    // empty result to show that a word is not drawn.
    std::optional<platform::TextRun> text(const QString& s) const
    {
        for (const platform::TextRun& run : dc->texts())
            if (run.text == s)
                return run;
        return std::nullopt;
    }
    static QPoint at(const platform::TextRun& run)
    {
        // Rounds the run's floating reference point to the nearest pixel before it is compared.
        return QPoint(int(std::lround(run.reference.x())), int(std::lround(run.reference.y())));
    }
    // Keeps the recorded order, so lines[0] or bars[1] below index the calls in the order the
    // renderer made them.
    std::vector<platform::ShapeCall> shapes(platform::ShapeCall::Kind kind) const
    {
        std::vector<platform::ShapeCall> out;
        for (const platform::ShapeCall& s : dc->shapes())
            if (s.kind == kind)
                out.push_back(s);
        return out;
    }
    static QRect box(const platform::ShapeCall& s)
    {
        // Each edge is truncated on its own, and the QPoint pair names inclusive corners, so the
        // expected QRects compare the drawn left, top, right and bottom directly.
        return QRect(QPoint(int(s.rect.left()), int(s.rect.top())), QPoint(int(s.rect.right()), int(s.rect.bottom())));
    }
    static std::pair<QPoint, QPoint> line(const platform::ShapeCall& s)
    {
        // Only the end points count; toPoint rounds them.
        return {s.points.front().toPoint(), s.points.back().toPoint()};
    }
};

struct Expected {
    QString text;
    QPoint at;
    int height;
    // Escapement is in tenths of a degree: 900 is a quarter turn one way and −900 a quarter turn
    // the other.
    int escapement;
};

void expectTexts(const Screen& s, const std::vector<Expected>& cases)
{
    for (const Expected& c : cases) {
        const auto run = s.text(c.text);
        // An ASSERT here returns only from this helper, so a missing text skips the remaining
        // entries of the list but not the calling test's later checks.
        ASSERT_TRUE(run) << c.text.toStdString();
        EXPECT_EQ(Screen::at(*run), c.at) << c.text.toStdString();
        EXPECT_EQ(run->font.height, c.height) << c.text.toStdString();
        EXPECT_EQ(run->font.escapement, c.escapement) << c.text.toStdString();
    }
}

TEST_F(PostageMarkScreen, StampAtScaleOne)
{
    Screen s(stamp());
    // With deliveryMargin 2, three lines are recorded; the StampForms cases, which leave it unset,
    // record one.
    s.state.Settings.Stamps.deliveryMargin = 2;
    s.draw();
    const auto circles = s.shapes(platform::ShapeCall::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(Screen::box(circles[0]), QRect(QPoint(29, 39), QPoint(127, 137)));
    const auto lines = s.shapes(platform::ShapeCall::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Screen::line(lines[0]), std::make_pair(QPoint(32, 75), QPoint(124, 75)));   // 13 above the centre
    EXPECT_EQ(Screen::line(lines[2]), std::make_pair(QPoint(49, 49), QPoint(107, 49)));
    expectTexts(s, {{u"料金別納"_s, {78, 84}, 16, 0}, {u"郵 便"_s, {78, 103}, 16, 0},
                    {u"市内特別郵便"_s, {78, 146}, 16, 0}});
    // Every stamp text is drawn on an opaque background, centred on its reference point with its
    // top there.
    for (const platform::TextRun& run : s.dc->texts()) {
        EXPECT_EQ(run.bkMode, platform::OPAQUE);
        EXPECT_EQ(run.align, platform::TA_CENTER | platform::TA_TOP);
    }
    // After drawing, the context's alignment is back at left and top, so no centred alignment is
    // left behind for later drawing.
    EXPECT_EQ(s.dc->getTextAlign(), platform::TA_LEFT | platform::TA_TOP);
}

TEST_F(PostageMarkScreen, StampForms)
{
    struct Case {
        const char* name;
        double scale;
        int orientation;
        int turned;
        int international;
        QRect circle;
        std::pair<QPoint, QPoint> mainLine;
        Expected first;
    };
    // At scale 0.5: r = trunc(98.5 / 2 ... ) = 24, centre (38, 43).
    const int H = int(235 * 3.937 + 0.7);
    // H and W are the page's height and width at scale 1, 925 and 473, from the same formula as
    // Screen's constructor.
    const int W = int(120 * 3.937 + 0.7);
    // The turned cases map an upright point (x, y): orientation 1 to (H − y, 48 + x), orientation
    // 2 to (y, 48 + W − x). On the upright page, orientation 1 instead turns the stamp itself a
    // quarter, with its text at escapement 900. For example, the circle's left edge 29 becomes y
    // 48 + 29 = 77 under the turned orientation 1.
    const Case cases[] = {
        {"half scale", 0.5, 0, 0, 0, QRect(QPoint(14, 19), QPoint(62, 67)), {{16, 37}, {60, 37}},
         {u"料金別納"_s, {38, 41}, 8, 0}},
        {"quarter turned on the upright page", 1.0, 1, 0, 0, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{65, 42}, {65, 134}}, {u"料金別納"_s, {74, 88}, 16, 900}},
        // Turned page, orientation 1: the quarter-turned stamp at (H − y, 48 + x).
        {"turned page, orientation 1", 1.0, 1, 1, 0, QRect(QPoint(H - 137, 48 + 29), QPoint(H - 39, 48 + 127)),
         {{H - 42, 48 + 65}, {H - 134, 48 + 65}}, {u"料金別納"_s, {H - 88, 48 + 74}, 16, 0}},
        // Orientation 2: the upright stamp at (y, 48 + W − x).
        {"turned page, orientation 2", 1.0, 2, 1, 0, QRect(QPoint(39, 48 + W - 127), QPoint(137, 48 + W - 29)),
         {{75, 48 + W - 32}, {75, 48 + W - 124}}, {u"料金別納"_s, {84, 48 + W - 78}, 16, 900}},
        {"international, quarter turned", 1.0, 1, 0, 1, QRect(QPoint(29, 39), QPoint(127, 137)),
         {{90, 42}, {90, 134}}, {u"Postage"_s, {92, 88}, 14, 900}},
        // The turned preview's own offset of the international circle: 0.27 r.
        {"international, turned page", 1.0, 1, 1, 1, QRect(QPoint(H - 137, 48 + 29), QPoint(H - 39, 48 + 127)),
         {{H - 42, 48 + 90}, {H - 134, 48 + 90}}, {u"Postage"_s, {H - 88, 48 + 91}, 14, 0}},
    };
    // Each case builds its own Screen, so settings never carry over from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(stamp(), c.scale);
        s.state.EnvelopeOrientation = c.orientation;
        s.state.PreviewTurned = c.turned;
        s.state.International = c.international;
        s.draw();
        const auto circles = s.shapes(platform::ShapeCall::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(Screen::box(circles[0]), c.circle);
        const auto lines = s.shapes(platform::ShapeCall::Line);
        // Without deliveryMargin, only the main line is drawn.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Screen::line(lines[0]), c.mainLine);
        expectTexts(s, {c.first});
    }
}

TEST_F(PostageMarkScreen, StampWords)
{
    struct Case {
        QString mark;
        QString outside;
        std::vector<QString> drawn;
        std::vector<QString> notDrawn;
    };
    // Each mark is broken into two lines. The outside wording is drawn for the first mark only,
    // and none of the three, with feeNote set, adds a frame rectangle.
    const Case cases[] = {
        {u"料金後納郵便"_s, u"市内特別郵便"_s, {u"料金後納"_s, u"郵 便"_s, u"市内特別郵便"_s}, {}},
        {u"特約料金便"_s, u"市内特別郵便"_s, {u"特約料"_s, u"金便"_s}, {u"市内特別郵便"_s}},
        {u"郵便区内特別郵便"_s, u"郵便区内特別"_s, {u"郵便区内"_s, u"特別郵便"_s}, {u"郵便区内特別"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        StampMarks m = stamp();
        m.mark = c.mark;
        m.markOutside = c.outside;
        m.feeNote = 1;   // never doubles the stamp
        Screen s(m);
        s.draw();
        for (const QString& t : c.drawn)
            EXPECT_TRUE(s.text(t)) << t.toStdString();
        for (const QString& t : c.notDrawn)
            EXPECT_FALSE(s.text(t)) << t.toStdString();
        EXPECT_EQ(s.shapes(platform::ShapeCall::Ellipse).size(), 1u);
        EXPECT_TRUE(s.shapes(platform::ShapeCall::Rectangle).empty());
    }
}

TEST_F(PostageMarkScreen, PostingOfficeFit)
{
    struct Case {
        QString office;
        int height;
        int width;
        int y;
    };
    // The y offsets count up from the circle's centre 88. The long name keeps height 14 but gets
    // width 5, and its top stands 2 pixels lower than the short name's. A width of 0 keeps the
    // face's natural width.
    const Case cases[] = {
        {u"麹町"_s, 14, 0, 88 - 28 - 7},
        // 6100 / 600 = 10: the screen keeps the height and squeezes the width.
        {u"千代田郵便局"_s, 14, 5, 88 - 28 - 5},
        // Zero-width characters: the normal height at the natural width.
        {u"\u200b"_s, 14, 0, 88 - 28 - 7},
    };
    for (const Case& c : cases) {
        StampMarks m = stamp();
        m.postingOffice = c.office;
        Screen s(m);
        s.draw();
        const auto run = s.text(c.office);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->font.height, c.height);
        EXPECT_EQ(run->font.width, c.width);
        EXPECT_EQ(Screen::at(*run), QPoint(78, c.y));
    }
}

TEST_F(PostageMarkScreen, BusinessReplyByEnvelopeWidth)
{
    struct Case {
        int widthMm;
        int centre;
    };
    // 16 mm from the left edge below 100 mm, 20 mm from it above.
    for (const Case& c : {Case{90, 63}, Case{99, 63}, Case{100, 79}, Case{120, 79}}) {
        // The envelope's width in millimetres decides, also at the small
        // scales where its pixels could no longer tell 99 mm from 100.
        for (const double scale : {1.0, 0.5, 0.3, 0.2}) {
            SCOPED_TRACE(testing::Message() << c.widthMm << " mm at " << scale);
            Screen s(reply(), scale, c.widthMm);
            s.draw();
            // The case's centre only picks one of two pixel offsets at scale 1; the scaled centre
            // is offset × scale + 0.7, truncated. At scale 0.3, for example, 63.04 × 0.3 + 0.7 =
            // 19.61 → 19 and 78.8 × 0.3 + 0.7 = 24.34 → 24.
            const int centre = int((c.centre == 63 ? 63.04 : 78.8) * scale + 0.7);
            EXPECT_EQ(Screen::at(*s.text(u"料金受取人払郵便"_s)).x(), centre);
            const auto bars = s.shapes(platform::ShapeCall::FillRect);
            ASSERT_EQ(bars.size(), 3u);
            const int L = int(78.8 * scale + 0.7);
            // The first bar is centred on the same x: with L = 79 at scale 1, its left is centre −
            // 39, since integer halving drops the odd pixel.
            EXPECT_EQ(int(bars[0].rect.left()), centre - L / 2);
        }
    }
}

TEST_F(PostageMarkScreen, PostcardIsWideAtAnyScale)
{
    Screen s(reply(), 0.2, 100);
    s.state.EnvelopeSize = 10;
    s.draw();
    // With EnvelopeSize 10, the title stands at the wide offset even at scale 0.2: 78.8 × 0.2 +
    // 0.7 = 16.46 → 16.
    EXPECT_EQ(Screen::at(*s.text(u"料金受取人払郵便"_s)).x(), int(78.8 * 0.2 + 0.7));
}

TEST_F(PostageMarkScreen, BusinessReplyAtScaleOne)
{
    Screen s(reply());
    // Four lines are given but only three fit: the fourth is not drawn, and the renderer trims the
    // stored words to three lines, as the check below shows.
    s.state.Settings.Stamps.addedWords = u"一\r\n二\r\n三\r\n四"_s;
    s.state.Settings.Stamps.feeNote = 1;
    s.draw();
    // a = 47, b = 9, c = 79, t = 11, i = 5, w = 73.
    const auto bars = s.shapes(platform::ShapeCall::FillRect);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(Screen::box(bars[1]), QRect(QPoint(40, 56), QPoint(119, 60)));
    const auto frames = s.shapes(platform::ShapeCall::Rectangle);
    ASSERT_EQ(frames.size(), 2u);
    // The two frames are nested 5 pixels apart on every side.
    EXPECT_EQ(Screen::box(frames[0]), QRect(QPoint(43, 92), QPoint(115, 181)));
    EXPECT_EQ(Screen::box(frames[1]), QRect(QPoint(48, 97), QPoint(110, 176)));
    expectTexts(s, {{u"料金受取人払郵便"_s, {79, 69}, 9, 0},
                    {u"局承認"_s, {79, 101}, 11, 0},
                    {u"1234"_s, {79, 146}, 24, 0},
                    {u"差出有効期間"_s, {79, 200}, 11, 0},
                    {u"令和元年4月"_s, {79, 213}, 11, 0},
                    {u"30日まで"_s, {79, 226}, 11, 0},
                    {u"一"_s, {79, 254}, 11, 0},
                    {u"三"_s, {79, 280}, 11, 0}});
    EXPECT_FALSE(s.text(u"四"_s));
    EXPECT_EQ(s.state.Settings.Stamps.addedWords, u"一\r\n二\r\n三"_s);
    // Unlike the stamp's texts, every business-reply text has a transparent background.
    for (const platform::TextRun& run : s.dc->texts())
        EXPECT_EQ(run.bkMode, platform::TRANSPARENT);
    const auto brackets = s.shapes(platform::ShapeCall::Polyline);
    ASSERT_EQ(brackets.size(), 2u);
    // The first bracket runs from y 255 to 288, one pixel past 254 + 33.
    EXPECT_EQ(brackets[0].points.front().y(), 255);
    EXPECT_EQ(brackets[0].points.back().y(), 254 + 33 + 1);
}

TEST_F(PostageMarkScreen, BusinessReplyOnTurnedPage)
{
    const int H = int(235 * 3.937 + 0.7);
    const int W = int(120 * 3.937 + 0.7);
    struct Case {
        int orientation;
        QPoint title;      // "料金受取人払郵便"
        QPoint validity;   // "差出有効期間": 4 pixels further along its text
        int escapement;
    };
    // Orientation 1 maps the upright (x, y) to (H − y, 48 + x) at escapement −900, and orientation
    // 2 to (y, 48 + W − x) at 900. For example, the title at upright (79, 69) becomes (H − 69,
    // 127) or (69, 48 + W − 79).
    const Case cases[] = {
        {1, {H - 69, 48 + 79}, {H - 200, 48 + 83}, -900},
        {2, {69, 48 + W - 79}, {200, 48 + W - 83}, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Screen s(reply());
        s.state.EnvelopeOrientation = c.orientation;
        s.state.PreviewTurned = 1;
        s.draw();
        expectTexts(s, {{u"料金受取人払郵便"_s, c.title, 9, c.escapement},
                        {u"差出有効期間"_s, c.validity, 11, c.escapement}});
    }
    // Not turned, a landscape envelope keeps the marking upright.
    Screen upright(reply());
    upright.state.EnvelopeOrientation = 1;
    upright.draw();
    expectTexts(upright, {{u"差出有効期間"_s, {79, 200}, 11, 0}});
}

TEST_F(PostageMarkScreen, OfficeThatMeasuresNothingAtSmallScale)
{
    // At scale 0.1 the box has 2 pixels inside: the office line never fits
    // and the office alone, empty, measures 0.
    for (const QString& office : {QString(), u"\u200b"_s}) {
        StampMarks m = reply();
        m.office = office;
        Screen s(m, 0.1);
        s.draw();
        const auto run = s.text(u"承　認"_s);
        ASSERT_TRUE(run);
        // The run's width is 11 × 0.1 + 0.7 = 1.8, truncated to 1, for the empty office and the
        // zero-width space alike.
        EXPECT_EQ(run->font.width, int(11 * 0.1 + 0.7));
    }
}

TEST_F(PostageMarkScreen, InternationalCard)
{
    Screen s(reply());
    s.state.International = 1;
    s.state.Settings.Stamps.feeNote = 1;
    s.draw();
    const int H = int(235 * 3.937 + 0.7);
    // m6 = 23, A = 78, T = 39, F = 39, i = 4, a = 47, e = 27.
    expectTexts(s, {{u"Par Avion"_s, {27, H - 78}, 14, 900},
                    {u"Valid until 30 April 2019"_s, {70, H - 39}, 14, 900},
                    {u"IBRS/CCRI : KOJIMACHI 1234"_s, {88, H - 39}, 14, 900},
                    {u"令和元年4月"_s, {23 + 4 + 39 + 157, H - 78}, 12, 900},
                    {u"国際郵便料金受取人払"_s, {103, 47 + 27 + 78 + 28}, 12, 900}});
    // On the card, the validity line is left-aligned from its reference rather than centred, and
    // the domestic title is not drawn at all.
    EXPECT_EQ(s.text(u"Valid until 30 April 2019"_s)->align, platform::TA_LEFT | platform::TA_TOP);
    EXPECT_FALSE(s.text(u"料金受取人払郵便"_s));
    // Label box, office box doubled, reply box.
    EXPECT_EQ(s.shapes(platform::ShapeCall::Rectangle).size(), 4u);
    // Five filled bars and two lines complete the card at scale 1.
    EXPECT_EQ(s.shapes(platform::ShapeCall::FillRect).size(), 5u);
    EXPECT_EQ(s.shapes(platform::ShapeCall::Line).size(), 2u);

    // Turned, the card is mapped as orientation 1 maps elsewhere: "Par Avion" at upright (27, H −
    // 78) goes to (H − (H − 78), 48 + 27) = (78, 75), drawn at escapement 0.
    Screen turned(reply());
    turned.state.International = 1;
    turned.state.EnvelopeOrientation = 2;   // the card turns the one way whatever the orientation
    turned.state.PreviewTurned = 1;
    turned.draw();
    // The division by 2 is an integer halving: 925 − 33 − 27 − 78 − 47 = 740.
    const int blockWordsX = H - 33 - 27 - 157 / 2 - 47;
    expectTexts(turned, {{u"Par Avion"_s, {78, 48 + 27}, 14, 0},
                         {u"国際郵便料金受取人払"_s, {blockWordsX, 48 + 23 + 80}, 12, 0}});
    const auto frames = turned.shapes(platform::ShapeCall::Rectangle);
    ASSERT_EQ(frames.size(), 3u);   // label box, office box, then the reply block's own place
    EXPECT_EQ(Screen::box(frames[2]), QRect(QPoint(H - 40 - 157 - 27 - 47, 48 + 23), QPoint(H - 28 - 27 - 47, 48 + 23 + 118)));
}

} // namespace
