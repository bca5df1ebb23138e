// The label cell drawn by the printer layouts and by the preview's
// renderers from one preview state: at the preview scale every printed run
// stands where the preview cell shows it, off by at most a pixel for each
// column or row stacked before it and each character before it in its
// line, and two more for the carrying of the frame; the eight renderers are
// installed in the program's table.

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview_render/LabelCellScreen.h"
#include "print/LabelCellPrinter.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

class LabelCellTwins : public ::testing::Test {
protected:
    // Runs before each test, so the face substitutes are installed before either context records
    // any text.
    void SetUp() override { platform::installFaceSubstitutes(); }
};

// The preview cell at (10, 20); the block inside it, 170 x 220 pixels
// along the text, turned with the cell.
PreviewState cellState(int side, int mojiMuki, int printMuki)
{
    // Only label mode, side, scale, the cell, the two block polygons, the label directions, the
    // line attributes and the texts are set; the rest of the state keeps its defaults.
    PreviewState s;
    s.LabelMode = 1;
    s.Side = side;
    s.PreviewScale = kScale;
    s.PreviewLabelCell = LabelCell{900, 378, 177, 74, 10, 20, 187, 94};
    // The block is 170 × 220 when the text runs along the cell's height, that is vertical writing
    // upright or horizontal writing sideways, and 220 × 170 otherwise; e.g. mojiMuki 0 with
    // printMuki 0 gives true != false, so the block is 20..190 by 30..250.
    const bool alongHeight = (mojiMuki == 0) != (printMuki == 1);
    const Polygon block =
        alongHeight ? Polygon::fromEdges(20, 30, 190, 250) : Polygon::fromEdges(20, 30, 240, 200);
    // Both polygons get the same block; each pair below draws only one side, so only one of them
    // is read per run.
    s.AddressPolygon = block;
    s.SenderPolygon = block;

    PreviewSettings& set = s.Settings;
    set.LabelMojiMuki = mojiMuki;
    set.LabelPrintMuki = printMuki;
    set.AddresseeLines = addresseeAttributes();
    set.SenderLines = senderAttributes();
    set.KeishoIkiSmall = 1;

    PreviewAddresseeTexts& a = s.Texts.A;
    a.Yubin = QString::fromUtf8("1000001");
    a.Jusho1 = QString::fromUtf8("東京都千代田区千代田一ー一");
    a.Jusho2 = QString::fromUtf8("千代田ビル三階");
    a.Kaisha1 = QString::fromUtf8("株式会社見本");
    a.Namae = QString::fromUtf8("山田太郎行");
    a.NameLength = {4, 0, 0, 0};
    a.Honorifics = {QString::fromUtf8("行"), QString(), QString(), QString()};

    PreviewSenderTexts& t = s.Texts.S;
    t.Yubin = QString::fromUtf8("1500001");
    t.Jusho1 = QString::fromUtf8("東京都渋谷区神宮前一ー二ー三");
    t.Kaisha1 = QString::fromUtf8("見本商事");
    t.Mibun = QString::fromUtf8("部長");
    t.Namae = QString::fromUtf8("鈴木一郎（連名）鈴木花子");
    t.Sonota1 = QString::fromUtf8("電話〇三");
    return s;
}

using PrinterLayout = void (*)(const PreviewState&, const LabelCellOrigin&, const PrinterPage&, platform::Dc&);
using ScreenLayout = void (*)(PreviewState&, platform::Dc&);

// One printer layout paired with the preview renderer that must match it, for one side, writing
// direction (mojiMuki) and print direction (printMuki).
struct Pair {
    const char* what;
    int side;
    int mojiMuki;
    int printMuki;
    PrinterLayout printer;
    ScreenLayout screen;
};

// Where a run lies along the text and across it, in preview pixels from
// the cell's corner, for a printed run (units with y up) or a preview run.
struct Place {
    double along;
    double across;
};

