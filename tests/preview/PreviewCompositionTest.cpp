// The page composition drawn on a recording device context: guides, grid,
// the beginner's help and the renderer table.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewComposition.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "settings/LayoutSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace morvik {
namespace {

using platform::ShapeCall;

constexpr platform::COLORREF LightGrey = 0xDFDFDF;
constexpr platform::COLORREF GridGrey = 0xBFBFBF;

// A 長３号 page at scale 1 (473 × 925 pixels), a data file made, the
// addressee side shown.
struct Composition : ::testing::Test {
    PreviewState s;
    platform::RecordingDc dc{platform::DeviceCaps::forPage(96, 96, QSize(473, 925), QRect(0, 0, 473, 925))};
    PreviewRenderers renderers;
    std::map<std::string, int> calls;

    Composition()
    {
        s.PageWidthPx = 473;
        s.PageHeightPx = 925;
        s.PreviewScale = 1.0;
        s.BaseScale = 1.0;
        s.Zoom = 1.0;
        s.ClientRect = QRect(0, 0, 473, 925);
        s.DataFileCreated = 1;
        s.HitCode = hit::Nothing;
    }

    // Every entry counts its calls under its own name.
    void countAll()
    {
        auto counter = [this](const char* name) {
            return [this, name](PreviewState&, platform::Dc&) { ++calls[name]; };
        };
        renderers.PreviewPostageMarks = counter("PostageMarks");
        renderers.PreviewPrintImage = counter("PrintImage");
        renderers.PreviewPostcodeFrame = counter("PostcodeFrame");
        renderers.PreviewAddresseeVertical = counter("AddresseeVertical");
        renderers.PreviewAddresseeLandscape = counter("AddresseeLandscape");
        renderers.PreviewCustomerBarcode = counter("CustomerBarcode");
        renderers.PreviewExpressMark = counter("ExpressMark");
        renderers.PreviewSenderVertical = counter("SenderVertical");
        // The horizontal layouts are left out: not part of the program.
    }

    void draw()
    {
        dc.clear();
        DrawPreview(s, dc, renderers, nullptr);
    }

    std::vector<ShapeCall> shapes(ShapeCall::Kind kind) const
    {
        std::vector<ShapeCall> out;
        for (const ShapeCall& c : dc.shapes())
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }
    std::vector<ShapeCall> gridLines() const
    {
        std::vector<ShapeCall> out;
        for (const ShapeCall& c : shapes(ShapeCall::Line))
            if (c.pen.color == GridGrey)
                out.push_back(c);
        return out;
    }
    std::vector<ShapeCall> hatched() const
    {
        std::vector<ShapeCall> out;
        for (const ShapeCall& c : shapes(ShapeCall::Rectangle))
            if (c.brush.style == platform::BS_HATCHED && c.brush.color == LightGrey)
                out.push_back(c);
        return out;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const platform::TextRun& t : dc.texts())
            out << t.text;
        return out;
    }
};

TEST_F(Composition, BeforeAnyClickOnlyTheStampCornerIsHatched)
{
    draw();
    const auto h = hatched();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].rect, QRectF(QPointF(1, 1), QPointF(138, 276)));
    EXPECT_TRUE(texts().contains(QStringLiteral("切手")));
    EXPECT_TRUE(texts().contains(QStringLiteral("消印")));
    EXPECT_TRUE(texts().contains(QStringLiteral("領域")));
    EXPECT_TRUE(gridLines().empty());
}

TEST_F(Composition, ALeftClickHatchesTheMarginAndStampAreaAndShiftAddsTheGrid)
{
    s.GuidesShown = 1;
    draw();
    const auto h = hatched();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].rect, QRectF(QPointF(1, 1), QPointF(472, 924)));
    // The writable area is filled white: a 10 mm margin (39 pixels) all
    // round and the 35 × 70 mm stamp corner left hatched.
    const auto polygons = shapes(ShapeCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const QPolygonF expected{QPointF(137, 39), QPointF(434, 39), QPointF(434, 886),
                             QPointF(39, 886),  QPointF(39, 275), QPointF(137, 275)};
    EXPECT_EQ(polygons[0].points, expected);
    EXPECT_EQ(polygons[0].brush.color, platform::rgb(255, 255, 255));
    EXPECT_TRUE(gridLines().empty()) << "no grid without Shift";

    s.ShiftHeld = 1;
    draw();
    const auto grid = gridLines();
    // Step int(19.7) = 19: 925 / 19 = 48 rows and 473 / 19 = 24 columns.
    ASSERT_EQ(grid.size(), 48u + 24u);
    EXPECT_EQ(grid[0].points, QPolygonF({QPointF(1, 19), QPointF(472, 19)}));
    EXPECT_EQ(grid[1].points, QPolygonF({QPointF(1, 39), QPointF(472, 39)}));
    EXPECT_EQ(grid[48].points, QPolygonF({QPointF(19, 1), QPointF(19, 924)}));
}

