#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform::shell {

QString documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        return {};
    // The home folder itself is what Qt falls back to when no Documents
    // folder is configured; files would then land loose in the home folder.
    if (QDir(path) == QDir::home())
        return {};
    // A desktop session creates the configured Documents folder at login; a
    // fresh account may not have it yet, so it is made here as the session
    // would. Only when that fails is there no Documents folder.
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return {};
    const QFileInfo info(path);
    if (!info.isDir())
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QStringList helpFolders()
{
    const QDir dir(programFolder());
    return {dir.filePath(QStringLiteral("help")),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/morvik/help")))};
}

QString helpPageOfTopic(const QString& topic, QString* anchor)
{
    QString page = topic;
    const int sep = page.indexOf(QStringLiteral("::"));
    if (sep >= 0)
        page = page.mid(sep + 2);
    QString frag;
    const int hash = page.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        frag = page.mid(hash + 1);
        page = page.left(hash);
    }
    // Some topics are written "Page.htm/#anchor": the slash belongs to no page.
    while (page.endsWith(QLatin1Char('/')))
        page.chop(1);
    while (page.startsWith(QLatin1Char('/')))
        page.remove(0, 1);
    // Only a plain page name is accepted: a topic must not reach outside the
    // help folder.
    if (page.contains(QLatin1Char('/')) || page.contains(QLatin1Char('\\')) || page == QStringLiteral("..")
        || page == QStringLiteral("."))
        page.clear();
    if (anchor)
        *anchor = frag;
    return page;
}

ShellResult openHelpTopic(const QString& topic, const QStringList& folders)
{
    QString anchor;
    const QString page = helpPageOfTopic(topic, &anchor);
    const QStringList searched = folders.isEmpty() ? helpFolders() : folders;
    if (!page.isEmpty()) {
        for (const QString& folder : searched) {
            const QFileInfo info(QDir(folder).filePath(page));
            if (!info.isFile())
                continue;
            QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
            if (!anchor.isEmpty())
                url.setFragment(anchor);
            if (QDesktopServices::openUrl(url))
                return {true, {}};
            return {false, QStringLiteral("ヘルプを表示できませんでした。ブラウザーが設定されているか確認してください。")};
        }
    }
    return {false, QStringLiteral("ヘルプファイルがインストールされていないため、ヘルプを表示できません。")};
}

ShellResult startProgram(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return {false, QStringLiteral("起動するプログラムが指定されていません。")};
    if (QProcess::startDetached(program, arguments))
        return {true, {}};
    return {false, QStringLiteral("プログラム「%1」を起動できませんでした。").arg(QFileInfo(program).fileName())};
}

} // namespace platform::shell
