// The shaper's faces: read by HarfBuzz from their installed files (the face
// of a collection its own face), or from copies of their tables when no file
// holds them, with the same glyphs and advances either way; and the kept
// characters of a face bounded, with the same results after they were let go.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/FallbackFaces.h"
#include "platform/gdi/GlyphShaper.h"
#include "tests/support/TestSupport.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace platform;

namespace {

const QString kKichi = QString::fromUcs4(U"\U00020BB7"); // 𠮷, in none of the IPA faces
const QString kKuzu = QString::fromUtf8("葛");
const QString kFirstSelector = QString::fromUcs4(U"\U000E0102");
const QString kSecondSelector = QString::fromUcs4(U"\U000E0104");

using ShapedCache = RecentCache<QString, ShapedCharacter>;
using FallbackCache = RecentCache<QString, GlyphShaper::Face*>;
using IntCache = RecentCache<int, int>;

GlyphShaper::Face& faceOf(const QString& family)
{
    return GlyphShaper::instance().face(family, 400, false);
}

// A name table of one family, Windows Unicode English names.
QByteArray nameTable(const QString& family)
{
    const std::vector<std::pair<quint16, QString>> names{
        {1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, family}};
    QByteArray strings;
    QByteArray table(6 + 12 * int(names.size()), '\0');
    auto put16 = [&table](int at, quint16 v) { qToBigEndian(v, table.data() + at); };
    put16(2, quint16(names.size()));
    put16(4, quint16(table.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        QByteArray text(names[i].second.size() * 2, '\0');
        for (qsizetype c = 0; c < names[i].second.size(); ++c)
            qToBigEndian(names[i].second.at(c).unicode(), text.data() + 2 * c);
        const int at = 6 + 12 * int(i);
        put16(at, 3);
        put16(at + 2, 1);
        put16(at + 4, 0x409);
        put16(at + 6, names[i].first);
        put16(at + 8, quint16(text.size()));
        put16(at + 10, quint16(strings.size()));
        strings += text;
    }
    return table + strings;
}

// The raw font's tables put together again as a font of family, to be loaded
// from memory: a face that no installed file holds.
QByteArray fontFromTables(const QRawFont& raw, const QString& family)
{
    // In tag order, as a font's table directory has them.
    static const char* const tags[] = {"BASE", "CFF ", "GDEF", "GPOS", "GSUB", "OS/2", "VORG", "cmap",
                                       "cvt ", "fpgm", "gasp", "glyf", "head", "hhea", "hmtx", "loca",
                                       "maxp", "name", "post", "prep", "vhea", "vmtx"};
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    for (const char* tag : tags) {
        const QByteArray data = qstrcmp(tag, "name") == 0 ? nameTable(family) : raw.fontTable(tag);
        if (!data.isEmpty())
            tables.emplace_back(QByteArray(tag), data);
    }
    const bool cff = !raw.fontTable("CFF ").isEmpty();
    QByteArray font(12 + 16 * int(tables.size()), '\0');
    qToBigEndian(cff ? quint32(0x4F54544F) : quint32(0x00010000), font.data());
    qToBigEndian(quint16(tables.size()), font.data() + 4);
    for (size_t i = 0; i < tables.size(); ++i) {
        char* entry = font.data() + 12 + 16 * i;
        memcpy(entry, tables[i].first.constData(), 4);
        qToBigEndian(quint32(font.size()), entry + 8);
        qToBigEndian(quint32(tables[i].second.size()), entry + 12);
        font += tables[i].second;
        font += QByteArray((4 - font.size() % 4) % 4, '\0');
    }
    return font;
}

struct Sample {
    QString character;
    bool vertical;
};

// Characters whose glyphs come from the face's character map, its vertical
// alternates, its variation sequences and its half-width forms.
const std::vector<Sample> kSamples{
    {QStringLiteral("吉"), false}, {QStringLiteral("吉"), true},   {QStringLiteral("ー"), true},
    {QStringLiteral("ー"), false}, {QStringLiteral("「"), true},   {QStringLiteral("。"), true},
    {QStringLiteral("〜"), true},  {QStringLiteral("ｱ"), false},   {QStringLiteral("g"), false},
    {QStringLiteral("㍻"), true},  {kKuzu + kFirstSelector, true}, {kKuzu + kSecondSelector, false},
    {kKichi, true}};

// The installed family under any of its names: Qt names it in the desktop's
// language ("IPA明朝" under ja_JP).
bool isFamily(const QRawFont& font, const QString& family)
{
    return FallbackFaces::coverageOf(family).names.contains(font.familyName());
}

class GlyphShaperFaces : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { installFaceSubstitutes(); }
};

// Each face read from its file shapes as the same face read from copies of
// its tables: the copy's glyphs and advances are those the shaper always gave.
TEST_P(GlyphShaperFaces, TheInstalledFileShapesAsCopiesOfTheFacesTables)
{
    GlyphShaper& shaper = GlyphShaper::instance();
    GlyphShaper::Face& installed = faceOf(GetParam());
    MORVIK_SKIP_UNLESS_AVAILABLE(isFamily(installed.reference, GetParam()), GetParam().toStdString());
    ASSERT_FALSE(installed.file.isEmpty());
    EXPECT_TRUE(QRawFont(installed.file, 100).isValid());

    const QString copyName = QStringLiteral("Morvik Copy Of ") + GetParam();
    const int id = QFontDatabase::addApplicationFontFromData(fontFromTables(installed.reference, copyName));
    ASSERT_GE(id, 0);
    GlyphShaper::Face& copy = faceOf(copyName);
    ASSERT_EQ(copy.reference.familyName(), copyName);
    EXPECT_TRUE(copy.file.isEmpty());

    int drawn = 0;
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.character.toStdString() + (s.vertical ? " vertical" : " horizontal"));
        const ShapedCharacter fromFile = shaper.shape(installed, s.character, s.vertical);
        const ShapedCharacter& fromCopies = shaper.shape(copy, s.character, s.vertical);
        EXPECT_EQ(fromFile.glyphs, fromCopies.glyphs);
        EXPECT_EQ(fromFile.missing, fromCopies.missing);
        EXPECT_DOUBLE_EQ(fromFile.advancePerEm, fromCopies.advancePerEm);
        drawn += fromFile.missing ? 0 : 1;
    }
    EXPECT_GE(drawn, 10); // the comparison is of real glyphs, not of empty boxes
    // The copy stays: Qt names fonts from memory by their number, and a later
    // copy under a freed number would be drawn with this one's cached engine.
}

