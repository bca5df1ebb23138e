// The landscape sender block drawn by the printer layouts and by their
// preview twins from one preview state, in every case of orientation, form,
// postcard and both sides, with the preview upright and turned: every screen
// line, read back to the upright page, stands where the printed one stands,
// off by at most a pixel for each size and gap stacked before it and two
// more, and runs the same way on the paper. Then the paper alone: the same
// layout prints the same with the preview turned as upright.

#include "preview/PageGeometry.h"
#include "preview/PreviewComposition.h"
#include "preview/PreviewState.h"
#include "preview/PreviewRenderers.h"
#include "preview_render/AddresseeLandscapeScreen.h"
#include "preview_render/SenderLandscapeScreen.h"
#include "print/AddresseeLandscapePrinter.h"
#include "print/SenderLandscapePrinter.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

class SenderLandscapeTwoTargets : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
    // The beside entries are the program's; leave them as found.
    void TearDown() override
    {
        DrawSenderLandscapeWithAddresseeEntry() = nullptr;
        PreviewSenderLandscapeWithAddresseeEntry() = nullptr;
    }
};

QString u8(const char* text) { return QString::fromUtf8(text); }

struct Case {
    const char* name;
    int orientation;
    int international;
    int futoSize;
    bool beside;
};

const Case kCases[] = {
    {"alone, envelope 〒 right", 1, 0, 3, false},
    {"alone, envelope 〒 left", 2, 0, 3, false},
    {"alone, international envelope", 1, 1, 3, false},
    {"alone, postcard 〒 right", 1, 0, 10, false},
    {"alone, postcard 〒 left", 2, 0, 10, false},
    {"alone, international postcard", 1, 1, 10, false},
    {"beside, 〒 right", 1, 0, 3, true},
    {"beside, 〒 left", 2, 0, 3, true},
    {"beside, international", 1, 1, 3, true},
};

// The sender frame on the upright page in preview pixels at scale 0.5:
// 340 units across, 720 along; every line fits.
constexpr int kLeft = 30;
constexpr int kTop = 60;
constexpr int kRight = 200;
constexpr int kBottom = 420;
constexpr int kBandPixels = 24;

PreviewState senderState(const Case& c, bool turned, double scale = kScale)
{
    PreviewState s;
    s.PreviewScale = scale;
    s.BaseScale = 1.0;
    s.Zoom = scale;
    s.PageWidthPx = static_cast<int>(472 * scale);
    s.PageHeightPx = static_cast<int>(925 * scale);
    s.CaptionBandPx = kBandPixels;
    s.EnvelopeOrientation = c.orientation;
    s.International = c.international;
    s.EnvelopeSize = c.futoSize;
    s.BothSides = c.beside ? 1 : 0;
    s.Side = c.beside ? 0 : 1;
    s.PreviewTurned = turned ? 1 : 0;
    const Polygon upright = Polygon::fromEdges(static_cast<int>(kLeft * scale / kScale),
                                               static_cast<int>(kTop * scale / kScale),
                                               static_cast<int>(kRight * scale / kScale),
                                               static_cast<int>(kBottom * scale / kScale));
    s.SenderPolygon = turned ? turnRect(senderTurn(s), upright, pageFrameOf(s)) : upright;

    PreviewSettings& set = s.Settings;
    set.SenderLines = senderAttributes();
    set.SenderLines.kokusaiPostcodeSpacing = 8;
    set.SYubinIchi = 1;
    set.Shikirisen = 1;

    PreviewSenderTexts& t = s.Texts.S;
    t.Yubin = u8("1500001");
    t.Jusho1 = u8("東京都渋谷区神宮前一ー二ー三");
    t.Jusho2 = u8("神宮前ハイツ二〇一");
    t.Kaisha1 = u8("見本商事株式会社");
    t.Mibun = u8("営業部長");
    t.Namae = u8("鈴木一郎（連名）鈴木花子");
    t.Sonota1 = u8("電話〇三ー一二三四");
    t.Sonota2 = u8("sender@example.jp");
    return s;
}

