/*
 * Registers one file type with the per-user Linux desktop and undoes that registration.
 * registerProgram writes a shared-mime-info package that declares the type, then a hidden desktop
 * entry that opens it with the program, then runs the cache tools. Each written file carries a
 * mark: markComment in the XML package and markLine in the entry. isOurs finds that mark so that
 * isRegistered and remove act only on files written here. remove deletes the entry before the
 * package and skips any file that lacks the mark.
 */
#include "platform/shell/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform::shell {

namespace {

// The line that marks a file as written by this module.
QString markLine(const AssociationType& type)
{
    // Written as the desktop entry's last line; isOurs looks for it in any path that does not end
    // in ".xml".
    return QStringLiteral("X-Morvik-Association=") + type.extension;
}

// The package's form of the mark is an XML comment, so the file stays valid shared-mime-info.
QString markComment(const AssociationType& type)
{
    return QStringLiteral("<!-- Morvik association ") + type.extension + QStringLiteral(" -->");
}

// toHtmlEscaped turns &, <, > and " into entities, so the description cannot break the element
// around it.
QString xmlEscaped(const QString& s)
{
    return s.toHtmlEscaped();
}

// C0 controls and DEL are rejected; a newline in the program path would end the Exec line and
// begin a new key.
bool hasControlCharacter(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

// Returns an empty string on success, else a message. QSaveFile writes to a temporary file and
// replaces the target only on commit, so a failed write leaves the earlier file in place.
QString saveText(const QString& path, const QString& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("%1 のフォルダを作成できません。").arg(path);
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1 に書き込めません（%2）。").arg(path, file.errorString());
    return QString();
}

// Runs tool with arguments when it is installed; empty when all went well
// or the tool is not there.
QString runIfInstalled(const QString& tool, const QStringList& arguments)
{
    // An absent tool counts as success, so registration still works where the tools are not
    // installed.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    // Merging the channels lets the failure message below include what the tool wrote to stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("%1 を起動できません。").arg(tool);
    // After the 60 s limit the process is killed and given a short wait, so it is not left running
    // past this call.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(1000);
        return QStringLiteral("%1 が終了しません。").arg(tool);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 が失敗しました（%2）。")
            .arg(tool, QString::fromLocal8Bit(process.readAll()).trimmed());
    return QString();
}

} // namespace

const AssociationType& noshiAssociation()
{
    // Function-local static: built once on first use, and the returned reference stays valid for
    // the program's lifetime.
    static const AssociationType type{
        QStringLiteral(".nos"),
        QStringLiteral("application/x-morvik-nos"),
        QStringLiteral("Morvikのし"),
        QStringLiteral("morvik-nos"),
        QStringLiteral("のし袋・のし紙印刷のデータファイル（拡張子.nos）を\nMorvikに関連付けしますか？"),
        QStringLiteral("のし袋・のし紙印刷のデータファイル（拡張子.nos）は\nMorvikに関連付けされています。\nこれを解除しますか？"),
    };
    return type;
}

const AssociationType& transferAssociation()
{
    static const AssociationType type{
        QStringLiteral(".yf"),
        QStringLiteral("application/x-morvik-yf"),
        QStringLiteral("Morvik郵便振替"),
        QStringLiteral("morvik-yf"),
        QStringLiteral("郵便振替用紙印刷のデータファイル（拡張子.yf）を\nMorvikに関連付けしますか？"),
        QStringLiteral("郵便振替用紙印刷のデータファイル（拡張子.yf）は\nMorvikに関連付けされています。\nこれを解除しますか？"),
    };
    return type;
}

// Trace: a$b%c becomes "a\$b%%c" in the loop, then "a\\$b%%c" once the final replace doubles the
// backslash.
QString desktopExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        switch (c.unicode()) {
        case u'"':
        case u'`':
        case u'$':
        case u'\\':
            quoted += u'\\';
            quoted += c;
            break;
        case u'%':
            quoted += QStringLiteral("%%");
            break;
        default:
            quoted += c;
        }
    }
    quoted += u'"';
    // The key's value is a string: its own escape rule applies on top.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

// An empty dataHome falls back to XDG_DATA_HOME, then to ~/.local/share.
FileAssociation::FileAssociation(const AssociationType& type, const QString& dataHome)
    : m_type(type), m_dataHome(dataHome)
{
    if (m_dataHome.isEmpty())
        m_dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (m_dataHome.isEmpty())
        m_dataHome = QDir::homePath() + QStringLiteral("/.local/share");
}

