/*
 * Returns a measurer bound to dc. Empty text measures 0 without touching dc. Otherwise it selects
 * the layout font, reads the width and selects the previous font again.
 */
#include "print/DcTextExtent.h"

#include "platform/gdi/Dc.h"

namespace morvik {

TextExtentOf textExtentOn(platform::Dc& dc)
{
    // The lambda captures dc by reference, so dc must outlive the returned function.
    return [&dc](const QString& text, const platform::LogFont& font) {
        if (text.isEmpty())
            return 0;
        const platform::Font old = dc.selectObject(platform::Font(font));
        const int extent = dc.getTextExtentPoint32(text).cx;
        dc.selectObject(old);
        return extent;
    };
}

} // namespace morvik
