// The horizontal sender block drawn by the printer layouts and by their
// preview twins from one preview state, alone and beside the vertical
// addressee: every screen line stands where the printed one stands at the
// preview scale, off by at most a pixel for each size and gap stacked below
// it and two more; the dividing line likewise.

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/SenderHorizontalScreenRenderers.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/SenderHorizontalPrinterLayouts.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// Each test starts with the face substitutes installed, and both beside entry points are put back
// to null afterwards, so a pointer set by one test (as the vertical-addressee test does) never
// reaches a later test.
class SenderHorizontalTwoTargets : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
    // The beside entries are the program's; leave them as found.
    void TearDown() override
    {
        DrawSenderHorizontalWithAddresseeEntry() = nullptr;
        PreviewSenderHorizontalWithAddresseeEntry() = nullptr;
    }
};

// One preview state shared by all three tests: an addressee block, a sender block large enough
// that no line is cut, a separator and a date, all turned on.
PreviewState senderState()
{
    PreviewState s;
    s.PreviewScale = kScale;
    s.PageWidthPx = kPageWidthPixels;
    s.PageHeightPx = kPageLengthPixels;
    s.AddressPolygon = Polygon::fromEdges(20, 50, 220, 280);
    s.SenderPolygon = Polygon::fromEdges(13, 290, 201, 450);   // 376 x 320 units: everything fits

    PreviewSettings& set = s.Settings;
    set.AddresseeLines = addresseeAttributes();
    set.SenderLines = senderAttributes();
    set.SMojiMuki = 1;
    set.SYubinIchi = 1;
    set.Shikirisen = 1;
    set.SDate = 1;
    set.SDateSize = 16;
    set.SDateFont = mincho();
    s.DateBox = EdgeBox{150, 270, 230, 286};

    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QString::fromUtf8("1000001");
    a.Jusho1 = QString::fromUtf8("東京都千代田区千代田一ー一");
    a.Namae = QString::fromUtf8("山田太郎様");
    // Only the first of the four name lines has a length, matching the single name given.
    a.NameLength = {4, 0, 0, 0};
    a.Honorifics = {QString::fromUtf8("様"), QString(), QString(), QString()};

    PreviewSenderTexts& t = s.Texts.S;
    t.Yubin = QString::fromUtf8("1500001");
    t.Jusho1 = QString::fromUtf8("東京都渋谷区神宮前一ー二ー三");
    t.Jusho2 = QString::fromUtf8("神宮前ハイツ二〇一");
    t.Kaisha1 = QString::fromUtf8("見本商事株式会社");
    t.Mibun = QString::fromUtf8("営業部長");
    // The two （連名） markers split this name into three lines.
    t.Namae = QString::fromUtf8("鈴木一郎（連名）鈴木花子（連名）鈴木次郎");
    t.Sonota1 = QString::fromUtf8("電話〇三ー一二三四");
    t.Sonota2 = QString::fromUtf8("sender@example.jp");
    t.DateText = QString::fromUtf8("令和八年十二月十二日");
    return s;
}

PrinterPage printerPage(const PreviewState& s)
{
    PrinterPage page;
    page.paper = plainPaper();
    page.texts = s.Texts;  // the page prints what the preview shows
    // Preview pixels become page units by doubling, and y is negated because MM_LOENGLISH counts
    // upward: a date top of 270 becomes -540.
    page.dateBox = {s.DateBox.left * 2, -s.DateBox.top * 2, s.DateBox.right * 2, -s.DateBox.bottom * 2};
    return page;
}

struct Drawn {
    std::vector<platform::TextRun> texts;
    std::vector<platform::ShapeCall> shapes;
};

using PrinterLayout = void (*)(const PreviewState&, const PrinterPage&, platform::Dc&);
using ScreenLayout = void (*)(PreviewState&, platform::Dc&);

// Records in MM_LOENGLISH, so text reference points come out in page units with y negative below
// the origin.
Drawn printed(PrinterLayout layout, const PreviewState& state)
{
    platform::RecordingDc dc(printerCaps());
    dc.setMapMode(platform::MM_LOENGLISH);
    layout(state, printerPage(state), dc);
    return {dc.texts(), dc.shapes()};
}

// Records in screen pixels; dividing by kScale brings them into the page units that printed()
// reports.
Drawn shown(ScreenLayout layout, PreviewState& state)
{
    platform::RecordingDc dc(screenCaps());
    layout(state, dc);
    return {dc.texts(), dc.shapes()};
}

// The sender's runs (the addressee's are the vertical block's business).
std::vector<platform::TextRun> senderRuns(const std::vector<platform::TextRun>& runs)
{
    std::vector<platform::TextRun> out;
    for (const platform::TextRun& run : runs) {
        if (!run.vertical)
            out.push_back(run);
    }
    return out;
}