TEST_F(Composition, ShiftWithoutALeftClickShowsNoGridAndARightClickLeavesTheCornerOnly)
{
    s.ShiftHeld = 1;
    s.GuidesShown = 0;  // never clicked, or right-clicked
    draw();
    EXPECT_TRUE(gridLines().empty());
    ASSERT_EQ(hatched().size(), 1u);
    EXPECT_EQ(hatched()[0].rect, QRectF(QPointF(1, 1), QPointF(138, 276)));
}

TEST_F(Composition, TheGridStepNeverFallsBelowOnePixel)
{
    EXPECT_EQ(gridStep(1.0), 19);
    EXPECT_EQ(gridStep(0.06), 1);  // int(1.182)
    EXPECT_EQ(gridStep(0.04), 1);  // int(0.788) would be 0
    EXPECT_EQ(gridStep(0.0), 1);

    s.PreviewScale = 0.04;
    s.PageWidthPx = 20;
    s.PageHeightPx = 37;
    s.ClientRect = QRect(0, 0, 20, 37);
    s.GuidesShown = 1;
    s.ShiftHeld = 1;
    draw();
    EXPECT_EQ(gridLines().size(), 37u + 20u);
}

TEST_F(Composition, TheBeginnerSeesOnlyTheHelpPanel)
{
    countAll();
    s.DataFileCreated = 0;
    s.FormEdited = 0;
    draw();
    EXPECT_TRUE(texts().contains(QStringLiteral("初めての方へ")));
    EXPECT_TRUE(texts().contains(QStringLiteral("宛名ファイルの作成手順")));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(hatched().empty());

    s.FormEdited = 1;
    draw();
    EXPECT_FALSE(texts().contains(QStringLiteral("初めての方へ")));
    EXPECT_EQ(calls["AddresseeVertical"], 1);
}

// The help panel's word-wrapped texts at the preview sizes of the postcard,
// 長３号 (whose 22nd character of the second text is "、"), 長４号 and 角２ at
// scale 1, and of 長３号 shrunk to fit a small screen.
TEST_F(Composition, TheHelpPanelBeginsNoLineWithPunctuation)
{
    platform::installFaceSubstitutes(); // the faces the program draws with, as at its start
    s.DataFileCreated = 0;
    s.FormEdited = 0;
    const QString noLineStart = QStringLiteral("、。，．）」』！？ーャュョッ");
    for (const QSize page : {QSize(394, 583), QSize(473, 925), QSize(354, 807), QSize(945, 1307), QSize(331, 647)}) {
        SCOPED_TRACE(page.width());
        s.PageWidthPx = page.width();
        s.PageHeightPx = page.height();
        s.ClientRect = QRect(QPoint(0, 0), page);
        draw();
        QString all;
        for (const QString& line : texts()) {
            EXPECT_FALSE(noLineStart.contains(line.front())) << line.toStdString();
            all += line;
        }
        EXPECT_TRUE(all.contains(QStringLiteral("では、まず最初に盤面に住所・名前等のデータを１件入力します。")));
        EXPECT_TRUE(all.contains(
            QStringLiteral("プレビュー上で、住所氏名、脇付、日付、画像、バーコード等をドラッグして、配置を調整出来ます。")));
    }
}