PrinterPage printerPage(const PreviewState& s)
{
    PrinterPage page;
    page.paper = plainPaper();
    page.texts = s.Texts;  // the page prints what the preview shows
    return page;
}

struct Drawn {
    std::vector<platform::TextRun> texts;
    std::vector<platform::ShapeCall> lines;
};

Drawn printed(const PreviewState& state, bool beside)
{
    platform::RecordingDc dc(printerCaps());
    dc.setMapMode(platform::MM_LOENGLISH);
    (beside ? DrawSenderLandscapeWithAddressee : DrawSenderLandscape)(state, printerPage(state), dc);
    Drawn out{dc.texts(), {}};
    for (const platform::ShapeCall& shape : dc.shapes()) {
        if (shape.kind == platform::ShapeCall::Line)
            out.lines.push_back(shape);
    }
    return out;
}

Drawn shown(PreviewState& state, bool beside)
{
    platform::RecordingDc dc(screenCaps());
    (beside ? PreviewSenderLandscapeWithAddressee : PreviewSenderLandscape)(state, dc);
    Drawn out{dc.texts(), {}};
    for (const platform::ShapeCall& shape : dc.shapes()) {
        if (shape.kind == platform::ShapeCall::Line)
            out.lines.push_back(shape);
    }
    return out;
}

// A window point in page units of the upright page (y down).
QPointF pageUnits(const PreviewState& state, QPointF window)
{
    const Turn turn = senderTurn(state);
    const PageFrame page = pageFrameOf(state);
    // The turns are exact on whole pixels; undo them on the fraction too.
    QPointF upright = window;
    if (turn == Turn::R1)
        upright = {window.y() - page.band, page.height - window.x()};
    else if (turn == Turn::R2)
        upright = {page.width + page.band - window.y(), window.x()};
    return upright / state.PreviewScale;
}

double normalised(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

TEST_F(SenderLandscapeTwoTargets, EveryCaseAgreesOnPaperAndScreenUprightAndTurned)
{
    for (const Case& c : kCases) {
        for (const bool turned : {false, true}) {
            for (const int centred : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.name << (turned ? ", turned" : ", upright")
                                                << (centred ? ", centred" : ""));
                PreviewState state = senderState(c, turned);
                state.Settings.YokoCenter = centred;
                const Drawn paper = printed(state, c.beside);
                const Drawn screen = shown(state, c.beside);
                ASSERT_EQ(paper.texts.size(), 9u);   // postcode, 2 address, company, title, 2 names, 2 others
                ASSERT_EQ(screen.texts.size(), paper.texts.size());

                const bool flush = c.beside && c.international == 1;
                const std::size_t n = paper.texts.size();
                // The paper's text direction: down the page at 90 degrees, up at 270.
                const double paperAngle = normalised(paper.texts[0].deviceAngle);
                EXPECT_TRUE(std::abs(paperAngle - 90) < 0.01 || std::abs(paperAngle - 270) < 0.01) << paperAngle;
                for (std::size_t i = 0; i < n; ++i) {
                    const platform::TextRun& p = paper.texts[i];
                    const platform::TextRun& s = screen.texts[i];
                    SCOPED_TRACE(p.text.toStdString());
                    EXPECT_EQ(s.text, p.text);
                    EXPECT_EQ(s.align, p.align);
                    EXPECT_NEAR(normalised(p.deviceAngle), paperAngle, 0.01);
                    EXPECT_NEAR(normalised(s.deviceAngle), turned ? 0.0 : paperAngle, 0.01);
                    EXPECT_LE(std::abs(s.font.height - p.font.height * kScale), 1.0);
                    // Sizes and gaps stacked before this line, from the edge it is built from.
                    const int k = static_cast<int>(2 * (flush ? i + 1 : n - i)) + 1;
                    const QPointF screenPage = pageUnits(state, s.reference);
                    EXPECT_LE(std::abs(screenPage.x() - p.reference.x()), (k + 2) / kScale);
                    EXPECT_LE(std::abs(screenPage.y() + p.reference.y()), 2 / kScale + 1);
                }

                const bool separator = c.beside && c.international == 0;
                ASSERT_EQ(paper.lines.size(), separator ? 1u : 0u);
                ASSERT_EQ(screen.lines.size(), paper.lines.size());
                if (separator) {
                    // Device pixels: 6 a unit on the 600 dpi printer.
                    for (int end = 0; end < 2; ++end) {
                        const QPointF sp = pageUnits(state, screen.lines[0].points[end]);
                        const QPointF pp = paper.lines[0].points[end] / 6;
                        EXPECT_LE(std::abs(sp.x() - pp.x()), (2 * n + 3) / kScale);
                        EXPECT_LE(std::abs(sp.y() - pp.y()), 2 / kScale + 1);
                    }
                }
            }
        }
    }
}

