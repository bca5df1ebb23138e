// The landscape addressee block drawn by the printer layout and by its
// preview twin from one preview state: every screen line stands where the
// printed one stands at the preview scale, off by at most a pixel for each
// size and gap stacked before it, plus two, whether the preview shows the
// envelope upright (lines running up the window) or turned (lines lying as
// read); the print is the same, within 2 units, whichever way the preview
// is turned. Then the sender beside it, the side note and the renderer table.

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/AddresseeLandscapeScreen.h"
#include "print/AddresseeLandscapeInputs.h"
#include "print/AddresseeLandscapePrinter.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

constexpr int kBand = 24;

class AddresseeLandscapeTwoTargets : public ::testing::Test {
protected:
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// 〒右, block at 40..140 x 100..400 page pixels; turned, the preview shows it
// at 62..362 x 64..164 (x = page length − page y, y = page x + band).
PreviewState landscapeState(int turned)
{
    PreviewState s;
    s.PreviewScale = kScale;
    s.PageWidthPx = kPageWidthPixels;
    s.PageHeightPx = kPageLengthPixels;
    s.CaptionBandPx = kBand;
    s.EnvelopeOrientation = 1;
    s.PreviewTurned = turned;
    s.AddressPolygon = turned ? Polygon::fromEdges(62, 64, 362, 164) : Polygon::fromEdges(40, 100, 140, 400);

    PreviewSettings& set = s.Settings;
    set.AMojiMuki = 1;
    set.AddresseeLines = addresseeAttributes();
    set.AddresseeLines.kokusaiPostcodeSpacing = 12;
    set.AYubinIchi = 1;
    set.Stamps.face = QStringLiteral("MS UI Gothic");
    set.SideNote.text = QString::fromUtf8("親展");
    set.SideNote.frame = 1;
    set.SideNote.size = 32;
    set.SideNote.face = mincho();
    set.SideNote.direction = 0;
    s.SideNoteCentre = QPoint(60, 60);
    s.SideNoteExtent = TextExtent{32, 16};
    s.SideNoteBox = EdgeBox{52, 44, 68, 76};

    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QStringLiteral("〒100-0001");
    a.PostcodeDigits = QStringLiteral("1000001");
    a.Jusho1 = QString::fromUtf8("東京都千代田区千代田一ー一");
    a.Jusho2 = QString::fromUtf8("千代田ビル三階");
    a.Kaisha1 = QString::fromUtf8("株式会社見本");
    a.Mibun = QString::fromUtf8("営業部長");
    a.Namae = QString::fromUtf8("山田太郎様");
    a.Renmei1 = QString::fromUtf8("山田花子行");
    a.NameLength = {4, 4, 0, 0};
    a.Honorifics = {QString::fromUtf8("様"), QString::fromUtf8("行"), QString(), QString()};
    return s;
}

void makeInternational(PreviewState& s)
{
    s.International = 1;
    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QStringLiteral("100-0001 TOKYO");
    a.Jusho1 = QStringLiteral("1-1 Chiyoda, Chiyoda-ku");
    a.Jusho2 = QStringLiteral("Chiyoda Building 3F");
    a.Kaisha1 = QStringLiteral("Mihon Co., Ltd.");
    a.Mibun = QStringLiteral("Sales Manager");
    a.Namae = QStringLiteral("Mr. John Smith");
    a.Renmei1 = QStringLiteral("Mrs. Jane Smith");
    a.NameLength = {10, 10, 0, 0};
    a.Honorifics = {QStringLiteral("Mr."), QStringLiteral("Mrs."), QString(), QString()};
}

PrinterPage printerPage(const PreviewState& s)
{
    PrinterPage page;
    page.paper = plainPaper();
    page.texts = s.Texts;  // the page prints what the preview shows
    page.sideNoteBox = {s.SideNoteBox.left * 2, -s.SideNoteBox.top * 2, s.SideNoteBox.right * 2,
                        -s.SideNoteBox.bottom * 2};
    page.sideNoteHeight = s.SideNoteExtent.across * 2;
    return page;
}

std::vector<platform::TextRun> printed(const PreviewState& state)
{
    platform::RecordingDc paper(printerCaps());
    paper.setMapMode(platform::MM_LOENGLISH);
    DrawAddresseeLandscape(state, printerPage(state), paper);
    return paper.texts();
}

std::vector<platform::TextRun> shown(PreviewState& state)
{
    platform::RecordingDc screen(screenCaps());
    PreviewAddresseeLandscape(state, screen);
    return screen.texts();
}

// A screen point in page pixels (the turned preview read back: 〒右 shows
// the page's y from its bottom along x, 〒左 from its top, and its x below
// the band, 〒左 from the right edge).
QPointF pagePixels(const PreviewState& s, QPointF p)
{
    if (!s.PreviewTurned)
        return p;
    if (s.EnvelopeOrientation == 2)
        return {s.PageWidthPx - (p.y() - s.CaptionBandPx), p.x()};
    return {p.y() - s.CaptionBandPx, s.PageHeightPx - p.x()};
}

// The 〒左 frame on a turned preview: the same page block as landscapeState's.
void turnLeft(PreviewState& s)
{
    s.EnvelopeOrientation = 2;
    if (s.PreviewTurned)
        s.AddressPolygon = Polygon::fromEdges(100, 120, 400, 220);
}

// Whether a text is the first part of one of the block's lines.
bool startsALine(const PreviewState& s, const QString& text)
{
    const PreviewAddresseeTexts& a = s.Texts.A;
    for (const QString& line : {a.Yubin, a.Jusho1, a.Jusho2, a.Kaisha1, a.Kaisha2, a.Mibun, a.Namae, a.Renmei1,
                                a.Renmei2, a.Renmei3, QStringLiteral("TOKYO JAPAN")}) {
        if (!line.isEmpty() && line.startsWith(text))
            return true;
    }
    return false;
}

struct Variant {
    const char* what;
    std::function<void(PreviewState&)> set;
};

TEST_F(AddresseeLandscapeTwoTargets, ScreenLinesArePrintedLinesAtThePreviewScale)
{
    const std::vector<Variant> variants = {
        {"domestic, fits", [](PreviewState&) {}},
        {"domestic, centred", [](PreviewState& s) { s.Settings.YokoCenter = 1; }},
        {"domestic, shrunk, clearance 5, small 行",
         [](PreviewState& s) {
             s.Settings.AddresseeLines.clearance = 5;
             s.Settings.KeishoIkiSmall = 1;
             // Only 60 of 140 page pixels across: the lines shrink.
             if (s.EnvelopeOrientation == 2)
                 s.AddressPolygon = s.PreviewTurned ? Polygon::fromEdges(100, 120, 400, 180)
                                                    : Polygon::fromEdges(80, 100, 140, 400);
             else
                 s.AddressPolygon = s.PreviewTurned ? Polygon::fromEdges(62, 104, 362, 164)
                                                    : Polygon::fromEdges(40, 100, 100, 400);
         }},
        {"international", [](PreviewState& s) { makeInternational(s); }},
        {"international, business reply",
         [](PreviewState& s) {
             makeInternational(s);
             s.Settings.Stamps.print = 1;
             s.Settings.Stamps.feeKind = 0;
         }},
    };
    for (const int orientation : {1, 2}) {
        for (const int turned : {0, 1}) {
            for (const Variant& v : variants) {
                SCOPED_TRACE(testing::Message() << v.what << (turned ? ", turned" : ", upright") << ", " << orientation);
                PreviewState state = landscapeState(turned);
                state.Settings.AWakiBanmen = 0;
                if (orientation == 2)
                    turnLeft(state);
                v.set(state);
                const std::vector<platform::TextRun> p = printed(state);
                const std::vector<platform::TextRun> s = shown(state);
                ASSERT_EQ(p.size(), s.size());
                ASSERT_GE(p.size(), 8u);
                // The n-th line from the block's far edge has n sizes and about
                // as many gaps stacked before it.
                // 〒右 stacks from the right edge, 〒左 from the left.
                const int far = orientation == 2 ? -1 : 1;
                std::set<int, std::greater<>> across;
                for (const platform::TextRun& run : p)
                    across.insert(far * int(run.reference.x()));
                for (std::size_t i = 0; i < p.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << i << " " << p[i].text.toStdString());
                    EXPECT_EQ(s[i].text, p[i].text);
                    EXPECT_EQ(s[i].align, p[i].align);
                    EXPECT_EQ(s[i].font.faceName, p[i].font.faceName);
                    EXPECT_EQ(p[i].font.escapement, -900 * far);
                    EXPECT_EQ(s[i].font.escapement, turned ? 0 : 900 * far);
                    // Both run up the page with their tops toward its left edge
                    // (〒右), or down with their tops toward its right edge.
                    EXPECT_NEAR(p[i].deviceAngle, -90 * far, 1e-9);
                    const auto rank =
                        double(std::distance(across.begin(), across.find(far * int(p[i].reference.x()))) + 1);
                    const double bound = 2 * rank + 2;
                    // A name's later parts stand after the name part's extent,
                    // the clearance and the small character's offset, each
                    // measured or truncated on its own target.
                    const double alongBound = startsALine(state, p[i].text) ? bound : bound + 3;
                    const QPointF page = pagePixels(state, s[i].reference);
                    EXPECT_LE(std::abs(page.x() - p[i].reference.x() * kScale), bound);
                    EXPECT_LE(std::abs(page.y() + p[i].reference.y() * kScale), alongBound);
                    EXPECT_LE(std::abs(s[i].font.height - p[i].font.height * kScale), 1.0);
                }
            }
        }
    }
}

