#pragma once

// What the settings export and import need of the form view that runs them.
// The form view implements it; SettingsTransfer drives it. Dialogs and
// message boxes go through it too, so the flows run headless in tests.

#include <QString>

#include <optional>

namespace morvik {

class SettingsTransferHost {
public:
    virtual ~SettingsTransferHost() = default;

    // Takes the form's values from its controls and writes the state that
    // belongs in an export (the address form: writeAddressFormExportState).
    virtual void saveFormStateForExport() = 0;
    // The folder the export dialog proposes: the user's Documents folder,
    // which the user can write (the program's own folder usually not).
    virtual QString documentsFolder() const = 0;
    // Runs the export dialog; nullopt when it was not confirmed with OK.
    virtual std::optional<QString> askExportFolder(const QString& startFolder) = 0;
    // Runs the import dialog; nullopt when it was not confirmed with OK.
    virtual std::optional<QString> askImportFile() = 0;

    // The preview window: its close handler stores its position and block
    // positions, which the export must contain.
    virtual void destroyPreview() = 0;
    virtual void recreatePreview() = 0;

    // From now on the form's close handler writes nothing.
    virtual void setImportedFlag() = 0;
    // Closes the main window as on any close (posted, not waited for).
    virtual void closeProgramAfterImport() = 0;

    // A plain box with the program's caption and OK.
    virtual void showMessage(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
};

} // namespace morvik
