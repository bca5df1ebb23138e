/*
 * Draws each image on first request and caches it in the mutable vector so image() stays const; a
 * negative count gives an empty list.
 */
#include "platform/ui/ImageList.h"

#include <algorithm>

namespace platform {

ImageList::ImageList(int count, QSize imageSize, std::function<QPixmap(int)> draw)
    : size_(imageSize), images_(static_cast<size_t>(std::max(count, 0))), draw_(std::move(draw))
{
}

QPixmap ImageList::image(int index) const
{
    if (index < 0 || index >= count())
        return {};
    QPixmap& image = images_[static_cast<size_t>(index)];
    if (image.isNull() && draw_)
        image = draw_(index);
    return image;
}

} // namespace platform
