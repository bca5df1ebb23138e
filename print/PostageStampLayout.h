#pragma once

// The postage-paid stamp (料金別納, 料金後納, 区内・市内特別 or free words; the
// international "Postage Paid JAPAN") laid out about its centre, on paper in
// hundredths of an inch and on the screen in pixels: the frame, the dividing
// lines of the delivery-allowance consent, the posting office squeezed to the
// stamp's width, the inscription in two lines and the words under the stamp.

#include "print/PostageMarkItems.h"
#include "settings/StampMarks.h"

#include <QPoint>

namespace morvik {

struct PostageStampInput {
    StampMarks marks;
    int r = 0;                // half the stamp's size, target units
    bool quarterTurned = false; // the stamp of a landscape envelope, postcode on the right
    bool international = false;
    // The screen keeps the normal height for a posting office squeezed to
    // the stamp's width (only its width shrinks); paper lowers both.
    bool squeezedOfficeKeepsHeight = false;
    // The turned preview's own offsets of the quarter-turned stamp.
    bool turnedView = false;
    // In the turned preview: the upright page's direction that shows as up.
    QPoint viewUp;
    bool opaqueTexts = false; // the screen paints a white background behind each text
};

// The stamp's centre for a half size r: (trunc(1.6 r), trunc(1.8 r)).
QPoint postageStampCentre(int r);

// The posting office's font height, character width and the height its
// place is reckoned with, from its extent in a 100-high font. A text that
// measures 0 (zero-width characters, or a face that has none of them) keeps
// the normal height and its natural width.
struct StampOfficeFit {
    int fontHeight = 0;
    int fontWidth = 0;
    int placedHeight = 0;
};
StampOfficeFit postingOfficeFit(int r, int extentAt100, bool keepHeight);

MarkItems layoutPostageStamp(const PostageStampInput& input, const MarkExtentOf& extentOf);

} // namespace morvik
