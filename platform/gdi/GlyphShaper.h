#pragma once

// Glyphs and advances of single characters in the installed faces, shaped
// once with HarfBuzz on the face's own tables and kept: a layout that draws a
// name one character at a time on every preview redraw shapes each character
// only the first time. Horizontal characters are shaped left to right; the
// upright characters of vertical text top to bottom with the vertical
// alternates (vert, vrt2), so that ー、。「」 take their vertical forms.
//
// A character the face has no glyph for is drawn from another installed face
// that has one (FallbackFaces), found once per face and character.
//
// Used on the user-interface thread only.

#include <QHash>
#include <QRawFont>
#include <QString>

#include <memory>
#include <vector>

namespace platform {

struct ShapedCharacter {
    std::vector<quint32> glyphs;
    double advancePerEm = 0; // horizontal advance of the glyphs, in ems
    bool missing = false;    // the face has no glyph for it: glyph 0, its empty box
};

class GlyphShaper {
public:
    struct Face;

    static GlyphShaper& instance();

    // The face of family at weight and italic; never null.
    Face& face(const QString& family, int weight, bool italic);

    const ShapedCharacter& shape(Face& face, const QString& character, bool verticalForm);

    // A character shaped in the face that draws it.
    struct Drawn {
        Face* face = nullptr;
        const ShapedCharacter* shaped = nullptr;
    };
    // The character in face when face has its glyph; else in the first
    // installed face, at face's weight and slant, that has one; else in face,
    // which draws its empty box.
    Drawn shapeDrawn(Face& face, const QString& character, bool verticalForm);

    // A raw font of the face at pixelSize (device pixels per em), cached.
    QRawFont rawFont(Face& face, double pixelSize);

    void clear();

    struct Face {
        QString family;
        int weight = 400;
        bool italic = false;
        QRawFont reference; // at unitsPerEm pixels: design units
        double ascentPerEm = 0.88;
        double descentPerEm = 0.12;
        double underlinePerEm = 0.1;
        double lineThicknessPerEm = 0.05;
        bool syntheticBold = false;
        bool syntheticItalic = false;
        struct Shaping;
        std::shared_ptr<Shaping> shaping;
        QHash<QString, ShapedCharacter> horizontal;
        QHash<QString, ShapedCharacter> vertical;
        QHash<qint64, QRawFont> sized;
        // Characters this face has no glyph for, and the face that draws
        // each (null: no installed face has one).
        QHash<QString, Face*> fallbacks;
    };

private:
    GlyphShaper() = default;
    Face* fallbackFace(Face& face, const QString& character);

    QHash<QString, std::shared_ptr<Face>> m_faces;
};

} // namespace platform
