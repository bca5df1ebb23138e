/*
 * Looks up default positions by layout number and envelope size: the address and sender frames,
 * and the side note, barcode and date points. In layouts 0 to 15, size 11 has values of its own.
 * Size 10 has its own sender values in layouts 5 to 9, and its own date values in 5, 7 and 9.
 * Layouts 0 and 10 take their address frame from a per-size table instead of a single pair. A
 * value a layout does not set keeps the value BlockDefaults starts with.
 */
#include "preview/BlockDefaults.h"

namespace morvik {

namespace {

// Address frame of the upright vertical addressee, alone (layout 0) and with
// the sender beside it (layout 10), by size.
FramePercents addressFrameOfLayout0(int size)
{
    // Sizes with matching frames share a row. For example, 0 and 6 both give {58, 49, 33, 37}, and
    // 5, 9, 10 and 16 all give {57, 52, 32, 34}.
    switch (size) {
    case 0: case 6: return {58, 49, 33, 37};
    case 1: return {56, 49, 32, 37};
    case 2: return {56, 50, 32, 36};
    case 3: case 13: case 14: return {58, 51, 33, 35};
    case 4: return {58, 51, 33, 34};
    case 5: case 9: case 10: case 16: return {57, 52, 32, 34};
    case 7: return {57, 50, 32, 36};
    case 8: case 18: return {57, 51, 32, 35};
    // In this row the first and third values are about half those of the other sizes: 27 and 15,
    // against 56 to 59 and 31 to 34.
    case 11: return {27, 54, 15, 32};
    case 12: return {59, 50, 34, 36};
    case 15: return {58, 52, 33, 34};
    case 17: return {56, 53, 31, 33};
    // Any size not listed gets this row, including 19 and up and any negative value. It matches
    // layout 10's default row.
    default: return {60, 52, 27, 34};
    }
}

// Unlike layout 0, sizes 0 and 6 differ here, while 2 and 7 share a row. Size 18 has its own row,
// which differs from 8 only in the third value.
FramePercents addressFrameOfLayout10(int size)
{
    switch (size) {
    case 0: return {62, 49, 28, 37};
    case 1: return {61, 49, 27, 37};
    case 2: case 7: return {61, 50, 27, 36};
    case 3: return {62, 51, 28, 35};
    case 4: return {63, 51, 28, 34};
    case 5: case 9: return {62, 52, 27, 34};
    case 6: return {62, 49, 29, 37};
    case 8: return {61, 51, 27, 35};
    case 18: return {61, 51, 28, 35};
    case 10: return {61, 52, 27, 34};
    // Size 11 again takes values near half, here 30 and 12.
    case 11: return {30, 54, 12, 32};
    case 12: return {63, 50, 30, 36};
    case 13: case 14: return {62, 51, 29, 35};
    case 15: return {62, 52, 29, 34};
    case 16: return {61, 52, 28, 34};
    case 17: return {60, 53, 27, 33};
    default: return {60, 52, 27, 34};
    }
}

} // namespace

BlockDefaults blockDefaults(int layoutType, int size)
{
    // These are the only two size tests below. Since a size cannot be both 10 and 11, the order of
    // the nested tests does not matter.
    const bool dbl = size == 11;
    const bool card = size == 10;
    BlockDefaults d;
    switch (layoutType) {
    case 0:
        // Only layouts 0 and 10 read the per-size tables, so every size from 0 to 18 can get a
        // different address frame.
        d.address = addressFrameOfLayout0(size);
        d.sideNote = dbl ? QPoint(10, 50) : QPoint(19, 50);
        d.barcode = dbl ? QPoint(44, 65) : QPoint(88, 65);
        break;
    case 1:
        // Example: size 11 gives {24, 55, 18, 25}, and every other size gives {48, 55, 35, 25}.
        // Size 10 has no value of its own here.
        d.address = dbl ? FramePercents{24, 55, 18, 25} : FramePercents{48, 55, 35, 25};
        d.sideNote = dbl ? QPoint(40, 70) : QPoint(80, 70);
        d.barcode = dbl ? QPoint(25, 80) : QPoint(50, 80);
        break;
    case 2:
        d.address = dbl ? FramePercents{23, 50, 10, 20} : FramePercents{45, 50, 20, 20};
        d.sideNote = dbl ? QPoint(30, 20) : QPoint(60, 20);
        d.barcode = dbl ? QPoint(43, 50) : QPoint(85, 50);
        break;
    case 3:
        d.address = dbl ? FramePercents{30, 40, 10, 20} : FramePercents{60, 40, 20, 20};
        d.sideNote = dbl ? QPoint(25, 90) : QPoint(50, 90);
        // Layout 3 puts the size-11 barcode at (0, 0) instead of a point of its own.
        d.barcode = dbl ? QPoint(0, 0) : QPoint(37, 41);
        break;
    case 4:
        d.address = dbl ? FramePercents{28, 50, 14, 20} : FramePercents{55, 50, 28, 20};
        d.sideNote = dbl ? QPoint(25, 90) : QPoint(50, 90);
        d.barcode = dbl ? QPoint(6, 68) : QPoint(12, 68);
        break;
    case 5:
        // Example: size 11 gives {10, 71, 6, 21}, size 10 gives {20, 71, 11, 21}, and any other
        // size gives {32, 71, 19, 21}.
        d.sender = dbl ? FramePercents{10, 71, 6, 21}
                 : card ? FramePercents{20, 71, 11, 21} : FramePercents{32, 71, 19, 21};
        d.date = dbl ? QPoint(6, 40) : card ? QPoint(12, 40) : QPoint(20, 30);
        break;
    case 6:
        d.sender = dbl ? FramePercents{24, 81, 18, 11}
                 : card ? FramePercents{48, 81, 35, 11} : FramePercents{58, 81, 35, 11};
        // Layout 6's date tests only for size 11, so size 10 takes (70, 70) like the plain sizes.
        d.date = dbl ? QPoint(35, 70) : QPoint(70, 70);
        break;
    case 7:
        d.sender = dbl ? FramePercents{35, 28, 7, 13}
                 : card ? FramePercents{69, 28, 14, 13} : FramePercents{26, 77, 19, 17};
        d.date = dbl ? QPoint(42, 54) : card ? QPoint(79, 55) : QPoint(25, 30);
        break;
    case 8:
        d.sender = dbl ? FramePercents{8, 85, 7, 13}
                 : card ? FramePercents{15, 80, 12, 16} : FramePercents{20, 82, 14, 13};
        // Size 10 shares the plain date (90, 90).
        d.date = dbl ? QPoint(45, 90) : QPoint(90, 90);
        break;
    case 9:
        d.sender = dbl ? FramePercents{14, 79, 7, 14}
                 : card ? FramePercents{27, 79, 14, 14} : FramePercents{72, 20, 19, 15};
        d.date = dbl ? QPoint(9, 50) : card ? QPoint(19, 50) : QPoint(80, 44);
        break;
    case 10:
        d.address = addressFrameOfLayout10(size);
        // No card test here, so size 10 takes {20, 71, 11, 21}, the same frame layout 5 gives size
        // 10.
        d.sender = dbl ? FramePercents{10, 71, 6, 21} : FramePercents{20, 71, 11, 21};
        d.sideNote = dbl ? QPoint(10, 50) : QPoint(19, 50);
        d.barcode = dbl ? QPoint(44, 65) : QPoint(88, 65);
        d.date = dbl ? QPoint(6, 40) : QPoint(12, 40);
        break;
    case 11:
        // From here to layout 15, each value tests only for size 11.
        d.address = dbl ? FramePercents{27, 44, 15, 22} : FramePercents{54, 44, 29, 22};
        d.sender = dbl ? FramePercents{24, 81, 18, 11} : FramePercents{48, 81, 35, 11};
        d.sideNote = dbl ? QPoint(10, 50) : QPoint(19, 50);
        d.barcode = dbl ? QPoint(44, 50) : QPoint(88, 50);
        d.date = dbl ? QPoint(35, 70) : QPoint(70, 70);
        break;
    case 12:
        d.address = dbl ? FramePercents{24, 43, 18, 18} : FramePercents{48, 43, 35, 18};
        d.sender = dbl ? FramePercents{24, 81, 18, 11} : FramePercents{48, 81, 35, 11};
        d.sideNote = dbl ? QPoint(25, 67) : QPoint(50, 67);
        d.barcode = dbl ? QPoint(25, 60) : QPoint(50, 60);
        d.date = dbl ? QPoint(35, 70) : QPoint(70, 70);
        break;
    case 13:
        d.address = dbl ? FramePercents{17, 65, 11, 23} : FramePercents{34, 65, 21, 23};
        d.sender = dbl ? FramePercents{35, 28, 7, 13} : FramePercents{69, 28, 14, 13};
        d.sideNote = dbl ? QPoint(38, 70) : QPoint(76, 70);
        d.barcode = dbl ? QPoint(43, 65) : QPoint(85, 65);
        d.date = dbl ? QPoint(42, 54) : QPoint(79, 55);
        break;
    case 14:
        d.address = dbl ? FramePercents{30, 40, 10, 20} : FramePercents{60, 40, 20, 20};
        d.sender = dbl ? FramePercents{8, 85, 7, 13} : FramePercents{20, 82, 14, 13};
        d.sideNote = dbl ? QPoint(35, 80) : QPoint(70, 80);
        // Layout 14's barcode is (0, 0) for every size.
        d.barcode = QPoint(0, 0);
        // The size-11 date (25, 25) is not near half of the plain (82, 32).
        d.date = dbl ? QPoint(25, 25) : QPoint(82, 32);
        break;
    case 15:
        d.address = dbl ? FramePercents{33, 41, 11, 23} : FramePercents{66, 41, 21, 23};
        d.sender = dbl ? FramePercents{14, 79, 7, 14} : FramePercents{27, 79, 14, 14};
        d.sideNote = dbl ? QPoint(10, 50) : QPoint(19, 50);
        d.barcode = dbl ? QPoint(20, 40) : QPoint(40, 40);
        d.date = dbl ? QPoint(9, 50) : QPoint(19, 50);
        break;
    case 18:
        // Label cells: the addressee and the sender frame fill the cell alike.
        d.address = {50, 50, 45, 45};
        d.sender = {50, 50, 45, 45};
        // The barcode and date keep their starting values.
        d.sideNote = QPoint(50, 50);
        break;
    case 21:
        // Layout 21 sets only the two frames, and they are the same for every size.
        d.address = {36, 40, 29, 8};
        d.sender = {26, 65, 17, 9};
        break;
    default:
        // Any other layout number, 16, 17, 19, 20 or 22 and up, keeps every starting value.
        break;
    }
    // Returned by value, so a caller may change its copy freely.
    return d;
}

} // namespace morvik
