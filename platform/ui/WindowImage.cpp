/*
 * Keeps an RGB32 image the size of the window that all drawing goes into. When a Dc is destroyed,
 * it marks the image as not shown and asks the window to repaint. paint() recomposes only when
 * nothing has been drawn since the last showing, and then copies the damaged area out.
 */
#include "platform/ui/WindowImage.h"

#include <QPaintEvent>
#include <QWidget>

namespace platform {

WindowImage::WindowImage(QWidget& window) : window_(window) {}

void WindowImage::fitToWindow()
{
    // At least 1×1, so a window of zero size still gets a usable image.
    const QSize size = window_.size().expandedTo(QSize(1, 1));
    if (image_.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    // Old content is kept at the top left. Shrinking crops it, and growing leaves white margins.
    if (!image_.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(0, 0, image_);
    }
    image_ = grown;
}

WindowImage::Dc::Dc(WindowImage& owner) : owner_(owner)
{
    owner_.fitToWindow();
    painter_.begin(&owner_.image_);
    dc_ = std::make_unique<PainterDc>(painter_, DeviceCaps::forImage(owner_.image_, 96));
}

WindowImage::Dc::~Dc()
{
    // The PainterDc is built on painter_, so it is dropped before the painter ends.
    dc_.reset();
    painter_.end();
    // A Dc made by the recompose callback inside paint() must not schedule another paint.
    // Otherwise every paint would ask for the next one.
    if (owner_.painting_)
        return;
    owner_.shown_ = false;
    owner_.window_.update();
}

void WindowImage::paint(QPaintEvent* event, const std::function<void()>& recompose)
{
    // shown_ starts true, so the first paint recomposes.
    if (shown_ && recompose) {
        painting_ = true;
        recompose();
        painting_ = false;
    }
    fitToWindow();
    QPainter painter(&window_);
    const QRect area = event ? event->rect() : window_.rect();
    painter.drawImage(area, image_, area);
    shown_ = true;
}

} // namespace platform
