#pragma once

// The noshi picture's corner in whole percent of the page ("BMPCenterX" of
// the page width, "BMPCenterY" of its length, fields 46 and 47 of a .nos
// file): the range a drag in the preview can produce, which the file
// reader, the writer and the preview's load all hold to.
//
// A drag keeps the picture's right (bottom) edge at least 8 pixels inside
// the page's far edge and its left (top) edge 5 pixels in, the far edge
// winning (DragLimits.cpp): a picture narrower than the page stays on it,
// one w pixels wider than a page of W goes left to W − 8 − w, which is
// 100 − (w + 8) × 100 / W percent. The largest picture a file gives a size
// to is 999 mm across (its given size), the narrowest page the form shows
// 40 mm wide and 70 mm long: 25 pages across, about −2,400 %. On a page
// squeezed to a pixel or two (the least zoom a preview takes) the
// truncations of both sizes can double w / W and the 8 pixels weigh in:
// still above −5,700 %. −10,000 % holds all of these.
//
// A corner below the bound belongs to a picture wider (taller) than the
// page, which the preview and the printout put at the page's corner
// whatever its position, so holding such a corner at the bound loses
// nothing; the bound keeps every pixel and page unit of the printout far
// inside an int.

namespace morvik {

inline constexpr int kNoshiPictureMinPercent = -10000;
inline constexpr int kNoshiPictureMaxPercent = 100;

} // namespace morvik
