#pragma once

// The side note (脇付) preset named by "A WakiIndex" ("Common\Waki" + two
// digits): its text and how it is drawn.

#include <QString>

namespace morvik {

struct SideNotePreset {
    QString text;             // "WakiMoji"
    int frame = 0;            // "WakiWaku": 1 draws a frame round the text
    int size = 32;            // "WakiSize", hundredths of an inch
    int charSet = 128;        // "WakiCharSet"
    QString face = QStringLiteral("ＭＳ ゴシック");
    int colour = 0;           // "WakiColor", 0x00BBGGRR
    int direction = 0;        // "WakiMuki": 0 vertical, 1 horizontal

    bool operator==(const SideNotePreset&) const = default;
};

} // namespace morvik