// The help panel's texts in the bands they have always had on a page `h`
// pixels high at `scale`, the second heading and its text `down` pixels lower.
void drawHelpPanelTexts(platform::Dc& dc, int w, int h, double scale, int down)
{
    using namespace platform;
    const int margin = int(32 * scale);
    const auto text = [&](const QString& words, int height, int weight, Rect rect, unsigned format) {
        const Font old = dc.selectObject(
            Font(createFont(height, 0, 0, 0, weight, false, false, false, 128, 0, 0, 0, 0, QStringLiteral("ＭＳ ゴシック"))));
        dc.drawText(words, rect, format);
        dc.selectObject(old);
    };
    text(QStringLiteral("初めての方へ"), h / 22, 800, {0, h / 20, w, h / 20 + h / 22}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    text(QStringLiteral("宛名ファイルの作成手順"), h / 32, 400, {margin, h / 8, w - margin, h / 8 + h / 32},
         DT_LEFT | DT_SINGLELINE);
    const int second = int(0.38 * h) + down;
    text(QStringLiteral("プレビュー上で配置調整"), h / 32, 400, {margin, second, w - margin, second + h / 32},
         DT_LEFT | DT_SINGLELINE);
    text(QStringLiteral("Morvik では、まず最初に盤面に住所・名前等のデータを１件入力します。\n\n"
                        "次に「新規作成」をクリックし、ファイル名を指定して保存します。\n"
                        "これで、中身１件のファイルが出来ます。\n\n"
                        "この後、このファイルに宛名のデータを１件ずつ「追加」保存します。"),
         h / 48, 400, {margin, int(0.17 * h), w - margin, int(0.5 * h)}, DT_LEFT | DT_WORDBREAK);
    text(QStringLiteral("プレビュー上で、住所氏名、脇付、日付、画像、バーコード等をドラッグして、配置を調整出来ます。\n\n"
                        "詳しいことはヘルプを読んでください。"),
         h / 48, 400, {margin, int(0.425 * h) + down, w - margin, h}, DT_LEFT | DT_WORDBREAK);
}

// The help panel on every envelope and postcard of the size list, at several
// scales (the main window's height over 603, and the zoom that fits the page
// beside it): no line of the steps shares a row with the heading
// "プレビュー上で配置調整", and the text under that heading starts below it.
// A page whose steps end above the heading is drawn exactly as it always
// was; where the steps would run into it, the heading and its text move down
// together, the heading a line below the steps' last line, and nothing else
// moves.
TEST_F(Composition, TheHelpPanelsStepsNeverRunIntoTheSecondHeading)
{
    platform::installFaceSubstitutes();
    s.DataFileCreated = 0;
    s.FormEdited = 0;
    const QString heading = QStringLiteral("プレビュー上で配置調整");
    const QString steps = QStringLiteral("Morvik では、まず最初に盤面に住所・名前等のデータを１件入力します。"
                                         "次に「新規作成」をクリックし、ファイル名を指定して保存します。"
                                         "これで、中身１件のファイルが出来ます。"
                                         "この後、このファイルに宛名のデータを１件ずつ「追加」保存します。");
    const auto top = [](const platform::TextRun& run) { return run.logicalBox[0].y(); };
    const auto bottom = [](const platform::TextRun& run) { return run.logicalBox[3].y(); };
    // The runs in drawing order: the two titles, the heading, the steps'
    // lines, then the lines of the heading's text; the index of that text's
    // first line.
    const auto textUnderHeading = [&](const std::vector<platform::TextRun>& runs) -> size_t {
        if (runs.size() < 5 || runs[2].text != heading)
            return 0;
        size_t next = 3;
        QString stepsSoFar;
        while (next < runs.size() && stepsSoFar != steps)
            stepsSoFar += runs[next++].text;
        return stepsSoFar == steps && next < runs.size() ? next : 0;
    };
    platform::RecordingDc before{platform::DeviceCaps::forPage(96, 96, QSize(473, 925), QRect(0, 0, 473, 925))};
    QStringList moved;
    for (const StandardSize& size : LayoutSection::standardSizes()) {
        for (const double base : {0.8, 0.9, 1.0, 1.1, 1.2, 1.35, 1.5, 1.75, 2.0}) {
            for (const double zoom : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4}) {
                const QString where = QString::fromUtf16(size.caption) + u' ' + QString::number(base) + u'×'
                    + QString::number(zoom);
                SCOPED_TRACE(where.toStdString());
                // The page as the preview sizes it: millimetres × 3.937 at the
                // base scale, then zoomed.
                const int fullWidth = int(size.widthMm * 3.937 * base + 0.7);
                const int fullHeight = int(size.lengthMm * 3.937 * base + 0.7);
                const int w = zoom < 1 ? int(zoom * fullWidth) : fullWidth;
                const int h = zoom < 1 ? int(zoom * fullHeight) : fullHeight;
                s.PageWidthPx = w;
                s.PageHeightPx = h;
                s.PreviewScale = zoom * base;
                s.BaseScale = base;
                s.ClientRect = QRect(0, 0, w, h);
                draw();

                const std::vector<platform::TextRun> runs = dc.texts();
                const size_t under = textUnderHeading(runs);
                ASSERT_NE(under, 0u) << "the panel's texts are not all drawn";
                const platform::TextRun& head = runs[2];
                QStringList crossing;
                for (size_t i = 3; i < under; ++i)
                    if (bottom(runs[i]) > top(head) && top(runs[i]) < bottom(head))
                        crossing << runs[i].text;
                EXPECT_TRUE(crossing.isEmpty()) << "steps' lines on the heading's rows: "
                                                << crossing.join(u" | ").toStdString();
                EXPECT_GE(top(runs[under]), bottom(head)) << "the heading's text starts above its foot";

                // The same page in the usual bands; where its steps run past
                // the heading's top, the heading and its text a line below them.
                before.clear();
                drawHelpPanelTexts(before, w, h, zoom * base, 0);
                const std::vector<platform::TextRun> usual = before.texts();
                const size_t usualUnder = textUnderHeading(usual);
                ASSERT_NE(usualUnder, 0u);
                const platform::TextRun& lastStep = usual[usualUnder - 1];
                const int overrun = int(bottom(lastStep)) - int(0.38 * h);
                int down = 0;
                if (overrun > 0) {
                    moved << where;
                    down = overrun + int(bottom(lastStep) - top(lastStep));
                    before.clear();
                    drawHelpPanelTexts(before, w, h, zoom * base, down);
                }
                const std::vector<platform::TextRun> expected = before.texts();
                ASSERT_EQ(runs.size(), expected.size());
                QStringList misplaced;
                for (size_t i = 0; i < runs.size(); ++i)
                    if (runs[i].text != expected[i].text || runs[i].reference != expected[i].reference
                        || runs[i].font != expected[i].font)
                        misplaced << runs[i].text;
                EXPECT_TRUE(misplaced.isEmpty())
                    << (down ? "not moved by the overrun and a line: " : "not where it was: ")
                    << misplaced.join(u" | ").toStdString();
            }
        }
    }
    // The narrow envelopes (長４０号 at nearly every scale, 長４号 and 洋５号
    // at some) are pages whose steps run into the heading: the table
    // reaches the moved layout.
    EXPECT_TRUE(std::any_of(moved.begin(), moved.end(),
                            [](const QString& where) { return where.startsWith(QStringLiteral("長４０号")); }));
}

