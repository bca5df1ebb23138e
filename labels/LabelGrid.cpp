/*
 * Reads a label preset from the store, forces its values into the allowed ranges, and derives cell
 * sizes, a barcode flag and printer-page origins. Reading always ends in clampedPreset, so
 * computeLabelGrid normally gets ranges it can handle.
 */
#include "labels/LabelGrid.h"

#include "platform/registry/Registry.h"
#include "settings/LabelSettings.h"

#include <algorithm>

namespace morvik::labels {

namespace {

int within(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

} // namespace

int maxColumns(int left, int right, int gap)
{
    // n cells need n*kMinCell + (n-1)*gap within the sheet less its margins. With left = right =
    // gap = 100: (2100 - 200 + 100) / 150 = 13, capped at 7. Margins that leave no room give a
    // value at or below 0, which is raised to 1.
    return within((kSheetWidth - left - right + gap) / (gap + kMinCell), 1, kMaxColumns);
}

int maxRows(int top, int bottom, int gap)
{
    return within((kSheetHeight - top - bottom + gap) / (gap + kMinCell), 1, kMaxRows);
}

LabelPreset clampedPreset(LabelPreset p)
{
    for (int* m : {&p.MarginLeft, &p.MarginRight, &p.MarginTop, &p.MarginBottom, &p.MarginCol,
                   &p.MarginRow})
        *m = within(*m, 0, kMaxMargin);
    // Margins are clamped first, so the column and row limits are computed from the clamped
    // margins.
    p.Retsusu = within(p.Retsusu, 1, maxColumns(p.MarginLeft, p.MarginRight, p.MarginCol));
    p.Dansu = within(p.Dansu, 1, maxRows(p.MarginTop, p.MarginBottom, p.MarginRow));
    p.MojiMuki = within(p.MojiMuki, 0, 1);
    p.YokoCenter = within(p.YokoCenter, 0, 1);
    p.PrintMuki = within(p.PrintMuki, 0, 1);
    return p;
}

int readPresetIndex(const platform::Registry& store)
{
    const int index = store.readInt(QString::fromLatin1(label::kSection), QStringLiteral("SetteiIndex"), 0);
    // Any stored index outside 0..99 falls back to preset 0.
    return index >= 0 && index <= 99 ? index : 0;
}

LabelPreset readLabelPreset(const platform::Registry& store)
{
    return readLabelPreset(store, readPresetIndex(store));
}

LabelPreset readLabelPreset(const platform::Registry& store, int index)
{
    LabelPreset p;
    p.SetteiIndex = index;
    p.Section = label::presetSection(index);
    auto num = [&](const char* name, int def) {
        return store.readInt(p.Section, QString::fromLatin1(name), def);
    };
    // Missing keys take the same defaults as LabelPreset.
    p.Name = store.readString(p.Section, QStringLiteral("LabelSetteiName"), QStringLiteral("（未登録）"));
    p.Retsusu = num("Retsusu", 2);
    p.Dansu = num("Dansu", 6);
    p.MarginLeft = num("Margin Left", 100);
    p.MarginRight = num("Margin Right", 100);
    p.MarginTop = num("Margin Top", 100);
    p.MarginBottom = num("Margin Bottom", 100);
    p.MarginCol = num("Margin Col", 100);
    p.MarginRow = num("Margin Row", 100);
    p.MojiMuki = num("Moji Muki", 1);
    p.YokoCenter = num("YokoCenter", 0);
    p.PrintMuki = num("Print Muki", 0);
    return clampedPreset(p);
}

LabelGrid computeLabelGrid(const LabelPreset& preset, int previousBarcodeFits)
{
    LabelGrid g;
    g.Preset = preset;
    const LabelPreset& p = g.Preset;
    // At least 1, so the divisions below never divide by zero.
    const int columns = std::max(1, p.Retsusu);
    const int rows = std::max(1, p.Dansu);
    // The sheet less the margins and the gaps, shared out evenly and truncated. With the defaults:
    // (2100 - 200 - 100) / 2 = 900 wide, and (2970 - 200 - 500) / 6 = 378 high.
    g.CellWidth = ((1 - columns) * p.MarginCol - p.MarginLeft - p.MarginRight + kSheetWidth) / columns;
    g.CellHeight = ((1 - rows) * p.MarginRow - p.MarginTop - p.MarginBottom + kSheetHeight) / rows;

    g.BarcodeFits = previousBarcodeFits;
    const bool known = (p.MojiMuki == 0 || p.MojiMuki == 1) && (p.PrintMuki == 0 || p.PrintMuki == 1);
    if (known) {
        // Lines run down the sheet when the writing and the turn agree.
        const bool linesDown = p.MojiMuki == p.PrintMuki;
        const int along = linesDown ? g.CellHeight : g.CellWidth;
        const int across = linesDown ? g.CellWidth : g.CellHeight;
        // The defaults (MojiMuki 1, PrintMuki 0) give lines across: along 900 > 750 and across 378
        // > 200, so 1.
        g.BarcodeFits = along > 750 && across > 200 ? 1 : 0;
    }

    // 0.394, not 0.3937, truncated towards zero: the printed sheets were
    // measured with this factor.
    for (int r = 0; r < std::min(rows, kMaxRows); ++r) {
        // Bounded by the table size as well, so even an unclamped preset cannot index past
        // Origins.
        for (int c = 0; c < std::min(columns, kMaxColumns); ++c) {
            auto& o = g.Origins[r * kMaxColumns + c];
            // With the defaults, column 1 gives (1 * (900 + 100) + 100) * 0.394 = 433.4, so 433;
            // row 0 gives Y = -(100 * 0.394) = -39.
            o.X = static_cast<int>((c * (g.CellWidth + p.MarginCol) + p.MarginLeft) * 0.394);
            o.Y = -static_cast<int>((r * (g.CellHeight + p.MarginRow) + p.MarginTop) * 0.394);
        }
    }
    return g;
}

} // namespace morvik::labels
