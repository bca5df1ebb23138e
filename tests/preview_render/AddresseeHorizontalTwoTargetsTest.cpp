// The horizontal addressee block drawn by the printer layout and by its
// preview twin from one preview state: every screen line stands where the
// printed one stands at the preview scale, off by at most a pixel for each
// size and gap stacked below it, plus two; then the sender beside it and the
// side note.

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/AddresseeHorizontalScreen.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "print/AddresseeHorizontalInputs.h"
#include "print/AddresseeHorizontalLayout.h"
#include "print/AddresseeHorizontalPrinter.h"
#include "print/DcTextExtent.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

// Every test in this fixture first installs the platform's face substitutes, so the printed and
// the shown runs are both recorded after that setup.
class AddresseeHorizontalTwoTargets : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// Builds the one preview state that both targets draw from: a horizontal addressee block at
// 20..220 × 130..330, the sender block below it, and a side note whose box is its centre (60, 100)
// plus or minus half its extent (32 along, 16 across), so 44..76 × 92..108.
PreviewState horizontalState()
{
    PreviewState s;
    s.PreviewScale = kScale;
    s.PageWidthPx = kPageWidthPixels;
    s.PageHeightPx = kPageLengthPixels;
    s.AddressPolygon = Polygon::fromEdges(20, 130, 220, 330);
    s.SenderPolygon = Polygon::fromEdges(10, 350, 110, 450);

    PreviewSettings& set = s.Settings;
    set.AMojiMuki = 1;
    set.AddresseeLines = addresseeAttributes();
    set.SenderLines = senderAttributes();
    set.AYubinIchi = 1;
    set.SYubinIchi = 1;
    set.AWakiBanmen = 1;
    set.SideNote.text = QString::fromUtf8("親展");
    set.SideNote.frame = 1;
    set.SideNote.size = 32;
    set.SideNote.face = mincho();
    set.SideNote.direction = 1;
    s.SideNoteCentre = QPoint(60, 100);
    s.SideNoteExtent = TextExtent{32, 16};
    s.SideNoteBox = EdgeBox{44, 92, 76, 108};

    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QStringLiteral("〒100-0001");
    a.Jusho1 = QString::fromUtf8("東京都千代田区千代田一ー一");
    a.Jusho2 = QString::fromUtf8("千代田ビル三階");
    a.Kaisha1 = QString::fromUtf8("株式会社見本");
    a.Mibun = QString::fromUtf8("営業部長");
    a.Namae = QString::fromUtf8("山田太郎様");
    a.Renmei1 = QString::fromUtf8("山田花子行");
    a.Renmei2 = QString::fromUtf8("三井銀行");
    a.NameLength = {4, 4, 4, 0};
    a.Honorifics = {QString::fromUtf8("様"), QString::fromUtf8("行"), QString(), QString()};

    PreviewSenderTexts& t = s.Texts.S;
    t.Yubin = QString::fromUtf8("1500001");
    t.Jusho1 = QString::fromUtf8("東京都渋谷区神宮前一ー二ー三");
    t.Namae = QString::fromUtf8("鈴木一郎");
    return s;
}

PrinterPage printerPage(const PreviewState& s)
{
    PrinterPage page;
    page.paper = plainPaper();
    page.texts = s.Texts;  // the page prints what the preview shows
    // Doubles the preview box and negates its y values, because MM_LOENGLISH logical y grows
    // upward: 44, 92, 76, 108 become 88, −184, 152, −216, and the across extent of 16 becomes a
    // height of 32.
    page.sideNoteBox = {s.SideNoteBox.left * 2, -s.SideNoteBox.top * 2, s.SideNoteBox.right * 2,
                        -s.SideNoteBox.bottom * 2};
    page.sideNoteHeight = s.SideNoteExtent.across * 2;
    return page;
}

// Records the printer layout's text runs on a printer-capability device set to MM_LOENGLISH.
std::vector<platform::TextRun> printed(const PreviewState& state)
{
    platform::RecordingDc paper(printerCaps());
    paper.setMapMode(platform::MM_LOENGLISH);
    DrawAddresseeHorizontal(state, printerPage(state), paper);
    return paper.texts();
}

// Takes the state by non-const reference, because the screen renderer's signature requires it.
std::vector<platform::TextRun> shown(PreviewState& state)
{
    platform::RecordingDc screen(screenCaps());
    PreviewAddresseeHorizontal(state, screen);
    return screen.texts();
}

// A labelled edit that is applied to a fresh state before both targets draw it.
struct Variant {
    const char* what;
    std::function<void(PreviewState&)> set;
};