QString FileAssociation::mimePackagePath() const
{
    // With data home /h/.local/share and stem x, this gives /h/.local/share/mime/packages/x.xml.
    return m_dataHome + QStringLiteral("/mime/packages/") + m_type.fileStem + QStringLiteral(".xml");
}

QString FileAssociation::desktopEntryPath() const
{
    return m_dataHome + QStringLiteral("/applications/") + m_type.fileStem + QStringLiteral(".desktop");
}

// The entry is written after the package, so finding it marked means both writes succeeded.
bool FileAssociation::isRegistered() const
{
    return isOurs(desktopEntryPath());
}

bool FileAssociation::isOurs(const QString& path) const
{
    QFile file(path);
    // A missing path or a directory is rejected. Files over 64 KiB are treated as not ours and are
    // never read.
    if (!QFileInfo(path).isFile() || file.size() > 64 * 1024 || !file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    return text.contains(path.endsWith(QStringLiteral(".xml")) ? markComment(m_type) : markLine(m_type));
}

// The mark comment follows the XML declaration. The glob is "*" plus the extension, for example
// "*.nos".
QString FileAssociation::mimePackageText() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + markComment(m_type)
           + QStringLiteral("\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"")
           + m_type.mimeType + QStringLiteral("\">\n    <comment>") + xmlEscaped(m_type.description)
           + QStringLiteral("</comment>\n    <glob pattern=\"*") + m_type.extension
           + QStringLiteral("\"/>\n  </mime-type>\n</mime-info>\n");
}

// %f passes one file path to the program. NoDisplay keeps the entry out of menus, and the mark is
// written last.
QString FileAssociation::desktopEntryText(const QString& programPath) const
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Morvik\nComment=") + m_type.description
           + QStringLiteral("\nExec=") + desktopExecArgument(programPath) + QStringLiteral(" %f\nMimeType=")
           + m_type.mimeType + QStringLiteral(";\nNoDisplay=true\nTerminal=false\n") + markLine(m_type)
           + u'\n';
}

QString FileAssociation::refreshCaches() const
{
    if (!m_runTools)
        return QString();
    // The desktop database tool is not run when the mime database tool fails.
    QString fault = runIfInstalled(QStringLiteral("update-mime-database"), {m_dataHome + QStringLiteral("/mime")});
    if (!fault.isEmpty())
        return fault;
    return runIfInstalled(QStringLiteral("update-desktop-database"),
                          {m_dataHome + QStringLiteral("/applications")});
}

ShellResult FileAssociation::registerProgram(const QString& programPath) const
{
    auto failed = [](const QString& why) {
        return ShellResult{false, failedMessage() + u'\n' + why};
    };
    // A relative path is refused before any file is written.
    if (!QFileInfo(programPath).isAbsolute() || hasControlCharacter(programPath))
        return failed(QStringLiteral("プログラムのパスが正しくありません。"));
    // Each step runs only if the previous one succeeded. A cache failure is still reported as a
    // failure, even though both files stay written.
    QString fault = saveText(mimePackagePath(), mimePackageText());
    if (fault.isEmpty())
        fault = saveText(desktopEntryPath(), desktopEntryText(programPath));
    if (fault.isEmpty())
        fault = refreshCaches();
    if (!fault.isEmpty())
        return failed(fault);
    return ShellResult{true, registeredMessage()};
}

ShellResult FileAssociation::remove() const
{
    QStringList faults;
    // The entry first: should the package stay, the next run registers anew.
    for (const QString& path : {desktopEntryPath(), mimePackagePath()}) {
        // An absent or unmarked file is skipped and is not counted as a fault.
        if (!isOurs(path))
            continue;
        QFile file(path);
        if (!file.remove())
            faults << QStringLiteral("%1 を削除できません（%2）。").arg(path, file.errorString());
    }
    // The caches are refreshed even after a failed delete. Every fault is gathered into one
    // message, one per line.
    const QString fault = refreshCaches();
    if (!fault.isEmpty())
        faults << fault;
    if (!faults.isEmpty())
        return ShellResult{false, QStringLiteral("関連付けの解除に失敗しました。\n") + faults.join(u'\n')};
    return ShellResult{true, removedMessage()};
}

} // namespace platform::shell
