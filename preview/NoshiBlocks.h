#pragma once

// The noshi page of the preview window: its four text frames (green,
// yellow, blue, red) and its picture. Their places are loaded from and
// stored into "SizeNoshi" without a prefix; the frames are found, moved and
// resized with the mouse like the address form's frames, each under its own
// hit-code base, and their movers keep a centred frame centred and its
// percents current at every step.
//
// Frame indexes follow the order of every group of four noshi values:
// 0 green, 1 yellow, 2 blue, 3 red. Units: window pixels, y down.

#include "preview/BlockDrag.h"

#include <QPoint>
#include <QRgb>

#include <vector>

namespace platform {
class Registry;
}

namespace morvik {

struct FramePercents;
struct PreviewState;

inline constexpr int kNoshiFrameCount = 4;

// The hit-code base of a frame: green 60, yellow 80, blue 50, red 70.
int noshiHitBase(int frame);
// The frame a hit code belongs to, or -1.
int noshiFrameOfCode(int code);
// Outline colours: green, ochre, blue, red.
QRgb noshiOutlineColour(int frame);
// A frame's stored values while "SizeNoshi" holds none.
FramePercents noshiFrameDefault(int frame);

// The first redraw's load: the sixteen frame values (centres 0–100, half
// sizes 2–100), the picture's corner (held to NoshiPictureRange.h) and the
// four polygons. Clears FirstDrawPending.
void LoadNoshiBlocks(PreviewState& s, const platform::Registry& r);
// The close handler's store: the frames' percents worked out again from the
// polygons (only along an axis of positive size) and the picture corner.
void SaveNoshiBlocks(PreviewState& s, platform::Registry& r);

// The hit test of the noshi page: blue (59 outside it), green, red, yellow,
// then the picture while it is shown; a later hit wins.
int noshiHitTest(const PreviewState& s, QPoint p);

// The frame being dragged, or -1.
int draggedNoshiFrame(const PreviewState& s);

// One frame mover: the current outline erased in white, the pending drag
// step applied when `withStep` and the frame is the one dragged, the frame
// centred across the page while its centring flag is on, its percents
// recomputed, and its new outline in its colour. The composition and the
// centring boxes call it without a step.
std::vector<OutlineStroke> MoveWakuNoshi(PreviewState& s, int frame, bool withStep);
std::vector<OutlineStroke> MoveWakuGreen(PreviewState& s);
std::vector<OutlineStroke> MoveWakuYellow(PreviewState& s);
std::vector<OutlineStroke> MoveWakuBlue(PreviewState& s);
std::vector<OutlineStroke> MoveWakuRed(PreviewState& s);

// The mouse protocol of the noshi page (BlockDrag.h): the press starts the
// drag of the frame or picture under the pointer, a move takes the limited
// step, the release outlines the four frames.
DragPaint beginNoshiDrag(PreviewState& s, QPoint press);
DragPaint noshiDragTo(PreviewState& s, QPoint p);
std::vector<OutlineStroke> noshiReleaseOutlines(const PreviewState& s);

} // namespace morvik