// IPA faces (one face a file), the face that has 𠮷, and a face of a
// collection that is not its first (fonts-noto-cjk).
INSTANTIATE_TEST_SUITE_P(Faces, GlyphShaperFaces,
                         ::testing::Values(QStringLiteral("IPAMincho"), QStringLiteral("IPAGothic"),
                                           QStringLiteral("IPAmjMincho"), QStringLiteral("Noto Sans CJK SC")),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return QString(info.param).remove(u' ').toStdString();
                         });

TEST(GlyphShaper, TheFaceDrawingACharacterTheChosenFaceLacksIsReadFromItsFile)
{
    installFaceSubstitutes();
    GlyphShaper& shaper = GlyphShaper::instance();
    for (const bool vertical : {false, true}) {
        const GlyphShaper::Drawn drawn = shaper.shapeDrawn(faceOf(QStringLiteral("IPAMincho")), kKichi, vertical);
        ASSERT_FALSE(drawn.shaped->missing);
        EXPECT_NE(drawn.face->family, QStringLiteral("IPAMincho"));
        EXPECT_FALSE(drawn.face->file.isEmpty()) << drawn.face->family.toStdString();
    }
}

// After far more distinct characters than a face keeps, each of its caches
// holds at most its bound, and a character let go shapes and falls back as
// before.
TEST(GlyphShaper, KeepsABoundedNumberOfCharactersAndShapesThemAlikeWhenTheyComeBack)
{
    installFaceSubstitutes();
    GlyphShaper& shaper = GlyphShaper::instance();
    shaper.clear();
    GlyphShaper::Face& face = faceOf(QStringLiteral("IPAMincho"));
    struct Before {
        QString character;
        bool vertical;
        ShapedCharacter shaped;
        QString family;
    };
    std::vector<Before> before;
    for (const Sample& s : kSamples) {
        const GlyphShaper::Drawn d = shaper.shapeDrawn(face, s.character, s.vertical);
        before.push_back({s.character, s.vertical, *d.shaped, d.face->family});
    }

    const qsizetype bound = ShapedCache::bound();
    // CJK ideographs, most of which the face has, and those of the second
    // extension, most of which it lacks.
    for (char32_t c = 0x4E00; c < 0x4E00 + 2 * bound; ++c) {
        shaper.shape(face, QString::fromUcs4(&c, 1), false);
        shaper.shape(face, QString::fromUcs4(&c, 1), true);
    }
    for (char32_t c = 0x20000; c < 0x20000 + bound + 500; ++c)
        shaper.shapeDrawn(face, QString::fromUcs4(&c, 1), false);
    EXPECT_LE(face.horizontal.size(), bound);
    EXPECT_LE(face.vertical.size(), bound);
    EXPECT_LE(face.fallbacks.size(), FallbackCache::bound());
    EXPECT_GT(face.fallbacks.size(), 0);

    for (const Before& b : before) {
        SCOPED_TRACE(b.character.toStdString() + (b.vertical ? " vertical" : " horizontal"));
        const GlyphShaper::Drawn d = shaper.shapeDrawn(face, b.character, b.vertical);
        EXPECT_EQ(d.shaped->glyphs, b.shaped.glyphs);
        EXPECT_DOUBLE_EQ(d.shaped->advancePerEm, b.shaped.advancePerEm);
        EXPECT_EQ(d.face->family, b.family);
    }
}

