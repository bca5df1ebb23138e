#pragma once

// Settings export and import.
//
// Export: the form writes its state first, so that the file holds the values
// in use; the user picks a folder; the preview window is closed (it stores its
// positions as it goes) and the whole vendor key is written to
// "RegistryOfMorvik.reg" there; the outcome is reported as it really is, and
// the preview is re-created whatever happened.
//
// Import: the user picks a file, which is read and checked whole (own key,
// texts and numbers only; the vendor's other programs and the Windows
// framework's binary "Workspace" values left out)
// before anything happens; after the user confirms,
// the checked content is handed to the store and the program closes with the
// form's imported flag set. The store applies the content once the windows
// are gone, so their close-time writes cannot land on top of it, and saves
// nothing after that.

#include "platform/registry/Registry.h"
#include "settings/SettingsTransferHost.h"

#include <QRect>
#include <QString>

#include <optional>

namespace morvik {

// The address form's state written before an export.
struct AddressFormExportState {
    QRect mainWindowRect;            // the main window's screen rectangle
    std::optional<QRect> previewRect;  // nullopt: no preview window
    QString layoutSection;           // the label preset's section in label mode
    bool labelMode = false;
    int switchNumber = 0;            // 0 addressee, 1 sender
    int futoSize = 0;
    QString freeSizeOrder = QStringLiteral("!");
    int futoHaba = 0;
    int futoNagasa = 0;
    QString filePathText;            // the data file of the side being edited
    bool newEntry = false;
    int page = 1;                    // the file row of the page shown
    int torokumeiTensha = 6;         // registered-name copy target of the side
    int keishoIkiSmall = 0;
    int asDojiPrint = 0;
    int mibunPosition = 0;
};

void writeAddressFormExportState(const AddressFormExportState& s,
                                 platform::Registry& r = platform::Registry::app());

class SettingsTransfer {
public:
    static constexpr char16_t kExportFileName[] = u"RegistryOfMorvik.reg";
    static QString exportFilePath(const QString& folder);

    enum class Outcome { Done, Cancelled, Failed };

    static Outcome exportSettings(SettingsTransferHost& host,
                                  platform::Registry& r = platform::Registry::app());
    static Outcome importSettings(SettingsTransferHost& host,
                                  platform::Registry& r = platform::Registry::app());

    // The question before an import; it tells how many values of the
    // vendor's other programs and of the Windows framework's "Workspace" key
    // the import leaves out.
    static QString confirmImportText(const QString& path, int leftOutWorkspaceValues = 0,
                                     int leftOutOtherProducts = 0);
};

} // namespace morvik