// The first printed line with the preview upright: the postcode (or in the
// international form the name) at the frame's right end of the paper for
// the sense down, its left end for the sense up.
TEST_F(SenderLandscapeTwoTargets, SenderAloneOnTheBackRunsAgainstTheAddresseeSide)
{
    struct Row {
        Case c;
        double angle;   // on the paper
    };
    const Row rows[] = {
        {{"alone, envelope 〒 right: down", 1, 0, 3, false}, 90},
        {{"beside, 〒 right: up like the addressee", 1, 0, 3, true}, 270},
        {{"alone, envelope 〒 left: up", 2, 0, 3, false}, 270},
        {{"beside, 〒 left: down like the addressee", 2, 0, 3, true}, 90},
        {{"alone, postcard 〒 right: up", 1, 0, 10, false}, 270},
        {{"alone, postcard 〒 left: down", 2, 0, 10, false}, 90},
        {{"alone, international: up", 1, 1, 3, false}, 270},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.c.name);
        const Drawn paper = printed(senderState(row.c, false), row.c.beside);
        ASSERT_FALSE(paper.texts.empty());
        for (const platform::TextRun& run : paper.texts)
            EXPECT_NEAR(normalised(run.deviceAngle), row.angle, 0.01);
        // The first line of the block stands on the side its characters' tops face.
        const double first = paper.texts.front().reference.x();
        const double last = paper.texts.back().reference.x();
        if (row.angle == 90)
            EXPECT_GT(first, last);
        else
            EXPECT_LT(first, last);
    }
}

TEST_F(SenderLandscapeTwoTargets, PaperIsTheSameWithThePreviewTurnedOrUpright)
{
    // At zoom 1 within 2 units; below it the sender alone on a 〒-right
    // envelope reads its edges with roundings of its own: up to 2 / zoom.
    for (const double zoom : {1.0, 0.6}) {
        for (const Case& c : kCases) {
            for (const int centred : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.name << " zoom " << zoom << (centred ? ", centred" : ""));
                PreviewState upright = senderState(c, false, zoom);
                PreviewState turned = senderState(c, true, zoom);
                upright.Settings.YokoCenter = centred;
                turned.Settings.YokoCenter = centred;
                const Drawn a = printed(upright, c.beside);
                const Drawn b = printed(turned, c.beside);
                ASSERT_EQ(a.texts.size(), b.texts.size());
                const bool backOfEnvelope1 = !c.beside && c.orientation == 1 && c.international == 0 && c.futoSize != 10;
                const double tolerance = backOfEnvelope1 ? 2 / zoom : 2;
                for (std::size_t i = 0; i < a.texts.size(); ++i) {
                    SCOPED_TRACE(a.texts[i].text.toStdString());
                    EXPECT_EQ(a.texts[i].text, b.texts[i].text);
                    EXPECT_EQ(a.texts[i].font, b.texts[i].font);
                    EXPECT_LE(std::abs(a.texts[i].reference.x() - b.texts[i].reference.x()), tolerance);
                    EXPECT_LE(std::abs(a.texts[i].reference.y() - b.texts[i].reference.y()), tolerance);
                }
                ASSERT_EQ(a.lines.size(), b.lines.size());
                for (std::size_t i = 0; i < a.lines.size(); ++i) {
                    // The same segment, drawn from either end; device pixels, 6 a unit.
                    const QPolygonF& pa = a.lines[i].points;
                    const QPolygonF& pb = b.lines[i].points;
                    const bool reversed = std::abs(pa[0].y() - pb[0].y()) > std::abs(pa[0].y() - pb[1].y());
                    for (int end = 0; end < 2; ++end) {
                        const QPointF d = pa[end] - pb[reversed ? 1 - end : end];
                        EXPECT_LE(std::abs(d.x()) / 6, tolerance);
                        EXPECT_LE(std::abs(d.y()) / 6, tolerance);
                    }
                }
            }
        }
    }
}

