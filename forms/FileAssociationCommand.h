#pragma once

// The "関連付け" command of the noshi and transfer forms: when the data file
// type is tied to the program it offers to untie it, else to tie it, and
// reports the outcome in a message box. A failure names what failed.

#include <QString>

#include <functional>

class QWidget;

namespace platform::shell {
struct AssociationType;
}

namespace morvik {

// dataHome: the XDG data folder written to (empty: the user's). runTools
// runs the desktop database tools after a change. programPath is asked only
// once the user has agreed to register.
void runFileAssociationCommand(QWidget* parent, const platform::shell::AssociationType& type,
                               const QString& dataHome, bool runTools,
                               const std::function<QString()>& programPath);

} // namespace morvik
