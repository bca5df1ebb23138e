#pragma once

// Glyphs and advances of single characters in the installed faces, shaped
// once with HarfBuzz on the face's own tables and kept: a layout that draws a
// name one character at a time on every preview redraw shapes each character
// only the first time. Horizontal characters are shaped left to right; the
// upright characters of vertical text top to bottom with the vertical
// alternates (vert, vrt2), so that ー、。「」 take their vertical forms.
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
};

class GlyphShaper {
public:
    struct Face;

    static GlyphShaper& instance();

    // The face of family at weight and italic; never null.
    Face& face(const QString& family, int weight, bool italic);

    const ShapedCharacter& shape(Face& face, const QString& character, bool verticalForm);

    // A raw font of the face at pixelSize (device pixels per em), cached.
    QRawFont rawFont(Face& face, double pixelSize);

    void clear();

    struct Face {
        QString family;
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
    };

private:
    GlyphShaper() = default;
    QHash<QString, std::shared_ptr<Face>> m_faces;
};

} // namespace platform
