/*
 * Works out the font width a whole label line is drawn at. It is 0 for fixed sizes or empty text,
 * half the size for text with no measurable extent, and otherwise the measured width capped at
 * half the size.
 */
#include "print/LabelFitting.h"

#include "platform/gdi/RecordingDc.h"
#include "print/DrawItem.h"
#include "print/MeasureTextScale.h"

#include <algorithm>

namespace morvik {

bool measuresZeroWide(const QString& text, const LineAttribute& line)
{
    if (text.isEmpty())
        return false;
    // The measuring font of MeasureTextScale, on the same kind of context.
    static const platform::DeviceCaps caps = platform::DeviceCaps::forPage(96, 96, QSize(800, 600), {});
    platform::RecordingDc dc(caps);
    const platform::Font old = dc.selectObject(
        platform::Font(layoutFont(200, 100, 0, line.bold, line.italic, line.charSet, line.face, false)));
    const int extent = dc.getTextExtentPoint32(text).cx;
    // The previous font is selected back before the context goes away.
    dc.selectObject(old);
    return extent <= 0;
}

int labelFittedWidth(const QString& text, int size, int length, const LineAttribute& line, int kotei)
{
    if (kotei != 0 || text.isEmpty())
        return 0;
    if (measuresZeroWide(text, line))
        return size / 2;
    // A negative length is measured as 0.
    const int measured = MeasureTextScale(text, std::max(0, length), line.bold, line.italic, line.charSet, line.face);
    // Example: size 60 with a measured 40 gives 40; a measured 45 is capped at 30.
    return std::max(0, std::min(size / 2, measured));
}

} // namespace morvik
