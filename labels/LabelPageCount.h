#pragma once

// How many label sheets a print needs and which record opens each sheet.

#include <vector>

namespace morvik::labels {

struct LabelPageCount {
    int Pages = 0;
    // Indexed by page number: the 0-based index, in the record source, of the
    // first record on that page. Entries 0 and 1 are 0; the vector holds
    // Pages + 1 entries (at least 2).
    std::vector<int> PageStarts = std::vector<int>(2, 0);
};

// Sender side: `labelCount` copies of the sender from cell `start` of the
// first sheet of `cells` cells.
LabelPageCount countSenderLabelPages(int cells, int start, int labelCount);

// Addressee side: `records` records of the source (0 when the source is
// empty), from cell `start` of the first sheet. Any number of sheets is
// counted: ceil((records + start - 1) / cells).
LabelPageCount countAddresseeLabelPages(int cells, int start, int records);

// The 0-based index of the first sender label on `page` (from 1).
int firstSenderLabel(int cells, int start, int page);

} // namespace morvik::labels
