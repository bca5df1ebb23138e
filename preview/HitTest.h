#pragma once

// What lies under the pointer in the preview window, and the cursor that
// shows it. The window runs the hit test at every mouse move while no block
// is dragged and maps the cursor kind to its own cursor shapes.

#include <QPoint>

namespace morvik {

struct PreviewState;

// The hit code for the pointer at `p` (window pixels). Frames are tested with
// a grab margin of 5 pixels; blocks are tested in drawing order and a later
// hit wins, as do corners over edges. A point no zone claims keeps the
// state's previous HitCode.
int hitTest(const PreviewState& s, QPoint p);

struct Polygon;

// The zones of one frame (inside, the four edges, the four corners, within a
// grab margin of 5 pixels) in the order they are tested: a zone the point lies
// in sets `code` to `base` plus its offset, a later zone overwriting an
// earlier one; a point in none leaves `code` alone.
void testFrameZones(const Polygon& f, int base, QPoint p, int& code);

// The barcode box's half sizes in pixels across x and y: its half length
// trunc(8s) + 33 × trunc(4s) lies across when BarcodeYoko is 1 or the page
// is shown turned, its half width trunc(8s) + 3 × trunc(5s) / 2 otherwise.
QPoint barcodeHalfSizes(const PreviewState& s);
// The two half sizes alone: along the bars' length and across it.
int barcodeHalfLength(double previewScale);
int barcodeHalfWidth(double previewScale);

enum class PreviewCursor {
    Unchanged,
    Arrow,
    SizeAll,    // move
    SizeWE,     // left or right edge
    SizeNS,     // top or bottom edge
    SizeNWSE,   // top-left or bottom-right corner
    SizeNESW,   // top-right or bottom-left corner
};

// The cursor for the state's HitCode. In a mouse move the sender postcode
// box of an international layout, which does not move, leaves the cursor
// unchanged; the button handlers show it anyway.
PreviewCursor cursorFor(const PreviewState& s, bool inMouseMove);

} // namespace morvik
