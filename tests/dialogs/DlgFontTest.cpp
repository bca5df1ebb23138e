#include "dialogs/DlgFont.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/FallbackFaces.h"
#include "tests/dialogs/DrawsJapanese.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvik
{
namespace
{

using namespace Qt::Literals::StringLiterals;

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

TEST(DlgFont, ChooserListsTheWindowsNamesAndNoAtFaces)
{
    CDlgFont chooser(u"ＭＳ ゴシック"_s, 128);
    chooser.show();
    const QStringList faces = itemsOf(chooser.faceList());
    for (const QString& face : {u"ＭＳ 明朝"_s, u"ＭＳ ゴシック"_s, u"ＭＳ Ｐ明朝"_s, u"ＭＳ Ｐゴシック"_s, u"MS UI Gothic"_s})
        EXPECT_TRUE(faces.contains(face)) << face.toStdString();
    EXPECT_FALSE(faces.contains(u"MS Shell Dlg"_s));
    for (const QString& face : faces)
        EXPECT_FALSE(face.startsWith(u'@')) << face.toStdString();
    EXPECT_EQ(faces.count(u"ＭＳ 明朝"_s), 1);
    EXPECT_EQ(chooser.windowTitle(), u"フォント選択"_s);
}

// Qt names a family made by several foundries once per foundry ("C059 [urw]",
// "C059 [UKWN]") and lists fontconfig's generic aliases ("Sans Serif") beside
// the installed families. The chooser lists each family once by its own name
// and no alias; the vertical list offers no alias as a vertical face.
TEST(DlgFont, EachFamilyIsListedOnceByItsNameAndNoGenericAlias)
{
    const QStringList qtFamilies = QFontDatabase::families();
    const QRegularExpression foundry(u"\\s*\\[[^\\]]*\\]$"_s);
    const QStringList tagged = qtFamilies.filter(foundry);
    ASSERT_FALSE(tagged.isEmpty()) << "no family from two foundries: fonts-urw-base35 installs C059 twice (scripts/deps.sh)";
    const QStringList faces = chooserFaces();
    EXPECT_EQ(QSet<QString>(faces.begin(), faces.end()).size(), faces.size()) << "a face listed twice";
    EXPECT_TRUE(faces.filter(foundry).isEmpty()) << faces.filter(foundry).join(u", "_s).toStdString();
    for (const QString& listed : tagged) {
        const QString family = QString(listed).remove(foundry);
        EXPECT_EQ(faces.count(family), 1) << family.toStdString();
    }
    const QStringList vertical = verticalListFaces();
    for (const QString& alias : {u"Sans Serif"_s, u"Serif"_s, u"Monospace"_s}) {
        EXPECT_FALSE(faces.contains(alias, Qt::CaseInsensitive)) << alias.toStdString();
        EXPECT_FALSE(vertical.contains(u'@' + alias, Qt::CaseInsensitive)) << alias.toStdString();
    }
}

TEST(DlgFont, TheCallersFaceAndScriptArePreselected)
{
    struct Case {
        QString face;
        int charSet;
        QString script;
    };
    const Case cases[] = {
        {u"ＭＳ 明朝"_s, 128, u"日本語"_s},
        {u"MS UI Gothic"_s, 0, u"欧文"_s},
        {u"ＭＳ ゴシック"_s, 128, u"日本語"_s},
    };
    for (const Case& c : cases) {
        CDlgFont chooser(c.face, quint8(c.charSet));
        chooser.show();
        ASSERT_NE(chooser.faceList()->currentItem(), nullptr) << c.face.toStdString();
        EXPECT_EQ(chooser.faceList()->currentItem()->text(), c.face);
        EXPECT_EQ(chooser.scriptList()->currentText(), c.script);
        EXPECT_EQ(chooser.choice().face, c.face);
        EXPECT_EQ(chooser.choice().charSet, c.charSet);
    }
}

TEST(DlgFont, JapaneseFacesOfferJapaneseFirstAndWesternToo)
{
    const QList<ScriptEntry> scripts = scriptsOfFace(u"ＭＳ 明朝"_s);
    ASSERT_GE(scripts.size(), 2);
    EXPECT_EQ(scripts[0].charSet, 128);
    EXPECT_EQ(scripts[0].name, u"日本語"_s);
    bool western = false;
    for (const ScriptEntry& s : scripts)
        western = western || (s.charSet == 0 && s.name == u"欧文"_s);
    EXPECT_TRUE(western);
    for (const ScriptEntry& s : scriptsOfFace(u"DejaVu Sans"_s))
        EXPECT_NE(s.charSet, 128);
}

TEST(DlgFont, ChoosingAnotherFaceKeepsTheScriptWhereItCan)
{
    CDlgFont chooser(u"ＭＳ 明朝"_s, 128);
    chooser.show();
    const QList<QListWidgetItem*> found = chooser.faceList()->findItems(u"ＭＳ Ｐゴシック"_s, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    chooser.faceList()->setCurrentItem(found.first());
    EXPECT_EQ(chooser.choice().face, u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(chooser.choice().charSet, 128);
}

TEST(DlgFont, AFaceThatIsNotOfferedComesBackWhole)
{
    // Longer than the 31 characters a Windows face field holds.
    const QString longFace = u"A Face Name That Is Longer Than Thirty-One Characters"_s;
    CDlgFont chooser(longFace, 0);
    chooser.show();
    EXPECT_EQ(chooser.faceList()->currentItem(), nullptr);
    EXPECT_EQ(chooser.faceText()->text(), longFace);
    EXPECT_EQ(chooser.choice().face, longFace);
}

// The face box's text above the list names the face chosen: the one the
// chooser opened on, offered or not, then each face the user picks.
TEST(DlgFont, TheFaceBoxShowsTheFaceAboveTheList)
{
    CDlgFont chooser(u"メイリオ"_s, 128);
    chooser.show();
    EXPECT_EQ(chooser.faceText()->text(), u"メイリオ"_s);
    EXPECT_TRUE(chooser.faceText()->isVisible());
    EXPECT_TRUE(chooser.faceText()->isReadOnly());
    EXPECT_EQ(chooser.faceList()->currentItem(), nullptr);
    EXPECT_TRUE(chooser.faceList()->selectedItems().isEmpty());
    // Above the list, level with it.
    EXPECT_LE(chooser.faceText()->geometry().bottom(), chooser.faceList()->geometry().top());
    EXPECT_EQ(chooser.faceText()->x(), chooser.faceList()->x());
    for (const QString& face : {u"ＭＳ Ｐゴシック"_s, u"MS UI Gothic"_s}) {
        chooser.faceList()->setCurrentItem(chooser.faceList()->findItems(face, Qt::MatchExactly).value(0));
        EXPECT_EQ(chooser.faceText()->text(), face);
    }
    CDlgFont offered(u"ＭＳ 明朝"_s, 128);
    offered.show();
    EXPECT_EQ(offered.faceText()->text(), u"ＭＳ 明朝"_s);
}

// Tab and Shift+Tab, typed as the window system sends them, go round the
// chooser's controls from the face list back to it and pass over the face
// box, which only shows the face chosen.
TEST(DlgFont, TabGoesRoundTheChooserPastTheFaceBox)
{
    CDlgFont chooser(u"ＭＳ ゴシック"_s, 128);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                         std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        const std::string way = key == Qt::Key_Tab ? "Tab" : "Shift+Tab";
        chooser.faceList()->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int stop = 0; stop < 30; ++stop) {
            QTest::keyClick(chooser.windowHandle(), key, modifiers);
            QApplication::processEvents();
            const QWidget* now = QApplication::focusWidget();
            if (!now || now == chooser.faceList())
                break;
            stops << (now == chooser.faceText() ? u"the face box"_s : now->objectName());
        }
        EXPECT_EQ(QApplication::focusWidget(), chooser.faceList()) << way << ": the cycle does not come back";
        EXPECT_FALSE(stops.contains(u"the face box"_s)) << way << " stops at " << stops.join(u", "_s).toStdString();
        EXPECT_FALSE(stops.isEmpty()) << way << " stays on the face list";
    }
}

// What the chooser showed as the user found it.
struct Shown {
    QString focused;   // the object name of the control that had the focus
    QString faceText;  // the face box's text above the list
    QString row;       // the list's current row; null when none
};

// Presses OK on the chooser once it is up, its face list holding the focus
// as the user finds it, with nothing touched.
void pressOkOnceTheChooserIsUp(Shown* shown)
{
    auto* chooser = qobject_cast<CDlgFont*>(QApplication::activeModalWidget());
    if (!chooser) {
        QTimer::singleShot(0, [shown] { pressOkOnceTheChooserIsUp(shown); });
        return;
    }
    if (QTest::qWaitForWindowActive(chooser) && QApplication::focusWidget())
        shown->focused = QApplication::focusWidget()->objectName();
    shown->faceText = chooser->faceText()->text();
    if (const QListWidgetItem* item = chooser->faceList()->currentItem())
        shown->row = item->text();
    chooser->findChild<QPushButton*>(u"1"_s)->click();
}

// The chooser run as the font buttons run it, by exec(), and OK pressed
// untouched: a face stored under the other of its family's names comes back
// under the name the list offers; a face the list does not offer (a Windows
// face that is not installed, as imported settings hold it) comes back as it
// was, with its character set. Neither becomes the list's first face. Only
// a family's name in another language is the family: a name fontconfig would
// take for a listed family's (another face of it, another case, a NUL and
// what follows) is a face of its own, shown by its name with no row current.
TEST(DlgFont, OkPressedUntouchedHandsBackTheFaceTheChooserWasOpenedOn)
{
    struct Case {
        QString face;
        int charSet;
        QString expected;
    };
    std::vector<Case> cases;
    const QStringList offered = chooserFaces();
    for (const char* family : {"IPAexGothic", "IPAPMincho"}) {
        const QStringList names = platform::FallbackFaces::coverageOf(QString::fromLatin1(family)).names;
        QStringList listed;
        for (const QString& name : names) {
            if (offered.contains(name))
                listed << name;
        }
        ASSERT_EQ(listed.size(), 1) << family << ": " << names.join(u", "_s).toStdString();
        for (const QString& name : names) {
            if (name != listed.first())
                cases.push_back({name, 128, listed.first()});
        }
    }
    ASSERT_GE(cases.size(), 2u) << "fontconfig knows the IPA families by their Latin and Japanese names";
    for (const QString& face : {u"メイリオ"_s, u"HGS創英角ﾎﾟｯﾌﾟ体"_s}) {
        ASSERT_FALSE(offered.contains(face)) << face.toStdString() << " is installed";
        for (int charSet : {128, 0, 1})
            cases.push_back({face, charSet, face});
    }
    cases.push_back({u"ＭＳ Ｐ明朝"_s, 128, u"ＭＳ Ｐ明朝"_s});
    // Names fontconfig takes for a listed family's, regardless of case and
    // blanks. "DejaVu Sans Light" is an English name of "DejaVu Sans" (its
    // ExtraLight face), not offered.
    std::vector<QString> kept{u"DejaVu Sans Light"_s, u"dejavu sans"_s, u"IPA Mincho"_s, u"IPAP明朝"_s};
    for (const QString& name : platform::FallbackFaces::coverageOf(u"IPAMincho"_s).names) {
        kept.push_back(name.toLower());
        kept.push_back(name + QChar(0) + u" Bold"_s);
    }
    for (const QString& face : kept) {
        ASSERT_FALSE(offered.contains(face)) << face.toStdString() << " is offered";
        cases.push_back({face, 0, face});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.face.toStdString() + " " + std::to_string(c.charSet));
        Shown shown;
        QTimer::singleShot(0, [&shown] { pressOkOnceTheChooserIsUp(&shown); });
        const std::optional<FaceChoice> chosen = ChooseFaceAndCharset(c.face, quint8(c.charSet), nullptr, 0, 0);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->face.toStdString(), c.expected.toStdString());
        EXPECT_EQ(chosen->face.size(), c.expected.size());
        EXPECT_EQ(chosen->charSet, c.charSet);
        EXPECT_EQ(shown.focused, QString::number(CDlgFont::IdFaceList)) << "the face list had no focus";
        EXPECT_EQ(shown.faceText.toStdString(), c.expected.toStdString());
        EXPECT_EQ(shown.faceText.size(), c.expected.size());
        if (offered.contains(c.expected))
            EXPECT_EQ(shown.row, c.expected);
        else
            EXPECT_TRUE(shown.row.isNull()) << "row " << shown.row.toStdString() << " current";
    }
}

