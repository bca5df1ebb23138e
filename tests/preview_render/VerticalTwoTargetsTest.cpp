// The vertical blocks drawn by the printer layouts and by their preview
// twins from one preview state: every screen text stands where the printed
// one stands divided by the preview scale, within a pixel, except where the
// two are meant to differ.

#include "preview/PreviewState.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/VerticalPrinterLayouts.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// Each test first calls platform::installFaceSubstitutes, so the printer and screen recording DCs
// both measure text with the same faces.
class VerticalTwoTargets : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// Builds one state with BothSides set, both frames, the side note and the date filled in. A single
// DrawAddresseeVertical or PreviewAddresseeVertical call then draws the addressee, the sender
// beside it, the side note and the date together. That lets the test pair printed and shown runs
// one to one.
PreviewState fullState()
{
    PreviewState s;
    s.PreviewScale = kScale;
    s.PageWidthPx = kPageWidthPixels;
    s.PageHeightPx = kPageLengthPixels;
    s.AddressPolygon = Polygon::fromEdges(20, 50, 220, 450);
    s.SenderPolygon = Polygon::fromEdges(10, 150, 110, 450);
    s.BothSides = 1;

    PreviewSettings& set = s.Settings;
    set.AddresseeLines = addresseeAttributes();
    set.SenderLines = senderAttributes();
    // A name size whose spreading divides evenly on both targets, so that no
    // remainder adds up along the run.
    setLine(set.SenderLines, FormLine::Namae, lineAttribute(20, 36, 8));
    set.AYubinIchi = 1;
    set.AMibun = 0;
    set.KeishoIkiSmall = 1;
    set.SMojiMuki = 0;
    set.SYubinIchi = 1;
    set.SDate = 1;
    set.SDateSize = 16;
    set.SDateFont = mincho();
    set.AWakiBanmen = 1;
    set.SideNote.text = QString::fromUtf8("親展");
    set.SideNote.frame = 1;
    set.SideNote.size = 32;
    set.SideNote.face = mincho();
    set.SideNote.direction = 0;
    s.SideNoteCentre = QPoint(60, 100);
    s.SideNoteExtent = TextExtent{32, 16};
    s.SideNoteBox = EdgeBox{52, 84, 68, 116};
    s.DateBox = EdgeBox{30, 300, 38, 380};

    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QString::fromUtf8("1000001");
    a.Jusho1 = QString::fromUtf8("東京都千代田区千代田一ー一");
    a.Jusho2 = QString::fromUtf8("千代田ビル三階");
    a.Mibun = QString::fromUtf8("部長");
    a.Namae = QString::fromUtf8("山田太郎様");
    a.Renmei1 = QString::fromUtf8("山田花子行");
    // The counts 4 and 4 cover the four characters before 様 in Namae and before 行 in Renmei1,
    // matching the Honorifics entries.
    a.NameLength = {4, 4, 0, 0};
    a.Honorifics = {QString::fromUtf8("様"), QString::fromUtf8("行"), QString(), QString()};

    PreviewSenderTexts& t = s.Texts.S;
    t.Yubin = QString::fromUtf8("1500001");
    t.Jusho1 = QString::fromUtf8("東京都渋谷区神宮前一ー二ー三");
    t.Kaisha1 = QString::fromUtf8("見本商事株式会社");
    // A title of 60 copies of one character, long enough that the first test can check it still
    // comes out as a single run on both targets.
    t.Mibun = QString(60, QChar(0x5f79));
    t.Namae = QString::fromUtf8("鈴木一郎（連名）鈴木花子");
    t.Sonota1 = QString::fromUtf8("電話〇三ー一二三四");
    t.DateText = QString::fromUtf8("令和八年十二月十二日");
    return s;
}

