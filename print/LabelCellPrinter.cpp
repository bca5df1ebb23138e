/*
 * Prints the text of one label cell. Each public entry fixes a label family and whether the cell
 * is sideways. drawCell then builds a printer LabelCellTarget from the preview cell's pixel corner
 * and the printed cell's origin. It lays the cell out against text widths measured on this dc and
 * draws the resulting items. DrawLabelCellTextAt is the grid-position form: it takes the start
 * margins from the page's paper placement.
 */
#include "print/LabelCellPrinter.h"

#include "preview/PreviewState.h"
#include "print/DcTextExtent.h"
#include "print/LabelCells.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

namespace {

void drawCell(const PreviewState& state, LabelFamily family, bool sideways, const LabelCellOrigin& cell,
              const PrinterPage& page, platform::Dc& dc)
{
    const LabelCell& preview = state.PreviewLabelCell;
    // Positions are measured from the preview cell's top-left pixel. Every printed cell is carried
    // from the same preview cell, and only its origin c changes from one cell to the next.
    const LabelCellTarget target =
        LabelCellTarget::printer(state.PreviewScale, preview.left, preview.top, cell, sideways);
    // The side note's height and box come from the page, not from the state.
    const SideNoteInput note = sideNoteInput(state, page.sideNoteHeight, page.sideNoteBox);
    // Lines are measured in printer units on this dc with the fonts as printed. The measurer holds
    // dc only for this call.
    drawRuns(dc, layoutLabelCell(state, page.texts, family, target, textExtentOn(dc), note));
}

} // namespace

void DrawAddresseeLabelVertical(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                                platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeVertical, false, c, p, dc);
}

void DrawAddresseeLabelVerticalRotated(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                                       platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeVertical, true, c, p, dc);
}

void DrawAddresseeLabelHorizontal(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                                  platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeHorizontal, false, c, p, dc);
}

void DrawAddresseeLabelHorizontalRotated(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                                         platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeHorizontal, true, c, p, dc);
}

void DrawSenderLabelVertical(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                             platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderVertical, false, c, p, dc);
}

void DrawSenderLabelVerticalRotated(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                                    platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderVertical, true, c, p, dc);
}

void DrawSenderLabelHorizontal(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                               platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderHorizontal, false, c, p, dc);
}

void DrawSenderLabelHorizontalRotated(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p,
                                      platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderHorizontal, true, c, p, dc);
}

void DrawLabelCellText(const PreviewState& s, const LabelCellOrigin& c, const PrinterPage& p, platform::Dc& dc)
{
    // The family comes from the state, and any non-zero LabelPrintMuki selects the sideways cell.
    drawCell(s, labelFamilyOf(s), s.Settings.LabelPrintMuki != 0, c, p, dc);
}

void DrawLabelCellTextAt(const PreviewState& s, const PrinterPage& p, int cellX, int cellY, platform::Dc& dc)
{
    // The margins come from the page, so cellX and cellY are the grid origin alone. The target
    // then moves x by −4 × marginLeft and y by +4 × marginTop; a left margin of 5 shifts x by −20.
    DrawLabelCellText(s, LabelCellOrigin{cellX, cellY, p.paper.marginLeft, p.paper.marginTop}, p, dc);
}

} // namespace morvik
