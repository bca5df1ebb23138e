#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/FallbackFaces.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct FaceCase {
    const char* face;
    const char* family;
};

class FaceResolution : public ::testing::TestWithParam<FaceCase> {
protected:
    void SetUp() override { installFaceSubstitutes(); }
};

// A silent fallback to some other installed face would print in the wrong
// design: Qt itself must land on the IPA face, also for the "@" names.
TEST_P(FaceResolution, QtResolvesTheSettingsFaceToItsIpaFace)
{
    const FaceCase& c = GetParam();
    for (const QString& face : {QString::fromUtf8(c.face), u'@' + QString::fromUtf8(c.face)}) {
        QFont font(face);
        font.setPixelSize(20);
        // The family under any of its names: Qt gives the Japanese one under ja_JP.
        const QStringList names = FallbackFaces::coverageOf(QString::fromLatin1(c.family)).names;
        EXPECT_TRUE(names.contains(QFontInfo(font).family())) << face.toStdString() << ": "
                                                                << QFontInfo(font).family().toStdString();
        EXPECT_TRUE(names.contains(resolveFaceFamily(face))) << face.toStdString();
    }
    // Window text names the IPA face itself, and gets the face the Windows
    // name gets.
    const QFont window = windowFont(QString::fromUtf8(c.face));
    EXPECT_EQ(window.family(), QString::fromLatin1(c.family)) << c.face;
    EXPECT_EQ(QFontInfo(window).family(), QFontInfo(QFont(QString::fromUtf8(c.face))).family()) << c.face;
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceResolution,
                         ::testing::Values(FaceCase{"ＭＳ 明朝", "IPAMincho"},
                                           FaceCase{"ＭＳ ゴシック", "IPAGothic"},
                                           FaceCase{"ＭＳ Ｐ明朝", "IPAPMincho"},
                                           FaceCase{"ＭＳ Ｐゴシック", "IPAPGothic"},
                                           FaceCase{"MS UI Gothic", "IPAPGothic"},
                                           FaceCase{"MS Shell Dlg", "IPAPGothic"}));

TEST(FaceSubstitutes, InstalledFaceStandsForItself)
{
    // Under whichever of its names Qt lists it (the Japanese one under ja_JP).
    EXPECT_TRUE(FallbackFaces::coverageOf(QStringLiteral("IPAexGothic"))
                    .names.contains(resolveFaceFamily(QStringLiteral("IPAexGothic"))));
    EXPECT_TRUE(FallbackFaces::coverageOf(QStringLiteral("IPAexMincho"))
                    .names.contains(resolveFaceFamily(QStringLiteral("@IPAexMincho"))));
}

// A face stored under the name the desktop's language does not list resolves
// to the name Qt lists. Qt lists a family under the names of the language it
// starts in, and once asked about another name of it, says it has that family
// too: so each name is resolved first thing in a fresh process of its own
// (started by the test below), and the answer must be a name Qt lists.
TEST(FaceSubstitutesChild, DISABLED_TheNameResolvesToANameQtLists)
{
    const QString name = qEnvironmentVariable("MORVIK_STORED_FACE");
    const QString resolved = resolveFaceFamily(name);
    EXPECT_TRUE(QFontDatabase::hasFamily(resolved)) << name.toStdString();
    EXPECT_TRUE(QFontDatabase::families().contains(resolved))
        << name.toStdString() << " resolved to " << resolved.toStdString();
}

TEST(FaceSubstitutes, EveryNameOfAnInstalledFamilyResolvesToANameQtListsInEitherLanguage)
{
    for (const char* family : {"IPAexGothic", "IPAPMincho"}) {
        const QStringList names = FallbackFaces::coverageOf(QString::fromLatin1(family)).names;
        ASSERT_GE(names.size(), 2) << family << ": fontconfig knows it by its Latin and Japanese names";
        for (const char* lang : {"C", "ja_JP.UTF-8"}) {
            for (const QString& name : names) {
                SCOPED_TRACE(std::string(lang) + " " + name.toStdString());
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                for (const char* variable : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "FC_LANG"})
                    env.remove(QString::fromLatin1(variable));
                env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
                env.insert(QStringLiteral("MORVIK_STORED_FACE"), name);
                QProcess child;
                child.setProcessEnvironment(env);
                child.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--gtest_filter=FaceSubstitutesChild.DISABLED_*"),
                             QStringLiteral("--gtest_also_run_disabled_tests")});
                ASSERT_TRUE(child.waitForFinished(60000));
                EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
            }
        }
    }
}

TEST(FaceSubstitutes, UnknownOrEmptyFaceFallsBackToMincho)
{
    for (const char* face : {"No Such Face 12345", "@No Such Face", "", "@", "   "})
        EXPECT_EQ(resolveFaceFamily(QString::fromUtf8(face)), fallbackFamily()) << face;
    EXPECT_EQ(fallbackFamily(), QStringLiteral("IPAMincho"));
}

TEST(FaceSubstitutes, InstallingTwiceAddsNothing)
{
    installFaceSubstitutes();
    installFaceSubstitutes();
    const QStringList subs = QFont::substitutes(QString::fromUtf8("ＭＳ 明朝"));
    EXPECT_EQ(subs.size(), 1);
    EXPECT_TRUE(subs.contains(QStringLiteral("IPAMincho"), Qt::CaseInsensitive));
}

} // namespace