// The printer page that matches the state: no offsets or margins, the side
// note and date boxes as the dispatcher places them (pixels / scale, y up).
PrinterPage printerPage(const PreviewState& s)
{
    PrinterPage page;
    page.paper = plainPaper();
    page.texts = s.Texts;  // the page prints what the preview shows
    // Preview pixels become page units by doubling and negating y. For example, SideNoteBox {52,
    // 84, 68, 116} becomes {104, -168, 136, -232}, and the side note's across extent of 32 becomes
    // a height of 64.
    page.sideNoteBox = {s.SideNoteBox.left * 2, -s.SideNoteBox.top * 2, s.SideNoteBox.right * 2,
                        -s.SideNoteBox.bottom * 2};
    page.sideNoteHeight = s.SideNoteExtent.across * 2;
    page.dateBox = {s.DateBox.left * 2, -s.DateBox.top * 2, s.DateBox.right * 2, -s.DateBox.bottom * 2};
    return page;
}

// Runs are compared by index, so both targets must emit the same texts in the same order. Any
// reordering on one side fails every later pair.
TEST_F(VerticalTwoTargets, ScreenRunsArePrinterRunsAtThePreviewScale)
{
    PreviewState state = fullState();
    platform::RecordingDc paper(printerCaps());
    paper.setMapMode(platform::MM_LOENGLISH);
    DrawAddresseeVertical(state, printerPage(state), paper);
    platform::RecordingDc screen(screenCaps());
    PreviewAddresseeVertical(state, screen);

    const std::vector<platform::TextRun> printed = paper.texts();
    const std::vector<platform::TextRun> shown = screen.texts();
    ASSERT_EQ(printed.size(), shown.size());
    // The sender's 60-character title is one whole run on both.
    const auto wholeTitle = [&](const std::vector<platform::TextRun>& runs) {
        return std::count_if(runs.begin(), runs.end(),
                             [&](const platform::TextRun& r) { return r.text == state.Texts.S.Mibun; });
    };
    EXPECT_EQ(wholeTitle(printed), 1);
    EXPECT_EQ(wholeTitle(shown), 1);
    int titleRuns = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const platform::TextRun& p = printed[i];
        const platform::TextRun& s = shown[i];
        SCOPED_TRACE(testing::Message() << i << " " << p.text.toStdString());
        EXPECT_EQ(s.text, p.text);
        EXPECT_EQ(s.font.faceName, p.font.faceName);
        EXPECT_EQ(s.color, p.color);
        EXPECT_EQ(s.align, p.align);
        // Printed runs are rotated by +900 and shown runs by -900. Each sign is checked exactly,
        // not just the size of the angle.
        EXPECT_EQ(p.font.escapement, 900);
        EXPECT_EQ(s.font.escapement, -900);
        EXPECT_LE(std::abs(s.font.height - p.font.height * kScale), 1.0);
        EXPECT_LE(std::abs(s.font.width - p.font.width * kScale), 1.0);
        // Printed y is negative because the page runs y up. A paper run at y = -300 must appear at
        // about 150 on the screen at scale 0.5.
        EXPECT_LE(std::abs(s.reference.y() + p.reference.y() * kScale), 1.0);
        const double dx = s.reference.x() - p.reference.x() * kScale;
        // The title above the name is one unit off centre toward the company
        // lines on paper and one pixel the other way on screen.
        const bool titleAbove = p.font.height == 24 && i < 40;
        if (titleAbove) {
            ++titleRuns;
            EXPECT_DOUBLE_EQ(dx, 1.5);
        } else {
            EXPECT_LE(std::abs(dx), 1.0);
        }
    }
    EXPECT_EQ(titleRuns, 3);   // 部, a blank, 長
    EXPECT_EQ(paper.shapes().size(), 1u);   // the side-note frame
    EXPECT_EQ(screen.shapes().size(), 1u);
}

