#pragma once

// The side note (脇付) and the date move as text: each drag step moves the
// centre, rebuilds the box around it and has the text drawn there again.
//
// The side note's centre is in window pixels on an upright page and in the
// label cell, and in page pixels of the page's own orientation when the page
// is shown turned; its box is always in window pixels, and in the label cell
// cut to the cell. The date likewise, on the sender frame's face (the date
// is no block of a label cell and keeps the page's rules).

#include "preview/BlockGeometry.h"

#include <QPoint>

namespace morvik {

struct PreviewState;

// Moves the centre by the window step (dx, dy) and rebuilds the box from
// SideNoteExtent (upright page, turned page and label cell).
void moveSideNote(PreviewState& s, QPoint step);
// The side note's box around its current centre.
EdgeBox sideNoteBox(const PreviewState& s);

// Moves the date's centre by the window step and rebuilds its box from the
// date size and DateTextUnits.
void moveDate(PreviewState& s, QPoint step);
EdgeBox dateBox(const PreviewState& s);

// How the side note's text is drawn after a step: the face with an "@" in
// front for vertical text, the escapement in tenths of a degree, and the
// reference point, at which the text is centred with the reference at the
// text's top. The framed rectangle and the erased one reach 4 pixels
// outside the box.
struct SideNoteText {
    bool atFace = false;
    int escapement = 0;
    QPoint reference;
};
SideNoteText sideNoteText(const PreviewState& s);

// How the date is drawn into its box: the face ("@" only for the vertical
// date of an upright envelope), the escapement and the alignment of the
// formatted text output. The erased rectangle reaches 2 pixels outside.
enum class DateAlign { LeftTop, Bottom, Right };
struct DateText {
    bool atFace = false;
    int escapement = 0;
    DateAlign align = DateAlign::LeftTop;
};
DateText dateText(const PreviewState& s);

} // namespace morvik
