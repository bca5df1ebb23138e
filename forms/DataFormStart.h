#pragma once

// What the noshi and transfer forms do alike when they start: the preview's
// scale taken from the main window, the form's settings version raised, the
// main window put back where the form left it, and the file in use opened.

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace platform {
class Registry;
}

namespace morvik {

struct FormViewServices;
struct IntSetting;

struct DataFormStart {
    double baseScale = 1.0;  // the preview's scale: the main window's height to 603 pixels
    int frameBorderX = 0;    // the main window's frame: outer less inner size
    int frameBorderY = 0;
    int version = 0;         // the form's settings version, raised
    QString programFolder;
    int overwriteMessage = 1;  // "UwagakiMessage": say so after an overwrite
};

// Runs the start in this order for `view`, the form in the main window:
// scale, version (`version` names the form's value in "Common"), the main
// window moved to the place stored in `section` (the form's own section,
// else "Common"'s, kept off the right edge), `view` raised.
DataFormStart startDataForm(QWidget& view, platform::Registry& store, const IntSetting& version,
                            const QString& section, const FormViewServices& services);

// The file in use at start: the one the command line named (taken once and
// stored as the form's "Path" in `fileSection`), else the form's last file,
// set into `filePath`. When it names a file (`inUse`), it is shown in
// `pathEdit` and `open` reads it; otherwise `pathEdit` is emptied.
void openFileAtStart(platform::Registry& store, const QString& fileSection, QString& filePath, QLineEdit* pathEdit,
                     bool (*inUse)(const QString&), const std::function<void()>& open);

} // namespace morvik