TEST(DlgFont, VerticalListAddsAnAtFaceForEachJapaneseFaceOnly)
{
    CDlgFontTate list;
    list.show();
    EXPECT_EQ(list.windowTitle(), u"縦書きフォントの存在確認用"_s);
    const QStringList faces = itemsOf(list.faceList());
    const QStringList plain = chooserFaces();
    EXPECT_TRUE(faces.contains(u"@ＭＳ 明朝"_s));
    EXPECT_TRUE(faces.contains(u"@MS UI Gothic"_s));
    EXPECT_TRUE(faces.contains(u"ＭＳ 明朝"_s));
    EXPECT_FALSE(faces.contains(u"@DejaVu Sans"_s));
    int atFaces = 0;
    for (const QString& face : faces) {
        if (!face.startsWith(u'@')) {
            EXPECT_TRUE(plain.contains(face)) << face.toStdString();
            continue;
        }
        ++atFaces;
        const QString base = face.mid(1);
        EXPECT_TRUE(plain.contains(base)) << face.toStdString();
    }
    EXPECT_EQ(faces.size(), plain.size() + atFaces);
    platform::installFaceSubstitutes();
    for (const QString& face : plain)
        EXPECT_EQ(faces.contains(u'@' + face), test::drawsJapanese(face)) << face.toStdString();
    // The vertical faces lead the list.
    EXPECT_TRUE(faces.mid(0, atFaces).filter(QRegularExpression(u"^[^@]"_s)).isEmpty());
    // Nothing is chosen in it.
    EXPECT_EQ(list.faceList()->currentItem(), nullptr);
}