TEST_F(AddresseeLandscapeTwoTargets, PrintIsTheSameWhicheverWayThePreviewIsTurned)
{
    for (const int orientation : {1, 2}) {
        for (const bool international : {false, true}) {
            SCOPED_TRACE(testing::Message() << orientation << " " << international);
            PreviewState upright = landscapeState(0);
            PreviewState turned = landscapeState(1);
            for (PreviewState* s : {&upright, &turned}) {
                s->EnvelopeOrientation = orientation;
                s->Settings.YokoCenter = international ? 1 : 0;
                if (international)
                    makeInternational(*s);
            }
            // 〒左 turns the other way: x is the page's y, y the page width
            // less the page's x, below the band.
            if (orientation == 2)
                turned.AddressPolygon = Polygon::fromEdges(100, 120, 400, 220);
            const std::vector<platform::TextRun> a = printed(upright);
            const std::vector<platform::TextRun> b = printed(turned);
            ASSERT_EQ(a.size(), b.size());
            ASSERT_FALSE(a.empty());
            for (std::size_t i = 0; i < a.size(); ++i) {
                SCOPED_TRACE(a[i].text.toStdString());
                EXPECT_EQ(a[i].text, b[i].text);
                EXPECT_LE(std::abs(a[i].reference.x() - b[i].reference.x()), 2.0);
                EXPECT_LE(std::abs(a[i].reference.y() - b[i].reference.y()), 2.0);
                EXPECT_EQ(a[i].font, b[i].font);
            }
        }
    }
}

