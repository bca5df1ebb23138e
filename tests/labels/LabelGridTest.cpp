/*
 * Checks how computeLabelGrid turns a LabelPreset into cell sizes, a BarcodeFits flag and cell
 * origins, and how readLabelPreset loads a preset from a Registry. A table of presets fixes the
 * grid results, and every grid is also checked to be regular. The store tests write values under
 * "Label" and a "Label\\SetteiNN" section and read the preset back. Out-of-range values come back
 * clamped while the stored values stay as written. Every clamped preset must still yield cells of
 * at least kMinCell that end within kSheetWidth and kSheetHeight.
 */
#include "labels/LabelGrid.h"

#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvik::labels;

namespace {

// One row of the grid table; xs and ys may be shorter than the grid, and an empty vector skips
// that check.
struct GridCase {
    const char* what;
    LabelPreset preset;
    int cellWidth;
    int cellHeight;
    int barcodeFits;
    std::vector<int> xs;  // origins of row 0
    std::vector<int> ys;  // origins of column 0
};

// Starts from a default LabelPreset, so any field not set here keeps its default (YokoCenter, for
// one); the last two arguments default to MojiMuki 1 and PrintMuki 0.
LabelPreset preset(int columns, int rows, int left, int right, int top, int bottom, int gapCol,
                   int gapRow, int moji = 1, int print = 0)
{
    LabelPreset p;
    p.Retsusu = columns;
    p.Dansu = rows;
    p.MarginLeft = left;
    p.MarginRight = right;
    p.MarginTop = top;
    p.MarginBottom = bottom;
    p.MarginCol = gapCol;
    p.MarginRow = gapRow;
    p.MojiMuki = moji;
    p.PrintMuki = print;
    return p;
}

class LabelGridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(LabelGridTable, CellSizeBarcodeAndOrigins)
{
    const GridCase& c = GetParam();
    // The expected sizes split the free length evenly and truncate: three columns with 80 side
    // margins and no gap give (2100 − 80 − 80) / 3 = 646.67, so 646, and eight rows with 100 top
    // and bottom margins give (2970 − 200) / 8 = 346.25, so 346.
    const LabelGrid g = computeLabelGrid(c.preset);
    EXPECT_EQ(g.CellWidth, c.cellWidth);
    EXPECT_EQ(g.CellHeight, c.cellHeight);
    EXPECT_EQ(g.BarcodeFits, c.barcodeFits);
    // origin takes the row first and the column second, so origin(0, i) walks across row 0.
    for (size_t i = 0; i < c.xs.size(); ++i)
        EXPECT_EQ(g.origin(0, int(i)).X, c.xs[i]) << "column " << i;
    for (size_t i = 0; i < c.ys.size(); ++i)
        EXPECT_EQ(g.origin(int(i), 0).Y, c.ys[i]) << "row " << i;
    // The same x down a column, the same y along a row.
    for (int r = 0; r < g.Preset.Dansu; ++r)
        for (int col = 0; col < g.Preset.Retsusu; ++col) {
            EXPECT_EQ(g.origin(r, col).X, g.origin(0, col).X);
            EXPECT_EQ(g.origin(r, col).Y, g.origin(r, 0).Y);
        }
}

// The 750/751 pairs fix the BarcodeFits boundary: the barcode fits only when the cell's extent
// along the text lines is above 750. MojiMuki and PrintMuki choose whether that extent is the
// width or the height, so vertical writing upright reads the 378 height (0) and turned reads the
// 900 width (1).
INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelGridTable,
    ::testing::Values(
        GridCase{"default", LabelPreset{}, 900, 378, 1, {39, 433}, {-39, -227, -416, -604, -792, -981}},
        GridCase{"three by eight horizontal", preset(3, 8, 80, 80, 100, 100, 0, 0), 646, 346, 0,
                 {31, 286, 540}, {-39, -175, -312, -448, -584, -721, -857, -993}},
        GridCase{"three by eight vertical", preset(3, 8, 80, 80, 100, 100, 0, 0, 0, 0), 646, 346, 0,
                 {31, 286, 540}, {}},
        // One column: the cell is 2100 - L - R wide.
        GridCase{"750 along horizontal lines", preset(1, 6, 675, 675, 100, 100, 0, 100), 750, 378, 0, {265}, {}},
        GridCase{"751 along horizontal lines", preset(1, 6, 675, 674, 100, 100, 0, 100), 751, 378, 1, {265}, {}},
        // Horizontal writing turned: lines run down the cell height.
        GridCase{"750 along turned lines", preset(1, 2, 100, 100, 735, 735, 0, 0, 1, 1), 1900, 750, 0, {}, {}},
        GridCase{"751 along turned lines", preset(1, 2, 100, 100, 734, 734, 0, 0, 1, 1), 1900, 751, 1, {}, {}},
        GridCase{"vertical upright wide short cell", preset(2, 6, 100, 100, 100, 100, 100, 100, 0, 0), 900,
                 378, 0, {}, {}},
        GridCase{"vertical turned like horizontal upright", preset(2, 6, 100, 100, 100, 100, 100, 100, 0, 1),
                 900, 378, 1, {}, {}}),
    [](const auto& info) {
        // Builds the test name by turning every character that is not a letter or digit into '_',
        // since parameterised test names may hold only those; the unsigned char cast keeps isalnum
        // defined for bytes above 127.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// ---- reading from the store ------------------------------------------------

class LabelPresetRead : public ::testing::Test {
protected:
    // The tests rely on a newly constructed Registry holding no values, which the fresh-store test
    // below checks.
    platform::Registry store;
    // The section read when SetteiIndex is missing or out of range; put writes into whatever this
    // member holds at the time, so reassigning it redirects later puts.
    QString section = QStringLiteral("Label\\Settei00");
    void put(const char* name, int v) { store.writeInt(section, QString::fromLatin1(name), v); }
};

TEST_F(LabelPresetRead, FreshStoreGivesTheDefaultPreset)
{
    const LabelPreset p = readLabelPreset(store);
    EXPECT_EQ(p.SetteiIndex, 0);
    EXPECT_EQ(p.Section, section);
    EXPECT_EQ(p.Name, QStringLiteral("（未登録）"));
    EXPECT_EQ(p.Retsusu, 2);
    EXPECT_EQ(p.Dansu, 6);
    EXPECT_EQ(p.MojiMuki, 1);
    // The default 2 by 6 preset gives the 900-wide cell of the default grid case.
    EXPECT_EQ(computeLabelGrid(p).CellWidth, 900);
}

TEST_F(LabelPresetRead, IndexPicksTheTwoDigitSection)
{
    for (int index : {7, 12, 99}) {
        store.writeInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), index);
        // Matches the key readLabelPreset builds: the index zero-padded to two digits, so 7 gives
        // "Label\\Settei07" and 12 gives "Label\\Settei12".
        section = QStringLiteral("Label\\Settei%1").arg(index, 2, 10, QLatin1Char('0'));
        // Each pass writes Retsusu into the newly chosen section, so reading back 3 shows that
        // this section was the one read.
        put("Retsusu", 3);
        const LabelPreset p = readLabelPreset(store);
        EXPECT_EQ(p.SetteiIndex, index);
        EXPECT_EQ(p.Section, section);
        EXPECT_EQ(p.Retsusu, 3);
    }
}

