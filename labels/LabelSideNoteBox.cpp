#include "labels/LabelSideNoteBox.h"

namespace morvik::labels {

LabelSideNoteBox labelSideNoteBox(const LabelSideNoteInput& in)
{
    // A vertical note on an upright label, or a horizontal one on a turned
    // label, runs down the sheet: its text length lies along y.
    const bool runsDown = (in.printMuki == 0 && in.wakiMuki == 0) || (in.printMuki == 1 && in.wakiMuki == 1);
    const int across = runsDown ? in.textHeight : in.textWidth;
    const int down = runsDown ? in.textWidth : in.textHeight;
    const double s = in.previewScale > 0 ? in.previewScale : 1.0;
    // Pixels from the preview cell's corner become hundredths with the
    // printer's rounding (+0.7, truncated); the start margins count 4 per mm,
    // as every label position does.
    const int x0 = static_cast<int>((in.centreXPx - in.cellLeftPx) / s + 0.7) + in.originX - 4 * in.marginLeftMm;
    const int y0 = in.originY + 4 * in.marginTopMm - static_cast<int>((in.centreYPx - in.cellTopPx) / s + 0.7);
    LabelSideNoteBox b;
    b.left = x0 - across / 2;
    b.right = b.left + across;
    b.top = y0 + down / 2;
    b.bottom = b.top - down;
    return b;
}

} // namespace morvik::labels
