#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

namespace platform {

// A row of equally sized images cut from one strip bitmap and addressed by
// index, as the ribbon's image resources are (16 x 16 and 32 x 32 strips).
class ImageList {
public:
    ImageList() = default;
    // Cuts `strip` into images of `imageSize` from left to right. A strip
    // whose width is not a multiple keeps the whole images only.
    ImageList(const QImage& strip, QSize imageSize);
    ImageList(const std::vector<QPixmap>& images, QSize imageSize);

    int count() const { return static_cast<int>(images_.size()); }
    QSize imageSize() const { return size_; }
    // Null pixmap when `index` is out of range (a dash in the tables).
    QPixmap image(int index) const;

private:
    QSize size_;
    std::vector<QPixmap> images_;
};

} // namespace platform
