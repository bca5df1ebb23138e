// The noshi form's file commands (new, open, recent files, close, save as,
// overwrite, print), the file association and the settings transfer.
//
// A .nos file is a saved copy of the form: nothing asks before a file is
// closed or another one opened. Reading parses the whole file first, so a
// damaged file changes nothing; a file path, "FileNoshi" and the recent
// list follow a save only once the file is written.

#include "forms/FileAssociationCommand.h"
#include "forms/FormTransferHost.h"
#include "forms/FormWindowPlace.h"
#include "forms/RecentFileCommand.h"
#include "noshi/NoshiDataFile.h"
#include "noshi/NoshiPaperSize.h"
#include "noshi/NoshiSettings.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/shell/FileAssociation.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "preview/CDlgPreview.h"
#include "settings/CommonSettings.h"
#include "settings/SettingsTransfer.h"
#include "settings/SettingsTransferHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>

namespace morvik {

namespace {

// Command identifiers this file registers. The two ribbon identifiers at the end map onto the same
// handlers as PrintPreviewCommand and onPrintSetup in registerFileCommands.
constexpr int CloseCommand = 3261;
constexpr int NewCommand = 3262;
constexpr int OpenCommand = 3263;
constexpr int SaveAsCommand = 3265;
constexpr int OverwriteCommand = 3234;
constexpr int PrintCommand = 3221;
constexpr int RecentFirst = 3401;
constexpr int RecentLast = 3421;
constexpr int AssociationCommand = 3521;
constexpr int ExportCommand = 3511;
constexpr int ImportCommand = 3512;
constexpr int PrintFrameCommand = 57607;
constexpr int PrintDirectCommand = 57608;
constexpr int PrintPreviewCommand = 57609;
constexpr int PrintPreviewRibbonCommand = 3351;
constexpr int PrintSetupRibbonCommand = 3352;

// Kinds passed to ChooseFile and fileDialogTitle. OpenFile reaches the default branch of
// fileDialogTitle, and the picture browse in the frames code passes 3, which lies outside this
// enum.
enum FileKind { NewFile = 0, SaveAsFile = 1, OpenFile = 2 };

// Text that requirePreview shows when no preview exists. Both saveToChosenFile and onFileOverwrite
// use it, because writeNoshiFile takes frame geometry and picture position from the preview.
QString noSaveWithoutPreview()
{
    return QStringLiteral("プレビューが表示されていないと\n保存できません");
}

// The noshi form as the settings export and import see it.
class NoshiTransferHost : public FormTransferHost {
public:
    // Holds a reference to the form and is built on the stack for a single export or import call.
    // The base class receives the form's AskExportFolder and AskImportFile.
    explicit NoshiTransferHost(CMorvikView2& form)
        : FormTransferHost(form, form.AskExportFolder, form.AskImportFile), form_(form)
    {
    }

    // Makes the same writes that switchToForm makes (view number, window place including the
    // preview, and State through writeOnSwitch), so an export stores what a form switch would
    // store.
    void saveFormStateForExport() override
    {
        // The values were taken from the controls by the command.
        platform::Registry& s = form_.store();
        common::ViewNumber.write(CMorvikView2::FormNumber, s);
        writeFormWindowPlace(s, NoshiSettings::section(), form_.window(), form_.preview());
        NoshiSettings::writeOnSwitch(form_.State, s);
    }
    // Returns an empty string when no documents-folder service is set.
    QString documentsFolder() const override
    {
        const auto& folder = form_.services().documentsFolder;
        return folder ? folder() : QString();
    }
    // Lets the transfer drop the preview around an import and rebuild it afterwards through
    // refreshPreview.
    void destroyPreview() override { form_.destroyPreview(); }
    void recreatePreview() override { form_.refreshPreview(); }
    // With ImportedFlag at 1, onDestroy returns before writeOnClose, so closing the form does not
    // overwrite the imported settings with the old form state.
    void setImportedFlag() override { form_.ImportedFlag = 1; }

private:
    CMorvikView2& form_;
};

} // namespace

// Called once from registerCommands during construction.
void CMorvikView2::registerFileCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(NewCommand, [this] { onFileNew(); });
    map.on(OpenCommand, [this] { onFileOpen(); });
    map.on(SaveAsCommand, [this] { onFileSaveAs(); });
    map.on(OverwriteCommand, [this] { onFileOverwrite(); });
    map.on(CloseCommand, [this] { onFileClose(); });
    // Close and overwrite are enabled only while fileInUse(State.filePath) holds. An empty path or
    // the noFileText marker disables both.
    for (int id : {CloseCommand, OverwriteCommand})
        map.onUpdate(id, [this](platform::CommandUi& ui) { ui.enable(fileInUse(State.filePath)); });
    // The handler receives the identifier that was picked from the recent range and passes it to
    // RecentFileCommand::run.
    map.onRange(RecentFirst, RecentLast, [this](int id) { onRecentFile(id); });
    map.on(PrintCommand, [this] { onFilePrint(); });
    map.on(PrintFrameCommand, [this] { runPrintLoop(PrintFrameCommand); });
    map.on(PrintDirectCommand, [this] { runPrintLoop(PrintDirectCommand); });
    map.on(PrintPreviewCommand, [this] { runPrintLoop(PrintPreviewCommand); });
    // The ribbon preview runs the print loop under PrintPreviewCommand, so the loop sees the same
    // command as the ordinary preview.
    map.on(PrintPreviewRibbonCommand, [this] { runPrintLoop(PrintPreviewCommand); });
    map.on(PrintSetupRibbonCommand, [this] { onPrintSetup(); });
    map.on(AssociationCommand, [this] { onFileAssociation(); });
    map.on(ExportCommand, [this] { onExportSettings(); });
    map.on(ImportCommand, [this] { onImportSettings(); });
}

