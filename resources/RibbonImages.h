#pragma once

// The ribbon's pictures, drawn for this program at start-up: simple flat
// icons on a 16-unit grid, scaled to 16 × 16 and 32 × 32, each when the
// ribbon first shows it. They are addressed as strips, one square per index,
// the way the ribbon addresses them:
//   112 application button, 113 panel images (0 help, 27 collapsed panel),
//   114/115 application menu large/small, 510/511 tab images small/large.

#include <QIcon>
#include <QPixmap>

namespace morvik {

class RibbonImages {
public:
    static constexpr int kApplicationButton = 112;
    static constexpr int kPanelImages = 113;
    static constexpr int kMenuLarge = 114;
    static constexpr int kMenuSmall = 115;
    static constexpr int kTabSmall = 510;
    static constexpr int kTabLarge = 511;

    // Side of one image of the strip (16 or 32; 45 for the application
    // button, which is one image).
    static int imageSize(int bitmapId);
    // Number of images in the strip.
    static int imageCount(int bitmapId);
    // One image of a strip; null when the index lies outside the strip or
    // the strip is unknown.
    static QPixmap image(int bitmapId, int index);

    // The program's icon (window, About box, desktop entry).
    static QIcon applicationIcon();
    static QPixmap applicationPixmap(int size);
};

} // namespace morvik
