// Starts as Morvik starts (the Japanese locale, the application, the Windows
// face names' substitutes) and prints what the font dialogs show, one line
// each, fields split by tabs:
//   platform <the platform plugin's name>
//   chooser <face> <1 when the face Qt draws for it has kana and kanji, else 0>
//   vertical <face>                (the vertical-font list, in its order)
//   scripts <face> <script>...     (the chooser's scripts for a Windows name)
//   resolves <face> <family>       (the family Qt draws a stored face with)

#include "dialogs/DlgFont.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/ui/JapaneseLocale.h"
#include "tests/dialogs/DrawsJapanese.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QListWidget>
#include <QTextStream>

int main(int argc, char** argv)
{
    platform::useJapaneseLocale();
    QApplication app(argc, argv);
    platform::installFaceSubstitutes();
    QTextStream out(stdout);
    out << "platform\t" << QGuiApplication::platformName() << '\n';

    // A face stored under either of its names, as a store written under
    // another language holds it, resolved as the first form resolves its
    // faces: before any list of the font database was asked for.
    for (const QString& face : {QStringLiteral("IPAexGothic"), QStringLiteral("IPAexゴシック"),
                                QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝")})
        out << "resolves\t" << face << '\t' << QFontInfo(QFont(platform::resolveFaceFamily(face))).family() << '\n';

    morvik::CDlgFont chooser(QStringLiteral("ＭＳ 明朝"), 128);
    chooser.show();
    QListWidget* faces = chooser.faceList();
    for (int i = 0; i < faces->count(); ++i) {
        const QString face = faces->item(i)->text();
        out << "chooser\t" << face << '\t' << (morvik::test::drawsJapanese(face) ? 1 : 0) << '\n';
    }
    for (const QString& face : platform::substitutedFaces()) {
        const QList<QListWidgetItem*> found = faces->findItems(face, Qt::MatchExactly);
        if (found.isEmpty())
            continue;
        faces->setCurrentItem(found.first());
        out << "scripts\t" << face;
        for (int i = 0; i < chooser.scriptList()->count(); ++i)
            out << '\t' << chooser.scriptList()->itemText(i);
        out << '\n';
    }

    morvik::CDlgFontTate list;
    list.show();
    for (int i = 0; i < list.faceList()->count(); ++i)
        out << "vertical\t" << list.faceList()->item(i)->text() << '\n';
    return 0;
}