// ---- reading and writing --------------------------------------------------------------

bool CMorvikView2::readNoshiFile()
{
    const QString path = State.currentFile;
    const NoshiReadResult r = NoshiDataFile::read(path, State.rendoLeft);
    // On failure the message tells a missing file apart from other read errors. Nothing has been
    // copied into State yet, so the form keeps its current data and the function returns false.
    if (!r.ok()) {
        const QString text = r.status == NoshiReadStatus::NotFound ? NoshiDataFile::notFoundMessage()
                                                                   : NoshiDataFile::readFailureMessage(path, r);
        platform::messageBox(this, text, platform::MbButtons::Ok, platform::MbIcon::Exclamation,
                             NoshiDataFile::readCaption());
        return false;
    }
    const NoshiFileData& d = r.data;
    NoshiFormState& s = State;
    // Copies text, kotei, charSet, face and colour for each frame. Centring is not read from the
    // file and keeps its current value.
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f) {
        NoshiFrameState& fs = s.frames[size_t(f)];
        const NoshiFileFrame& ff = d.frames[size_t(f)];
        fs.text = ff.text;
        fs.kotei = ff.kotei;
        fs.charSet = ff.charSet;
        fs.face = ff.face;
        fs.color = ff.color;
    }
    s.rendoLeft = d.rendoLeft;
    s.haba = d.haba;
    s.nagasa = d.nagasa;
    s.futa = d.futa;
    s.muki = d.muki;
    s.bitmapOn = d.bitmapOn;
    // A file with the picture switched off leaves no picture file name in the form.
    s.bitmapFile = d.bitmapOn == 1 ? d.bitmapFile : QString();
    s.bitmapSizeOn = d.bitmapSizeOn;
    s.bitmapWidth = d.bitmapWidth;
    s.bitmapHeight = d.bitmapHeight;
    // Drops the picture loaded for the previous data. This function loads no new picture.
    s.picture.reset();
    // Pushes the new State into the controls, including the face fields' colours.
    showInControls();

    // The file's width and length become the user's own size.
    s.sizeNumber = 0;
    // Index 0 matches sizeNumber 0, which is the user's own size.
    controls_.SizeList->setCurrentIndex(0);
    setSizeSpins();
    enablePictureControls();
    // Writes the file's frame geometry to the store. This replaces the layout the preview stored
    // when it was destroyed in openNoshiFile.
    NoshiSettings::writeGeometry(d, store());
    return true;
}

// Builds NoshiFileData from State and writes it. Frame geometry and picture position come only
// from an existing preview and otherwise keep NoshiFileData's defaults. Returns false after
// showing a message if writing fails.
bool CMorvikView2::writeNoshiFile(const QString& path)
{
    NoshiFileData d;
    const NoshiFormState& s = State;
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f) {
        const NoshiFrameState& fs = s.frames[size_t(f)];
        NoshiFileFrame& ff = d.frames[size_t(f)];
        ff.text = fs.text;
        ff.kotei = fs.kotei;
        // The value fits without loss because onFont keeps charSet within 0–255.
        ff.charSet = quint8(fs.charSet);
        ff.face = fs.face;
        ff.color = fs.color;
    }
    d.rendoLeft = s.rendoLeft;
    d.haba = s.haba;
    d.nagasa = s.nagasa;
    d.futa = s.futa;
    d.muki = s.muki;
    d.bitmapOn = s.bitmapOn;
    d.bitmapFile = s.bitmapFile;
    d.bitmapSizeOn = s.bitmapSizeOn;
    d.bitmapWidth = s.bitmapWidth;
    d.bitmapHeight = s.bitmapHeight;
    if (m_pPreview) {
        const PreviewState& p = m_pPreview->State;
        for (int f = 0; f < NoshiFileData::kFrameCount; ++f) {
            const FramePercents& g = p.NoshiFrame[size_t(f)];
            // Each frame is saved as its centre and half extents, taken from the preview's
            // FramePercents.
            d.geometry[size_t(f)] = {g.centreX, g.centreY, g.halfWidth, g.halfLength};
        }
        // The picture's pixel position on the preview page becomes a percentage of the page width
        // and height.
        d.bitmapX = NoshiDataFile::pictureEdgePercent(p.ImagePosition.x(), p.PageWidthPx);
        d.bitmapY = NoshiDataFile::pictureEdgePercent(p.ImagePosition.y(), p.PageHeightPx);
    }
    const NoshiWriteResult r = NoshiDataFile::write(path, d);
    // On failure the callers return at once, so the path, currentFile and the recent list stay
    // unchanged.
    if (!r.ok) {
        platform::messageBox(this, NoshiDataFile::writeFailureMessage(path, r), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, NoshiDataFile::writeCaption());
        return false;
    }
    return true;
}

