/*
 * Computes each of the target's numbers on demand from its kind, preview scale and paper
 * placement. Printer targets convert preview pixels to page units and place page positions with
 * the signed turn s(). Screen targets pass pixels through, or scale hundredths by the preview
 * scale. The centre line mixes both: its x comes from converted page units and its side room from
 * pixel spans.
 */
#include "print/LayoutTarget.h"

namespace morvik {

LayoutTarget LayoutTarget::printer(double previewScale, const PaperPlacement& paper)
{
    return LayoutTarget(Kind::Printer, previewScale, paper);
}

LayoutTarget LayoutTarget::screen(double previewScale)
{
    return LayoutTarget(Kind::Screen, previewScale, PaperPlacement{});
}

int pageUnitsOfPixels(double pixels, double previewScale)
{
    // A zero or negative scale yields 0 instead of dividing by it.
    if (previewScale <= 0)
        return 0;
    // Adding 0.7 before truncating: 101 pixels at scale 2 give 50.5 + 0.7 = 51.2, so 51; 100
    // pixels give 50.7, so 50.
    return static_cast<int>(pixels / previewScale + 0.7);
}

int LayoutTarget::size(int hundredths) const
{
    // On screen, 11 hundredths at scale 1.5 give 16.5, truncated to 16.
    return isPrinter() ? hundredths : static_cast<int>(hundredths * m_scale);
}

int LayoutTarget::titleColumnGap() const
{
    return isPrinter() ? 2 : static_cast<int>(2 * m_scale);
}

int LayoutTarget::senderOtherGap() const
{
    return isPrinter() ? 4 : static_cast<int>(m_scale * 4.0);
}

int LayoutTarget::placeX(int pageX) const
{
    const int u = m_paper.upsideDown;
    // Unturned this is pageX + adjustYoko - 4 x marginLeft; with upsideDown 1 the offset position
    // is negated and paperWidth added, mirroring x across the sheet.
    return (pageX + m_paper.adjustYoko) * s() + u * m_paper.paperWidth - m_paper.marginLeft * 4;
}

int LayoutTarget::placeY(int pageY) const
{
    const int u = m_paper.upsideDown;
    // The 4 x futa term applies only when unturned; turned, the position counts upward and
    // paperLength is subtracted.
    return m_paper.marginTop * 4 - (pageY + (4 - 4 * u) * m_paper.futa + m_paper.adjustTate) * s()
        - u * m_paper.paperLength;
}

int LayoutTarget::edgeX(int pixelX) const
{
    return isPrinter() ? placeX(pageUnitsOfPixels(pixelX, m_scale)) : pixelX;
}

int LayoutTarget::edgeY(int pixelY) const
{
    return isPrinter() ? placeY(pageUnitsOfPixels(pixelY, m_scale)) : pixelY;
}

int LayoutTarget::length(int fromPixel, int toPixel) const
{
    return isPrinter() ? pageUnitsOfPixels(toPixel - fromPixel, m_scale) : toPixel - fromPixel;
}

double LayoutTarget::span(int fromPixel, int toPixel) const
{
    if (!isPrinter())
        return toPixel - fromPixel;
    return m_scale > 0 ? (toPixel - fromPixel) / m_scale : 0.0;
}

CentreLine LayoutTarget::centreLine(int pageWidthPixels, bool quarter, int leftPixel, int rightPixel) const
{
    CentreLine line;
    if (isPrinter()) {
        // The printed centre comes from the page width converted once; the
        // room on either side from the centre in whole pixels.
        const int u = m_paper.upsideDown;
        // With quarter set on a turned page the converted quarter is tripled to the three-quarter
        // point: 400 pixels at scale 2 give 50, then 150.
        const int centre = quarter
            ? pageUnitsOfPixels(pageWidthPixels * 0.25, m_scale) * (1 + 2 * u)
            : pageUnitsOfPixels(pageWidthPixels * 0.5, m_scale);
        line.x = centre - m_paper.marginLeft * 4 + s() * m_paper.adjustYoko;
        // Integer division: a 401-pixel page centres at pixel 200, or 100 for a quarter.
        const int centrePixels = pageWidthPixels / (quarter ? 4 : 2);
        line.roomRight = span(centrePixels, rightPixel);
        line.roomLeft = span(leftPixel, centrePixels);
    } else {
        const double centre = pageWidthPixels * (quarter ? 0.25 : 0.5);
        line.x = static_cast<int>(centre);
        line.roomRight = rightPixel - centre;
        line.roomLeft = centre - leftPixel;
    }
    return line;
}

} // namespace morvik
