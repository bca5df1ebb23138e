#pragma once

// The sender block on a landscape envelope or postcard, alone or beside the
// addressee, for the paper and the preview: the horizontal sender block laid
// out in the envelope's reading frame and turned a quarter round onto the
// page. Which way it turns depends on the case: the sender alone on the back
// of a domestic envelope turns against the front; postcards, the
// international form and the block beside the addressee turn like the
// addressee. The preview may show the page turned, with the lines
// horizontal; the printer then reads the frame back through the turn.

#include "print/SenderHorizontalLayout.h"

namespace morvik {

struct SenderLandscapeInput {
    SenderHorizontalInput block;   // texts, the family in force, switches, frame, date
    int orientation = 1;           // 1 〒 on the right, 2 〒 on the left
    int international = 0;         // the international form (with orientation 1)
    int futoSize = 0;              // 10 and 11 are the postcards
    int turned = 0;                // the preview shows the page turned: the frame is in that picture
    int bandPixels = 0;            // the caption band above a turned page
    int pageLengthPixels = 0;      // the page's length in preview pixels
};

// Which way the lines run on the upright page: down (character tops toward
// the paper's right edge, first line at the right) or up (tops toward the
// left edge, first line at the left).
enum class LandscapeSense { Down, Up };

LandscapeSense senderLandscapeSense(const SenderLandscapeInput& input, bool besideAddressee);

DrawItems layoutSenderLandscape(const SenderLandscapeInput& input, const LayoutTarget& target,
                                bool besideAddressee);

} // namespace morvik
