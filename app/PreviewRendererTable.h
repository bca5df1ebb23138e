#pragma once

// The screen renderers every preview window of the program composes its page
// with. The table starts empty in the preview library; the program fills in
// the renderers it has. A layout not part of the program yet keeps its entry
// empty, and the preview leaves that block out.

namespace morvik {

struct PreviewRenderers;

// Puts the program's renderers into `table`.
void installPreviewRenderers(PreviewRenderers& table);

// The program's own table (PreviewRenderers::program()) filled, once.
void installProgramPreviewRenderers();

} // namespace morvik
