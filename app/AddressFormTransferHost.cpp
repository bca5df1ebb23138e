/*
 * Carries out, on the address form, the requests of the settings export and import. It copies the
 * form's current values into the export state, runs the export-folder and import-file dialogs,
 * tears down and rebuilds the preview, marks an import and closes the program afterwards, and
 * shows messages. Each method forwards to the form the host was built with, so that form must
 * outlive the host.
 */
#include "app/AddressFormTransferHost.h"

#include "app/AddressFormPreview.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgRegExport.h"
#include "dialogs/DlgRegImport.h"
#include "platform/ui/MessageBox.h"
#include "settings/SettingsTransfer.h"

#include <QMetaObject>

namespace morvik {

void AddressFormTransferHost::saveFormStateForExport()
{
    CMorvikView1& f = form_;
    f.updateData(true);
    AddressFormExportState s;
    s.mainWindowRect = f.window()->frameGeometry();
    s.layoutSection = f.LayoutSectionName;
    s.labelMode = f.Labels.LabelMode != 0;
    s.switchNumber = f.FormFields.SwitchNumber;
    s.futoSize = f.FormFields.FutoSize;
    s.freeSizeOrder = f.FreeSizeOrder;
    s.futoHaba = f.FormFields.FutoHaba;
    s.futoNagasa = f.FormFields.FutoNagasa;
    s.filePathText = f.FormFields.FilePathText;
    s.newEntry = f.FormFields.NewEntry != 0;
    // Switch number 1 exports the sender page; any other switch exports the address page.
    int page = s.switchNumber == 1 ? f.Pages.SenderPage : f.Pages.AddressPage;
    // When the address list has renumbered the pages, the address page is mapped back to its file
    // row. For example, page 3 with map entry [2] = 7 exports 7. A page outside the map is kept as
    // it is.
    if (s.switchNumber == 0 && f.OperationOptions.PageRenumbered != 0 && page >= 1
        && page <= static_cast<int>(f.Tables.PageToRowMap.size()))
        page = f.Tables.PageToRowMap[static_cast<size_t>(page - 1)];
    s.page = page;
    s.torokumeiTensha = f.OperationOptions.SideTorokumeiTensha;
    s.keishoIkiSmall = f.FormFields.KeishoIkiSmall;
    s.asDojiPrint = f.FormFields.ASDojiPrint;
    s.mibunPosition = f.FormFields.MibunPosition;
    // Only the preview's left edge decides the side it stands on.
    if (f.PreviewWindow)
        s.previewRect = QRect(f.PreviewWindow->screenLeft(), 0, 0, 0);
    writeAddressFormExportState(s, f.store());
}

QString AddressFormTransferHost::documentsFolder() const
{
    return form_.FormState.DocumentsFolder;
}

std::optional<QString> AddressFormTransferHost::askExportFolder(const QString& startFolder)
{
    return DlgRegExport::run(&form_, startFolder);
}

std::optional<QString> AddressFormTransferHost::askImportFile()
{
    return DlgRegImport::run(&form_);
}

void AddressFormTransferHost::destroyPreview()
{
    form_.destroyPreviewWindow();
}

void AddressFormTransferHost::recreatePreview()
{
    form_.makePreviewAnew();
}

void AddressFormTransferHost::setImportedFlag()
{
    form_.ImportedFlag = 1;
}

void AddressFormTransferHost::closeProgramAfterImport()
{
    QWidget* window = form_.window();
    // Queued so that the window closes after the import call has returned, not from inside it.
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
}

void AddressFormTransferHost::showMessage(const QString& text)
{
    platform::messageBox(&form_, text, platform::MbButtons::Ok, platform::MbIcon::None);
}

bool AddressFormTransferHost::askYesNo(const QString& text)
{
    // Any result other than Yes reads as false.
    return platform::messageBox(&form_, text, platform::MbButtons::YesNo) == platform::MbResult::Yes;
}

} // namespace morvik
