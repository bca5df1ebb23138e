#pragma once

// Moving and resizing the blocks of the preview with the mouse. The window
// forwards its mouse events here and draws what comes back:
//
//   mouse move:    DragPaint p = mouseMove(state, point); set cursorFor(state, true)
//   left press:    GuidesShown = 1, full redraw, FramesHidden = 0, cursor,
//                  then DragPaint p = beginDrag(state, point) (grab the mouse
//                  when p.block is not None)
//   left release:  endDrag(state), cursor, full redraw, then draw
//                  releaseOutlines(state)
//
// During a drag only the dragged block is redrawn: the strokes of a
// DragPaint are drawn in order with a 1-pixel solid pen; for the side note
// and the date the erase rectangle is filled white and the text is drawn
// again (TextBlockMoves.h).

#include "preview/BlockGeometry.h"

#include <QPoint>
#include <QRgb>

#include <optional>
#include <vector>

namespace morvik {

struct PreviewState;

enum class DragBlock { None, Address, Sender, Image, SideNote, Date, Barcode, SenderPostcode, NoshiFrame };

struct OutlineStroke {
    Polygon polygon;
    QRgb colour = 0;

    bool operator==(const OutlineStroke&) const = default;
};

struct DragPaint {
    DragBlock block = DragBlock::None;
    // Drawn in order: the start outline (silver), the previous outline in
    // white (erasing it on the white page), the new outline.
    std::vector<OutlineStroke> strokes;
    // Side note and date: the rectangle to fill white before the text is
    // drawn again at the block's new place.
    std::optional<EdgeBox> erase;
    bool redrawText = false;
};

namespace outline_colour {
inline constexpr QRgb Start = 0xFFC0C0C0;       // silver: where a frame's drag began
inline constexpr QRgb Erase = 0xFFFFFFFF;
inline constexpr QRgb Address = 0xFF00FF00;     // green
inline constexpr QRgb Sender = 0xFFFF0000;      // red
inline constexpr QRgb SenderPostcode = 0xFFC000FF;  // purple
inline constexpr QRgb Barcode = 0xFFC08000;     // ochre
inline constexpr QRgb Image = 0xFF0000FF;       // blue
} // namespace outline_colour

// The step of a frame's drag applied by its handle (HitCode minus the
// frame's base): the whole frame, one edge or one corner.
void applyFrameStep(Polygon& frame, int handle, QPoint step);

// The block being dragged, if any.
DragBlock draggedBlock(const PreviewState& s);

// Starts the drag of the block that HitCode names, where that block takes
// part: sets its flag, grab offsets and last point. The two frames copy their
// polygon as the start outline and are drawn at once.
DragPaint beginDrag(PreviewState& s, QPoint press);

// One mouse move: with no drag under way the hit test follows the pointer;
// during a drag the pointer is limited, the step taken and the block moved.
DragPaint mouseMove(PreviewState& s, QPoint p);

// The drag step alone (mouseMove without the hit test).
DragPaint dragTo(PreviewState& s, QPoint p);

// Clears every dragging flag.
void endDrag(PreviewState& s);

// After a release the frames that take part are outlined (address frame
// green, sender frame red) until the next full redraw.
std::vector<OutlineStroke> releaseOutlines(const PreviewState& s);

} // namespace morvik
