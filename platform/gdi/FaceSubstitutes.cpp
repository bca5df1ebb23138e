#include "platform/gdi/FaceSubstitutes.h"

#include "platform/gdi/FallbackFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <utility>

namespace platform {

namespace {

struct Substitute {
    const char16_t* face;
    const char* family;
};

// The Windows faces the settings and dialogs name, and the IPA face of the
// same design (fixed or proportional, Mincho or Gothic).
constexpr std::array<Substitute, 6> kSubstitutes{{
    {u"ＭＳ 明朝", "IPAMincho"},
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
    {u"MS UI Gothic", "IPAPGothic"},
    {u"MS Shell Dlg", "IPAPGothic"},
}};

QString plainFace(const QString& face)
{
    return face.startsWith(u'@') ? face.mid(1) : face;
}

} // namespace

QString fallbackFamily()
{
    return QStringLiteral("IPAMincho");
}

QStringList substitutedFaces()
{
    QStringList faces;
    for (const auto& s : kSubstitutes)
        faces << QString::fromUtf16(s.face);
    return faces;
}

void installFaceSubstitutes()
{
    for (const auto& s : kSubstitutes) {
        const QString face = QString::fromUtf16(s.face);
        const QString family = QString::fromLatin1(s.family);
        if (!QFont::substitutes(face).contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitution(face, family);
        if (!QFont::substitutes(u'@' + face).contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitution(u'@' + face, family);
    }
}

QString resolveFaceFamily(const QString& face)
{
    const QString plain = plainFace(face).trimmed();
    if (plain.isEmpty())
        return fallbackFamily();
    for (const auto& s : kSubstitutes) {
        if (plain.compare(QString::fromUtf16(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    }
    if (QFontDatabase::hasFamily(plain))
        return plain;
    // Qt lists a family under the desktop language's name alone ("IPAexゴシック"
    // under ja_JP, "IPAexGothic" elsewhere), while a face stored under the
    // other name is the same family: fontconfig knows it by all its names.
    for (const QString& name : FallbackFaces::coverageOf(plain).names) {
        if (QFontDatabase::hasFamily(name))
            return name;
    }
    for (const QString& sub : QFont::substitutes(plain)) {
        if (QFontDatabase::hasFamily(sub))
            return sub;
    }
    return fallbackFamily();
}

QFont windowFont(const QString& face)
{
    return QFont(resolveFaceFamily(face));
}

} // namespace platform
