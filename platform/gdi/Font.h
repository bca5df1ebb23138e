#pragma once

#include "platform/gdi/LogFont.h"

#include <utility>

namespace platform {

// A created font: a value, so there is nothing to delete. Select it into a Dc
// with Dc::selectObject, which hands back the font it replaces.
class Font {
public:
    Font() = default;
    explicit Font(LogFont logFont) : m_logFont(std::move(logFont)) {}

    const LogFont& logFont() const { return m_logFont; }

    // The font a new Dc holds: the dialog face at the default size.
    static Font systemDefault();

    friend bool operator==(const Font&, const Font&) = default;

private:
    LogFont m_logFont{0, 0, 0, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                      QStringLiteral("MS Shell Dlg")};
};

} // namespace platform