TEST_F(AddresseeLandscapeTwoTargets, BusinessReplyLineReadsThePrefectureOfTheTypedPostcode)
{
    // The print text carries 〒 ("A YubinIchi" 1): the prefecture still comes
    // from the postcode's digits.
    PreviewState state = landscapeState(0);
    makeInternational(state);
    state.Texts.A.Yubin = QStringLiteral("〒100-0001");
    state.Settings.Stamps.print = 1;
    state.Settings.Stamps.feeKind = 0;
    EXPECT_EQ(addresseeLandscapeInput(state, state.Texts).block.landscape.businessReplyText, QStringLiteral("TOKYO JAPAN"));
    for (const auto& runs : {printed(state), shown(state)}) {
        const auto reply = std::find_if(runs.begin(), runs.end(), [](const platform::TextRun& r) {
            return r.text == QStringLiteral("TOKYO JAPAN");
        });
        ASSERT_NE(reply, runs.end());
        EXPECT_EQ(reply->font.faceName, QStringLiteral("MS UI Gothic"));
        for (const platform::TextRun& run : runs)
            EXPECT_NE(run.text, state.Texts.A.Yubin);
    }
    // Other postage prints the postcode itself.
    state.Settings.Stamps.feeKind = 1;
    const auto runs = printed(state);
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                            [&](const platform::TextRun& r) { return r.text == state.Texts.A.Yubin; }));
}

