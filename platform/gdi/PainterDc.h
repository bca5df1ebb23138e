#pragma once

#include "platform/gdi/Dc.h"

class QPainter;

namespace platform {

// A Dc drawing on a QPainter whose origin is the paper's (or widget's, or
// image's) top-left corner, in device pixels: a widget's paint event, a
// QImage, a QPrinter in full-page mode or a QPdfWriter. The painter belongs to
// the caller and must outlive the Dc; its state is saved on construction and
// restored when the Dc goes.
class PainterDc : public Dc {
public:
    PainterDc(QPainter& painter, const DeviceCaps& caps);
    ~PainterDc() override;

    QPainter& painter() { return m_painter; }

protected:
    void deviceText(const TextRun& run) override;
    void deviceShape(const ShapeCall& shape) override;
    void deviceImage(const ImageCall& image) override;

private:
    QPainter& m_painter;
};

} // namespace platform
