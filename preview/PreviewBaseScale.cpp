/*
 * Gives preview pixels per hundredth of an inch from the main window's outer height: 1206 pixels
 * give 2.0, and an unknown height gives 1.
 */
#include "preview/PreviewBaseScale.h"

#include "platform/ui/OuterWindowRect.h"

#include <QWidget>

namespace morvik {

double previewBaseScale(int outerHeight)
{
    if (outerHeight <= 0)
        return 1.0;
    return static_cast<double>(outerHeight) / 603.0;
}

double previewBaseScale(const QWidget* mainWindow)
{
    return mainWindow ? previewBaseScale(platform::designOuterWindowRect(*mainWindow).height())
                      : 1.0;
}

} // namespace morvik
