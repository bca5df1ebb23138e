#include "platform/gdi/GlyphShaper.h"

#include "platform/gdi/FallbackFaces.h"
#include "platform/gdi/HalfWidth.h"

#include <QCoreApplication>
#include <QFont>

#include <fontconfig/fontconfig.h>

#include <hb-ot.h>
#include <hb.h>

#include <cmath>

namespace platform {

namespace {

// Font tables for HarfBuzz straight from the raw font, for a face no
// installed file holds (a font loaded from memory): each blob owns a copy of
// its table and frees it when HarfBuzz lets go of it.
hb_blob_t* referenceTable(hb_face_t*, hb_tag_t tag, void* userData)
{
    const auto* raw = static_cast<const QRawFont*>(userData);
    const char name[4] = {char((tag >> 24) & 0xff), char((tag >> 16) & 0xff),
                          char((tag >> 8) & 0xff), char(tag & 0xff)};
    auto table = std::make_unique<QByteArray>(raw->fontTable(name));
    if (table->isEmpty())
        return hb_blob_get_empty();
    const char* data = table->constData();
    const auto length = static_cast<unsigned>(table->size());
    return hb_blob_create(data, length, HB_MEMORY_MODE_READONLY, table.release(),
                          [](void* p) { delete static_cast<QByteArray*>(p); });
}

// Whether HarfBuzz's face has the same bytes for table as the raw font.
bool sameTable(hb_face_t* face, const char (&tag)[5], const QByteArray& expected)
{
    hb_blob_t* blob = hb_face_reference_table(face, HB_TAG(tag[0], tag[1], tag[2], tag[3]));
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    const bool same = QByteArrayView(data, length) == QByteArrayView(expected);
    hb_blob_destroy(blob);
    return same;
}

// The raw font's face read by HarfBuzz from its installed file, which the
// system maps: the face then costs only the pages HarfBuzz reads (a table
// copy of a face made for rare names holds tens of megabytes of outlines).
// The file is the one of the family's files, as fontconfig lists them, whose
// face has the raw font's own header and names: a collection holds several
// faces, a family several files. Null when no installed file holds the face.
hb_face_t* mappedFace(const QRawFont& raw, QString* file)
{
    const QByteArray head = raw.fontTable("head");
    const QByteArray names = raw.fontTable("name");
    if (head.isEmpty() || names.isEmpty())
        return nullptr;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = raw.familyName().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);

    hb_face_t* found = nullptr;
    for (int i = 0; set && i < set->nfont && !found; ++i) {
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(path));
        if (!blob)
            continue;
        // The high bits name an instance of a variable face; the tables are
        // the face's own, read at its default instance as the copies were.
        hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index) & 0xffffu);
        hb_blob_destroy(blob);
        if (sameTable(face, "head", head) && sameTable(face, "name", names)) {
            found = face;
            *file = QString::fromUtf8(reinterpret_cast<const char*>(path));
        } else {
            hb_face_destroy(face);
        }
    }
    if (set)
        FcFontSetDestroy(set);
    return found;
}

// The character's code point and its first variation selector: HarfBuzz
// takes the glyph of a base and one selector from the face and draws any
// further selectors as nothing, so a run of them shapes as its first.
QString cacheKey(const QString& character)
{
    if (character.size() <= 2)
        return character; // one code point, or a base and one selector
    qsizetype keep = character.size();
    int index = 0;
    for (qsizetype i = 0; i < character.size(); ++index) {
        char32_t c = character.at(i).unicode();
        qsizetype len = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < character.size() && character.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(character.at(i), character.at(i + 1));
            len = 2;
        }
        if (index > 0 && !isVariationSelector(c))
            return character;
        i += len;
        if (index == 1)
            keep = i;
    }
    return character.left(keep);
}

void clearShaper()
{
    GlyphShaper::instance().clear();
}

} // namespace

struct GlyphShaper::Face::Shaping {
    QRawFont tables; // kept alive for the table callback
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;

    explicit Shaping(const QRawFont& raw, QString* file) : tables(raw)
    {
        face = mappedFace(raw, file);
        if (!face) {
            face = hb_face_create_for_tables(referenceTable, &tables, nullptr);
            hb_face_set_upem(face, static_cast<unsigned>(std::max(1.0, raw.unitsPerEm())));
        }
        font = hb_font_create(face);
        hb_ot_font_set_funcs(font);
        buffer = hb_buffer_create();
    }
    ~Shaping()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
    }
    Shaping(const Shaping&) = delete;
    Shaping& operator=(const Shaping&) = delete;
};

GlyphShaper& GlyphShaper::instance()
{
    static GlyphShaper shaper;
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        // Raw fonts must go before the font engines do at exit.
        qAddPostRoutine(clearShaper);
        registered = true;
    }
    return shaper;
}

void GlyphShaper::clear()
{
    m_faces.clear();
    FallbackFaces::instance().clear();
}

