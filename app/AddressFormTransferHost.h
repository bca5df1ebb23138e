/*
 * Adapts the address form to the settings transfer interface: each override forwards to the form
 * held by reference, which must outlive the host.
 */
#pragma once

#include "settings/SettingsTransferHost.h"

namespace morvik {

class CMorvikView1;

// The address form as the settings export and import see it.
class AddressFormTransferHost : public SettingsTransferHost {
public:
    explicit AddressFormTransferHost(CMorvikView1& form) : form_(form) {}

    void saveFormStateForExport() override;
    QString documentsFolder() const override;
    std::optional<QString> askExportFolder(const QString& startFolder) override;
    std::optional<QString> askImportFile() override;
    void destroyPreview() override;
    void recreatePreview() override;
    void setImportedFlag() override;
    void closeProgramAfterImport() override;
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    // Not owned: the host never copies, replaces or resets this reference.
    CMorvikView1& form_;
};

} // namespace morvik