// Hand-edited or imported presets are read within the dialog's limits, and
// the store keeps what it held.
struct ClampCase {
    const char* what;
    std::vector<std::pair<const char*, int>> stored;
    // Expected fields after reading; the bottom margin and row gap are not listed, but the sheet
    // checks below still cover them.
    int columns, rows, left, right, top, colGap, moji, yokoCenter, printMuki;
};

class LabelPresetClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(LabelPresetClamp, ReadsWithinTheLimitsAndWritesNothingBack)
{
    const ClampCase& c = GetParam();
    platform::Registry store;
    const QString section = QStringLiteral("Label\\Settei00");
    // Only the listed values are stored and every other field keeps its default before clamping,
    // so the column limit, for one, is worked out with the default 100 margins and gaps.
    for (const auto& [name, v] : c.stored)
        store.writeInt(section, QString::fromLatin1(name), v);
    const LabelPreset p = readLabelPreset(store);
    EXPECT_EQ(p.Retsusu, c.columns);
    EXPECT_EQ(p.Dansu, c.rows);
    EXPECT_EQ(p.MarginLeft, c.left);
    EXPECT_EQ(p.MarginRight, c.right);
    EXPECT_EQ(p.MarginTop, c.top);
    EXPECT_EQ(p.MarginCol, c.colGap);
    EXPECT_EQ(p.MojiMuki, c.moji);
    EXPECT_EQ(p.YokoCenter, c.yokoCenter);
    EXPECT_EQ(p.PrintMuki, c.printMuki);
    // The −12345 default makes a missing value fail, so this shows each stored value is still
    // present and unchanged after reading.
    for (const auto& [name, v] : c.stored)
        EXPECT_EQ(store.readInt(section, QString::fromLatin1(name), -12345), v) << name;