// The sender block's lines, sizes and frame are set so its shrink factor is 0.95. The printed
// alone and beside layouts then differ in the first run's height, while the two screen layouts
// must agree run for run in position and font.
TEST_F(VerticalTwoTargets, OnlyThePrintedSenderBesideTheAddresseeRoundsItsShrinkUp)
{
    // U = 0.95 for the sender block.
    PreviewState state = fullState();
    // Texts.S is cleared so only the four lines sized by setLine below are drawn.
    state.Texts.S = {};
    state.Texts.S.Jusho1 = QString::fromUtf8("東京都");
    state.Texts.S.Kaisha1 = QString::fromUtf8("見本商事");
    state.Texts.S.Namae = QString::fromUtf8("山田");
    state.Texts.S.Sonota1 = QString::fromUtf8("電話");
    setLine(state.Settings.SenderLines, FormLine::Jusho1, lineAttribute(0, 16, 2));
    setLine(state.Settings.SenderLines, FormLine::Kaisha1, lineAttribute(0, 20, 8));
    setLine(state.Settings.SenderLines, FormLine::Namae, lineAttribute(0, 32, 10));
    setLine(state.Settings.SenderLines, FormLine::Last, lineAttribute(0, 20, 8));
    // A 57-pixel-wide sender frame is what makes the four set lines shrink.
    state.SenderPolygon = Polygon::fromEdges(100, 50, 157, 450);
    // The date is turned off so it adds no run to either count.
    state.Settings.SDate = 0;
    const PrinterPage page = printerPage(state);

    const auto printed = [&](void (*layout)(const PreviewState&, const PrinterPage&, platform::Dc&)) {
        platform::RecordingDc dc(printerCaps());
        dc.setMapMode(platform::MM_LOENGLISH);
        layout(state, page, dc);
        return dc.texts();
    };
    const auto shown = [&](void (*layout)(PreviewState&, platform::Dc&)) {
        platform::RecordingDc dc(screenCaps());
        layout(state, dc);
        return dc.texts();
    };
    const auto alone = printed(DrawSenderVertical);
    const auto beside = printed(DrawSenderVerticalWithAddressee);
    ASSERT_EQ(alone.size(), beside.size());
    // Jusho1 is set at 16. Printed alone it comes out at 14, printed beside the addressee at 16.
    EXPECT_EQ(alone[0].font.height, 14);
    EXPECT_EQ(beside[0].font.height, 16);
    const auto screenAlone = shown(PreviewSenderVertical);
    const auto screenBeside = shown(PreviewSenderVerticalWithAddressee);
    ASSERT_EQ(screenAlone.size(), screenBeside.size());
    for (std::size_t i = 0; i < screenAlone.size(); ++i) {
        EXPECT_EQ(screenAlone[i].reference, screenBeside[i].reference);
        EXPECT_EQ(screenAlone[i].font, screenBeside[i].font);
    }
}

// SMojiMuki = 1 makes the sender horizontal, and AWakiBanmen = 0 keeps the side note out. With no
// entry installed, the vertical addressee must skip the sender entirely, so no Jusho1 run appears.
TEST_F(VerticalTwoTargets, HorizontalSenderBesideIsTakenFromItsEntryOrSkipped)
{
    PreviewState state = fullState();
    state.Settings.SMojiMuki = 1;
    state.Settings.AWakiBanmen = 0;
    platform::RecordingDc withoutEntry(screenCaps());
    PreviewAddresseeVertical(state, withoutEntry);
    for (const platform::TextRun& run : withoutEntry.texts())
        EXPECT_NE(run.text, state.Texts.S.Jusho1);

    int calls = 0;
    // The stub draws nothing, so the run count stays the same as without the entry. The entry is
    // reset to nullptr right after the call so later tests see it unset.
    PreviewSenderHorizontalWithAddresseeEntry() = [&](PreviewState&, platform::Dc&) { ++calls; };
    platform::RecordingDc withEntry(screenCaps());
    PreviewAddresseeVertical(state, withEntry);
    PreviewSenderHorizontalWithAddresseeEntry() = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(withEntry.texts().size(), withoutEntry.texts().size());

    int printedCalls = 0;
    // The printed path must call its own entry exactly once, just as the preview path does.
    DrawSenderHorizontalWithAddresseeEntry() = [&](const PreviewState&, const PrinterPage&, platform::Dc&) {
        ++printedCalls;
    };
    platform::RecordingDc paper(printerCaps());
    paper.setMapMode(platform::MM_LOENGLISH);
    DrawAddresseeVertical(state, printerPage(state), paper);
    DrawSenderHorizontalWithAddresseeEntry() = nullptr;
    EXPECT_EQ(printedCalls, 1);
}

} // namespace
