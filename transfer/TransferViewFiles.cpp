// The transfer form's file commands (new, open, recent files, close, save as,
// overwrite, print), the file association, the settings transfer and the
// printer calibration commands.
//
// Reading parses the whole file first, so a damaged file changes nothing; a
// file path, "FileYF" and the recent list follow a save only once the file
// is written.

#include "data/DataFileFormat.h"
#include "dialogs/DlgDeleteRecent.h"
#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "dialogs/DlgRegExport.h"
#include "dialogs/DlgRegImport.h"
#include "platform/print/PrintResult.h"
#include "platform/registry/Registry.h"
#include "platform/shell/FileAssociation.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBox.h"
#include "preview/CDlgPreview.h"
#include "settings/CommonSettings.h"
#include "settings/SettingsTransfer.h"
#include "settings/SettingsTransferHost.h"
#include "transfer/TransferFileCommands.h"
#include "transfer/TransferFormSettings.h"
#include "transfer/TransferView.h"
#include "transfer/TransferViewMessages.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>

namespace morvik {

namespace {

constexpr int CloseCommand = 3261;
constexpr int NewCommand = 3262;
constexpr int OpenCommand = 3263;
constexpr int SaveAsCommand = 3265;
constexpr int OverwriteCommand = 3234;
constexpr int PrintCommand = 3221;
constexpr int PrintSetupRibbonCommand = 3352;
constexpr int RecentFirst = 3401;
constexpr int RecentLast = 3421;
constexpr int AssociationCommand = 3521;
constexpr int ExportCommand = 3511;
constexpr int ImportCommand = 3512;
constexpr int AutoMarginCommand = 3721;
constexpr int ManualMarginCommand = 3528;
constexpr int PrintPositionCommand = 3527;
constexpr int PrintFrameCommand = 57607;
constexpr int PrintDirectCommand = 57608;
constexpr int PrintPreviewCommand = 57609;
constexpr int PrintPreviewRibbonCommand = 3351;

enum FileKind { NewFile = 0, SaveAsFile = 1, OpenFile = 2 };

const QString kSection = QStringLiteral("YFurikae");
const QString kFileSection = QStringLiteral("FileYF");
const QString kRecentSection = QStringLiteral("Common\\RecentYF");

QString fileDialogTitle(int kind)
{
    switch (kind) {
    case NewFile:
        return QStringLiteral("郵便振替用紙ファイルを作成する");
    case SaveAsFile:
        return QStringLiteral("別名の郵便振替用紙ファイルを作成する");
    default:
        return QStringLiteral("郵便振替用紙ファイルを開く");
    }
}

// The transfer form as the settings export and import see it.
class TransferTransferHost : public SettingsTransferHost {
public:
    explicit TransferTransferHost(CMorvikView3& form) : form_(form) {}

    void saveFormStateForExport() override
    {
        platform::Registry& s = form_.store();
        const QWidget* main = form_.window();
        const QRect mainRect = main ? main->frameGeometry() : QRect();
        const int previewLeft = form_.preview() ? form_.preview()->frameGeometry().left() : 0;
        const int rightSide = mainRect.left() < previewLeft ? 1 : 0;
        common::ViewNumber.write(CMorvikView3::FormNumber, s);
        common::WindowLeft.write(mainRect.left(), s);
        common::WindowTop.write(mainRect.top(), s);
        common::RightSidePreview.write(rightSide, s);
        common::WindowLeft.writeIn(kSection, mainRect.left(), s);
        common::WindowTop.writeIn(kSection, mainRect.top(), s);
        common::RightSidePreview.writeIn(kSection, rightSide, s);
        TransferFormSettings::save(form_.State, s);
    }
    QString programFolder() const override { return form_.ProgramFolder; }
    std::optional<QString> askExportFolder(const QString& startFolder) override
    {
        return DlgRegExport::run(&form_, startFolder);
    }
    std::optional<QString> askImportFile() override { return DlgRegImport::run(&form_); }
    void destroyPreview() override { form_.destroyPreview(); }
    void recreatePreview() override { form_.showTransferPreview(); }
    void setImportedFlag() override { form_.ImportedFlag = 1; }
    void closeProgramAfterImport() override
    {
        QWidget* window = form_.window();
        QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
    }
    void showMessage(const QString& text) override
    {
        platform::messageBox(&form_, text, platform::MbButtons::Ok, platform::MbIcon::None);
    }
    bool askYesNo(const QString& text) override
    {
        return platform::messageBox(&form_, text, platform::MbButtons::YesNo) == platform::MbResult::Yes;
    }

private:
    CMorvikView3& form_;
};

} // namespace

void CMorvikView3::registerFileCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(NewCommand, [this] { onNewFile(); });
    map.on(OpenCommand, [this] { onOpenFile(); });
    map.on(SaveAsCommand, [this] { onSaveFileAs(); });
    map.on(OverwriteCommand, [this] { onOverwriteFile(); });
    map.on(CloseCommand, [this] { onCloseFile(); });
    for (int id : {CloseCommand, OverwriteCommand})
        map.onUpdate(id, [this](platform::CommandUi& ui) { ui.enable(fileInUse(FilePath)); });
    map.onRange(RecentFirst, RecentLast, [this](int id) { onRecentFile(id); });
    map.on(PrintCommand, [this] { onFilePrint(); });
    map.on(PrintSetupRibbonCommand, [this] { onPrintSetup(); });
    map.on(PrintFrameCommand, [this] { runPrintLoop(PrintFrameCommand); });
    map.on(PrintDirectCommand, [this] { runPrintLoop(PrintDirectCommand); });
    map.on(PrintPreviewCommand, [this] { runPrintLoop(PrintPreviewCommand); });
    map.on(PrintPreviewRibbonCommand, [this] { runPrintLoop(PrintPreviewCommand); });
    map.on(AssociationCommand, [this] { onFileAssociation(); });
    map.on(ExportCommand, [this] { onExportSettings(); });
    map.on(ImportCommand, [this] { onImportSettings(); });

