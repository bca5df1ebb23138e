#pragma once

// The preview's label cell: the text block of the side shown, in the label
// set-up's writing direction, upright or turned 90 degrees counterclockwise,
// laid out by the same routine as the printed cells, in preview pixels; on
// the addressee side the side note follows.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

void PreviewAddresseeLabelVertical(PreviewState& state, platform::Dc& dc);
void PreviewAddresseeLabelVerticalRotated(PreviewState& state, platform::Dc& dc);
void PreviewAddresseeLabelHorizontal(PreviewState& state, platform::Dc& dc);
void PreviewAddresseeLabelHorizontalRotated(PreviewState& state, platform::Dc& dc);
void PreviewSenderLabelVertical(PreviewState& state, platform::Dc& dc);
void PreviewSenderLabelVerticalRotated(PreviewState& state, platform::Dc& dc);
void PreviewSenderLabelHorizontal(PreviewState& state, platform::Dc& dc);
void PreviewSenderLabelHorizontalRotated(PreviewState& state, platform::Dc& dc);

// Puts the eight label-cell renderers into a page composition's table.
void installLabelCellRenderers(PreviewRenderers& renderers);

} // namespace morvik
