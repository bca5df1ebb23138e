#pragma once

// The command line as start-up reads it. The desktop starts the program with
// the path of a data file as its one argument (a .desktop entry's %f), the
// way the Windows shell passed one quoted path after the program's own:
//  - no argument: no file is named, the form shown last comes back;
//  - an empty argument: an empty file text, the address form, nothing kept;
//  - a path: its ending chooses the first form (".nos"/"NOS" the noshi form,
//    ".yf" the transfer form, anything else the address form).
// Only the first argument counts.

#include <QString>
#include <QStringList>

namespace morvik {

class CommandLine {
public:
    // `arguments` as QCoreApplication::arguments() gives them: the program
    // itself first.
    static CommandLine fromArguments(const QStringList& arguments);

    bool fileNamed() const { return fileNamed_; }
    const QString& fileText() const { return fileText_; }

    // The form that starts: `storedViewNumber` (Common "View Number", already
    // range-checked by the caller) when no file is named, 1 for an empty file
    // text, else the form chosen by the file's ending.
    int firstForm(int storedViewNumber) const;

    // Whether the file text is kept in Common "DblClickedFilePath" for the
    // form that opens it. Only the noshi and transfer forms read that value
    // (and clear it); the address form never does, so a path that chooses the
    // address form is not kept: it would otherwise linger and be opened later
    // as a noshi or transfer file.
    bool keepsPath() const;

    // Whether start-up must adapt the ribbon to the chosen form (the ribbon is
    // built for the stored form, and a named file may choose another).
    bool adjustsRibbon() const { return fileNamed_ && !fileText_.isEmpty(); }

    // The form a file's name chooses. Looks at the last three characters
    // only, not at a real extension: "…kanos" chooses the noshi form and
    // "…ayf" the address form, as users of the program have always seen.
    static int formOfFile(const QString& fileText);

private:
    bool fileNamed_ = false;
    QString fileText_;
};

} // namespace morvik
