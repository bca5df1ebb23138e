/*
 * Stores the main window's position, with the preview's side derived from both windows' left
 * edges, twice over.
 */
#include "forms/FormWindowPlace.h"

#include "platform/registry/Registry.h"
#include "settings/CommonSettings.h"

#include <QRect>
#include <QWidget>

namespace morvik {

void writeFormWindowPlace(platform::Registry& store, const QString& section, const QWidget* main,
                          const QWidget* preview)
{
    const QRect mainRect = main ? main->frameGeometry() : QRect();
    const int previewLeft = preview ? preview->frameGeometry().left() : 0;
    // 1 only when the main window starts left of the preview. Main at x 100 with the preview at
    // 900 gives 1; with no preview, 0 is compared, so main at 100 gives 0.
    const int rightSide = mainRect.left() < previewLeft ? 1 : 0;
    // "Common" is written first, then the same three values into the form's own section.
    common::WindowLeft.write(mainRect.left(), store);
    common::WindowTop.write(mainRect.top(), store);
    common::RightSidePreview.write(rightSide, store);
    common::WindowLeft.writeIn(section, mainRect.left(), store);
    common::WindowTop.writeIn(section, mainRect.top(), store);
    common::RightSidePreview.writeIn(section, rightSide, store);
}

} // namespace morvik