// The field shows a real path or the noFileText marker, and anything else (an empty path) shows as
// empty. For example, setFilePath(noFileText()) shows the marker, stores it under "Path", and
// disables close and overwrite. The path is stored even when it is empty.
void CMorvikView2::setFilePath(const QString& path)
{
    State.filePath = path;
    controls_.FilePath->setText(fileInUse(path) ? path : (path == noFileText() ? path : QString()));
    store().writeString(NoshiSettings::fileSection(), QStringLiteral("Path"), path);
}

void CMorvikView2::pushRecent(const QString& path)
{
    services_.addRecentFile(NoshiSettings::recentSection(), path);
}

// ---- saving ---------------------------------------------------------------------------------

namespace {

// Any kind other than NewFile and SaveAsFile gets the open title.
QString fileDialogTitle(int kind)
{
    switch (kind) {
    case NewFile:
        return QStringLiteral("のし袋・のし紙ファイルを作成する");
    case SaveAsFile:
        return QStringLiteral("別名ののし袋・のし紙ファイルを作成する");
    default:
        return QStringLiteral("のし袋・のし紙ファイルを開く");
    }
}

} // namespace

// New and Save As differ only in the dialog title and the closing message. Both write the current
// data into a newly chosen file.
void CMorvikView2::onFileNew()
{
    saveToChosenFile(NewFile, QStringLiteral("新しいファイルを作成し、現在のデータを保存しました。"));
}

void CMorvikView2::onFileSaveAs()
{
    saveToChosenFile(SaveAsFile, QStringLiteral("別名のファイルを作成し、現在のデータを保存しました。"));
}

