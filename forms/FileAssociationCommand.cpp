/*
 * Offers one of two opposite actions, depending on whether the association is already registered,
 * and confirms it with a yes/no box before acting. Whatever happens, the outcome is reported in a
 * second box.
 */
#include "forms/FileAssociationCommand.h"

#include "platform/shell/FileAssociation.h"
#include "platform/ui/MessageBox.h"

namespace morvik {

void runFileAssociationCommand(QWidget* parent, const platform::shell::AssociationType& type,
                               const QString& dataHome, bool runTools,
                               const std::function<QString()>& programPath)
{
    platform::shell::FileAssociation association(type, dataHome);
    association.setRunTools(runTools);
    // A registered type is only offered removal. Answering "No" returns without offering
    // registration in the same run.
    if (association.isRegistered()) {
        if (platform::messageBox(parent, type.removeQuestion, platform::MbButtons::YesNo, platform::MbIcon::None,
                                 QStringLiteral("Morvikの関連付け解除"))
            != platform::MbResult::Yes)
            return;
        const platform::shell::ShellResult r = association.remove();
        // Success shows the class's fixed sentence; failure shows the message carried by the
        // result.
        platform::messageBox(parent, r.ok ? platform::shell::FileAssociation::removedMessage() : r.message,
                             platform::MbButtons::Ok, platform::MbIcon::None);
        return;
    }
    if (platform::messageBox(parent, type.registerQuestion, platform::MbButtons::YesNo, platform::MbIcon::None,
                             QStringLiteral("Morvikの関連付け設定"))
        != platform::MbResult::Yes)
        return;
    // Asked only after the user agreed. Without the service an empty program path is passed on.
    const QString program = programPath ? programPath() : QString();
    const platform::shell::ShellResult r = association.registerProgram(program);
    // A failure names what failed after "関連付けに失敗しました。".
    platform::messageBox(parent, r.ok ? platform::shell::FileAssociation::registeredMessage() : r.message,
                         platform::MbButtons::Ok, platform::MbIcon::None);
}

} // namespace morvik