    map.on(AutoMarginCommand, [this] {
        State.printerMarginAutoGet = State.printerMarginAutoGet == 1 ? 0 : 1;
        store().writeInt(kSection, QStringLiteral("PrinterMarginAutoGet"), State.printerMarginAutoGet);
    });
    map.onUpdate(AutoMarginCommand, [this](platform::CommandUi& ui) {
        ui.enable(true);
        ui.setCheck(State.printerMarginAutoGet == 1);
    });
    map.on(ManualMarginCommand, [this] {
        CDlgPrinterMargin d(this);
        d.setRegistry(store_);
        d.m_FormKind = FormKind;
        d.m_Left = State.printerMarginLeft;
        d.m_Top = State.printerMarginTop;
        d.m_ProgramFolder = ProgramFolder;
        if (runModal(d) != QDialog::Accepted)
            return;
        State.printerMarginLeft = d.m_Left;
        State.printerMarginTop = d.m_Top;
        store().writeInt(kSection, QStringLiteral("PrinterMarginLeft"), d.m_Left);
        store().writeInt(kSection, QStringLiteral("PrinterMarginTop"), d.m_Top);
    });
    map.onUpdate(ManualMarginCommand,
                 [this](platform::CommandUi& ui) { ui.enable(State.printerMarginAutoGet == 0); });
    map.on(PrintPositionCommand, [this] {
        CDlgPrintPos d(this);
        d.setRegistry(store_);
        d.m_FormKind = FormKind;
        d.m_Yoko = State.positionAdjustYoko;
        d.m_Tate = State.positionAdjustTate;
        d.m_ProgramFolder = ProgramFolder;
        if (runModal(d) != QDialog::Accepted)
            return;
        State.positionAdjustYoko = d.m_Yoko;
        State.positionAdjustTate = d.m_Tate;
        store().writeInt(kSection, QStringLiteral("PositionAdjustTate"), d.m_Tate);
        store().writeInt(kSection, QStringLiteral("PositionAdjustYoko"), d.m_Yoko);
    });
}

// ---- the file in use ------------------------------------------------------------------

void CMorvikView3::pushRecent(const QString& path)
{
    if (services_.pushRecentFile)
        services_.pushRecentFile(kRecentSection, path);
    if (services_.rebuildRecentFileMenu)
        services_.rebuildRecentFileMenu();
}

void CMorvikView3::makeFileInUse(const QString& path)
{
    FilePath = path;
    controls_.FilePath->setText(path);
    store().writeString(kFileSection, QStringLiteral("Path"), path);
    OpenFilePath = path;
    pushRecent(path);
}

bool CMorvikView3::readTransferFormFile()
{
    takeFromControls();
    TransferFormState read = State;
    const TransferReadOutcome outcome = TransferFileCommands::readInto(OpenFilePath, read, store());
    for (const DataMessage& m : outcome.messages)
        showTransferMessage(this, m);
    if (!outcome.read)
        return false;
    State = read;
    showInControls();
    return true;
}

// ---- saving ---------------------------------------------------------------------------------

