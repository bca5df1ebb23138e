#pragma once

// The installed faces that can draw a character a chosen face has no glyph
// for, as fontconfig knows them: names such as 𠮷 (U+20BB7) or 髙 are missing
// from the IPA faces the settings' fonts are mapped to, and are drawn from a
// face made for such names instead of as the chosen face's empty box.
//
// Faces for Japanese come first; among them those of the chosen face's design
// (Mincho for a Mincho face, Gothic for a Gothic one), then fontconfig's own
// order for the chosen face. The faces are sorted once per chosen face; a
// look-up is then a walk over their character sets.
//
// Used on the user-interface thread only; GlyphShaper::clear() empties it
// with its own caches before the application goes, while fontconfig's
// character sets are still there to let go of.

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

class FallbackFaces {
public:
    // The design of a face, told from its names.
    enum class Design { Mincho, Gothic, Unknown };

    static FallbackFaces& instance();

    // The installed families with a glyph for codePoint, best first for a
    // text in family; empty when no installed face has one.
    QStringList familiesFor(const QString& family, char32_t codePoint);

    void clear();

    static Design designOf(const QStringList& names);

    // An installed family as fontconfig knows it, found by any of its names:
    // fontconfig keeps the Latin name and the localised ones ("IPAMincho",
    // "IPA明朝") while Qt lists the family under the desktop language's name
    // alone. `japanese`: one of its faces covers Japanese (the kana and the
    // common kanji), whatever the family is called. Empty names when nothing
    // installed goes by `family`.
    struct Coverage {
        QStringList names;
        bool japanese = false;
    };
    static Coverage coverageOf(const QString& family);

    // The names an installed family goes by in other languages than `name`,
    // where `name` is one of its names spelt exactly as fontconfig holds it,
    // case and blanks included: "IPA明朝" (Japanese) gives "IPAMincho"
    // (English), and the reverse. Empty for any other name, also one
    // fontconfig would take for a family's ("DejaVu Sans Light", another
    // English name of "DejaVu Sans"; "ipamincho"; a name holding a NUL).
    static QStringList namesInOtherLanguages(const QString& name);

private:
    struct Candidate;
    struct Candidates;
    FallbackFaces() = default;
    const Candidates& candidatesFor(const QString& family);

    QHash<QString, std::shared_ptr<Candidates>> m_sorted;
};

} // namespace platform
