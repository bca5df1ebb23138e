#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The caption and sizing borders a Windows desktop puts around a main window
// at 96 dpi (caption 23, sizing border 4 and padded border 4 on each side),
// in device-independent pixels.
inline constexpr int kStandardFrameWidth = 16;
inline constexpr int kStandardFrameHeight = 39;

// A top-level window's outer rectangle as a Windows desktop reports it: the
// corner the program moved it to, and its client size plus the standard
// frame. frameGeometry() is the client rectangle until the window manager
// has framed the window and then grows by whatever frame that manager
// draws; this rectangle is the same before and after, under any manager.
QRect outerWindowRect(QPoint frameTopLeft, QSize clientSize);
QRect outerWindowRect(const QWidget& window);

// A window made smaller than its content so that it fits its screen keeps
// the client size its content was made for: what is scaled from the
// window's height (the previews' base scale) follows that size and not the
// screen. A window never made smaller has its own size.
void setDesignClientSize(QWidget& window, QSize size);
// outerWindowRect with the design client size.
QRect designOuterWindowRect(const QWidget& window);

} // namespace platform
