#pragma once

// The preview window's code for the block and handle under the pointer.
// Every frame has nine handles at its own base: base + 0 inside (move),
// + 1 left edge, + 2 right edge, + 3 top edge, + 4 bottom edge, + 5 top-left,
// + 6 top-right, + 7 bottom-right, + 8 bottom-left corner. The values are
// stored nowhere, but the window starts at 9 and the movers do arithmetic on
// them, so they stay plain ints.

namespace morvik::hit {

// Frame bases.
inline constexpr int AddressFrame = 0;
inline constexpr int SenderFrame = 20;
inline constexpr int BlueNoshi = 50;
inline constexpr int GreenNoshi = 60;
inline constexpr int RedNoshi = 70;
inline constexpr int YellowNoshi = 80;

// Handles, added to a frame base.
inline constexpr int Inside = 0;
inline constexpr int LeftEdge = 1;
inline constexpr int RightEdge = 2;
inline constexpr int TopEdge = 3;
inline constexpr int BottomEdge = 4;
inline constexpr int TopLeft = 5;
inline constexpr int TopRight = 6;
inline constexpr int BottomRight = 7;
inline constexpr int BottomLeft = 8;

inline constexpr int Nothing = 9;          // address and transfer forms
inline constexpr int Image = 29;           // the image, or the noshi picture
inline constexpr int SideNote = 30;
inline constexpr int Date = 31;
inline constexpr int Barcode = 32;
inline constexpr int SenderPostcode = 33;  // move
inline constexpr int SenderPostcodeStart = 34;  // left end; top end when turned
inline constexpr int SenderPostcodeEnd = 35;    // right end; bottom end when turned
inline constexpr int NoshiNothing = 59;

// The handle of a frame code (0 to 8), or -1 when `code` is no handle of the
// frame at `base`.
constexpr int handleOf(int code, int base)
{
    return code >= base && code <= base + BottomLeft ? code - base : -1;
}

} // namespace morvik::hit
