#pragma once

// One label preset as read from its section, and the grid of label cells it
// gives on an A4 sheet. Lengths are tenths of a millimetre; cell origins are
// hundredths of an inch on the printer page, y upwards (0 or negative).

#include <QString>

#include <array>

namespace platform {
class Registry;
}

namespace morvik::labels {

inline constexpr int kSheetWidth = 2100;   // A4, 0.1 mm
inline constexpr int kSheetHeight = 2970;
inline constexpr int kMaxColumns = 7;
inline constexpr int kMaxRows = 20;
inline constexpr int kMaxMargin = 1000;    // margins and gaps, 100.0 mm
inline constexpr int kMinCell = 50;        // a cell is at least 5.0 mm across

struct LabelPreset {
    int SetteiIndex = 0;
    QString Name;                 // "LabelSetteiName"
    QString Section;              // "Label\SetteiNN"
    int Retsusu = 2;              // columns
    int Dansu = 6;                // rows
    int MarginLeft = 100;
    int MarginRight = 100;
    int MarginTop = 100;
    int MarginBottom = 100;
    int MarginCol = 100;          // gap between two columns
    int MarginRow = 100;          // gap between two rows
    int MojiMuki = 1;             // 0 vertical writing, 1 horizontal
    int YokoCenter = 0;
    int PrintMuki = 0;            // 0 upright, 1 turned 90 degrees
};

struct LabelGrid {
    LabelPreset Preset;
    int BarcodeFits = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    struct Origin {
        int X = 0;
        int Y = 0;
    };
    // 20 rows of 7 columns, row after row; entries past the preset's rows
    // and columns stay zero.
    std::array<Origin, kMaxRows * kMaxColumns> Origins{};

    int cells() const { return Preset.Retsusu * Preset.Dansu; }
    Origin origin(int row, int column) const { return Origins[row * kMaxColumns + column]; }
};

// The largest column (row) count whose cells keep kMinCell between the given
// margins and gap, never more than the sheet's table holds.
int maxColumns(int left, int right, int gap);
int maxRows(int top, int bottom, int gap);

// Brings hand-edited or imported values within what the settings dialog
// allows: margins and gaps 0..1000, columns and rows 1..their maximum,
// directions and centring 0 or 1. The stored values are left as they are.
LabelPreset clampedPreset(LabelPreset preset);

// "SetteiIndex" of "Label" (outside 0..99 reads as 0) and the preset of its
// section, clamped.
int readPresetIndex(const platform::Registry& store);
LabelPreset readLabelPreset(const platform::Registry& store);
LabelPreset readLabelPreset(const platform::Registry& store, int index);

// The grid of a (clamped) preset. The barcode flag is kept from
// previousBarcodeFits only for direction values other than 0 and 1.
LabelGrid computeLabelGrid(const LabelPreset& preset, int previousBarcodeFits = 0);

} // namespace morvik::labels
