#pragma once

// The part of the settings export and import host that every data form
// (noshi, transfer) answers alike: the export's folder and the import's file
// asked in the settings dialogs (or of the form's own hooks, which tests and
// headless runs set), message boxes over the form and closing the main
// window after an import.

#include "settings/SettingsTransferHost.h"

#include <functional>

class QWidget;

namespace morvik {

// A form's answer in place of the settings dialog; nullopt = cancelled.
using SettingsPathHook = std::function<std::optional<QString>()>;

class FormTransferHost : public SettingsTransferHost {
public:
    // Empty hooks: the dialogs ask the user.
    FormTransferHost(QWidget& form, const SettingsPathHook& askExportFolder, const SettingsPathHook& askImportFile)
        : widget_(form), askExportFolder_(askExportFolder), askImportFile_(askImportFile)
    {
    }

    std::optional<QString> askExportFolder(const QString& startFolder) override;
    std::optional<QString> askImportFile() override;
    void closeProgramAfterImport() override;
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    QWidget& widget_;
    const SettingsPathHook& askExportFolder_;
    const SettingsPathHook& askImportFile_;
};

} // namespace morvik
