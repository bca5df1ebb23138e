#pragma once

// A font described the GDI way, with the fourteen values of CreateFont.
//
// How the values are drawn here:
// - height > 0 is the em size in logical units; height < 0 is the character
//   height, which for the Japanese faces the settings name is the same em
//   (their cell equals their em), so |height| is the em either way. Height 0
//   asks for the default size: 12 points in the device's logical units.
// - width 0 keeps the face's proportions; width w != 0 condenses (or widens)
//   along the baseline by 2|w| / em, since the average width of these faces is
//   half their em. A 200-high font of width 50 draws at half its advance.
// - escapement is in tenths of a degree. With CLIP_LH_ANGLES in a y-up mapping
//   mode (the printer's MM_LOENGLISH) the angle turns clockwise on the page:
//   900 runs down the page with the character tops toward the right edge.
//   Otherwise (MM_TEXT, or without CLIP_LH_ANGLES) it turns counterclockwise:
//   on the y-down screen -900 runs down the page. 1800 is upside down.
// - orientation is ignored, as GDI does outside the advanced graphics mode.
// - weight 0 is normal (400); the faces have no bold or italic, so both are
//   drawn synthetically without changing the advances.
// - a face starting with "@" is the vertical form of the face after the "@".

#include "platform/gdi/GdiTypes.h"

#include <QString>

namespace platform {

struct LogFont {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = FW_DONTCARE;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = DEFAULT_CHARSET;
    int outPrecision = OUT_DEFAULT_PRECIS;
    int clipPrecision = CLIP_DEFAULT_PRECIS;
    int quality = DEFAULT_QUALITY;
    int pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    QString faceName;

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// The argument order of CreateFont, for layouts written from it.
inline LogFont createFont(int height, int width, int escapement, int orientation, int weight,
                          bool italic, bool underline, bool strikeOut, int charSet,
                          int outPrecision, int clipPrecision, int quality, int pitchAndFamily,
                          const QString& faceName)
{
    return LogFont{height, width, escapement, orientation, weight, italic, underline, strikeOut,
                   charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName};
}

} // namespace platform
