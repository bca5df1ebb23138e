// The transfer form's file commands (new, open, recent files, close, save as,
// overwrite, print), the file association, the settings transfer and the
// printer calibration commands.
//
// Reading parses the whole file first, so a damaged file changes nothing; a
// file path, "FileYF" and the recent list follow a save only once the file
// is written.

#include "data/DataFileFormat.h"
#include "forms/FileAssociationCommand.h"
#include "forms/FormTransferHost.h"
#include "forms/FormWindowPlace.h"
#include "forms/PrinterCalibrationCommands.h"
#include "forms/RecentFileCommand.h"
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

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>

namespace morvik {

namespace {

// The form's command ids. The three print ids 57607–57609 each run runPrintLoop with their own id.
constexpr int CloseCommand = 3261;
constexpr int NewCommand = 3262;
constexpr int OpenCommand = 3263;
constexpr int SaveAsCommand = 3265;
constexpr int OverwriteCommand = 3234;
constexpr int PrintCommand = 3221;
constexpr int PrintSetupRibbonCommand = 3352;
// RecentFirst and RecentLast bound the range that onRange hands to onRecentFile with the chosen
// id.
constexpr int RecentFirst = 3401;
constexpr int RecentLast = 3421;
constexpr int AssociationCommand = 3521;
constexpr int ExportCommand = 3511;
constexpr int ImportCommand = 3512;
constexpr int PrintFrameCommand = 57607;
constexpr int PrintDirectCommand = 57608;
constexpr int PrintPreviewCommand = 57609;
constexpr int PrintPreviewRibbonCommand = 3351;

// These are the values passed as ChooseFile's kind and to fileDialogTitle, the same 0/1/2 that
// ChooseFile's comment gives.
enum FileKind { NewFile = 0, SaveAsFile = 1, OpenFile = 2 };

// YFurikae holds the form's values, its window place and the calibration. FileYF holds the file in
// use, and Common\RecentYF the recent list.
const QString kSection = QStringLiteral("YFurikae");
const QString kFileSection = QStringLiteral("FileYF");
const QString kRecentSection = QStringLiteral("Common\\RecentYF");

// Any kind other than new or save as gets the open title.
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
class TransferTransferHost : public FormTransferHost {
public:
    // The base gets the view's AskExportFolder and AskImportFile, so a view with those set answers
    // the transfer's questions through them.
    explicit TransferTransferHost(CMorvikView3& form)
        : FormTransferHost(form, form.AskExportFolder, form.AskImportFile), form_(form)
    {
    }

    // Before the export reads the store, this writes the form's number as the view in use, the
    // window and preview place, and all of State.
    void saveFormStateForExport() override
    {
        platform::Registry& s = form_.store();
        common::ViewNumber.write(CMorvikView3::FormNumber, s);
        writeFormWindowPlace(s, kSection, form_.window(), form_.preview());
        TransferFormSettings::save(form_.State, s);
    }
    QString documentsFolder() const override
    {
        const auto& folder = form_.services().documentsFolder;
        // When documentsFolder is not set, the folder is empty instead of a call through an empty
        // function.
        return folder ? folder() : QString();
    }
    void destroyPreview() override { form_.destroyPreview(); }
    void recreatePreview() override { form_.showTransferPreview(); }
    // Sets ImportedFlag to 1; nothing here sets it back.
    void setImportedFlag() override { form_.ImportedFlag = 1; }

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
    // Close and overwrite are enabled only while fileInUse(FilePath) holds.
    for (int id : {CloseCommand, OverwriteCommand})
        map.onUpdate(id, [this](platform::CommandUi& ui) { ui.enable(fileInUse(FilePath)); });
    map.onRange(RecentFirst, RecentLast, [this](int id) { onRecentFile(id); });
    map.on(PrintCommand, [this] { onFilePrint(); });
    map.on(PrintSetupRibbonCommand, [this] { onPrintSetup(); });
    map.on(PrintFrameCommand, [this] { runPrintLoop(PrintFrameCommand); });
    map.on(PrintDirectCommand, [this] { runPrintLoop(PrintDirectCommand); });
    map.on(PrintPreviewCommand, [this] { runPrintLoop(PrintPreviewCommand); });
    // The ribbon's preview id runs the same loop, with PrintPreviewCommand, as the menu's.
    map.on(PrintPreviewRibbonCommand, [this] { runPrintLoop(PrintPreviewCommand); });
    map.on(AssociationCommand, [this] { onFileAssociation(); });
    map.on(ExportCommand, [this] { onExportSettings(); });
    map.on(ImportCommand, [this] { onImportSettings(); });

