/*
 * Base for dialogs laid out in dialog units: the template size and each placed control are
 * converted to pixels through the template font's units. Data moves between fields and controls
 * only through doDataExchange inside updateData. Showing a hidden dialog links labels with their
 * controls and runs onInitDialog, whose default loads the controls, before the window appears.
 */
#include "dialogs/TemplateDialog.h"

#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MnemonicBuddies.h"
#include "platform/ui/TemplateControl.h"

#include <QDir>

namespace morvik
{

QFont TemplateDialog::shellDlgFont()
{
    return platform::DialogUnits::shellDlgFont();
}

TemplateDialog::TemplateDialog(QSize templateSizeDlu, QWidget* parent, const QFont& templateFont)
    : QDialog(parent), units_(templateFont), font_(templateFont)
{
    setFont(font_);
    // The dialog is fixed at the template's size and cannot be resized.
    setFixedSize(units_.toPixels(templateSizeDlu));
}

TemplateDialog::~TemplateDialog() = default;

platform::Registry& TemplateDialog::registry() const
{
    return registry_ ? *registry_ : platform::Registry::app();
}

void TemplateDialog::placeWidget(QWidget* control, int x, int y, int cx, int cy)
{
    control->setGeometry(units_.toPixels(x, y, cx, cy));
    platform::prepareTemplateControl(control);
}

bool TemplateDialog::updateData(bool saveAndValidate)
{
    platform::DataExchange dx(saveAndValidate, this);
    doDataExchange(dx);
    return !dx.failed();
}

void TemplateDialog::setVisible(bool visible)
{
    // Only the change from hidden to shown initialises, so showing a visible dialog again does not
    // reload its controls.
    if (visible && !isVisible()) {
        platform::giveLabelsTheirBuddies(this);
        onInitDialog();
    }
    QDialog::setVisible(visible);
}

void TemplateDialog::openHelp(const QString& topic, const QString& programFolder)
{
    QStringList folders;
    // The program's own help folder is tried first, then the shell's folders.
    if (!programFolder.isEmpty())
        folders.append(QDir(programFolder).filePath(QStringLiteral("help")));
    folders += platform::shell::helpFolders();
    const platform::shell::ShellResult result = platform::shell::openHelpTopic(topic, folders);
    if (!result.ok)
        platform::messageBox(this, result.message);
}

void TemplateDialog::doDataExchange(platform::DataExchange&) {}

void TemplateDialog::onInitDialog()
{
    updateData(false);
}

} // namespace morvik