TEST_F(AddresseeHorizontalTwoTargets, ScreenLinesArePrintedLinesAtThePreviewScale)
{
    const std::vector<Variant> variants = {
        {"fits, left-aligned", [](PreviewState&) {}},
        {"fits, centred", [](PreviewState& s) { s.Settings.YokoCenter = 1; }},
        {"shrunk to about 0.7, clearance 5",
         [](PreviewState& s) {
             s.AddressPolygon = Polygon::fromEdges(20, 130, 220, 240);
             s.Settings.AddresseeLines.clearance = 5;
         }},
        {"small honorifics, centred",
         [](PreviewState& s) {
             s.Settings.KeishoIkiSmall = 1;
             s.Settings.YokoCenter = 1;
         }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        PreviewState state = horizontalState();
        // Turns the side note off so that only block lines are paired; with it on, the note is
        // drawn as the last run, as the next test shows.
        state.Settings.AWakiBanmen = 0;
        v.set(state);
        const std::vector<platform::TextRun> p = printed(state);
        const std::vector<platform::TextRun> s = shown(state);
        // Runs are compared index by index, so both targets must emit the same lines in the same
        // order.
        ASSERT_EQ(p.size(), s.size());
        ASSERT_GE(p.size(), 10u);
        // Line tops from the bottom of the block: the n-th has n sizes and
        // about as many gaps stacked below it.
        std::set<double, std::greater<>> tops;
        for (const platform::TextRun& run : s)
            tops.insert(run.reference.y());
        for (std::size_t i = 0; i < p.size(); ++i) {
            SCOPED_TRACE(testing::Message() << i << " " << p[i].text.toStdString());
            EXPECT_EQ(s[i].text, p[i].text);
            EXPECT_EQ(s[i].align, p[i].align);
            EXPECT_EQ(s[i].color, p[i].color);
            EXPECT_EQ(p[i].font.escapement, 0);
            EXPECT_EQ(s[i].font.escapement, 0);
            EXPECT_EQ(s[i].font.faceName, p[i].font.faceName);
            const auto rank = static_cast<double>(std::distance(tops.begin(), tops.find(s[i].reference.y())) + 1);
            const double bound = 2 * rank + 2;
            // The printed x, scaled to preview pixels, should match the screen x.
            EXPECT_LE(std::abs(s[i].reference.x() - p[i].reference.x() * kScale), bound);
            // Logical y is negative below the origin, so the screen y plus the scaled printed y
            // should come to about zero.
            EXPECT_LE(std::abs(s[i].reference.y() + p[i].reference.y() * kScale), bound);
            EXPECT_LE(std::abs(s[i].font.height - p[i].font.height * kScale), 1.0);
        }
    }
}

TEST_F(AddresseeHorizontalTwoTargets, HorizontalSenderBesideWhateverTheSendersWritingThenTheSideNote)
{
    for (const int senderWriting : {0, 1}) {
        SCOPED_TRACE(senderWriting);
        PreviewState state = horizontalState();
        state.BothSides = 1;
        state.Settings.SMojiMuki = senderWriting;

        // Both stubs are put back before any assertion runs, so an ASSERT that returns early
        // cannot leave a counting stub installed for later tests.
        const ScreenBlockRenderer savedScreen = PreviewSenderHorizontalWithAddresseeEntry();
        const PrinterBlockLayout savedPrinter = DrawSenderHorizontalWithAddresseeEntry();
        int screenCalls = 0;
        int printerCalls = 0;
        PreviewSenderHorizontalWithAddresseeEntry() = [&](PreviewState&, platform::Dc&) { ++screenCalls; };
        DrawSenderHorizontalWithAddresseeEntry() = [&](const PreviewState&, const PrinterPage&, platform::Dc&) {
            ++printerCalls;
        };
        const auto screenRuns = shown(state);
        const auto paperRuns = printed(state);
        PreviewSenderHorizontalWithAddresseeEntry() = savedScreen;
        DrawSenderHorizontalWithAddresseeEntry() = savedPrinter;
        // Each target goes through the horizontal-sender entry exactly once, whether the sender's
        // own writing is horizontal or vertical.
        EXPECT_EQ(screenCalls, 1);
        EXPECT_EQ(printerCalls, 1);
        for (const auto& runs : {screenRuns, paperRuns}) {
            ASSERT_FALSE(runs.empty());
            for (const platform::TextRun& run : runs)
                EXPECT_NE(run.text, state.Texts.S.Jusho1);   // no vertical sender in its place
            // On both targets the side note comes after every block line.
            EXPECT_EQ(runs.back().text, state.Settings.SideNote.text);
        }
    }
}

// The installer fills the horizontal addressee entry and leaves the vertical entry empty.
TEST_F(AddresseeHorizontalTwoTargets, RendererTableInstallerFillsItsEntry)
{
    PreviewRenderers table;
    installAddresseeHorizontalRenderer(table);
    EXPECT_TRUE(static_cast<bool>(table.PreviewAddresseeHorizontal));
    EXPECT_FALSE(static_cast<bool>(table.PreviewAddresseeVertical));
}

} // namespace