TEST_F(AddresseeLandscapeTwoTargets, SenderBesideThroughItsEntryThenTheSideNoteInTheTurnedFace)
{
    struct Note {
        int orientation;
        int turned;
        int muki;
        double printerAngle;   // the baseline on the paper, clockwise degrees
        double screenAngle;
    };
    // A vertical note uses the "@" face at 0 and 180 degrees: its baseline
    // runs across the page while its characters stand turned.
    const Note notes[] = {
        {1, 0, 0, 0, 0}, {2, 0, 0, 180, 180}, {1, 0, 1, -90, -90}, {2, 0, 1, 90, 90}, {1, 1, 0, 0, 90},
    };
    for (const Note& n : notes) {
        SCOPED_TRACE(testing::Message() << n.orientation << n.turned << n.muki);
        PreviewState state = landscapeState(n.turned);
        state.EnvelopeOrientation = n.orientation;
        if (n.orientation == 2 && n.turned)
            state.AddressPolygon = Polygon::fromEdges(100, 120, 400, 220);
        state.BothSides = 1;
        state.Settings.AWakiBanmen = 1;
        state.Settings.SideNote.direction = n.muki;

        const ScreenBlockRenderer savedScreen = PreviewSenderLandscapeWithAddresseeEntry();
        const PrinterBlockLayout savedPrinter = DrawSenderLandscapeWithAddresseeEntry();
        int screenCalls = 0;
        int printerCalls = 0;
        PreviewSenderLandscapeWithAddresseeEntry() = [&](PreviewState&, platform::Dc&) { ++screenCalls; };
        DrawSenderLandscapeWithAddresseeEntry() = [&](const PreviewState&, const PrinterPage&, platform::Dc&) {
            ++printerCalls;
        };
        const auto screenRuns = shown(state);
        const auto paperRuns = printed(state);
        PreviewSenderLandscapeWithAddresseeEntry() = savedScreen;
        DrawSenderLandscapeWithAddresseeEntry() = savedPrinter;
        EXPECT_EQ(screenCalls, 1);
        EXPECT_EQ(printerCalls, 1);
        ASSERT_FALSE(screenRuns.empty());
        ASSERT_FALSE(paperRuns.empty());
        const platform::TextRun& paperNote = paperRuns.back();
        const platform::TextRun& screenNote = screenRuns.back();
        EXPECT_EQ(paperNote.text, state.Settings.SideNote.text);
        EXPECT_EQ(screenNote.text, state.Settings.SideNote.text);
        EXPECT_EQ(paperNote.vertical, n.muki == 0);
        EXPECT_NEAR(std::remainder(paperNote.deviceAngle - n.printerAngle, 360.0), 0, 1e-9);
        EXPECT_NEAR(std::remainder(screenNote.deviceAngle - n.screenAngle, 360.0), 0, 1e-9);
        // Unturned, the note's box on paper is the preview's at the scale.
        if (!n.turned) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(paperNote.logicalBox[c].x() * kScale, screenNote.logicalBox[c].x(), 2.0);
                EXPECT_NEAR(-paperNote.logicalBox[c].y() * kScale, screenNote.logicalBox[c].y(), 2.0);
            }
        }
    }
}

TEST_F(AddresseeLandscapeTwoTargets, RendererTableInstallerFillsItsEntry)
{
    PreviewRenderers table;
    installAddresseeLandscapeRenderer(table);
    EXPECT_TRUE(static_cast<bool>(table.PreviewAddresseeLandscape));
    EXPECT_FALSE(static_cast<bool>(table.PreviewAddresseeHorizontal));
}

} // namespace
