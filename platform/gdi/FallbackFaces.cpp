/*
 * Asks fontconfig which installed fonts can stand in for a family and what other names a family
 * goes by. candidatesFor runs one FcFontSort per chosen family, keeps the outline fonts that
 * report a character set, ranks them and caches the result in m_sorted, so familiesFor only walks
 * the cached character sets. coverageOf and namesInOtherLanguages instead list the fonts
 * fontconfig files under a name, reading just their family names and languages. Each Candidate
 * owns a reference to its character set, which the Candidates destructor releases.
 */
#include "platform/gdi/FallbackFaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Whether fontconfig finds the whole Japanese orthography in the font.
bool coversJapanese(FcPattern* font)
{
    // Only FcLangEqual counts: a set that holds Japanese under another territory alone is not
    // taken as covering it.
    FcLangSet* langs = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs
           && FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// Every text the font holds under `object`, in fontconfig's order.
QStringList stringsOf(FcPattern* font, const char* object)
{
    QStringList texts;
    FcChar8* text = nullptr;
    // Indexes climb until fontconfig has no value at n; each string belongs to the pattern and is
    // copied into a QString before the set is destroyed.
    for (int n = 0; FcPatternGetString(font, object, n, &text) == FcResultMatch; ++n)
        texts << QString::fromUtf8(reinterpret_cast<const char*>(text));
    return texts;
}

// Every family name of the font, in fontconfig's order.
QStringList familyNames(FcPattern* font)
{
    return stringsOf(font, FC_FAMILY);
}

} // namespace

struct FallbackFaces::Candidate {
    QStringList names; // the family's names, the first as Qt knows it
    // A reference taken with FcCharSetCopy, released by ~Candidates.
    FcCharSet* charset = nullptr;
    bool japanese = false;
    Design design = Design::Unknown;
};

struct FallbackFaces::Candidates {
    std::vector<Candidate> faces;

    Candidates() = default;
    // Copying is deleted because the destructor releases each charset; two copies would release
    // them twice.
    Candidates(const Candidates&) = delete;
    Candidates& operator=(const Candidates&) = delete;
    ~Candidates()
    {
        for (Candidate& c : faces)
            FcCharSetDestroy(c.charset);
    }
};

FallbackFaces& FallbackFaces::instance()
{
    static FallbackFaces faces;
    return faces;
}

void FallbackFaces::clear()
{
    // Dropping the shared pointers destroys each Candidates and its charsets, so any reference
    // returned by candidatesFor is invalid afterwards.
    m_sorted.clear();
}

FallbackFaces::Design FallbackFaces::designOf(const QStringList& names)
{
    // Gothic words first: "Sans Serif" is a Gothic design.
    static const std::array<QString, 5> gothic{QStringLiteral("gothic"), QStringLiteral("ゴシック"),
                                               QStringLiteral("sans"), QStringLiteral("kaku"),
                                               QStringLiteral("ゴチック")};
    static const std::array<QString, 5> mincho{QStringLiteral("mincho"), QStringLiteral("明朝"),
                                               QStringLiteral("serif"), QStringLiteral("ming"),
                                               QStringLiteral("song")};
    // All names are tried for Gothic words before any for Mincho ones: "Noto Sans CJK JP" gives
    // Gothic, "Noto Serif CJK JP" gives Mincho, and "Sans Serif" gives Gothic even though it holds
    // "serif".
    for (const QString& name : names) {
        for (const QString& word : gothic) {
            if (name.contains(word, Qt::CaseInsensitive))
                return Design::Gothic;
        }
    }
    for (const QString& name : names) {
        for (const QString& word : mincho) {
            if (name.contains(word, Qt::CaseInsensitive))
                return Design::Mincho;
        }
    }
    return Design::Unknown;
}

