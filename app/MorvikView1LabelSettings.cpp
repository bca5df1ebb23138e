// Command 3523 "ラベル設定" of the address form in label mode: the label
// settings dialog runs without a preview, and the form then comes back on the
// preset the dialog left current — its grid, its preview cell and its place
// on the screen.

#include "app/MorvikView1.h"
#include "dialogs/DlgLabelSettei.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"

namespace morvik {

namespace {
constexpr int LabelSettingsCommand = 3523;
const QString Common = QStringLiteral("Common");
}

void CMorvikView1::registerLabelSettingsCommand()
{
    commandMap().on(LabelSettingsCommand, [this] { onLabelSettings(); });
    commandMap().onUpdate(LabelSettingsCommand,
                          [this](platform::CommandUi& ui) { ui.enable(Labels.LabelMode != 0); });
}

CDlgLabelSettei& CMorvikView1::labelSettingsDialog()
{
    if (!labelSettingsDialog_)
        labelSettingsDialog_ = new CDlgLabelSettei(this);
    return *labelSettingsDialog_;
}

void CMorvikView1::onLabelSettings()
{
    if (Labels.LabelMode == 0)
        return;
    platform::Registry& s = *store_;

    // The main window's place and the preview's side, for the preset in use
    // and for the program.
    const QPoint at = window()->pos();
    const int previewLeft = PreviewWindow ? PreviewWindow->screenLeft() : 0;
    const int rightSide = at.x() < previewLeft ? 1 : 0;
    for (const QString& where : {Common, LayoutSectionName}) {
        s.writeInt(where, QStringLiteral("Window Left"), at.x());
        s.writeInt(where, QStringLiteral("Window Top"), at.y());
        s.writeInt(where, QStringLiteral("Right Side Preview"), rightSide);
    }

    destroyPreviewWindow();

    CDlgLabelSettei& dialog = labelSettingsDialog();
    dialog.setRegistry(store_);
    dialog.m_strProgramFolder = FormState.ProgramFolder;
    dialog.m_nReady = 0;
    // OK and cancel alike: whatever the dialog wrote is in the store.
    runModal(dialog);

    loadLabelSettings();
}

} // namespace morvik
