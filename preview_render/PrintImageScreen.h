#pragma once

// The print image on the preview: sized, kept on the page (or inside the
// label cell), its polygon written for the hit test and the drag, and drawn
// upright or a quarter turned in a turned preview. The picture is scaled to
// its preview size once and kept until the picture or the size changes.

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

// "ラベルより大きい画像は印刷されません", caption "ラベル印刷".
extern const char* const LabelImageTooLargeText;

void PreviewPrintImage(PreviewState& state, platform::Dc& dc);

// True once after a redraw that refused the picture for a label cell it
// had not been refused for (another picture, size or cell): the notice is
// then due, to be shown outside painting. Clears the flag.
bool takeLabelImageRefusal(PreviewState& state);

// The renderer that also shows that notice, from the event loop after the
// redraw has ended.
void installPrintImageRenderer(PreviewRenderers& table);

} // namespace morvik
