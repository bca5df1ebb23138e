// The commands the address form answers. A command the form does not answer
// reaches the frame and the application, and shows disabled when nobody
// answers it.

#include "app/AddressFormTransferHost.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgSosaOption.h"
#include "settings/SettingsTransfer.h"

namespace morvik {

namespace {
constexpr int HelpCommand = 3111;  // ribbon help, Ctrl+I
constexpr int ExportSettingsCommand = 3511;
constexpr int ImportSettingsCommand = 3512;
constexpr int OperationOptionsCommand = 3543;
constexpr int ZipFileSettingsCommand = 3581;
}

void CMorvikView1::registerCommands()
{
    registerRecordCommands();
    registerFileCommands();
    registerModeCommands();
    registerPrintCommands();
    registerListPrintCommands();
    registerAddressListCommand();
    registerZipSearchCommands();
    registerLabelSettingsCommand();
    registerExcelFileCommand();
    registerPrintOptionCommands();
    registerCalibrationCommands();
    registerFormatCommands();
    registerLineAttributeCommands();
    commandMap().on(HelpCommand, [this] { onHelp(); });
    commandMap().on(OperationOptionsCommand, [this] { onOperationOptions(); });
    commandMap().on(ZipFileSettingsCommand, [this] { OnZipFileSettings(); });
    commandMap().on(ExportSettingsCommand, [this] {
        AddressFormTransferHost host(*this);
        SettingsTransfer::exportSettings(host, store());
    });
    commandMap().on(ImportSettingsCommand, [this] {
        AddressFormTransferHost host(*this);
        SettingsTransfer::importSettings(host, store());
    });
}

void CMorvikView1::onOperationOptions()
{
    // The dialog reads its values from the store at every opening and writes
    // all of them on OK; the form's copies follow only an OK.
    DlgSosaOption dialog(this);
    dialog.setRegistry(store_);
    dialog.m_strProgramFolder = FormState.ProgramFolder;
    if (runModal(dialog) != QDialog::Accepted)
        return;
    AddressFormOptions& o = OperationOptions;
    o.TsuikaGoShinki = dialog.m_nTsuikaGoShinki;
    o.DirtyWarning = dialog.m_nDirtyWarning;
    o.TsuikaMessage = dialog.m_nTsuikaMessage;
    o.UwagakiMessage = dialog.m_nUwagakiMessage;
    o.SakujoMessage = dialog.m_nSakujoMessage;
    o.TorokumeiTensha = dialog.m_nTorokumeiTensha;
    o.FileBackup = dialog.m_nFileBackup;
    o.SideTorokumeiTensha
        = FormFields.SwitchNumber == 0 ? dialog.m_nATorokumeiTensha : dialog.m_nSTorokumeiTensha;
}

} // namespace morvik