// Under a Japanese desktop fontconfig hands Qt the families' Japanese names
// ("IPA明朝"), under C their Latin ones; the Windows names draw through the
// Latin ones either way. Whatever the names and the platform, the vertical
// list offers the "@" form of exactly the chooser's faces that draw Japanese,
// and the chooser offers Japanese first for the Windows names.
TEST(DlgFont, EveryJapaneseFaceHasItsAtFormInEveryLocaleAndPlatform)
{
    struct Run {
        const char* lang;
        const char* platform;
    };
    // The X runs last: without an X server they can only be skipped.
    const Run runs[] = {{"C", "offscreen"}, {"ja_JP.UTF-8", "offscreen"}, {"C", "xcb"}, {"ja_JP.UTF-8", "xcb"}};
    qsizetype japaneseFaces = -1;
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(run.lang) + " " + run.platform);
        const bool x = std::string_view(run.platform) == "xcb";
        if (x)
            MORVIK_REQUIRE_TOOL("xvfb-run", "xvfb");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "FC_LANG", "DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(u"LANG"_s, QString::fromLatin1(run.lang));
        env.insert(u"QT_QPA_PLATFORM"_s, QString::fromLatin1(run.platform));
        QProcess probe;
        probe.setProcessEnvironment(env);
        if (x)
            probe.start(u"xvfb-run"_s, {u"-a"_s, QStringLiteral(MORVIK_FONT_LISTS_PROBE)});
        else
            probe.start(QStringLiteral(MORVIK_FONT_LISTS_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(60000));
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

        QString platformName;
        QStringList drawing, atFaces, plainFaces;
        QHash<QString, QStringList> scripts;
        QHash<QString, QString> resolved;
        for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            QStringList fields = line.split(u'\t');
            const QString kind = fields.takeFirst();
            if (kind == u"platform"_s)
                platformName = fields.value(0);
            else if (kind == u"chooser"_s && fields.size() == 2 && fields[1] == u"1"_s)
                drawing << fields[0];
            else if (kind == u"vertical"_s && fields.value(0).startsWith(u'@'))
                atFaces << fields[0].mid(1);
            else if (kind == u"vertical"_s)
                plainFaces << fields.value(0);
            else if (kind == u"scripts"_s && !fields.isEmpty())
                scripts.insert(fields.takeFirst(), fields);
            else if (kind == u"resolves"_s && fields.size() == 2)
                resolved.insert(fields[0], fields[1]);
        }
        // A stored face draws in its own family under either of its names,
        // never in the fallback Mincho.
        for (const auto& [face, family] : {std::pair{u"IPAexGothic"_s, u"IPAexGothic"_s},
                                           std::pair{u"IPAexゴシック"_s, u"IPAexGothic"_s},
                                           std::pair{u"IPAPMincho"_s, u"IPAPMincho"_s},
                                           std::pair{u"IPA P明朝"_s, u"IPAPMincho"_s}}) {
            const QStringList names = platform::FallbackFaces::coverageOf(family).names;
            EXPECT_TRUE(names.contains(resolved.value(face)))
                << face.toStdString() << " drawn in " << resolved.value(face).toStdString();
        }
        ASSERT_EQ(platformName, QString::fromLatin1(run.platform));
        ASSERT_FALSE(plainFaces.isEmpty());
        if (std::string_view(run.lang) == "ja_JP.UTF-8") {
            EXPECT_TRUE(plainFaces.contains(u"IPA明朝"_s))
                << "fontconfig gave the Latin names: " << plainFaces.join(u", "_s).toStdString();
        }
        drawing.sort();
        atFaces.sort();
        EXPECT_EQ(atFaces.join(u", "_s).toStdString(), drawing.join(u", "_s).toStdString());
        for (const QString& face : {u"ＭＳ 明朝"_s, u"ＭＳ Ｐ明朝"_s, u"ＭＳ ゴシック"_s, u"ＭＳ Ｐゴシック"_s, u"MS UI Gothic"_s}) {
            EXPECT_TRUE(atFaces.contains(face)) << face.toStdString();
            const QStringList offered = scripts.value(face);
            EXPECT_EQ(offered.value(0).toStdString(), "日本語") << face.toStdString();
            EXPECT_TRUE(offered.contains(u"欧文"_s)) << face.toStdString();
        }
        // The same faces under either set of names.
        if (japaneseFaces < 0)
            japaneseFaces = atFaces.size();
        EXPECT_EQ(atFaces.size(), japaneseFaces);
    }
}

