#pragma once

// The preview's vertical addressee and sender blocks: the screen twins of the
// printer layouts, drawing the same layouts in preview pixels on the
// window's context.

#include <functional>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewRenderers;
struct PreviewState;

// The addressee block; the sender beside it when both sides print on one
// sheet (vertical here, horizontal through the entry below); the side note.
void PreviewAddresseeVertical(PreviewState& state, platform::Dc& dc);
// The sender block shown alone, with the date.
void PreviewSenderVertical(PreviewState& state, platform::Dc& dc);
void PreviewSenderVerticalWithAddressee(PreviewState& state, platform::Dc& dc);

// The horizontal sender beside a vertical addressee, filled in when that
// renderer is part of the program; skipped while empty.
using ScreenBlockRenderer = std::function<void(PreviewState&, platform::Dc&)>;
ScreenBlockRenderer& PreviewSenderHorizontalWithAddresseeEntry();

// Puts PreviewAddresseeVertical and PreviewSenderVertical into a page
// composition's renderer table.
void installVerticalRenderers(PreviewRenderers& renderers);

} // namespace morvik
