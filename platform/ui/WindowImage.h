#pragma once

// Drawing on a window outside its paint event, the way a window device
// context allows on Windows: the window keeps an image of its client area,
// every drawing goes into that image through a platform::Dc, and the paint
// event only copies the image out. What was drawn stays until something
// draws over it, as on a window whose device context was drawn on directly.

#include "platform/gdi/PainterDc.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

class QPaintEvent;
class QWidget;

namespace platform {

class WindowImage {
public:
    explicit WindowImage(QWidget& window);

    // A Dc on the client area (pixels, y down, MM_TEXT). The window is asked
    // to show the image again when the Dc goes. The image follows the
    // client area's size; a new part of it starts white.
    class Dc {
    public:
        explicit Dc(WindowImage& owner);
        ~Dc();
        Dc(const Dc&) = delete;
        Dc& operator=(const Dc&) = delete;
        platform::Dc& dc() { return *dc_; }

    private:
        WindowImage& owner_;
        QPainter painter_;
        std::unique_ptr<PainterDc> dc_;
    };
    std::unique_ptr<Dc> getDc() { return std::make_unique<Dc>(*this); }

    // The paint event: when the paint came from the window system (shown,
    // uncovered, resized) rather than from a Dc that drew, `recompose` draws
    // the whole client area first; then the image is copied out.
    void paint(QPaintEvent* event, const std::function<void()>& recompose);

    const QImage& image() const { return image_; }

    // The next paint draws the whole client area anew: nothing was drawn
    // through a Dc since the window last showed its image (or ever).
    bool recomposesAtPaint() const { return shown_; }

private:
    void fitToWindow();

    QWidget& window_;
    QImage image_;
    bool shown_ = true;      // the window shows what was drawn last
    bool painting_ = false;  // inside paint(): a Dc asks for no further paint
};

} // namespace platform
