#include "platform/ui/ImageList.h"

namespace platform {

ImageList::ImageList(const QImage& strip, QSize imageSize) : size_(imageSize)
{
    if (strip.isNull() || imageSize.width() <= 0 || imageSize.height() <= 0)
        return;
    const int n = strip.width() / imageSize.width();
    images_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        images_.push_back(QPixmap::fromImage(
            strip.copy(i * imageSize.width(), 0, imageSize.width(), imageSize.height())));
}

ImageList::ImageList(const std::vector<QPixmap>& images, QSize imageSize)
    : size_(imageSize), images_(images)
{
}

QPixmap ImageList::image(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return images_[static_cast<size_t>(index)];
}

} // namespace platform
