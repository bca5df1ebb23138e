#pragma once

// What a data form (noshi, transfer) needs from the system and the program
// around it. A service left empty is not available; the form does without
// it. Each form's own service set derives from this one.

#include "platform/ui/StoredWindowPlace.h"

#include <QString>

#include <functional>

namespace morvik {

struct FormViewServices {
    std::function<QString()> programFolder;   // with a trailing separator
    std::function<QString()> documentsFolder;
    std::function<QString()> programPath;     // the program file, absolute
    // Opens a help topic; empty on success, else the sentence to show.
    std::function<QString(const QString& topic)> openHelp;
    std::function<void()> rebuildRecentFileMenu;
    // Replaces this form by another one (1 address, 2 noshi, 3 transfer) and
    // adapts the ribbon; this view is destroyed on the way.
    std::function<bool(int form)> switchForm;
    // Moves the main window to a stored place, brought onto the screen
    // nearest to it when it lies on none of them.
    std::function<void(const platform::WindowPlace& place)> placeMainWindow;
    // Puts a path at the head of a recent-file list.
    std::function<void(const QString& section, const QString& path)> pushRecentFile;
    // The XDG data folder the file association writes to (empty: the user's).
    QString associationDataHome;
    bool associationRunsTools = true;

    // Puts `path` at the head of the recent-file list in `section` and
    // rebuilds the menu, each where available.
    void addRecentFile(const QString& section, const QString& path) const;

    // Fills the folders, the program path and the help viewer from the
    // desktop; the program-side services stay empty.
    void useSystemShell();
};

} // namespace morvik