// Printed runs are recorded under MM_LOENGLISH with y growing upward, so both coordinates are
// scaled by kScale and y is negated; preview runs only have the cell corner (10, 20) taken off.
// When the text runs along y (vertical != sideways), along is y and across is x, both negated for
// horizontal sideways text; otherwise along is x and across is −y.
Place placeOf(const platform::TextRun& run, bool printer, bool verticalText, bool sideways)
{
    double x = run.reference.x();
    double y = run.reference.y();
    if (printer) {
        x *= kScale;
        y *= -kScale;
    } else {
        x -= 10;
        y -= 20;
    }
    // Along the text and away from the stacking edge, both growing.
    if (verticalText != sideways)
        return {verticalText ? y : -y, verticalText ? x : -x};
    return {x, -y};
}

TEST_F(LabelCellTwins, EveryRunOfEveryFamilyStandsWhereThePreviewShowsIt)
{
    const std::vector<Pair> pairs = {
        {"addressee vertical", 0, 0, 0, DrawAddresseeLabelVertical, PreviewAddresseeLabelVertical},
        {"addressee vertical sideways", 0, 0, 1, DrawAddresseeLabelVerticalRotated,
         PreviewAddresseeLabelVerticalRotated},
        {"addressee horizontal", 0, 1, 0, DrawAddresseeLabelHorizontal, PreviewAddresseeLabelHorizontal},
        {"addressee horizontal sideways", 0, 1, 1, DrawAddresseeLabelHorizontalRotated,
         PreviewAddresseeLabelHorizontalRotated},
        {"sender vertical", 1, 0, 0, DrawSenderLabelVertical, PreviewSenderLabelVertical},
        {"sender vertical sideways", 1, 0, 1, DrawSenderLabelVerticalRotated, PreviewSenderLabelVerticalRotated},
        {"sender horizontal", 1, 1, 0, DrawSenderLabelHorizontal, PreviewSenderLabelHorizontal},
        {"sender horizontal sideways", 1, 1, 1, DrawSenderLabelHorizontalRotated,
         PreviewSenderLabelHorizontalRotated},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        PreviewState state = cellState(p.side, p.mojiMuki, p.printMuki);
        platform::RecordingDc paper(printerCaps());
        paper.setMapMode(platform::MM_LOENGLISH);
        PrinterPage page;
        page.texts = state.Texts;  // the cell prints what the preview shows
        // An empty LabelCellOrigin is passed, so the printed references are compared with the
        // preview cell without any cell offset.
        p.printer(state, LabelCellOrigin{}, page, paper);
        platform::RecordingDc screen(screenCaps());
        p.screen(state, screen);
        const std::vector<platform::TextRun> printed = paper.texts();
        const std::vector<platform::TextRun> shown = screen.texts();
        // Runs are paired by index, so both layouts must emit the same number of runs in the same
        // order; at least five keeps the check from passing on a nearly empty cell.
        ASSERT_EQ(printed.size(), shown.size());
        ASSERT_GE(printed.size(), 5u);

        const bool vertical = p.mojiMuki == 0;
        const bool sideways = p.printMuki == 1;
        std::vector<Place> places;
        // The set keeps the distinct rounded across positions in order, so a run's column rank is
        // its distance from the start of the set.
        std::set<int> columns;
        for (const platform::TextRun& run : printed) {
            places.push_back(placeOf(run, true, vertical, sideways));
            columns.insert(static_cast<int>(std::lround(places.back().across)));
        }
        for (std::size_t i = 0; i < printed.size(); ++i) {
            SCOPED_TRACE(testing::Message() << i << " " << printed[i].text.toStdString());
            EXPECT_EQ(shown[i].text, printed[i].text);
            EXPECT_EQ(shown[i].color, printed[i].color);
            EXPECT_EQ(shown[i].vertical, printed[i].vertical);
            // The printed font height times kScale must come within one pixel of the preview's.
            EXPECT_LE(std::abs(shown[i].font.height - printed[i].font.height * kScale), 1.0);
            // The printer's escapement turns the text the same way on paper
            // as the preview's on screen.
            EXPECT_NEAR(shown[i].deviceAngle, printed[i].deviceAngle, 0.5);

            const int across = static_cast<int>(std::lround(places[i].across));
            // The rank of this run's column, e.g. 2 for the third column across the cell.
            const int stackedBefore = static_cast<int>(std::distance(columns.begin(), columns.find(across)));
            // Counts the runs in the same column that lie earlier along the text.
            int charactersBefore = 0;
            for (std::size_t j = 0; j < printed.size(); ++j) {
                if (std::lround(places[j].across) == across && places[j].along < places[i].along)
                    ++charactersBefore;
            }
            const Place s = placeOf(shown[i], false, vertical, sideways);
            // Each column before this one and each character before it in its column allows one
            // more pixel, plus 2 for the frame; the third character of the second column gets 2 +
            // 1 + 2 = 5.
            const double tolerance = 2 + stackedBefore + charactersBefore;
            EXPECT_LE(std::abs(s.along - places[i].along), tolerance);
            EXPECT_LE(std::abs(s.across - places[i].across), tolerance);
        }
    }
}

