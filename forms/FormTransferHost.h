#pragma once

// The part of the settings export and import host that every data form
// (noshi, transfer) answers alike: message boxes over the form and closing
// the main window after an import.

#include "settings/SettingsTransferHost.h"

class QWidget;

namespace morvik {

class FormTransferHost : public SettingsTransferHost {
public:
    explicit FormTransferHost(QWidget& form) : widget_(form) {}

    void closeProgramAfterImport() override;
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    QWidget& widget_;
};

} // namespace morvik
