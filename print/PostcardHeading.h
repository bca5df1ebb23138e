#pragma once

// The printed heading of a postcard ("郵　便　は　が　き") or a double postcard
// ("郵 便 往 復 は が き"), centred near the top of the card in the stamp face.

#include "platform/gdi/GdiTypes.h"
#include "print/PostcodeBoxDrawing.h"
#include "print/PostcodeBoxUnits.h"

#include <QString>

namespace morvik {

QString postcardHeadingText(bool doublePostcard);

// On paper the heading is centred at x 230 with its top 20 down, placed
// without the flap allowance; on the screen at the same place, or where the
// turned preview shows the card's top-left corner.
void layoutPostcardHeading(PostcodeOps& ops, bool doublePostcard, const QString& face, platform::COLORREF colour,
                           const PostcodeBoxUnits& units);

} // namespace morvik