// Page units of both, compared line by line; the lines are stacked from the
// bottom, so the last one has the fewest truncations below it.
void expectAgreement(const Drawn& paper, const Drawn& screen, bool separator)
{
    const std::vector<platform::TextRun> p = senderRuns(paper.texts);
    const std::vector<platform::TextRun> s = senderRuns(screen.texts);
    ASSERT_EQ(p.size(), s.size());
    ASSERT_GE(p.size(), 2u);
    // Only the last run, the date, has no stacked lines below it.
    const std::size_t lines = p.size() - 1;   // the date comes last
    for (std::size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << " " << p[i].text.toStdString());
        EXPECT_EQ(s[i].text, p[i].text);
        EXPECT_EQ(s[i].align, p[i].align);
        EXPECT_EQ(s[i].color, p[i].color);
        EXPECT_EQ(p[i].font.escapement, 0);
        EXPECT_EQ(s[i].font.escapement, 0);
        // The screen font must be the printed height scaled to the preview, within one pixel.
        EXPECT_LE(std::abs(s[i].font.height - p[i].font.height * kScale), 1.0);
        // Each line further from the bottom gets two more pixels of slack, plus two for every
        // line: with 4 lines, i = 0 gives k = 9 and allows 11 pixels, while the date gives k = 0
        // and allows 2.
        const int k = i < lines ? static_cast<int>(2 * (lines - i)) + 1 : 0;
        const double tolerance = (k + 2) / kScale;
        // Horizontal placement does not depend on stacking, so x keeps the fixed two-pixel
        // allowance.
        EXPECT_LE(std::abs(s[i].reference.x() / kScale - p[i].reference.x()), 2 / kScale);
        // Screen y grows downward and printer y grows upward from the top, so the two cancel when
        // added.
        EXPECT_LE(std::abs(s[i].reference.y() / kScale + p[i].reference.y()), tolerance);
    }
    const auto lineCalls = [](const std::vector<platform::ShapeCall>& shapes) {
        std::vector<platform::ShapeCall> out;
        for (const platform::ShapeCall& shape : shapes) {
            if (shape.kind == platform::ShapeCall::Line)
                out.push_back(shape);
        }
        return out;
    };
    const auto paperLines = lineCalls(paper.shapes);
    const auto screenLines = lineCalls(screen.shapes);
    ASSERT_EQ(paperLines.size(), separator ? 1u : 0u);
    ASSERT_EQ(screenLines.size(), paperLines.size());
    if (separator) {
        // Device pixels: 6 a unit on the 600 dpi printer, 2 a unit on screen.
        const QPolygonF& pp = paperLines[0].points;
        const QPolygonF& sp = screenLines[0].points;
        // This is the same slack as the topmost line, 2 × lines + 1 + 2 pixels, because the
        // separator sits above every line.
        const double tolerance = (2 * lines + 3) / kScale;
        for (int end = 0; end < 2; ++end) {
            EXPECT_LE(std::abs(sp[end].x() / kScale - pp[end].x() / 6), 2 / kScale);
            EXPECT_LE(std::abs(sp[end].y() / kScale - pp[end].y() / 6), tolerance);
        }
        // The printed separator is drawn in colour 0.
        EXPECT_EQ(paperLines[0].pen.color, 0u);
    }
}

TEST_F(SenderHorizontalTwoTargets, AloneAndBesideAgreeOnPaperAndScreen)
{
    // Both YokoCenter settings are checked. The alone layout must draw no line; the beside layout
    // draws one, because Shikirisen is on.
    for (int centred = 0; centred < 2; ++centred) {
        SCOPED_TRACE(centred ? "centred" : "from each line's head");
        PreviewState state = senderState();
        state.Settings.YokoCenter = centred;
        expectAgreement(printed(DrawSenderHorizontal, state), shown(PreviewSenderHorizontal, state), false);
        expectAgreement(printed(DrawSenderHorizontalWithAddressee, state),
                        shown(PreviewSenderHorizontalWithAddressee, state), true);
    }
}

TEST_F(SenderHorizontalTwoTargets, BesideSitsTwoUnitsLowerThanAlone)
{
    PreviewState state = senderState();
    state.Settings.Shikirisen = 0;
    const Drawn alone = printed(DrawSenderHorizontal, state);
    const Drawn beside = printed(DrawSenderHorizontalWithAddressee, state);
    ASSERT_EQ(alone.texts.size(), beside.texts.size());
    // The last run, the date, is left out of the comparison. Every other beside line is two units
    // lower, which is two more negative in MM_LOENGLISH.
    for (std::size_t i = 0; i + 1 < alone.texts.size(); ++i)
        EXPECT_EQ(beside.texts[i].reference.y(), alone.texts[i].reference.y() - 2);
    // With Shikirisen off, the beside layout draws no separator.
    EXPECT_TRUE(beside.shapes.empty());
    // Four name lines at most: the two markers give three.
    int names = 0;
    for (const platform::TextRun& run : alone.texts)
        names += run.text.startsWith(QString::fromUtf8("鈴木")) ? 1 : 0;
    EXPECT_EQ(names, 3);
}

TEST_F(SenderHorizontalTwoTargets, TheVerticalAddresseeDrawsTheHorizontalSenderBesideIt)
{
    PreviewState state = senderState();
    // With BothSides set and the entry installed, the vertical addressee layout also draws the
    // horizontal sender block.
    state.BothSides = 1;
    PreviewRenderers table;
    installSenderHorizontalRenderers(table);
    EXPECT_TRUE(table.PreviewSenderHorizontal);
    // The printer's beside entry must be set by hand here; TearDown clears it again.
    DrawSenderHorizontalWithAddresseeEntry() = &DrawSenderHorizontalWithAddressee;

    const Drawn paper = printed(DrawAddresseeVertical, state);
    const Drawn screen = shown(PreviewAddresseeVertical, state);
    expectAgreement(paper, screen, true);
    const std::vector<platform::TextRun> sender = senderRuns(paper.texts);
    ASSERT_FALSE(sender.empty());
    EXPECT_EQ(sender.front().text, state.Texts.S.Yubin);
    // The vertical layout yields as many sender runs as a direct call to the beside layout, so it
    // draws the whole sender block.
    EXPECT_EQ(senderRuns(printed(DrawSenderHorizontalWithAddressee, state).texts).size(), sender.size());
}

} // namespace