TEST_F(SenderLandscapeTwoTargets, TheLandscapeAddresseeDrawsTheSenderBesideIt)
{
    PreviewRenderers table;
    installSenderLandscapeRenderers(table);
    EXPECT_TRUE(table.PreviewSenderLandscape);
    DrawSenderLandscapeWithAddresseeEntry() = &DrawSenderLandscapeWithAddressee;
    ASSERT_TRUE(PreviewSenderLandscapeWithAddresseeEntry());

    for (const Case& c : {kCases[6], kCases[7], kCases[8]}) {
        SCOPED_TRACE(c.name);
        PreviewState state = senderState(c, false);
        state.AddressPolygon = Polygon::fromEdges(60, 80, 220, 300);
        state.Settings.AddresseeLines = addresseeAttributes();
        state.Texts.A.Jusho1 = u8("千代田区千代田一ー一");

        const auto senderPart = [&](const Drawn& all) {
            Drawn out;
            for (const platform::TextRun& run : all.texts) {
                if (run.text != state.Texts.A.Jusho1)
                    out.texts.push_back(run);
            }
            return out;
        };
        platform::RecordingDc paperDc(printerCaps());
        paperDc.setMapMode(platform::MM_LOENGLISH);
        DrawAddresseeLandscape(state, printerPage(state), paperDc);
        const Drawn paper = senderPart({paperDc.texts(), {}});
        platform::RecordingDc screenDc(screenCaps());
        PreviewAddresseeLandscape(state, screenDc);
        const Drawn screen = senderPart({screenDc.texts(), {}});

        const Drawn alone = printed(state, true);
        ASSERT_EQ(paper.texts.size(), alone.texts.size());
        ASSERT_EQ(screen.texts.size(), alone.texts.size());
        for (std::size_t i = 0; i < alone.texts.size(); ++i) {
            EXPECT_EQ(paper.texts[i].text, alone.texts[i].text);
            EXPECT_EQ(paper.texts[i].reference, alone.texts[i].reference);
            EXPECT_EQ(screen.texts[i].text, alone.texts[i].text);
        }
    }
}

// The page composition reaches the sender alone on a landscape envelope
// through the table the installer fills: on the back of a 〒-right envelope
// the lines run down the window, turned they lie as they read; the date
// turns with them.
TEST_F(SenderLandscapeTwoTargets, ThePageCompositionDrawsTheSenderAlone)
{
    PreviewRenderers table;
    installSenderLandscapeRenderers(table);
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        PreviewState state = senderState(kCases[0], turned);
        state.DataFileCreated = 1;
        state.ClientRect = turned ? QRect(0, 0, state.PageHeightPx, kBandPixels + state.PageWidthPx)
                                  : QRect(0, 0, state.PageWidthPx, state.PageHeightPx);
        state.Settings.SDate = 1;
        state.Settings.SDateFont = mincho();
        state.Texts.S.DateText = u8("令和八年十二月十二日");
        state.DateCentre = turned ? QPoint(300, 150) : QPoint(150, 300);
        platform::RecordingDc dc(screenCaps());
        DrawPreview(state, dc, table, nullptr);

        int lines = 0;
        bool date = false;
        for (const platform::TextRun& run : dc.texts()) {
            if (run.text == state.Texts.S.DateText) {
                date = true;
                EXPECT_EQ(run.font.escapement, turned ? 0 : -900);
            } else if (run.text == state.Texts.S.Yubin || run.text == state.Texts.S.Sonota2) {
                ++lines;
                EXPECT_EQ(run.font.escapement, turned ? 0 : -900);
            }
        }
        EXPECT_EQ(lines, 2);
        EXPECT_TRUE(date);
    }
}

} // namespace
