#pragma once

// The texts of the noshi form's four frames, laid out once for both
// targets: the printer (hundredths of an inch, MM_LOENGLISH, y up, the face
// turned on the sheet by the feed orientation) and the preview (pixels,
// y down, always upright).
//
// Fitting a frame: its lines stand as columns side by side across the
// frame, the first line rightmost. The line step p is the frame's width
// divided by the line count and is also the fitted font's height; the
// character width w makes the longest line exactly as long as the frame is
// high (measured with a reference font 200 high and 100 wide, whose extents
// grow in proportion to the width). With aspect 1:1 the smaller of p and 2w
// decides, so a full-width character stays square. A blue frame linked to
// green takes green's face, character set and colour, and with its own
// aspect flag on 93 % of green's fitted p and w.

#include "preview/BlockGeometry.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Dc;
}

namespace morvik {

// One frame as it is drawn: attributes, lines and its outline in preview
// pixels (top-left, top-right, bottom-right, bottom-left).
struct NoshiFrameDrawing {
    QString face;
    int charSet = 128;
    int color = 0;             // 0x00BBGGRR
    int kotei = 0;             // 1: aspect 1:1
    QStringList lines;         // the frame's lines, at most 20
    Polygon polygon;
};

using NoshiFrames = std::array<NoshiFrameDrawing, 4>;   // green, yellow, blue, red

// Where the face lies on the sheet, for the printer.
struct NoshiPaper {
    int muki = 0;              // 0 縦向き, 1 180度回転, 2 右向き, 3 左向き
    int futaMm = 0;            // flap
    int habaMm = 0;            // face width
    int nagasaMm = 0;          // face length
    int marginLeftMm = 0;      // printer start margins
    int marginTopMm = 0;
    int adjustYoko = 0;        // print-position offsets, hundredths of an inch
    int adjustTate = 0;
};

// A frame's edges in the target's units: X0 and X1 the left and right
// edges, top and bottom the top and bottom edges, y down from the face's
// top (the printer's converted from the preview polygon).
struct NoshiFrameBox {
    int x0 = 0;
    int x1 = 0;
    int top = 0;
    int bottom = 0;
};

// The fitted line step p (also the font height) and character width w.
struct NoshiFit {
    int p = 0;
    int w = 10;

    bool operator==(const NoshiFit&) const = default;
};

// Where line 0 of a frame starts, which way its text runs and how the
// point moves to the next line.
struct NoshiLinePlacement {
    int escapement = 0;        // tenths of a degree
    QPoint first;
    QPoint step;               // added once per line
};

class NoshiTarget {
public:
    static NoshiTarget printer(double previewScale, const NoshiPaper& paper);
    static NoshiTarget screen();

    bool isPrinter() const { return printer_; }
    const NoshiPaper& paper() const { return paper_; }

    // The frame's edges from its preview polygon.
    NoshiFrameBox box(const Polygon& polygon) const;
    // The line step of a frame with no lines: 0 on paper, 20 on screen.
    int emptyLineStep() const { return printer_ ? 0 : 20; }
    // A linked blue frame is measured with green's face on paper, with its
    // own on screen (the preview takes green's face over after measuring).
    bool linkedBlueMeasuredWithOwnFace() const { return !printer_; }
    // Where the lines of a frame go, from c (the right edge of the centred
    // block of lines) and the frame's top, both in the target's units.
    NoshiLinePlacement placement(int c, int top, int p) const;

private:
    NoshiTarget(bool printer, double scale, const NoshiPaper& paper)
        : printer_(printer), scale_(scale), paper_(paper) {}

    bool printer_;
    double scale_;
    NoshiPaper paper_;
};

// The fitting's steps, one by one.
int noshiLineStep(const NoshiFrameBox& box, int lineCount, int emptyStep);
int noshiCharWidth(const NoshiFrameBox& box, int longestExtent);
NoshiFit noshiKeepSquare(NoshiFit fit);
NoshiFit noshiLinkedBlue(NoshiFit green);
// The longest extent of the lines in the reference font of the face.
int noshiLongestExtent(platform::Dc& dc, const QString& face, int charSet, const QStringList& lines);

// The four fits, as the target measures them on `dc`.
std::array<NoshiFit, 4> fitNoshiFrames(platform::Dc& dc, const NoshiTarget& target, const NoshiFrames& frames,
                                       int rendoLeft);

// Measures and draws the four frames' texts on `dc` (which already holds
// the target's mapping mode). A frame whose fitted step or width is not
// positive draws nothing: no font size would fit it.
void drawNoshiFrames(platform::Dc& dc, const NoshiTarget& target, const NoshiFrames& frames, int rendoLeft);

} // namespace morvik
