/*
 * Builds the placeholder view on the shared 247 × 300 template size.
 */
#include "app/MorvikView.h"

namespace morvik {

CMorvikView::CMorvikView(QWidget* parent)
    : platform::FormView(QSize(TemplateWidthDlu, TemplateHeightDlu), parent)
{
}

} // namespace morvik
