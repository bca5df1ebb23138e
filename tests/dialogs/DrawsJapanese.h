#pragma once

// Whether the face Qt draws for a name has kana and kanji: asked of the font
// file's own character map, so the answer does not hang on the names the
// desktop's language gives the families.

#include <QFont>
#include <QRawFont>
#include <QString>

namespace morvik::test {

inline bool drawsJapanese(const QString& face)
{
    QFont font(face);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return false;
    for (char32_t c : {U'あ', U'ア', U'漢', U'字', U'郵'}) {
        if (!raw.supportsCharacter(c))
            return false;
    }
    return true;
}

} // namespace morvik::test
