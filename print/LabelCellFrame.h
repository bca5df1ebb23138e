#pragma once

// The text frame of one label cell, shared by the four cell families on both
// targets. A family lays its lines out in reading coordinates and this frame
// puts them into the device:
// - "along": distance in the text direction from the frame's leading edge;
// - "across": distance from the stacking edge, toward the far edge.
// The printer target carries every preview position into the printed cell
// (pixels from the preview cell's corner / scale + 0.7, truncated, then the
// cell's origin and the start margins); the screen target keeps the pixels.
// A sideways cell is the upright one turned 90 degrees counterclockwise.

#include "platform/gdi/GdiTypes.h"

namespace morvik {

// Where one printed cell lies: the grid origin of its top-left corner
// (hundredths of an inch, y up) and the printer's start margins (mm).
struct LabelCellOrigin {
    int x = 0;
    int y = 0;
    int marginLeft = 0;
    int marginTop = 0;
};

// A block rectangle in preview pixels.
struct LabelBlockEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class LabelCellTarget {
public:
    static LabelCellTarget printer(double previewScale, int cellLeftPx, int cellTopPx, const LabelCellOrigin& origin,
                                   bool sideways);
    static LabelCellTarget screen(double previewScale, bool sideways);

    bool isPrinter() const { return m_printer; }
    bool sideways() const { return m_sideways; }
    double previewScale() const { return m_scale; }

    // A preview position carried into the cell (identity on screen).
    int x(int pixelX) const { return xAt(pixelX); }
    int y(int pixelY) const { return yAt(pixelY); }
    // The same for a position between pixels (a middle of two edges).
    int xAt(double pixelX) const;
    int yAt(double pixelY) const;
    // A pixel distance along the text: trunc(d / s + 0.7) on paper.
    int distance(int pixels) const;
    // A pixel distance across the text, unrounded on paper.
    double span(int pixels) const;
    // A size set in hundredths: as it stands on paper, trunc(v x s) on screen.
    int size(int hundredths) const;

    // Escapements of vertical ("@" face) and horizontal text in this cell.
    int verticalEscapement() const;
    int horizontalEscapement() const;

private:
    LabelCellTarget(bool printer, double scale, int cellLeft, int cellTop, const LabelCellOrigin& origin,
                    bool sideways)
        : m_printer(printer), m_sideways(sideways), m_scale(scale), m_cellLeft(cellLeft), m_cellTop(cellTop),
          m_origin(origin) {}

    bool m_printer;
    bool m_sideways;
    double m_scale;
    int m_cellLeft;
    int m_cellTop;
    LabelCellOrigin m_origin;
};

// The text frame of a block in the cell: its length W along the text, its
// room C across it, and the mapping of reading coordinates to the device.
struct LabelTextFrame {
    int length = 0;          // W, target units
    double room = 0;         // C, unrounded on paper
    platform::Point origin;  // leading edge at the stacking edge, device units
    platform::Point alongStep;   // device step of one unit along the text
    platform::Point acrossStep;  // device step of one unit away from the stacking edge
    int middle = 0;          // the frame's middle along the text (centred lines)

    platform::Point at(int along, int across) const
    {
        return {origin.x + along * alongStep.x + across * acrossStep.x,
                origin.y + along * alongStep.y + across * acrossStep.y};
    }
};

// The frame of a vertical block (text down an upright cell) or of a
// horizontal block (text to the right of an upright cell).
LabelTextFrame labelTextFrame(const LabelBlockEdges& block, const LabelCellTarget& target, bool verticalWriting);

// The start of a line Head percent along a frame of length W.
inline int lineStartOffset(int length, int head) { return length * head / 100; }

} // namespace morvik
