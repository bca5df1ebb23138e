#pragma once

// Ties a data file type (".nos", ".yf") to the program on the Linux desktop,
// per user: a shared-mime-info package under $XDG_DATA_HOME/mime/packages/
// declares the type, and a hidden desktop entry under
// $XDG_DATA_HOME/applications/ opens its files with the program. The entry
// is written last, so its presence alone says whether the type is tied: a
// registration cut short is offered again. Removal deletes only the two
// files written here, and only when they still carry our mark.

#include "platform/shell/Shell.h"

#include <QString>

namespace platform::shell {

struct AssociationType {
    QString extension;         // ".nos"
    QString mimeType;          // "application/x-morvik-nos"
    QString description;       // "Morvikのし"
    QString fileStem;          // "morvik-nos": names the package and the entry
    QString registerQuestion;  // asked before registering
    QString removeQuestion;    // asked before removing
};

const AssociationType& noshiAssociation();
const AssociationType& transferAssociation();

// One argument of a desktop entry's Exec key, as written in the file: in
// double quotes with " ` $ \ escaped by a backslash and % doubled, then
// every backslash escaped once more by the string-value rule of the format.
QString desktopExecArgument(const QString& argument);

class FileAssociation {
public:
    // dataHome empty: $XDG_DATA_HOME, else ~/.local/share.
    explicit FileAssociation(const AssociationType& type, const QString& dataHome = QString());

    QString mimePackagePath() const;
    QString desktopEntryPath() const;

    // Our desktop entry is there.
    bool isRegistered() const;

    // Writes the package, then the entry whose Exec opens a file with
    // programPath (absolute), then refreshes the desktop's caches with
    // update-mime-database and update-desktop-database when installed.
    ShellResult registerProgram(const QString& programPath) const;

    // Deletes our entry and package; a file there that is not ours stays.
    ShellResult remove() const;

    // The success messages of the two commands.
    static QString registeredMessage() { return QStringLiteral("関連付けができました"); }
    static QString removedMessage() { return QStringLiteral("関連付けを解除しました"); }
    static QString failedMessage() { return QStringLiteral("関連付けに失敗しました。"); }

    // Whether register and remove run the cache tools (tests turn it off).
    void setRunTools(bool run) { m_runTools = run; }

private:
    QString desktopEntryText(const QString& programPath) const;
    QString mimePackageText() const;
    bool isOurs(const QString& path) const;
    QString refreshCaches() const;  // empty, or what failed

    AssociationType m_type;
    QString m_dataHome;
    bool m_runTools = true;
};

} // namespace platform::shell