// Opened from the chooser, the list shows the vertical form of the face just
// chosen under the chooser's own name, in view, chosen by nobody.
TEST(DlgFont, VerticalListShowsTheChosenFacesAtFormInView)
{
    for (const QString& face : {u"ＭＳ 明朝"_s, u"ＭＳ ゴシック"_s, u"MS UI Gothic"_s}) {
        SCOPED_TRACE(face.toStdString());
        CDlgFontTate list(nullptr, face);
        list.show();
        QListWidget* faces = list.faceList();
        const QList<QListWidgetItem*> found = faces->findItems(u'@' + face, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        EXPECT_TRUE(faces->viewport()->rect().contains(faces->visualItemRect(found.first())));
        EXPECT_EQ(faces->currentItem(), nullptr);
    }
}

TEST(DlgFont, VerticalFontButtonIsShownOnlyToTheCallersThatOfferIt)
{
    struct Case {
        int callerKind;
        int hide;
        bool shown;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{2, 0, false}, Case{0, 1, false}}) {
        CDlgFont chooser(u"ＭＳ 明朝"_s, 128);
        chooser.CallerKind = c.callerKind;
        chooser.HideTateCheck = c.hide;
        chooser.show();
        EXPECT_EQ(chooser.tateCheckButton()->isVisibleTo(&chooser), c.shown) << c.callerKind << c.hide;
    }
}