const FallbackFaces::Candidates& FallbackFaces::candidatesFor(const QString& family)
{
    auto it = m_sorted.constFind(family);
    // A cached list is returned by reference; it lives until clear().
    if (it != m_sorted.constEnd())
        return *it.value();

    auto sorted = std::make_shared<Candidates>();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    // The config and default substitutions fill in the pattern as FcFontSort expects; trim is
    // FcFalse so every font stays in the set, not only those that add coverage.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);

    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        // Glyph runs are drawn at any size and turn: outline faces only.
        FcBool outline = FcFalse;
        // Bitmap faces are skipped, as is any font whose outline flag is missing.
        if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline)
            continue;
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset)
            continue;
        Candidate c;
        c.names = familyNames(font);
        if (c.names.isEmpty())
            continue;
        c.japanese = coversJapanese(font);
        c.design = designOf(c.names);
        // The charset belongs to the font set destroyed below; the copy keeps it alive for the
        // Candidate.
        c.charset = FcCharSetCopy(charset);
        sorted->faces.push_back(std::move(c));
    }
    if (set)
        FcFontSetDestroy(set);

    // Japanese faces first, then the faces of the same design; fontconfig's
    // order within each.
    const Design wanted = designOf({family});
    // Ranks run 0 to 3: Japanese of the same design 0, other Japanese 1, same design 2, the rest
    // 3. When the chosen family's design is Unknown no face counts as same design, so Japanese
    // faces rank 1 and the rest 3.
    auto rank = [wanted](const Candidate& c) {
        const bool sameDesign = wanted != Design::Unknown && c.design == wanted;
        return (c.japanese ? 0 : 2) + (sameDesign ? 0 : 1);
    };
    // A stable sort keeps fontconfig's order among faces of equal rank.
    std::stable_sort(sorted->faces.begin(), sorted->faces.end(),
                     [&rank](const Candidate& a, const Candidate& b) { return rank(a) < rank(b); });
    // The key is family exactly as passed, so names differing only in case are sorted and cached
    // separately.
    return *m_sorted.insert(family, std::move(sorted)).value();
}

FallbackFaces::Coverage FallbackFaces::coverageOf(const QString& family)
{
    Coverage coverage;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    for (int i = 0; set && i < set->nfont; ++i) {
        // Names are gathered across every font of the family, each once, in the order first met.
        for (const QString& name : familyNames(set->fonts[i])) {
            if (!coverage.names.contains(name))
                coverage.names << name;
        }
        // One font of the family covering Japanese is enough.
        coverage.japanese = coverage.japanese || coversJapanese(set->fonts[i]);
    }
    if (set)
        FcFontSetDestroy(set);
    return coverage;
}

QStringList FallbackFaces::namesInOtherLanguages(const QString& name)
{
    QStringList names;
    // fontconfig holds its names as C strings: none holds a NUL.
    if (name.isEmpty() || name.contains(QChar(0)))
        return names;
    // fontconfig lists the fonts that go by the name as it compares names,
    // regardless of case and blanks; the name is then looked for exactly.
    const QByteArray utf8 = name.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    for (int i = 0; set && i < set->nfont; ++i) {
        const QStringList families = familyNames(set->fonts[i]);
        // The language of each name, in the same order; fewer where fontconfig
        // does not know them.
        const QStringList languages = stringsOf(set->fonts[i], FC_FAMILYLANG);
        // The look-up is exact and case-sensitive, so a name fontconfig matched loosely
        // ("ipamincho") has no index here and yields nothing.
        const qsizetype at = families.indexOf(name);
        // A name whose language fontconfig does not list is skipped.
        if (at < 0 || at >= languages.size())
            continue;
        for (qsizetype n = 0; n < families.size() && n < languages.size(); ++n) {
            // Only names in another language than name's are kept, so a second English name of an
            // English-named family is left out.
            if (languages[n] != languages[at] && !names.contains(families[n]))
                names << families[n];
        }
    }
    if (set)
        FcFontSetDestroy(set);
    return names;
}

QStringList FallbackFaces::familiesFor(const QString& family, char32_t codePoint)
{
    QStringList families;
    for (const Candidate& c : candidatesFor(family).faces) {
        // A family with several fonts is listed once, by its first name, at the place of its
        // best-ranked font.
        if (FcCharSetHasChar(c.charset, codePoint) && !families.contains(c.names.front()))
            families << c.names.front();
    }
    return families;
}

} // namespace platform
