// Characters the chosen face has no glyph for (𠮷 of 𠮷田 is in none of the
// IPA faces the settings' fonts map to): drawn and measured in an installed
// face that has them, Japanese faces first and the chosen face's design
// (Mincho or Gothic) where there is a choice, upright in vertical text; the
// empty box only where no installed face has the character.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/FallbackFaces.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/RecordingDc.h"
#include "tests/platform/gdi/InkTools.h"
#include "tests/support/GlyphCell.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace Qt::Literals::StringLiterals;
using morvik::test::characterCell;
using morvik::test::looksLikeEmptyBox;

namespace {

const QString kMincho = QString::fromUtf8("ＭＳ 明朝");
const QString kGothic = QString::fromUtf8("ＭＳ ゴシック");
const QString kKichi = QString::fromUcs4(U"\U00020BB7"); // 𠮷, the 𠮷 of 𠮷田
// Cuneiform: in no face a Japanese desktop has.
const QString kNowhere = QString::fromUcs4(U"\U00012000");

LogFont font(int height, int width, int escapement, const QString& face)
{
    return createFont(height, width, escapement, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// The horizontal advance of text in family at pixelSize, as the face itself gives it.
double advanceIn(const QString& family, const QString& text, double pixelSize)
{
    QFont f(family);
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setPixelSize(100);
    QRawFont raw = QRawFont::fromFont(f);
    raw.setPixelSize(pixelSize);
    double sum = 0;
    for (const QPointF& a : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text), QRawFont::UseDesignMetrics))
        sum += a.x();
    return sum;
}

bool hasGlyph(const QString& family, char32_t codePoint)
{
    QFont f(family);
    f.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(f);
    // Qt names the family in the desktop's language ("IPAmj明朝" under ja_JP).
    return FallbackFaces::coverageOf(family).names.contains(raw.familyName()) && raw.supportsCharacter(codePoint);
}

class FallbackFace : public ::testing::Test {
protected:
    void SetUp() override { installFaceSubstitutes(); }
};

TEST_F(FallbackFace, ACharacterTheFaceLacksIsDrawnAndMeasuredInAFaceThatHasIt)
{
    RecordingDc dc(DeviceCaps::forPage(600, 600, QSize(4800, 6600), {}));
    dc.setMapMode(MM_LOENGLISH);
    dc.selectObject(Font(font(200, 0, 0, kMincho)));
    const QString name = kKichi + QString::fromUtf8("田");
    const TextRun run = dc.layoutText(0, 0, name);
    ASSERT_EQ(run.characters.size(), 2u);
    EXPECT_EQ(run.family.toStdString(), "IPAMincho");

    const TextCharacter& kichi = run.characters[0];
    EXPECT_NE(kichi.family.toStdString(), run.family.toStdString());
    EXPECT_TRUE(hasGlyph(kichi.family, 0x20BB7)) << kichi.family.toStdString();
    ASSERT_FALSE(kichi.glyphs.empty());
    for (quint32 g : kichi.glyphs)
        EXPECT_NE(g, 0u) << "the empty box";
    EXPECT_EQ(run.characters[1].family, run.family);
    // In the chosen face's cell: the em and cell do not change.
    EXPECT_DOUBLE_EQ(run.cellHeight, 200.0);

    // The extent is the drawing face's advance for 𠮷 and the chosen face's for 田.
    const double expected = advanceIn(kichi.family, kKichi, 200) + advanceIn(run.family, QString::fromUtf8("田"), 200);
    EXPECT_EQ(dc.getTextExtentPoint32(name).cx, std::lround(expected));
    EXPECT_DOUBLE_EQ(kichi.advance, advanceIn(kichi.family, kKichi, 200));
    // Condensed like its neighbours.
    dc.selectObject(Font(font(200, 50, 0, kMincho)));
    EXPECT_EQ(dc.getTextExtentPoint32(name).cx, std::lround(expected / 2));
}

struct DesignCase {
    const char* face;
    char32_t character;
    bool japanese;                // the drawing face is made for Japanese
    FallbackFaces::Design design; // and of this design
};

class FallbackDesign : public FallbackFace, public ::testing::WithParamInterface<DesignCase> {};

// 彐 is in IPAex Gothic, IPAex Mincho and IPAmj Mincho but not the IPA faces;
// 𠮷 in IPAmj Mincho and the Noto CJK faces, Gothic and Mincho; Georgian only
// in DejaVu Sans and Serif; Đ in IPAmj Mincho, Noto Sans CJK and DejaVu.
TEST_P(FallbackDesign, JapaneseFacesFirstThenTheChosenFacesDesign)
{
    const DesignCase& c = GetParam();
    RecordingDc dc;
    dc.selectObject(Font(font(40, 0, 0, QString::fromUtf8(c.face))));
    const TextRun run = dc.layoutText(0, 0, QString::fromUcs4(&c.character, 1));
    ASSERT_EQ(run.characters.size(), 1u);
    const QString family = run.characters[0].family;
    ASSERT_NE(family.toStdString(), run.family.toStdString()) << "the chosen face has the character after all";
    EXPECT_TRUE(hasGlyph(family, c.character)) << family.toStdString();
    bool japanese = false;  // as Qt lists the family, under whichever of its names
    for (const QString& name : FallbackFaces::coverageOf(family).names)
        japanese = japanese || QFontDatabase::writingSystems(name).contains(QFontDatabase::Japanese);
    EXPECT_EQ(japanese, c.japanese) << family.toStdString();
    EXPECT_EQ(FallbackFaces::designOf({family}), c.design) << family.toStdString();
    // Measured by the face that draws it.
    EXPECT_NEAR(run.characters[0].advance, advanceIn(family, run.text, 40), 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FallbackDesign,
    ::testing::Values(DesignCase{"ＭＳ ゴシック", U'彐', true, FallbackFaces::Design::Gothic},
                      DesignCase{"ＭＳ 明朝", U'彐', true, FallbackFaces::Design::Mincho},
                      DesignCase{"ＭＳ Ｐゴシック", U'彐', true, FallbackFaces::Design::Gothic},
                      DesignCase{"ＭＳ ゴシック", U'ა', false, FallbackFaces::Design::Gothic},
                      DesignCase{"ＭＳ 明朝", U'ა', false, FallbackFaces::Design::Mincho},
                      DesignCase{"ＭＳ ゴシック", U'\U00020BB7', true, FallbackFaces::Design::Gothic},
                      DesignCase{"ＭＳ Ｐゴシック", U'\U00020BB7', true, FallbackFaces::Design::Gothic},
                      DesignCase{"ＭＳ 明朝", U'\U00020BB7', true, FallbackFaces::Design::Mincho},
                      DesignCase{"ＭＳ Ｐ明朝", U'\U00020BB7', true, FallbackFaces::Design::Mincho},
                      DesignCase{"ＭＳ ゴシック", U'Đ', true, FallbackFaces::Design::Gothic},
                      DesignCase{"ＭＳ 明朝", U'Đ', true, FallbackFaces::Design::Mincho}));

TEST_F(FallbackFace, DesignIsToldFromTheNames)
{
    using D = FallbackFaces::Design;
    EXPECT_EQ(FallbackFaces::designOf({QStringLiteral("IPAmjMincho"), QString::fromUtf8("IPAmj明朝")}), D::Mincho);
    EXPECT_EQ(FallbackFaces::designOf({QString::fromUtf8("源ノ明朝")}), D::Mincho);
    EXPECT_EQ(FallbackFaces::designOf({QStringLiteral("IPAPGothic")}), D::Gothic);
    EXPECT_EQ(FallbackFaces::designOf({QStringLiteral("Noto Sans CJK JP")}), D::Gothic);
    EXPECT_EQ(FallbackFaces::designOf({QStringLiteral("Noto Serif CJK JP")}), D::Mincho);
    EXPECT_EQ(FallbackFaces::designOf({QStringLiteral("DejaVu Sans Serif")}), D::Gothic);
    EXPECT_EQ(FallbackFaces::designOf({QStringLiteral("Unifont")}), D::Unknown);
}

// A family's name in another language, only for one of its names spelt
// exactly: fontconfig itself takes names regardless of case and blanks, and
// "DejaVu Sans Light" for a name of "DejaVu Sans" in the same language.
TEST_F(FallbackFace, NamesInOtherLanguagesOnlyForANameSpeltExactly)
{
    struct Case {
        QString name;
        QStringList others;
    };
    const Case cases[] = {
        {u"IPA明朝"_s, {u"IPAMincho"_s}},
        {u"IPAMincho"_s, {u"IPA明朝"_s}},
        {u"IPAexゴシック"_s, {u"IPAexGothic"_s}},
        {u"DejaVu Sans"_s, {}},
        {u"DejaVu Sans Light"_s, {}},
        {u"ipamincho"_s, {}},
        {u"IPA Mincho"_s, {}},
        {u"IPA明朝 "_s, {}},
        {u"IPAMincho"_s + QChar(0) + u"x"_s, {}},
        {u"メイリオ"_s, {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FallbackFaces::namesInOtherLanguages(c.name), c.others) << c.name.toStdString();
}

TEST_F(FallbackFace, VerticalTextKeepsTheCharacterUprightInTheColumn)
{
    RecordingDc dc;
    dc.selectObject(Font(font(40, 0, -900, u'@' + kMincho)));
    const TextRun run = dc.layoutText(300, 10, QString::fromUtf8("山") + kKichi + QString::fromUtf8("田"));
    ASSERT_EQ(run.characters.size(), 3u);
    const TextCharacter& kichi = run.characters[1];
    EXPECT_NE(kichi.family.toStdString(), run.family.toStdString());
    EXPECT_TRUE(kichi.upright);
    EXPECT_DOUBLE_EQ(kichi.offset, 40.0);
    EXPECT_DOUBLE_EQ(kichi.advance, 40.0);
    ASSERT_FALSE(kichi.glyphs.empty());
    EXPECT_NE(kichi.glyphs.front(), 0u);
    EXPECT_DOUBLE_EQ(run.extent, 120.0);
}

// On a raster: 𠮷 across and down the page is the drawing face's glyph, of
// the chosen face's design (Mincho for Mincho, Gothic for Gothic), standing
// upright in the column, and no empty box; the measure of the box is checked
// on a character no installed face has.
TEST_F(FallbackFace, DrawnGlyphIsNotTheEmptyBoxAndStandsUprightDownThePage)
{
    ASSERT_TRUE(FallbackFaces::instance().familiesFor(QStringLiteral("IPAMincho"), 0x12000).isEmpty())
        << "a face for cuneiform is installed: pick another character no face has";
    for (const QString& face : {kMincho, kGothic}) {
        SCOPED_TRACE(face.toStdString());
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        RecordingDc recorded(DeviceCaps::forImage(image, 96));
        {
            QPainter painter(&image);
            PainterDc dc(painter, DeviceCaps::forImage(image, 96));
            for (Dc* d : {static_cast<Dc*>(&dc), static_cast<Dc*>(&recorded)}) {
                d->setBkMode(TRANSPARENT);
                d->selectObject(Font(font(100, 0, 0, face)));
                d->textOut(10, 20, kKichi);
                d->textOut(250, 20, kNowhere);
                d->selectObject(Font(font(100, 0, -900, u'@' + face)));
                d->textOut(240, 20, kKichi);
            }
        }
        const std::vector<TextRun> runs = recorded.texts();
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[1].characters[0].family, runs[1].family);
        EXPECT_EQ(runs[1].characters[0].glyphs, std::vector<quint32>{0});
        const QString drawing = runs[0].characters[0].family;
        EXPECT_EQ(runs[2].characters[0].family, drawing);
        EXPECT_EQ(FallbackFaces::designOf({drawing}), FallbackFaces::designOf({runs[0].family}))
            << drawing.toStdString() << " (fonts-noto-cjk has a Gothic 𠮷: scripts/deps.sh)";

        const QRect flat = characterCell(runs[0], 0);
        const QRect box = characterCell(runs[1], 0);
        const QRect upright = characterCell(runs[2], 0);
        EXPECT_TRUE(looksLikeEmptyBox(image, box)) << "the measure misses the box";
        EXPECT_FALSE(looksLikeEmptyBox(image, flat));
        EXPECT_FALSE(looksLikeEmptyBox(image, upright));

        // Both are the drawing face's own 𠮷, the column's not turned: each
        // matches the glyph as Qt draws it from that face.
        QImage reference(200, 200, QImage::Format_RGB32);
        reference.fill(Qt::white);
        {
            QFont f(drawing);
            f.setStyleStrategy(QFont::NoFontMerging);
            f.setPixelSize(100);
            QPainter painter(&reference);
            painter.setFont(f);
            painter.drawText(QPointF(50, 150), kKichi);
        }
        const QRect want = gditest::inkBox(reference, reference.rect());
        ASSERT_FALSE(want.isEmpty());
        for (const QRect& cell : {flat, upright}) {
            const QRect got = gditest::inkBox(image, cell);
            ASSERT_FALSE(got.isEmpty());
            EXPECT_NEAR(got.width(), want.width(), 2);
            EXPECT_NEAR(got.height(), want.height(), 2);
            int both = 0, either = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x) {
                    const bool p = gditest::isInk(reference.pixel(want.left() + x, want.top() + y));
                    const bool q = gditest::isInk(image.pixel(got.left() + x, got.top() + y));
                    both += p && q;
                    either += p || q;
                }
            EXPECT_GT(double(both) / either, 0.7);
        }
    }
}

} // namespace