// Runs the sequence with scripted answers: each step gets the dialog shown
// and returns its result code.
struct Script {
    std::vector<std::function<int(QDialog&)>> steps;
    std::vector<QString> seen;  // the class of each dialog run
    int operator()(QDialog& d)
    {
        d.show();
        seen.push_back(QString::fromLatin1(d.metaObject()->className()));
        const size_t i = seen.size() - 1;
        return i < steps.size() ? steps[i](d) : int(QDialog::Rejected);
    }
};

int pick(QDialog& d, const QString& face)
{
    auto& chooser = static_cast<CDlgFont&>(d);
    chooser.faceList()->setCurrentItem(chooser.faceList()->findItems(face, Qt::MatchExactly).value(0));
    return QDialog::Accepted;
}

int pressTate(QDialog& d)
{
    auto& chooser = static_cast<CDlgFont&>(d);
    chooser.faceList()->setCurrentItem(chooser.faceList()->findItems(u"MS UI Gothic"_s, Qt::MatchExactly).value(0));
    chooser.tateCheckButton()->click();
    return chooser.result();
}

TEST(DlgFont, BackFromTheVerticalListGivesAFreshChooserFromTheCallersValues)
{
    Script script;
    QString reopenedOn;
    script.steps = {
        pressTate,
        [](QDialog& d) {
            static_cast<CDlgFontTate&>(d).backButton()->click();
            return d.result();
        },
        [&reopenedOn](QDialog& d) {
            reopenedOn = static_cast<CDlgFont&>(d).choice().face;
            return pick(d, u"ＭＳ Ｐ明朝"_s);
        },
    };
    const std::optional<FaceChoice> c
        = ChooseFaceAndCharset(u"ＭＳ ゴシック"_s, 128, nullptr, 0, 0, std::ref(script));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->face, u"ＭＳ Ｐ明朝"_s);
    EXPECT_EQ(c->charSet, 128);
    EXPECT_EQ(reopenedOn, u"ＭＳ ゴシック"_s);
    EXPECT_EQ(script.seen, (std::vector<QString>{u"morvik::CDlgFont"_s, u"morvik::CDlgFontTate"_s, u"morvik::CDlgFont"_s}));
}

TEST(DlgFont, CancelOrClosingTheVerticalListGivesNoChoice)
{
    {
        Script script;
        script.steps = {[](QDialog&) { return int(QDialog::Rejected); }};
        EXPECT_FALSE(ChooseFaceAndCharset(u"ＭＳ 明朝"_s, 128, nullptr, 0, 0, std::ref(script)).has_value());
        EXPECT_EQ(script.seen.size(), 1u);
    }
    {
        Script script;
        script.steps = {pressTate, [](QDialog&) { return int(QDialog::Rejected); }};
        EXPECT_FALSE(ChooseFaceAndCharset(u"ＭＳ 明朝"_s, 128, nullptr, 0, 0, std::ref(script)).has_value());
        EXPECT_EQ(script.seen.size(), 2u);
    }
}

} // namespace
} // namespace morvik
