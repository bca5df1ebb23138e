#include "forms/FormTransferHost.h"

#include "platform/ui/MessageBox.h"

#include <QMetaObject>
#include <QWidget>

namespace morvik {

void FormTransferHost::closeProgramAfterImport()
{
    QWidget* window = widget_.window();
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
