#pragma once

#include <QDialog>
#include <QSize>

namespace morvik {

// An empty captioned dialog (100 × 100 dialog units) used only to measure how
// much a dialog window's frame and caption add to its client area.
class CDlgGetmetrics : public QDialog {
    Q_OBJECT
public:
    explicit CDlgGetmetrics(QWidget* parent = nullptr);

    // Width and height of a captioned dialog window minus those of its client
    // area, in pixels. Where the window system reports no frame for a window
    // that was never shown (offscreen, or before the window manager answers),
    // the style's title-bar height and frame width stand in.
    static QSize measureFrame(QWidget* parent);
};

} // namespace morvik
