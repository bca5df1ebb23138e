#pragma once

// The screen renderers the page composition calls, one optional entry each.
// They live in the libraries above this one (the block layouts on screen),
// so the program fills the table at start-up; an entry left empty is a block
// whose screen layout is not part of the program yet and is skipped, never
// drawn by another layout in its place. Each entry draws from the preview's
// state alone on the window's device context and may write the geometry it
// lays out (the image and barcode polygons).

#include <functional>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;

struct PreviewRenderers {
    using Renderer = std::function<void(PreviewState&, platform::Dc&)>;

    Renderer PreviewPostageMarks;
    Renderer PreviewPrintImage;
    Renderer PreviewPostcodeFrame;
    Renderer PreviewAddresseeVertical;
    Renderer PreviewAddresseeHorizontal;
    Renderer PreviewAddresseeLandscape;
    Renderer PreviewCustomerBarcode;
    Renderer PreviewExpressMark;
    Renderer PreviewSenderVertical;
    Renderer PreviewSenderHorizontal;
    Renderer PreviewSenderLandscape;
    Renderer PreviewAddresseeLabelVertical;
    Renderer PreviewAddresseeLabelHorizontal;
    Renderer PreviewAddresseeLabelVerticalRotated;
    Renderer PreviewAddresseeLabelHorizontalRotated;
    Renderer PreviewSenderLabelVertical;
    Renderer PreviewSenderLabelHorizontal;
    Renderer PreviewSenderLabelVerticalRotated;
    Renderer PreviewSenderLabelHorizontalRotated;
    Renderer DrawNoshiPreview;
    Renderer DrawTransferFormPreview;

    // The table every new preview window starts with; the program fills it
    // once at start-up, tests may replace it.
    static PreviewRenderers& program();
};

// Calls `entry` when it is there.
inline void callRenderer(const PreviewRenderers::Renderer& entry, PreviewState& state, platform::Dc& dc)
{
    if (entry)
        entry(state, dc);
}

} // namespace morvik
