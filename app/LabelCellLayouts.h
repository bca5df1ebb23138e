#pragma once

// The printer layouts the label sheet driver draws each filled cell with, as
// optional entries: an entry the program does not have yet is empty and its
// part of the cell stays blank.

#include <functional>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;
struct PrinterPage;

struct LabelCellLayouts {
    // The cell's text in the layout the preview's side, "Moji Muki" and
    // "Print Muki" choose. cellX, cellY: the cell's grid origin, hundredths
    // of an inch, y up; the page carries the start margins and the cell's
    // side-note box.
    using CellText = std::function<void(const PreviewState&, const PrinterPage&, int cellX, int cellY, platform::Dc&)>;
    CellText drawCellText;

    // The layouts the program has; the cell families join here.
    static LabelCellLayouts& program();
};

} // namespace morvik