// Controls are read first so that typed text is saved. The ChooseFile hook, when set, replaces the
// dialog. Cancelling yields an empty path and changes nothing.
void CMorvikView2::saveToChosenFile(int kind, const QString& doneMessage)
{
    takeFromControls();
    if (!requirePreview(noSaveWithoutPreview()))
        return;
    const QString path = [&] {
        if (ChooseFile)
            return ChooseFile(kind);
        QFileDialog dialog(this, fileDialogTitle(kind),
                           services_.documentsFolder ? services_.documentsFolder() : QString());
        dialog.setNameFilter(QStringLiteral("のし(*.nos)"));
        dialog.setDefaultSuffix(QStringLiteral("nos"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A placeholder name is preselected. The default suffix adds ".nos" when the user types a
        // name without one.
        dialog.selectFile(QStringLiteral("ここにファイル名を入力.nos"));
        if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }();
    // The path, currentFile and the recent list are set only after a successful write.
    if (path.isEmpty() || !writeNoshiFile(path))
        return;
    setFilePath(path);
    State.currentFile = path;
    pushRecent(path);
    // As after a file read, the saved width and length count as the user's own size.
    State.sizeNumber = 0;
    controls_.SizeList->setCurrentIndex(0);
    platform::messageBox(this, doneMessage, platform::MbButtons::Ok, platform::MbIcon::Information,
                         QStringLiteral("のし袋・のし紙ファイル作成"));
}

// The preview check and the confirmation come before takeFromControls, so declining reads nothing.
// The command is enabled only while a file is in use, and it writes State.currentFile.
void CMorvikView2::onFileOverwrite()
{
    if (!requirePreview(noSaveWithoutPreview()))
        return;
    if (platform::messageBox(this, QStringLiteral("上書きしますか？"), platform::MbButtons::OkCancel,
                             platform::MbIcon::Question, QStringLiteral("のし袋・のし紙データ"))
        != platform::MbResult::Ok)
        return;
    takeFromControls();
    // The copy keeps the state before this overwrite; QFile::copy does not
    // replace, so an older copy goes first. A failed copy is not reported.
    const QString backup = State.currentFile + QStringLiteral(".bak");
    if (QFile::exists(State.currentFile)) {
        QFile::remove(backup);
        QFile::copy(State.currentFile, backup);
    }
    if (!writeNoshiFile(State.currentFile))
        return;
    // UwagakiMessage comes from startDataForm. Only the value 1 shows the confirmation after
    // saving.
    if (UwagakiMessage == 1)
        platform::messageBox(this, QStringLiteral("上書きしました。"), platform::MbButtons::Ok,
                             platform::MbIcon::Information, QStringLiteral("のし袋・のし紙のファイル保存"));
}

// ---- opening and closing ------------------------------------------------------------------

void CMorvikView2::onFileOpen()
{
    // The ChooseFile hook replaces the dialog when set. The dialog accepts only existing files,
    // and cancelling leaves the path empty.
    QString path;
    if (ChooseFile) {
        path = ChooseFile(OpenFile);
    } else {
        QFileDialog dialog(this, fileDialogTitle(OpenFile),
                           services_.documentsFolder ? services_.documentsFolder() : QString());
        dialog.setNameFilter(QStringLiteral("のし(*.nos)"));
        dialog.setDefaultSuffix(QStringLiteral("nos"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, true);
        if (runModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
    }
    if (!path.isEmpty())
        openNoshiFile(path);
}

// Shared by open and the recent files. The path and the recent entry are recorded before reading,
// so a failed read still leaves them set. The preview is remade from whatever State and the store
// then hold, because readNoshiFile's result is ignored.
void CMorvikView2::openNoshiFile(const QString& path)
{
    setFilePath(path);
    State.currentFile = path;
    pushRecent(path);
    // An empty path or the noFileText marker is recorded but nothing is read.
    if (State.currentFile.isEmpty() || !fileInUse(State.filePath))
        return;
    // Going, the preview stores its layout; a file read replaces it.
    destroyPreview();
    readNoshiFile();
    showNoshiPreview();
    drawPreview();
}

// Builds the recent-file command for each call. Its open callback routes the chosen path through
// openNoshiFile, like File Open.
void CMorvikView2::onRecentFile(int id)
{
    RecentFileCommand command;
    command.form = this;
    command.store = store_;
    command.section = NoshiSettings::recentSection();
    command.formKind = FormKind;
    command.rebuildRecentFileMenu = services_.rebuildRecentFileMenu;
    command.runModal = [this](QDialog& dialog) { return runModal(dialog); };
    command.open = [this](const QString& path) { openNoshiFile(path); };
    command.run(id);
}

// Resets the form to a blank form without asking and without writing any file. Rendo, futa, muki
// and the picture size settings keep their values.
void CMorvikView2::onFileClose()
{
    NoshiFormState& s = State;
    s.sizeNumber = 0;
    controls_.SizeList->setCurrentIndex(0);
    controls_.SizeList->setEnabled(true);
    setFilePath(noFileText());
    // A default-built frame supplies the default charset and face.
    const NoshiFrameState fresh;
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f) {
        NoshiFrameState& fs = s.frames[size_t(f)];
        fs.text.clear();
        fs.charSet = fresh.charSet;
        fs.face = fresh.face;
        fs.color = 0;
        fs.kotei = 1;
        // Green and blue stand over the page's middle line.
        fs.centering = f == int(NoshiFrameIndex::Green) || f == int(NoshiFrameIndex::Blue) ? 1 : 0;
    }
    s.bitmapOn = 0;
    s.bitmapFile.clear();
    s.picture.reset();
    enablePictureControls();
    showInControls();
    // The preview is destroyed before the default geometry is written, so the layout it stores on
    // going does not replace the defaults.
    destroyPreview();
    NoshiSettings::writeDefaultGeometry(store());
    // Fixed blank-form size in millimetres, which setSizeSpins then shows.
    s.haba = 105;
    s.nagasa = 185;
    setSizeSpins();
    showNoshiPreview();
    drawPreview();
}

// ---- association and settings transfer -------------------------------------------------------

void CMorvikView2::onFileAssociation()
{
    // Passes the noshi association and the services' data home, tool flag and program path to the
    // shared association command.
    runFileAssociationCommand(this, platform::shell::noshiAssociation(), services_.associationDataHome,
                              services_.associationRunsTools, services_.programPath);
}

void CMorvikView2::onExportSettings()
{
    // Export takes the controls first so that the exported state matches the screen. Import does
    // not, because it replaces the settings.
    takeFromControls();
    NoshiTransferHost host(*this);
    SettingsTransfer::exportSettings(host, store());
}

void CMorvikView2::onImportSettings()
{
    NoshiTransferHost host(*this);
    SettingsTransfer::importSettings(host, store());
}

} // namespace morvik
