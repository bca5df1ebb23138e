#pragma once

// Where the side note of one printed label cell lies: the preview's side-note
// centre carried into the cell, and the measured text turned as the note
// runs on the sheet. Hundredths of an inch, y up.

namespace morvik::labels {

struct LabelSideNoteInput {
    int textWidth = 0;     // the note's extent in its font, as measured
    int textHeight = 0;
    int printMuki = 0;     // 0 upright label, 1 turned
    int wakiMuki = 0;      // 0 vertical note, 1 horizontal
    double previewScale = 1.0;
    int centreXPx = 0;     // the preview's side-note centre, window pixels
    int centreYPx = 0;
    int cellLeftPx = 0;    // the preview cell's top-left corner, window pixels
    int cellTopPx = 0;
    int originX = 0;       // the printed cell's grid origin
    int originY = 0;
    int marginLeftMm = 0;  // the printer's start margins
    int marginTopMm = 0;
};

struct LabelSideNoteBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const LabelSideNoteBox&) const = default;
};

LabelSideNoteBox labelSideNoteBox(const LabelSideNoteInput& in);

} // namespace morvik::labels
