/*
 * Connects the form services to the desktop, and adds recent files through whichever program-side
 * services are present.
 */
#include "forms/FormViewServices.h"

#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QLatin1Char>

namespace morvik {

void FormViewServices::useSystemShell()
{
    documentsFolder = [] { return platform::shell::documentsFolder(); };
    programFolder = [] {
        const QString folder = platform::shell::programFolder();
        // Ensures exactly the trailing separator the field promises: "/opt/app" becomes
        // "/opt/app/", a folder already ending in "/" is kept.
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    };
    programPath = [] { return QCoreApplication::applicationFilePath(); };
    openHelp = [](const QString& topic) {
        const platform::shell::ShellResult result = platform::shell::openHelpTopic(topic);
        return result.ok ? QString() : result.message;
    };
}

// The two steps are independent: a missing push still rebuilds the menu, and a missing rebuild
// still records the path.
void FormViewServices::addRecentFile(const QString& section, const QString& path) const
{
    if (pushRecentFile)
        pushRecentFile(section, path);
    if (rebuildRecentFileMenu)
        rebuildRecentFileMenu();
}

} // namespace morvik
