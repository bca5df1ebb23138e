#pragma once

#include "labels/LabelGrid.h"

#include <QString>

#include <array>
#include <vector>

namespace morvik {

// Label-sheet state of the address form.
struct AddressFormLabelState {
    int LabelMode = 0;        // Common "Label": print label sheets
    int MojiMuki = 0;         // the preset's "Moji Muki": 0 vertical, 1 horizontal
    QString PresetName;
    QString PresetSection;
    std::vector<int> LabelPageStarts;  // sized by the label driver
    int LabelPageCount = 0;
    int LabelCurrentPage = 0;
    struct Origin {
        int X = 0;
        int Y = 0;
    };
    std::array<Origin, 140> CellOrigins{};
    int LastLabelRecord = 0;
    // The preset and the grid the label loader computed.
    labels::LabelGrid Grid;
};

} // namespace morvik