GlyphShaper::Face& GlyphShaper::face(const QString& family, int weight, bool italic)
{
    const QString key = family + u'|' + QString::number(weight) + u'|' + QString::number(int(italic));
    auto it = m_faces.constFind(key);
    if (it != m_faces.constEnd())
        return *it.value();

    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setPixelSize(100);

    auto face = std::make_shared<Face>();
    face->family = family;
    face->weight = weight;
    face->italic = italic;
    QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid()) {
        const double upem = std::max(1.0, raw.unitsPerEm());
        raw.setPixelSize(upem);
        face->reference = raw;
        const double asc = raw.ascent();
        const double desc = raw.descent();
        if (asc + desc > 0) {
            // The cell is the em for these faces: split the em as the face
            // splits its own cell.
            face->ascentPerEm = asc / (asc + desc);
            face->descentPerEm = desc / (asc + desc);
        }
        face->underlinePerEm = std::abs(raw.underlinePosition()) / upem;
        face->lineThicknessPerEm = std::max(raw.lineThickness() / upem, 0.02);
        face->syntheticBold = weight >= 600 && raw.weight() < 600;
        face->syntheticItalic = italic && raw.style() == QFont::StyleNormal;
        face->shaping = std::make_shared<Face::Shaping>(raw, &face->file);
    }
    m_faces.insert(key, face);
    return *face;
}

const ShapedCharacter& GlyphShaper::shape(Face& face, const QString& character,
                                          bool verticalForm)
{
    auto& cache = verticalForm ? face.vertical : face.horizontal;
    const QString key = cacheKey(character);
    if (const ShapedCharacter* kept = cache.find(key))
        return *kept;

    ShapedCharacter shaped;
    if (face.shaping && !key.isEmpty()) {
        hb_buffer_t* buffer = face.shaping->buffer;
        hb_buffer_reset(buffer);
        // A variation selector the face has no variant for leaves the base
        // glyph alone: no space glyph after it whose advance would widen the
        // character by half an em.
        hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(key.utf16()), static_cast<int>(key.size()),
                            0, static_cast<int>(key.size()));
        hb_buffer_guess_segment_properties(buffer);
        const hb_script_t script = hb_buffer_get_script(buffer);
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
            hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
        hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
        std::vector<hb_feature_t> features;
        hb_feature_t f;
        if (verticalForm) {
            hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
            for (const char* s : {"vert", "vrt2"}) {
                if (hb_feature_from_string(s, -1, &f))
                    features.push_back(f);
            }
        } else {
            hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
            for (const char* s : {"-kern", "-liga", "-clig", "-calt"}) {
                if (hb_feature_from_string(s, -1, &f))
                    features.push_back(f);
            }
        }
        hb_shape(face.shaping->font, buffer, features.data(), static_cast<unsigned>(features.size()));
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        QList<quint32> ids;
        for (unsigned i = 0; i < count; ++i) {
            shaped.glyphs.push_back(info[i].codepoint);
            ids.append(info[i].codepoint);
            shaped.missing = shaped.missing || info[i].codepoint == 0;
        }
        // Advances from the horizontal metrics, unhinted: GDI spaces vertical
        // text by the cell, never by the vertical metrics.
        const QList<QPointF> advances =
            face.reference.advancesForGlyphIndexes(ids, QRawFont::UseDesignMetrics);
        double sum = 0;
        for (const QPointF& a : advances)
            sum += a.x();
        shaped.advancePerEm = sum / std::max(1.0, face.reference.pixelSize());
    }
    return cache.insert(key, std::move(shaped));
}

GlyphShaper::Drawn GlyphShaper::shapeDrawn(Face& face, const QString& character, bool verticalForm)
{
    const ShapedCharacter& own = shape(face, character, verticalForm);
    if (!own.missing)
        return {&face, &own};
    Face* other = fallbackFace(face, character);
    if (!other)
        return {&face, &own};
    return {other, &shape(*other, character, verticalForm)};
}

GlyphShaper::Face* GlyphShaper::fallbackFace(Face& chosen, const QString& character)
{
    const QString key = cacheKey(character);
    if (Face* const* kept = chosen.fallbacks.find(key))
        return *kept;

    Face* found = nullptr;
    char32_t codePoint = character.isEmpty() ? 0 : character.at(0).unicode();
    if (character.size() > 1 && QChar::isHighSurrogate(codePoint) && character.at(1).isLowSurrogate())
        codePoint = QChar::surrogateToUcs4(character.at(0), character.at(1));
    // Controls, lone surrogates and private-use characters mean nothing a
    // face of another maker could draw.
    const QChar::Category category = QChar::category(codePoint);
    const bool drawable = category != QChar::Other_Control && category != QChar::Other_Format
                          && category != QChar::Other_Surrogate && category != QChar::Other_PrivateUse;
    if (drawable) {
        for (const QString& family : FallbackFaces::instance().familiesFor(chosen.family, codePoint)) {
            if (family.compare(chosen.family, Qt::CaseInsensitive) == 0)
                continue;
            Face& other = face(family, chosen.weight, chosen.italic);
            // Qt may know the family by another face than fontconfig does.
            if (other.reference.isValid() && other.reference.supportsCharacter(codePoint)
                && !shape(other, character, false).missing) {
                found = &other;
                break;
            }
        }
    }
    chosen.fallbacks.insert(key, found);
    return found;
}

QRawFont GlyphShaper::rawFont(Face& face, double pixelSize)
{
    if (!face.reference.isValid())
        return {};
    const qint64 key = std::llround(pixelSize * 64);
    auto it = face.sized.constFind(key);
    if (it != face.sized.constEnd())
        return it.value();
    if (face.sized.size() > 64)
        face.sized.clear();
    QRawFont raw = face.reference;
    raw.setPixelSize(pixelSize);
    face.sized.insert(key, raw);
    return raw;
}

} // namespace platform