namespace {

QString chooseSavePath(CMorvikView3& view, int kind, const TransferViewServices& services)
{
    if (view.ChooseFile)
        return view.ChooseFile(kind);
    QFileDialog dialog(&view, fileDialogTitle(kind), services.documentsFolder ? services.documentsFolder() : QString());
    dialog.setNameFilter(QStringLiteral("郵便振替用紙(*.yf)"));
    dialog.setDefaultSuffix(QStringLiteral("yf"));
    if (kind == OpenFile) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QStringLiteral("ここにファイル名を入力.yf"));
    }
    if (view.runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void CMorvikView3::onNewFile()
{
    takeFromControls();
    const QString path = chooseSavePath(*this, NewFile, services_);
    if (path.isEmpty())
        return;
    const TransferWriteResult r = TransferFileCommands::save(path, State, previewBlocks(), store());
    if (!r.ok) {
        showTransferMessage(this, TransferFileCommands::writeFailed(path, r));
        return;
    }
    makeFileInUse(path);
    showTransferMessage(this, TransferFileCommands::newFileSaved());
}

void CMorvikView3::onSaveFileAs()
{
    takeFromControls();
    const QString path = chooseSavePath(*this, SaveAsFile, services_);
    if (path.isEmpty())
        return;
    const TransferWriteResult r = TransferFileCommands::save(path, State, previewBlocks(), store());
    if (!r.ok) {
        showTransferMessage(this, TransferFileCommands::writeFailed(path, r));
        return;
    }
    makeFileInUse(path);
    showTransferMessage(this, TransferFileCommands::saveAsSaved());
}

void CMorvikView3::onOverwriteFile()
{
    const DataMessage question = TransferFileCommands::overwriteQuestion();
    if (platform::messageBox(this, question.text, platform::MbButtons::OkCancel, platform::MbIcon::Question,
                             question.caption)
        != platform::MbResult::Ok)
        return;
    takeFromControls();
    if (OpenFilePath.isEmpty())
        return;
    const TransferWriteResult r = TransferFileCommands::overwrite(OpenFilePath, State, previewBlocks(), store());
    if (!r.ok) {
        showTransferMessage(this, TransferFileCommands::writeFailed(OpenFilePath, r));
        return;
    }
    if (UwagakiMessage == 1)
        showTransferMessage(this, TransferFileCommands::overwritten());
}

// ---- opening and closing ------------------------------------------------------------------

void CMorvikView3::onOpenFile()
{
    const QString path = chooseSavePath(*this, OpenFile, services_);
    if (path.isEmpty())
        return;
    openRecentFile(path);
}

void CMorvikView3::openRecentFile(const QString& path)
{
    makeFileInUse(path);
    if (!fileInUse(OpenFilePath))
        return;
    // Going, the preview stores its blocks; a file read replaces them.
    destroyPreview();
    readTransferFormFile();
    showTransferPreview();
}

void CMorvikView3::onRecentFile(int id)
{
    QStringList paths;
    for (int i = 0; i < RecentLast - RecentFirst; ++i) {  // the list's 20 entries
        const QString p = store().readString(kRecentSection, QStringLiteral("FilePath%1").arg(i), QString());
        if (p.isEmpty())
            break;
        paths << p;
    }
    const int n = int(paths.size());
    if (id >= RecentFirst + n) {
        DlgDeleteRecent dialog(this);
        dialog.m_nFormKind = FormKind;
        dialog.setRegistry(store_);
        if (services_.rebuildRecentFileMenu)
            dialog.setRebuildRecentFileMenu(services_.rebuildRecentFileMenu);
        runModal(dialog);
        return;
    }
    if (id >= RecentFirst)
        openRecentFile(paths[id - RecentFirst]);
}

void CMorvikView3::onCloseFile()
{
    takeFromControls();
    FilePath = NoFileText;
    controls_.FilePath->setText(FilePath);
    store().writeString(kFileSection, QStringLiteral("Path"), NoFileText);
    destroyPreview();
    TransferFileCommands::close(State, store());
    showInControls();
    showTransferPreview();
}

// ---- association and settings transfer -------------------------------------------------------

void CMorvikView3::onFileAssociation()
{
    const platform::shell::AssociationType& type = platform::shell::transferAssociation();
    platform::shell::FileAssociation association(type, services_.associationDataHome);
    association.setRunTools(services_.associationRunsTools);
    if (association.isRegistered()) {
        if (platform::messageBox(this, type.removeQuestion, platform::MbButtons::YesNo, platform::MbIcon::None,
                                 QStringLiteral("Morvikの関連付け解除"))
            != platform::MbResult::Yes)
            return;
        const platform::shell::ShellResult r = association.remove();
        platform::messageBox(this, r.ok ? platform::shell::FileAssociation::removedMessage() : r.message,
                             platform::MbButtons::Ok, platform::MbIcon::None);
        return;
    }
    if (platform::messageBox(this, type.registerQuestion, platform::MbButtons::YesNo, platform::MbIcon::None,
                             QStringLiteral("Morvikの関連付け設定"))
        != platform::MbResult::Yes)
        return;
    const QString program = services_.programPath ? services_.programPath() : QString();
    const platform::shell::ShellResult r = association.registerProgram(program);
    platform::messageBox(this, r.ok ? platform::shell::FileAssociation::registeredMessage() : r.message,
                         platform::MbButtons::Ok, platform::MbIcon::None);
}

void CMorvikView3::onExportSettings()
{
    takeFromControls();
    TransferTransferHost host(*this);
    SettingsTransfer::exportSettings(host, store());
}

void CMorvikView3::onImportSettings()
{
    TransferTransferHost host(*this);
    SettingsTransfer::importSettings(host, store());
}

} // namespace morvik
