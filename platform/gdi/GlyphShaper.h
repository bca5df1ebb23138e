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
// HarfBuzz reads a face from its installed file, mapped, so that a face made
// for rare names costs only the pages of it that are read; a face no file
// holds (a font loaded from memory) is read from copies of its tables.
//
// What is kept per face is bounded (RecentCache): a character not drawn for a
// while is shaped again when it comes back. A character is its code point and
// the first variation selector after it; HarfBuzz draws any selectors after
// the first as nothing, so they make no entry of their own.
//
// Used on the user-interface thread only.

#include <QHash>
#include <QRawFont>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A map of at most bound() entries that forgets those not used lately, kept
// in two generations: entries go into the young one; when it is full, the old
// one is dropped and the young one becomes the old one. An entry found in the
// old generation moves into the young one, so what is still in use stays.
// A reference find() or insert() hands out holds until the next insert().
template <typename Key, typename Value>
class RecentCache {
public:
    static constexpr qsizetype Generation = 4096;
    static constexpr qsizetype bound() { return 2 * Generation; }

    const Value* find(const Key& key)
    {
        auto young = m_young.constFind(key);
        if (young != m_young.constEnd())
            return &young.value();
        auto old = m_old.find(key);
        if (old == m_old.end())
            return nullptr;
        Value value = std::move(old.value());
        m_old.erase(old);
        return &insert(key, std::move(value));
    }

    const Value& insert(const Key& key, Value value)
    {
        if (m_young.size() >= Generation) {
            m_old = std::move(m_young);
            m_young.clear();
        }
        return m_young.insert(key, std::move(value)).value();
    }

    qsizetype size() const { return m_young.size() + m_old.size(); }

private:
    QHash<Key, Value> m_young;
    QHash<Key, Value> m_old;
};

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
        // The installed file HarfBuzz reads the face from; empty when it
        // reads copies of the face's tables.
        QString file;
        RecentCache<QString, ShapedCharacter> horizontal;
        RecentCache<QString, ShapedCharacter> vertical;
        QHash<qint64, QRawFont> sized;
        // Characters this face has no glyph for, and the face that draws
        // each (null: no installed face has one).
        RecentCache<QString, Face*> fallbacks;
    };

private:
    GlyphShaper() = default;
    Face* fallbackFace(Face& face, const QString& character);

    QHash<QString, std::shared_ptr<Face>> m_faces;
};

} // namespace platform
