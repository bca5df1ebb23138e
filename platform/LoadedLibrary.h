#pragma once

// A shared library loaded when a command first needs it rather than with the
// program, and the functions taken from it. Used for the libraries only a
// later command needs (libcurl for downloads, libarchive for zip archives):
// each would otherwise be loaded, with everything it needs, at every start.

#include <QLibrary>
#include <QString>

namespace platform {

class LoadedLibrary {
public:
    // Loads lib<name>.so.<version>.
    LoadedLibrary(const QString& name, int version) : library_(name, version)
    {
        if (!library_.load())
            problem_ = QStringLiteral("lib%1.so.%2 could not be loaded: %3").arg(name).arg(version).arg(library_.errorString());
    }

    // Sets `function` to the library's `symbol`; a missing one is a problem.
    template <typename F>
    void take(F& function, const char* symbol)
    {
        function = problem_.isEmpty() ? reinterpret_cast<F>(library_.resolve(symbol)) : nullptr;
        if (!function && problem_.isEmpty())
            problem_ = QStringLiteral("%1 lacks %2").arg(library_.fileName(), QString::fromLatin1(symbol));
    }

    // Empty when the library and every function taken are there; otherwise
    // why not, also written to the log.
    QString problem() const
    {
        if (!problem_.isEmpty())
            qWarning("%s", qPrintable(problem_));
        return problem_;
    }

private:
    QLibrary library_;  // never unloaded: the functions stay valid
    QString problem_;
};

} // namespace platform
