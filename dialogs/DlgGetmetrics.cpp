/*
 * Measures how many pixels a dialog's frame and caption add around its client area. It builds a
 * throwaway dialog, gives it a fixed geometry and compares the frame and client rectangles. When
 * no frame is reported, it falls back to an estimate from the style's metrics.
 */
#include "dialogs/DlgGetmetrics.h"

#include <QStyle>

namespace morvik {

CDlgGetmetrics::CDlgGetmetrics(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Morvik"));
}

QSize CDlgGetmetrics::measureFrame(QWidget* parent)
{
    CDlgGetmetrics dialog(parent);
    dialog.setGeometry(0, 0, 100, 100);
    const QRect outer = dialog.frameGeometry();
    const QRect inner = dialog.geometry();
    QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
    if (frame.width() <= 0 || frame.height() <= 0) {
        const QStyle* style = dialog.style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &dialog);
        const int caption = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        // Both sides get one border and the top also gets the caption: a border of 4 and a caption
        // of 18 give 8 × 26.
        frame = QSize(2 * border, caption + 2 * border);
    }
    return frame;
}

} // namespace morvik
