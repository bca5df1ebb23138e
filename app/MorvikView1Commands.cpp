// The commands the address form answers. A command the form does not answer
// reaches the frame and the application, and shows disabled when nobody
// answers it.

#include "app/AddressFormTransferHost.h"
#include "app/MorvikView1.h"
#include "settings/SettingsTransfer.h"

namespace morvik {

namespace {
constexpr int HelpCommand = 3111;  // ribbon help, Ctrl+I
constexpr int ExportSettingsCommand = 3511;
constexpr int ImportSettingsCommand = 3512;
}

void CMorvikView1::registerCommands()
{
    registerRecordCommands();
    registerFileCommands();
    registerModeCommands();
    commandMap().on(HelpCommand, [this] { onHelp(); });
    commandMap().on(ExportSettingsCommand, [this] {
        AddressFormTransferHost host(*this);
        SettingsTransfer::exportSettings(host, store());
    });
    commandMap().on(ImportSettingsCommand, [this] {
        AddressFormTransferHost host(*this);
        SettingsTransfer::importSettings(host, store());
    });
}

} // namespace morvik