TEST_F(LabelCellTwins, TheProgramsTableDrawsTheCellThroughItsRenderers)
{
    PreviewRenderers table;
    installLabelCellRenderers(table);
    for (int printMuki = 0; printMuki < 2; ++printMuki) {
        for (int mojiMuki = 0; mojiMuki < 2; ++mojiMuki) {
            for (int side = 0; side < 2; ++side) {
                PreviewState state = cellState(side, mojiMuki, printMuki);
                // The entry is picked from side, printMuki and mojiMuki by the same scheme as the
                // pairs above, so each of the eight slots is called once across the loops.
                const PreviewRenderers::Renderer& entry =
                    side == 0 ? (printMuki ? (mojiMuki ? table.PreviewAddresseeLabelHorizontalRotated
                                                       : table.PreviewAddresseeLabelVerticalRotated)
                                           : (mojiMuki ? table.PreviewAddresseeLabelHorizontal
                                                       : table.PreviewAddresseeLabelVertical))
                              : (printMuki ? (mojiMuki ? table.PreviewSenderLabelHorizontalRotated
                                                       : table.PreviewSenderLabelVerticalRotated)
                                           : (mojiMuki ? table.PreviewSenderLabelHorizontal
                                                       : table.PreviewSenderLabelVertical));
                // installLabelCellRenderers must fill every one of the eight slots; an empty entry
                // stops this combination.
                ASSERT_TRUE(entry);
                platform::RecordingDc dc(screenCaps());
                entry(state, dc);
                const std::vector<platform::TextRun> runs = dc.texts();
                ASSERT_FALSE(runs.empty());
                // Vertical writing in "@" faces, horizontal in plain ones.
                EXPECT_EQ(runs.front().vertical, mojiMuki == 0);
            }
        }
    }
}

// Horizontal writing sideways with the side note switched on and framed: the note must be the
// cell's last text run, drawn 5 pixels left of SideNoteCentre, and the cell must record exactly
// one shape.
TEST_F(LabelCellTwins, TheAddresseeCellEndsWithItsSideNote)
{
    PreviewState state = cellState(0, 1, 1);
    state.Settings.AWakiBanmen = 1;
    state.Settings.SideNote.text = QString::fromUtf8("親展");
    state.Settings.SideNote.size = 20;
    state.Settings.SideNote.face = mincho();
    state.Settings.SideNote.direction = 1;
    state.Settings.SideNote.frame = 1;
    state.SideNoteCentre = QPoint(100, 60);
    state.SideNoteBox = EdgeBox{90, 55, 110, 65};
    state.SideNoteExtent = {20, 10};
    platform::RecordingDc screen(screenCaps());
    PreviewAddresseeLabelHorizontalRotated(state, screen);
    const std::vector<platform::TextRun> runs = screen.texts();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().text, QString::fromUtf8("親展"));
    EXPECT_EQ(runs.back().reference, QPointF(100 - 5, 60));
    ASSERT_EQ(screen.shapes().size(), 1u);

    // Sender cells have none.
    PreviewState sender = cellState(1, 1, 1);
    sender.Settings.AWakiBanmen = 1;
    sender.Settings.SideNote = state.Settings.SideNote;
    platform::RecordingDc other(screenCaps());
    PreviewSenderLabelHorizontalRotated(sender, other);
    EXPECT_TRUE(other.shapes().empty());
    for (const platform::TextRun& run : other.texts())
        EXPECT_NE(run.text, QString::fromUtf8("親展"));
}

} // namespace
