/*
 * Each question goes to the form's hook when that hook is set, else to the settings dialog or
 * message box parented to the form. The hooks are held by reference, so the objects passed in must
 * outlive the host.
 */
#include "forms/FormTransferHost.h"

#include "dialogs/DlgRegExport.h"
#include "dialogs/DlgRegImport.h"
#include "platform/ui/MessageBox.h"

#include <QMetaObject>
#include <QWidget>

namespace morvik {

std::optional<QString> FormTransferHost::askExportFolder(const QString& startFolder)
{
    // The start folder only reaches the dialog; a hook answers without it.
    return askExportFolder_ ? askExportFolder_() : DlgRegExport::run(&widget_, startFolder);
}

std::optional<QString> FormTransferHost::askImportFile()
{
    return askImportFile_ ? askImportFile_() : DlgRegImport::run(&widget_);
}

void FormTransferHost::closeProgramAfterImport()
{
    QWidget* window = widget_.window();
    // Queued, so the window closes from the event loop after the import call has returned rather
    // than inside it.
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
}

void FormTransferHost::showMessage(const QString& text)
{
    platform::messageBox(&widget_, text, platform::MbButtons::Ok, platform::MbIcon::None);
}

bool FormTransferHost::askYesNo(const QString& text)
{
    return platform::messageBox(&widget_, text, platform::MbButtons::YesNo) == platform::MbResult::Yes;
}

} // namespace morvik
