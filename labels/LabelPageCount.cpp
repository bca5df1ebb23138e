/*
 * Counts sheets and first-record indexes for sender and addressee labels. Both sides clamp the
 * cell count and the start cell before computing.
 */
#include "labels/LabelPageCount.h"

#include <algorithm>

namespace morvik::labels {

namespace {

// Cells before start count as used. With cells 12, start 5 and 20 items: 24 used cells, so 2
// sheets. No items gives 0 sheets.
int sheetsFor(int cells, int start, int items)
{
    if (items <= 0)
        return 0;
    // Summed in long long so a large item count plus start cannot overflow int.
    const long long used = static_cast<long long>(items) + start - 1;
    return static_cast<int>((used + cells - 1) / cells);
}

void sanitize(int& cells, int& start)
{
    // A cell count below 1 becomes 1, and start is clamped to 1..cells.
    cells = std::max(1, cells);
    start = std::clamp(start, 1, cells);
}

} // namespace

LabelPageCount countSenderLabelPages(int cells, int start, int labelCount)
{
    sanitize(cells, start);
    LabelPageCount c;
    c.Pages = sheetsFor(cells, start, labelCount);
    // Entries 0 and 1 stay 0 even when there are no pages.
    c.PageStarts.resize(std::max(2, c.Pages + 1), 0);
    for (int page = 2; page <= c.Pages; ++page)
        c.PageStarts[page] = firstSenderLabel(cells, start, page);
    return c;
}

LabelPageCount countAddresseeLabelPages(int cells, int start, int records)
{
    sanitize(cells, start);
    LabelPageCount c;
    c.Pages = sheetsFor(cells, start, records);
    c.PageStarts.resize(std::max(2, c.Pages + 1), 0);
    // The first sheet holds cells - start + 1 records, every later one cells.
    for (int page = 2; page <= c.Pages; ++page)
        c.PageStarts[page] = (page - 1) * cells - start + 1;
    return c;
}

int firstSenderLabel(int cells, int start, int page)
{
    sanitize(cells, start);
    // Page 1, or any lower number, starts at label 0.
    return page <= 1 ? 0 : cells * (page - 1) - start + 1;
}

} // namespace morvik::labels
