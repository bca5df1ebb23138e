#pragma once

// The printer layouts of a label cell, one per family and turn. The label
// sheet driver calls one for every cell it fills, after the cell's picture
// and (addressee side) after the cell's record is loaded, with the cell's
// grid origin and start margins and, in page.sideNoteBox /
// page.sideNoteHeight, the side-note box it worked out for that cell. The
// printer's context is in hundredths of an inch with y up; it is left with
// black text and alignment 0.

#include "print/LabelCellFrame.h"
#include "print/VerticalPrinterLayouts.h"

namespace morvik {

void DrawAddresseeLabelVertical(const PreviewState& state, const LabelCellOrigin& cell, const PrinterPage& page,
                                platform::Dc& dc);
void DrawAddresseeLabelVerticalRotated(const PreviewState& state, const LabelCellOrigin& cell,
                                       const PrinterPage& page, platform::Dc& dc);
void DrawAddresseeLabelHorizontal(const PreviewState& state, const LabelCellOrigin& cell, const PrinterPage& page,
                                  platform::Dc& dc);
void DrawAddresseeLabelHorizontalRotated(const PreviewState& state, const LabelCellOrigin& cell,
                                         const PrinterPage& page, platform::Dc& dc);
void DrawSenderLabelVertical(const PreviewState& state, const LabelCellOrigin& cell, const PrinterPage& page,
                             platform::Dc& dc);
void DrawSenderLabelVerticalRotated(const PreviewState& state, const LabelCellOrigin& cell, const PrinterPage& page,
                                    platform::Dc& dc);
void DrawSenderLabelHorizontal(const PreviewState& state, const LabelCellOrigin& cell, const PrinterPage& page,
                               platform::Dc& dc);
void DrawSenderLabelHorizontalRotated(const PreviewState& state, const LabelCellOrigin& cell,
                                      const PrinterPage& page, platform::Dc& dc);

// The one of the eight the preview's side, "Moji Muki" and "Print Muki" pick.
void DrawLabelCellText(const PreviewState& state, const LabelCellOrigin& cell, const PrinterPage& page,
                       platform::Dc& dc);

// The same for the sheet driver's cell hook: the cell's grid origin
// (cellX, cellY), the start margins from page.paper, the cell's side-note
// box and text height from the page.
void DrawLabelCellTextAt(const PreviewState& state, const PrinterPage& page, int cellX, int cellY,
                         platform::Dc& dc);

} // namespace morvik