TEST_F(Composition, RenderersAreCalledByTheTableAndMissingOnesAreSkipped)
{
    countAll();
    struct Case {
        const char* what;
        int side, both, orientation, aMoji, sMoji, international, barcode, express;
        std::map<std::string, int> expected;
    };
    const Case cases[] = {
        {"addressee vertical", 0, 0, 0, 0, 0, 0, 0, 0, {{"PostcodeFrame", 1}, {"AddresseeVertical", 1}}},
        {"addressee horizontal: not built, nothing in its place", 0, 0, 0, 1, 0, 0, 0, 0, {{"PostcodeFrame", 1}}},
        {"addressee with barcode and express", 0, 0, 0, 0, 0, 0, 1, 1,
         {{"PostcodeFrame", 1}, {"AddresseeVertical", 1}, {"CustomerBarcode", 1}, {"ExpressMark", 1}}},
        {"international: no postcode frame, barcode or express", 0, 0, 0, 0, 0, 1, 1, 1, {{"AddresseeVertical", 1}}},
        {"landscape addressee", 0, 0, 1, 0, 0, 0, 0, 0, {{"PostcodeFrame", 1}, {"AddresseeLandscape", 1}}},
        {"sender alone", 1, 0, 0, 0, 0, 0, 1, 1, {{"PostcodeFrame", 1}, {"SenderVertical", 1}}},
        {"sender mode, both sides: the addressee block with the sender beside it", 1, 1, 0, 0, 0, 0, 0, 0,
         {{"PostcodeFrame", 1}, {"AddresseeVertical", 1}}},
    };
    for (const Case& c : cases) {
        calls.clear();
        s.Side = c.side;
        s.BothSides = c.both;
        s.EnvelopeOrientation = c.orientation;
        s.Settings.AMojiMuki = c.aMoji;
        s.Settings.SMojiMuki = c.sMoji;
        s.International = c.international;
        s.Settings.ABarcode = c.barcode;
        s.Settings.ASokutatsuPrint = c.express;
        draw();
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(Composition, StampMarksReplaceTheStampCornerAndThePictureComesFirst)
{
    countAll();
    std::vector<std::string> order;
    renderers.PreviewPostageMarks = [&](PreviewState&, platform::Dc&) { order.push_back("marks"); };
    renderers.PreviewPrintImage = [&](PreviewState&, platform::Dc&) { order.push_back("image"); };
    renderers.PreviewPostcodeFrame = [&](PreviewState&, platform::Dc&) { order.push_back("postcode"); };
    renderers.PreviewAddresseeVertical = [&](PreviewState&, platform::Dc&) { order.push_back("addressee"); };
    s.Settings.Stamps.print = 1;
    s.Settings.Picture.on = 1;
    draw();
    EXPECT_TRUE(hatched().empty());
    EXPECT_EQ(order, (std::vector<std::string>{"marks", "image", "postcode", "addressee"}));
}

TEST_F(Composition, PostcardsShowTheLotteryStripAndTheReplyHalf)
{
    s.EnvelopeSize = 10;
    draw();
    const auto images = dc.images();
    ASSERT_EQ(images.size(), 1u);
    // Along the bottom edge, 2 pixels in; as high as the page is wide × 210 / 1072.
    const int strip = 473 * 210 / 1072;
    EXPECT_EQ(images[0].device[0], QPointF(2, 925 - 2 - strip));
    EXPECT_EQ(images[0].device[1], QPointF(471, 925 - 2 - strip));
    EXPECT_EQ(images[0].device[2], QPointF(2, 923));

    s.EnvelopeSize = 11;
    draw();
    const auto h = hatched();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].rect, QRectF(QPointF(236, 1), QPointF(472, 924)));
}

