/*
 * Holds one program-wide renderer table, created on first use.
 */
#include "preview/PreviewRenderers.h"

namespace morvik {

PreviewRenderers& PreviewRenderers::program()
{
    static PreviewRenderers table;
    return table;
}

} // namespace morvik
