#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>
#include <vector>

namespace platform {

// A row of equally sized images addressed by index, as the ribbon's image
// resources are (strips of 16 x 16 and 32 x 32 images).
class ImageList {
public:
    ImageList() = default;
    // `count` images that `draw` makes, each when it is first asked for: a
    // ribbon shows a few of its images at start and the rest on their tab
    // or menu.
    ImageList(int count, QSize imageSize, std::function<QPixmap(int)> draw);

    int count() const { return static_cast<int>(images_.size()); }
    QSize imageSize() const { return size_; }
    // Null pixmap when `index` is out of range (a dash in the tables).
    QPixmap image(int index) const;

private:
    QSize size_;
    mutable std::vector<QPixmap> images_;
    std::function<QPixmap(int)> draw_;
};

} // namespace platform