TEST_F(Composition, ATurnedEnvelopeShowsTheFeedBandAndItsGuidesTurned)
{
    // A landscape postcard shown turned: the page's width runs down the
    // window below a 48-pixel band, its length across.
    s.PreviewTurned = 1;
    s.EnvelopeOrientation = 1;
    s.EnvelopeSize = 10;
    s.CaptionBandPx = 48;
    s.ClientRect = QRect(0, 0, 925, 48 + 473);
    draw();
    EXPECT_TRUE(texts().contains(QStringLiteral("→")));
    EXPECT_TRUE(texts().contains(QStringLiteral("封筒をプリンタにセットする向き")));
    EXPECT_TRUE(texts().contains(QStringLiteral("切手消印領域")));
    // The lottery strip lies along the left edge of the turned page (R1).
    const auto images = dc.images();
    ASSERT_EQ(images.size(), 1u);
    const int strip = 473 * 210 / 1072;
    EXPECT_EQ(images[0].device[0], QPointF(strip + 2, 48 + 2));
    EXPECT_EQ(images[0].device[2], QPointF(2, 48 + 2));
    // The stamp corner is the page's top-left: the window's top-right.
    const auto h = hatched();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].rect, QRectF(QPointF(925 - 276, 48 + 1), QPointF(925 - 1, 48 + 138)));

    s.UpsideDown = 1;  // turned by 180 degrees for printing: the band points left
    draw();
    EXPECT_TRUE(texts().contains(QStringLiteral("←")));
}

TEST_F(Composition, TheSideNoteAndDateBoxesAreMeasuredAroundTheirCentres)
{
    s.Settings.AWakiBanmen = 1;
    s.Settings.SideNote.text = QStringLiteral("親展");
    s.Settings.SideNote.size = 32;
    s.SideNoteCentre = QPoint(100, 300);
    s.BothSides = 1;
    s.Settings.SDate = 1;
    s.Settings.SDateSize = 16;
    s.Texts.S.DateText = QStringLiteral("令和8年1月1日");
    s.DateCentre = QPoint(50, 600);
    draw();
    // Vertical side note on an upright envelope: a tall box.
    EXPECT_EQ(s.SideNoteBox.right - s.SideNoteBox.left, 2 * (s.SideNoteExtent.across / 2));
    EXPECT_EQ(s.SideNoteBox.bottom - s.SideNoteBox.top, 2 * (s.SideNoteExtent.along / 2));
    EXPECT_GT(s.SideNoteExtent.along, s.SideNoteExtent.across);
    // 令和8年1月1日: five full-width characters and three digits.
    EXPECT_EQ(s.DateTextUnits, 2 * 5 + 3);
    const int along = int(13 * 16 * 0.25 + 0.7);
    const int across = int(16 * 0.5 + 0.7);
    EXPECT_EQ(s.DateBox, (EdgeBox{50 - across, 600 - along, 50 + across, 600 + along}));
}

} // namespace
} // namespace morvik