    // Every clamped preset gives cells of at least 5 mm that stay on the sheet.
    const LabelGrid g = computeLabelGrid(p);
    EXPECT_GE(g.CellWidth, kMinCell);
    EXPECT_GE(g.CellHeight, kMinCell);
    // The far edge of the last cell is the margin, plus every cell, plus one gap fewer than the
    // cells.
    const int right = p.MarginLeft + p.Retsusu * g.CellWidth + (p.Retsusu - 1) * p.MarginCol;
    const int bottom = p.MarginTop + p.Dansu * g.CellHeight + (p.Dansu - 1) * p.MarginRow;
    EXPECT_LE(right, kSheetWidth);
    EXPECT_LE(bottom, kSheetHeight);
}

// Worked clamps: 9 columns fall to 7, and 0 or negative counts rise to 1. Without row gaps, 25
// rows would fit (2970 − 200) / 50 = 55 cells but stop at 20. Margins are held to 0..1000, so the
// huge-margin case leaves (2100 − 2000 + 1000) / (50 + 1000) = 1 column. MojiMuki 5 and YokoCenter
// 3 read as 1, and PrintMuki −1 as 0.
INSTANTIATE_TEST_SUITE_P(
    Limits, LabelPresetClamp,
    ::testing::Values(
        ClampCase{"zero columns", {{"Retsusu", 0}}, 1, 6, 100, 100, 100, 100, 1, 0, 0},
        ClampCase{"nine columns", {{"Retsusu", 9}}, 7, 6, 100, 100, 100, 100, 1, 0, 0},
        ClampCase{"negative rows", {{"Dansu", -3}}, 2, 1, 100, 100, 100, 100, 1, 0, 0},
        ClampCase{"25 rows without gaps", {{"Dansu", 25}, {"Margin Row", 0}}, 2, 20, 100, 100, 100, 100, 1, 0, 0},
        // With 10 mm gaps (2970 - 200 + 100) / 150 = 19 rows keep 5 mm each.
        ClampCase{"25 rows with gaps", {{"Dansu", 25}}, 2, 19, 100, 100, 100, 100, 1, 0, 0},
        // (2100 - 1600 + 100) / 150 = 4 columns.
        ClampCase{"seven columns on wide margins", {{"Retsusu", 7}, {"Margin Left", 800}, {"Margin Right", 800}},
                  4, 6, 800, 800, 100, 100, 1, 0, 0},
        ClampCase{"negative margins", {{"Margin Left", -450}, {"Margin Top", -1}, {"Margin Col", -20}},
                  2, 6, 0, 100, 0, 0, 1, 0, 0},
        ClampCase{"huge margins", {{"Margin Left", 5000}, {"Margin Right", 1001}, {"Margin Col", 99999}},
                  1, 6, 1000, 1000, 100, 1000, 1, 0, 0},
        ClampCase{"Moji Muki 5", {{"Moji Muki", 5}, {"YokoCenter", 3}, {"Print Muki", -1}},
                  2, 6, 100, 100, 100, 100, 1, 1, 0}),
    [](const auto& info) {
        // Same naming rule as the grid table.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// A SetteiIndex of 150, 100 or −1 falls back to section 00.
TEST_F(LabelPresetRead, IndexOutsideZeroToNinetyNineReadsZero)
{
    put("Retsusu", 4);
    for (int index : {150, 100, -1}) {
        store.writeInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), index);
        const LabelPreset p = readLabelPreset(store);
        EXPECT_EQ(p.SetteiIndex, 0) << index;
        EXPECT_EQ(p.Section, section);
        EXPECT_EQ(p.Retsusu, 4);
        // Reading leaves the stored out-of-range index exactly as it was.
        EXPECT_EQ(store.readInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), 0), index);
    }
}

} // namespace
