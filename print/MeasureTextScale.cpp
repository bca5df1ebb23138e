/*
 * Measures the text once in a fixed horizontal font 200 high and 100 wide on a recording context,
 * then scales the requested length by that extent: a length of 300 over an extent of 600 gives 50.
 */
#include "print/MeasureTextScale.h"

#include "platform/gdi/RecordingDc.h"
#include "print/DrawItem.h"

#include <cstdint>

namespace morvik {

int MeasureTextScale(const QString& text, int length, int bold, int italic, int charSet,
                     const QString& face)
{
    if (text.isEmpty())
        return 0;
    // A screen-like context in pixels; the measuring font is never the "@" face.
    static const platform::DeviceCaps caps = platform::DeviceCaps::forPage(96, 96, QSize(800, 600), {});
    platform::RecordingDc dc(caps);
    const platform::Font old = dc.selectObject(
        platform::Font(layoutFont(200, 100, 0, bold, italic, charSet, face, false)));
    const int extent = dc.getTextExtentPoint32(text).cx;
    dc.selectObject(old);
    if (extent <= 0)
        return 0;
    // The 64-bit product keeps length x 100 from overflowing an int.
    return static_cast<int>(static_cast<std::int64_t>(length) * 100 / extent);
}

} // namespace morvik
