#pragma once

// The font width at which a text spans a length: length x 100 / the text's
// extent in a font 200 high and 100 wide of the line's plain face, weight,
// italic and character set. The extent in that font does not depend on the
// device, so the printer layouts and the preview renderers use this one
// measure. 0 for an empty text or one that measures 0 wide (a width of 0 then
// keeps the face's own proportions).

#include <QString>

namespace morvik {

int MeasureTextScale(const QString& text, int length, int bold, int italic, int charSet,
                     const QString& face);

} // namespace morvik
