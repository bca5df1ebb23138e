/*
 * Registers the vertical addressee and sender renderers in a page composition's table.
 */
#include "preview/PreviewRenderers.h"
#include "preview_render/VerticalScreenRenderers.h"

namespace morvik {

void installVerticalRenderers(PreviewRenderers& renderers)
{
    renderers.PreviewAddresseeVertical = PreviewAddresseeVertical;
    renderers.PreviewSenderVertical = PreviewSenderVertical;
}

} // namespace morvik
