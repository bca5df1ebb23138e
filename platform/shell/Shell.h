#pragma once

// Services of the desktop shell the program relies on: the user's Documents
// folder, the program's own folder, help topics and starting another program.
// Nothing here changes the process's current directory, and programs are
// started from an argument list, never from a shell command string.

#include <QString>
#include <QStringList>

namespace platform::shell {

// What a shell request did; `message` is a whole Japanese sentence for the
// user when `ok` is false.
struct ShellResult {
    bool ok = false;
    QString message;
};

// The user's Documents folder, or an empty string when the desktop defines
// none or the folder is not present. Callers must check for empty before
// building paths on it (an empty folder would otherwise mean the root).
QString documentsFolder();

// The folder of the running program's executable.
QString programFolder();

// The folders searched for installed help pages, in order: "help" beside the
// executable, then "../share/morvik/help" relative to it.
QStringList helpFolders();

// Maps a help topic written as "Morvik.chm::/Page.htm#anchor" (the form the
// program's commands name) to the installed page "Page.htm" and its anchor.
// Returns the file name part (empty when the topic names none) and fills
// `anchor` with what follows '#', without the '#'.
QString helpPageOfTopic(const QString& topic, QString* anchor = nullptr);

// Opens a help topic in the desktop's viewer when its page is installed in
// one of `folders` (helpFolders() when empty); otherwise reports that help is
// not installed.
ShellResult openHelpTopic(const QString& topic, const QStringList& folders = {});

// Starts `program` detached with `arguments` passed one by one (no shell, no
// word splitting). Reports a program that cannot be started.
ShellResult startProgram(const QString& program, const QStringList& arguments);

} // namespace platform::shell