// A run of variation selectors shapes as its first selector does (the face
// has both of 葛's ideographic variants) and keeps no entry of its own.
TEST(GlyphShaper, ARunOfVariationSelectorsShapesAsItsFirstAndKeepsNoEntryOfItsOwn)
{
    installFaceSubstitutes();
    GlyphShaper& shaper = GlyphShaper::instance();
    shaper.clear();
    GlyphShaper::Face& face = faceOf(QStringLiteral("IPAmjMincho"));
    MORVIK_SKIP_UNLESS_AVAILABLE(isFamily(face.reference, QStringLiteral("IPAmjMincho")),
                                 "IPAmjMincho (fonts-ipamj-mincho)");
    const ShapedCharacter first = shaper.shape(face, kKuzu + kFirstSelector, true);
    const ShapedCharacter second = shaper.shape(face, kKuzu + kSecondSelector, true);
    ASSERT_NE(first.glyphs, second.glyphs);
    const qsizetype kept = face.vertical.size();

    QString run = kKuzu + kFirstSelector;
    for (int i = 0; i < 300; ++i) {
        run += (i % 2 ? kFirstSelector : kSecondSelector);
        EXPECT_EQ(shaper.shape(face, run, true).glyphs, first.glyphs) << i;
    }
    EXPECT_EQ(face.vertical.size(), kept);
    // A selector after a second character is that character's, not a run's.
    EXPECT_EQ(shaper.shape(face, kKuzu + QStringLiteral("吉") + kFirstSelector, false).glyphs.size(), 2u);
}

// What is used between new entries stays, whatever number of them passes.
TEST(RecentCache, KeepsWhatIsStillInUseAndForgetsTheRest)
{
    IntCache cache;
    cache.insert(-1, 7);
    for (int i = 0; i < 5 * IntCache::Generation; ++i) {
        cache.insert(i, i);
        if (i % 100 == 0) {
            const int* kept = cache.find(-1);
            ASSERT_NE(kept, nullptr) << i;
            EXPECT_EQ(*kept, 7);
        }
        ASSERT_LE(cache.size(), IntCache::bound());
    }
    EXPECT_EQ(cache.find(0), nullptr);
    EXPECT_NE(cache.find(5 * IntCache::Generation - 1), nullptr);
}

} // namespace
