/*
 * Provides eight preview renderers for label cells, one for each mix of addressee or sender,
 * vertical or horizontal writing, upright or sideways. Each renderer only picks a family and the
 * sideways flag and hands over to drawCell. drawCell lays the cell out with the same routine as
 * the printed cells, at the preview scale, and paints the runs. installLabelCellRenderers fills
 * the eight slots of a renderer table.
 */
#include "preview_render/LabelCellScreen.h"

#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/DcTextExtent.h"
#include "print/LabelCells.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

namespace {

// The side-note input is built for every family, sender ones too; whether a note appears is left
// to layoutLabelCell.
void drawCell(PreviewState& state, LabelFamily family, bool sideways, platform::Dc& dc)
{
    // The Rotated renderers pass true here for the cell turned a quarter turn.
    const LabelCellTarget target = LabelCellTarget::screen(state.PreviewScale, sideways);
    const EdgeBox& box = state.SideNoteBox;
    const SideNoteInput note =
        sideNoteInput(state, state.SideNoteExtent.across, platform::Rect{box.left, box.top, box.right, box.bottom});
    drawRuns(dc, layoutLabelCell(state, state.Texts, family, target, textExtentOn(dc), note));
}

} // namespace

void PreviewAddresseeLabelVertical(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeVertical, false, dc);
}

void PreviewAddresseeLabelVerticalRotated(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeVertical, true, dc);
}

void PreviewAddresseeLabelHorizontal(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeHorizontal, false, dc);
}

void PreviewAddresseeLabelHorizontalRotated(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::AddresseeHorizontal, true, dc);
}

void PreviewSenderLabelVertical(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderVertical, false, dc);
}

void PreviewSenderLabelVerticalRotated(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderVertical, true, dc);
}

void PreviewSenderLabelHorizontal(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderHorizontal, false, dc);
}

void PreviewSenderLabelHorizontalRotated(PreviewState& s, platform::Dc& dc)
{
    drawCell(s, LabelFamily::SenderHorizontal, true, dc);
}

// Only these eight slots change; the rest of the table keeps what it held.
void installLabelCellRenderers(PreviewRenderers& r)
{
    r.PreviewAddresseeLabelVertical = PreviewAddresseeLabelVertical;
    r.PreviewAddresseeLabelVerticalRotated = PreviewAddresseeLabelVerticalRotated;
    r.PreviewAddresseeLabelHorizontal = PreviewAddresseeLabelHorizontal;
    r.PreviewAddresseeLabelHorizontalRotated = PreviewAddresseeLabelHorizontalRotated;
    r.PreviewSenderLabelVertical = PreviewSenderLabelVertical;
    r.PreviewSenderLabelVerticalRotated = PreviewSenderLabelVerticalRotated;
    r.PreviewSenderLabelHorizontal = PreviewSenderLabelHorizontal;
    r.PreviewSenderLabelHorizontalRotated = PreviewSenderLabelHorizontalRotated;
}

} // namespace morvik
