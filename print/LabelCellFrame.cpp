#include "print/LabelCellFrame.h"

namespace morvik {

namespace {

// trunc(d / s + 0.7), d formed in double precision; 0 without a scale.
int carried(double pixels, double scale)
{
    if (scale <= 0)
        return 0;
    return static_cast<int>(pixels / scale + 0.7);
}

} // namespace

LabelCellTarget LabelCellTarget::printer(double previewScale, int cellLeftPx, int cellTopPx,
                                         const LabelCellOrigin& origin, bool sideways)
{
    return LabelCellTarget(true, previewScale, cellLeftPx, cellTopPx, origin, sideways);
}

LabelCellTarget LabelCellTarget::screen(double previewScale, bool sideways)
{
    return LabelCellTarget(false, previewScale, 0, 0, LabelCellOrigin{}, sideways);
}

int LabelCellTarget::xAt(double pixelX) const
{
    if (!m_printer)
        return static_cast<int>(pixelX);
    return carried(pixelX - m_cellLeft, m_scale) + m_origin.x - 4 * m_origin.marginLeft;
}

int LabelCellTarget::yAt(double pixelY) const
{
    if (!m_printer)
        return static_cast<int>(pixelY);
    return m_origin.y + 4 * m_origin.marginTop - carried(pixelY - m_cellTop, m_scale);
}

int LabelCellTarget::distance(int pixels) const
{
    return m_printer ? carried(pixels, m_scale) : pixels;
}

double LabelCellTarget::span(int pixels) const
{
    if (!m_printer)
        return pixels;
    return m_scale > 0 ? pixels / m_scale : 0.0;
}

int LabelCellTarget::size(int hundredths) const
{
    return m_printer ? hundredths : static_cast<int>(hundredths * m_scale);
}

int LabelCellTarget::verticalEscapement() const
{
    if (m_sideways)
        return 0;
    return m_printer ? 900 : -900;
}

int LabelCellTarget::horizontalEscapement() const
{
    if (!m_sideways)
        return 0;
    return m_printer ? -900 : 900;
}

LabelTextFrame labelTextFrame(const LabelBlockEdges& b, const LabelCellTarget& t, bool verticalWriting)
{
    const int width = b.right - b.left;
    const int height = b.bottom - b.top;
    // The frame runs along its height when the text runs down an upright
    // cell or up a sideways one.
    const bool alongHeight = verticalWriting != t.sideways();
    LabelTextFrame f;
    f.length = t.distance(alongHeight ? height : width);
    f.room = t.span(alongHeight ? width : height);
    const int yDown = t.isPrinter() ? -1 : 1;   // the device's step down the cell
    if (verticalWriting && !t.sideways()) {
        // Down the cell, columns from the left edge to the right.
        f.origin = {t.x(b.left), t.y(b.top)};
        f.alongStep = {0, yDown};
        f.acrossStep = {1, 0};
    } else if (verticalWriting || !t.sideways()) {
        // To the right, columns or rows from the bottom edge upwards.
        f.origin = {t.x(b.left), t.y(b.bottom)};
        f.alongStep = {1, 0};
        f.acrossStep = {0, -yDown};
    } else {
        // Up the cell, rows from the right edge to the left.
        f.origin = {t.x(b.right), t.y(b.bottom)};
        f.alongStep = {0, -yDown};
        f.acrossStep = {-1, 0};
    }
    // The middle along the text, as an offset from the leading edge: the
    // sum of the edges halved, then carried (halved in pixels on screen).
    if (alongHeight) {
        const int mid = t.isPrinter() ? t.yAt((b.top + b.bottom) * 0.5) : (b.top + b.bottom) / 2;
        f.middle = (mid - f.origin.y) * f.alongStep.y;
    } else {
        const int mid = t.isPrinter() ? t.xAt((b.left + b.right) * 0.5) : (b.left + b.right) / 2;
        f.middle = (mid - f.origin.x) * f.alongStep.x;
    }
    return f;
}

} // namespace morvik