    // Calibration gets this form's section, kind and dialog runner. ProgramFolder goes in as a
    // pointer, so its later value is the one seen.
    PrinterCalibration calibration;
    calibration.parent = this;
    calibration.store = store_;
    calibration.section = kSection;
    calibration.formKind = FormKind;
    calibration.programFolder = &ProgramFolder;
    calibration.runModal = [this](QDialog& dialog) { return runModal(dialog); };
    calibration.useValuesOf(State);
    registerPrinterCalibrationCommands(map, calibration);
}

// ---- the file in use ------------------------------------------------------------------

void CMorvikView3::pushRecent(const QString& path)
{
    services_.addRecentFile(kRecentSection, path);
}

// Sets FilePath and OpenFilePath, shows the path, stores it under FileYF and adds it to the recent
// list. It reads nothing; callers read afterwards when they need the file's values.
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
    // The controls go into State first, so the copy read into starts from what is shown now.
    takeFromControls();
    // The read goes into a copy and State is replaced only when it succeeds, so a failed read
    // leaves the form as it was.
    TransferFormState read = State;
    const TransferReadOutcome outcome = TransferFileCommands::readInto(OpenFilePath, read, store());
    // The messages are shown whether the read succeeded or not.
    for (const DataMessage& m : outcome.messages)
        showTransferMessage(this, m);
    if (!outcome.read)
        return false;
    State = read;
    showInControls();
    // Once the file's values have replaced the own amount, a requester page showing the form's
    // amount is shown again.
    showFormAmountPageAgain();
    return true;
}

// ---- saving ---------------------------------------------------------------------------------

namespace {

QString chooseSavePath(CMorvikView3& view, int kind, const TransferViewServices& services)
{
    // A set ChooseFile takes the place of the dialog entirely.
    if (view.ChooseFile)
        return view.ChooseFile(kind);
    QFileDialog dialog(&view, fileDialogTitle(kind), services.documentsFolder ? services.documentsFolder() : QString());
    dialog.setNameFilter(QStringLiteral("郵便振替用紙(*.yf)"));
    dialog.setDefaultSuffix(QStringLiteral("yf"));
    if (kind == OpenFile) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Open accepts only an existing file and opens the dialog read-only.
        dialog.setOption(QFileDialog::ReadOnly, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QStringLiteral("ここにファイル名を入力.yf"));
    }
    // A rejected dialog or an empty selection gives an empty path, which every caller here takes
    // as cancelled.
    if (view.runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void CMorvikView3::onNewFile()
{
    saveToChosenFile(NewFile, TransferFileCommands::newFileSaved());
}

void CMorvikView3::onSaveFileAs()
{
    saveToChosenFile(SaveAsFile, TransferFileCommands::saveAsSaved());
}

void CMorvikView3::saveToChosenFile(int kind, const DataMessage& done)
{
    // The controls go into State before the dialog, so the file gets the values on screen.
    takeFromControls();
    const QString path = chooseSavePath(*this, kind, services_);
    if (path.isEmpty())
        return;
    const TransferWriteResult r = TransferFileCommands::save(path, State, previewBlocks(), store());
    if (!r.ok) {
        showTransferMessage(this, TransferFileCommands::writeFailed(path, r));
        return;
    }
    // written(State) and makeFileInUse run only after a successful write, so a failed save keeps
    // the file in use and the recent list as they were.
    TransferFileCommands::written(State);
    makeFileInUse(path);
    showTransferMessage(this, done);
}

void CMorvikView3::onOverwriteFile()
{
    // The question comes before the controls are taken; cancelling leaves State untouched.
    const DataMessage question = TransferFileCommands::overwriteQuestion();
    if (platform::messageBox(this, question.text, platform::MbButtons::OkCancel, platform::MbIcon::Question,
                             question.caption)
        != platform::MbResult::Ok)
        return;
    takeFromControls();
    // With an empty OpenFilePath, nothing is written and nothing is said, even after the user has
    // confirmed.
    if (OpenFilePath.isEmpty())
        return;
    const TransferWriteResult r = TransferFileCommands::overwrite(OpenFilePath, State, previewBlocks(), store());
    if (!r.ok) {
        showTransferMessage(this, TransferFileCommands::writeFailed(OpenFilePath, r));
        return;
    }
    TransferFileCommands::written(State);
    // The done message appears only while UwagakiMessage is 1.
    if (UwagakiMessage == 1)
        showTransferMessage(this, TransferFileCommands::overwritten());
}

// ---- opening and closing ------------------------------------------------------------------

void CMorvikView3::onOpenFile()
{
    // A cancelled dialog opens nothing and keeps the file in use.
    const QString path = chooseSavePath(*this, OpenFile, services_);
    if (path.isEmpty())
        return;
    openRecentFile(path);
}

void CMorvikView3::openRecentFile(const QString& path)
{
    // The path is stored as the file in use, and added to the recent list, before fileInUse is
    // checked. When that check fails, nothing is read and the preview stays as it was.
    makeFileInUse(path);
    // Until a read gives this file values of its own it has none: a file
    // that is gone or cannot be read must not lend 全てクリア those of the
    // file used before.
    State.fileOwn = {};
    if (!fileInUse(OpenFilePath))
        return;
    // Going, the preview stores its blocks; a file read replaces them.
    destroyPreview();
    // The read's result is not checked; the preview is shown again either way, after a failure
    // with the form's values as they were.
    readTransferFormFile();
    showTransferPreview();
}

void CMorvikView3::onRecentFile(int id)
{
    // Entries the command opens go through openRecentFile, the same way as Open.
    RecentFileCommand command;
    command.form = this;
    command.store = store_;
    command.section = kRecentSection;
    command.formKind = FormKind;
    command.rebuildRecentFileMenu = services_.rebuildRecentFileMenu;
    command.runModal = [this](QDialog& dialog) { return runModal(dialog); };
    command.open = [this](const QString& path) { openRecentFile(path); };
    command.run(id);
}

void CMorvikView3::onCloseFile()
{
    // The controls are taken first, so closing works on what is shown.
    takeFromControls();
    FilePath = NoFileText;
    controls_.FilePath->setText(FilePath);
    // FilePath and FileYF switch to NoFileText before the preview goes and close resets State. The
    // controls, a form-amount page and a new preview then follow the new values.
    store().writeString(kFileSection, QStringLiteral("Path"), NoFileText);
    destroyPreview();
    TransferFileCommands::close(State, store());
    showInControls();
    showFormAmountPageAgain();
    showTransferPreview();
}

// ---- association and settings transfer -------------------------------------------------------

void CMorvikView3::onFileAssociation()
{
    runFileAssociationCommand(this, platform::shell::transferAssociation(), services_.associationDataHome,
                              services_.associationRunsTools, services_.programPath);
}

void CMorvikView3::onExportSettings()
{
    // The controls go into State first, because the host's saveFormStateForExport writes State
    // into the store.
    takeFromControls();
    TransferTransferHost host(*this);
    SettingsTransfer::exportSettings(host, store());
}

void CMorvikView3::onImportSettings()
{
    // Unlike export, import does not take the controls first.
    TransferTransferHost host(*this);
    SettingsTransfer::importSettings(host, store());
}

} // namespace morvik
