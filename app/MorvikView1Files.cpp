// The data-file side of the address form: reading a side's file into the
// form, and the file commands (encoding switch, new, open, recent files,
// close, save as).
//
// A path becomes the side's file (field, "Path" value, head of the side's
// recent list) only once the command has succeeded: a new file or a copy
// that could not be written is never named as the file in use.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "app/RecentFileList.h"
#include "app/RibbonRecentFiles.h"
#include "data/DataFileMessages.h"
#include "data/DataFileReader.h"
#include "data/RecordChecks.h"
#include "data/RecordCommands.h"
#include "dialogs/DlgDeleteRecent.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/WaitCursor.h"
#include "preview/PreviewState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <set>

namespace morvik {

void showDataMessage(QWidget* parent, const DataMessage& m);  // MorvikView1Records.cpp

namespace ids = AddressFormIds;

namespace {

using platform::WaitCursor;
// Command ids handled in this file. RecentFirst..RecentLast is one contiguous range: ids that
// match a listed path open that path, and any id past the last path opens the delete-recent
// dialog.
constexpr int UnicodeCommand = 3761;
constexpr int NewFileCommand = 3262;
constexpr int OpenFileCommand = 3263;
constexpr int CloseFileCommand = 3261;
constexpr int SaveAsCommand = 3264;
constexpr int RecentFirst = 3401;
constexpr int RecentLast = 3421;

const QString Common = QStringLiteral("Common");

// A missing box, or an entry past the end of the list, clears the field instead of reading an item
// that does not exist.
void setComboText(QComboBox* box, QString& field, int entry)
{
    field = box && entry < box->count() ? box->itemText(entry) : QString();
}

// The fields of all records read that are longer than the form takes.
template <class Table> std::vector<int> fieldsOverLimit(const Table& table, int count)
{
    // A set reports each over-long field once and in ascending order. For example, records whose
    // over-long fields are {2,5} and {5} give {2,5}.
    std::set<int> fields;
    for (int i = 0; i < count; ++i)
        for (int f : RecordChecks::fieldsOverLimit(table[i]))
            fields.insert(f);
    return {fields.begin(), fields.end()};
}
} // namespace

// The Save As update handler only disables the command in copy mode; otherwise it leaves the
// enable state as the framework set it. Close is enabled only while a file path other than
// noFileText is shown.
void CMorvikView1::registerFileCommands()
{
    commandMap().on(UnicodeCommand, [this] { onUnicodeFile(); });
    commandMap().onUpdate(UnicodeCommand,
                          [this](platform::CommandUi& ui) { ui.setCheck(FormState.UnicodeFiles != 0 ? 1 : 0); });
    commandMap().on(NewFileCommand, [this] { onFileNewData(); });
    commandMap().on(OpenFileCommand, [this] { onFileOpenData(); });
    commandMap().on(CloseFileCommand, [this] { onFileCloseData(); });
    commandMap().onUpdate(CloseFileCommand,
                          [this](platform::CommandUi& ui) { ui.enable(FormFields.FilePathText != noFileText()); });
    commandMap().on(SaveAsCommand, [this] { onFileSaveAsData(); });
    commandMap().onUpdate(SaveAsCommand, [this](platform::CommandUi& ui) {
        if (FormState.CopyMode != 0)
            ui.enable(false);
    });
    commandMap().onRange(RecentFirst, RecentLast, [this](int id) { onRecentFile(id); });
}

bool CMorvikView1::addressReadPending() const
{
    // After an add or a delete the tables already hold what the file holds;
    // any other pending read (a file just opened or chosen) finds them empty.
    return timers().isActive(ids::RefreshTimer) && FormState.AddedFlag == 0 && FormState.DeletedFlag == 0;
}

// The blocker stops the registered-name box from emitting signals while it is cleared. The page
// range falls back to 1 of 1.
void CMorvikView1::emptyRecordForm()
{
    if (FormControls.Torokumei) {
        const QSignalBlocker block(FormControls.Torokumei);
        FormControls.Torokumei->clear();
    }
    setPageRange(1, 1);
    emptyFieldsForNewEntry();
}

// The path is given to the form field, the path label, the edited side's path, that side's "Path"
// value and the head of its recent list, in that order. The recent menu is then rebuilt so it
// shows the new head.
void CMorvikView1::noteDataFilePath(const QString& path)
{
    FormFields.FilePathText = path;
    if (FormControls.FilePath)
        FormControls.FilePath->setText(path);
    withEditedSide([&](auto side) {
        using Traits = typename decltype(side)::Traits;
        side.path = path;
        store().writeString(Traits::section(), QStringLiteral("Path"), path);
        RecentFileList::pushFront(store(), Traits::recentList(), path);
    });
    if (services_.rebuildRecentFileMenu)
        services_.rebuildRecentFileMenu();
}

// ---- reading ---------------------------------------------------------------

AddressFormSide<AddressRecord> CMorvikView1::addresseeSide()
{
    // Groups the addressee's record tables, page, empty flag and path. The page-to-row map is the
    // same object the sender side gets.
    return {Tables.AddressTable, Tables.AddressFileTable, Tables.PageToRowMap,
            Pages.AddressPage,   FormState.AddressFileEmpty, AddressPath};
}

AddressFormSide<SenderRecord> CMorvikView1::senderSide()
{
    return {Tables.SenderTable, Tables.SenderFileTable, Tables.PageToRowMap,
            Pages.SenderPage,   FormState.SenderFileEmpty, SenderPath};
}

// Returns true only when the side's file was read and holds at least one record. A missing file,
// an empty file, a failed read or a read of zero records all return false. When the side is the
// one being edited, its form is cleared first, so it is left empty in every false case.
template <class Record> bool CMorvikView1::readSideFile(const AddressFormSide<Record>& side)
{
    using Traits = typename AddressFormSide<Record>::Traits;
    const bool edited = FormFields.SwitchNumber == Traits::Index;
    AddressFormFields& f = FormFields;
    if (edited) {
        for (const FormFieldOrder::Field field : Traits::FieldOrder)
            (f.*field).clear();
        // The honorific boxes go back to their first entry rather than to blank text.
        for (const auto& [box, field] : Traits::Honorifics)
            setComboText(FormControls.*box, f.*field, 0);
        if (FormControls.Torokumei) {
            const QSignalBlocker block(FormControls.Torokumei);
            FormControls.Torokumei->clear();
        }
        updateData(false);
    }
    if (!fileInUse(side.path))
        return false;

    // Records are read into local tables and moved into the side only after a good read with
    // records, so a failed read leaves the side's record tables as they were.
    typename Traits::RecordTableType pageTable;
    typename Traits::RecordTableType fileTable;
    // The bool cast maps any nonzero UnicodeFiles to encoding 1 and zero to encoding 0.
    const ReadResult result = Traits::read(side.path, static_cast<DataEncoding>(FormState.UnicodeFiles != 0),
                                           pageTable, fileTable, side.pageToRow);
    // An empty file counts as held: the side's empty tables already match it.
    tablesHoldFile_[Traits::Index] = result.ok() || result.status == ReadStatus::Empty;
    // The empty case returns before any message is built, so an empty file is never reported as an
    // error.
    if (result.status == ReadStatus::Empty) {
        side.fileEmpty = 1;
        return false;
    }
    if (const auto m = DataFileMessages::forRead(Traits::Side, result))
        showDataMessage(this, *m);
    // A good read with zero records still shows its message (if any) and then returns false
    // without touching the tables.
    if (!result.ok() || result.recordCount == 0)
        return false;

    // The check runs before the move, while pageTable still holds the records.
    const std::vector<int> cut = fieldsOverLimit(pageTable, result.recordCount);
    side.pageTable = std::move(pageTable);
    side.fileTable = std::move(fileTable);
    Pages.RecordCount = result.recordCount;
    side.fileEmpty = 0;

    // The cut warning is shown once per side and path. Re-reading the same file stays silent;
    // another file, or the other side, is told again.
    if (!cut.empty() && fieldsCutToldFor_[Traits::Index] != side.path) {
        fieldsCutToldFor_[Traits::Index] = side.path;
        showDataMessage(this, DataFileMessages::fieldsCut(Traits::Side, cut));
    }

    if (edited) {
        // A stored page beyond a file that has since been shortened shows
        // the last record.
        side.page = std::clamp(side.page, 1, result.recordCount);
        fillRegisteredNames();
        loadPage(side.page);
        setPageRange(result.recordCount, side.page);
    }
    // A read starts F3 afresh even when the postcode shown is the same.
    startPostcodeSearchAfresh();
    // A read unchecks the new-entry box, except when both sides print together.
    if (f.NewEntry != 0 && f.ASDojiPrint == 0) {
        f.NewEntry = 0;
        if (FormControls.NewEntry) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(false);
        }
    }
    return true;
}

// The wait cursor stays up for the whole read, including the label page count.
void CMorvikView1::readAddressFile()
{
    const WaitCursor wait;
    // The label sheets follow the records just read.
    if (readSideFile(addresseeSide()) && Labels.LabelMode != 0 && services_.countLabelPages)
        services_.countLabelPages(*this);
}

void CMorvikView1::readSenderFile()
{
    readSideFile(senderSide());
}

// The addressee file is not read here. Its read is deferred to the refresh timer, and clearing the
// add and delete flags makes addressReadPending report it. The sender file is read at once, and
// the texts and preview are rebuilt even when no file is read.
void CMorvikView1::readChosenFile(bool inUse)
{
    if (FormFields.SwitchNumber == 0) {
        FormState.AddedFlag = 0;
        FormState.DeletedFlag = 0;
        if (inUse)
            timers().set(ids::RefreshTimer, ids::RefreshDelayMs);
    } else {
        if (inUse)
            readSenderFile();
        rebuildTextsAndPreview();
    }
}

// ---- commands ----------------------------------------------------------------

void CMorvikView1::onUnicodeFile()
{
    // A declined question keeps the old encoding and every table as it is.
    if (!askBeforeLeaving(QStringLiteral("このまま現在のファイルを閉じていいですか？"), UnsavedEditGuard::FileRule::NeedsFile))
        return;
    FormState.FormDirty = 0;
    FormState.UnicodeFiles = FormState.UnicodeFiles != 0 ? 0 : 1;
    store().writeInt(Common, QStringLiteral("Unicode"), FormState.UnicodeFiles);
    if (FormControls.Unicode) {
        if (FormState.UnicodeFiles != 0) {
            paintUnicodeLabel();
            FormControls.Unicode->show();
        }
        else
            FormControls.Unicode->hide();
    }
    const bool current = fileInUse(FormFields.FilePathText);
    // With none of the three paths in use, nothing is emptied, but the new encoding is already
    // stored.
    if (!current && !fileInUse(SenderPath) && !fileInUse(AddressPath))
        return;
    if (current) {
        emptyRecordForm();
        FormState.OneRecordPrintAvailable = 0;
        enableNavigation(false);
    }
    const bool addressee = FormFields.SwitchNumber == 0;
    const bool both = FormFields.ASDojiPrint != 0;
    // The edited side's tables go with its file; the other side's too when
    // it prints beside it.
    auto emptySide = [&](auto side, bool editedSide) {
        // This is a ternary, not an or: the edited side is emptied when its file was current; the
        // other side only when both sides print and its own file is in use.
        if (editedSide ? current : both && fileInUse(side.path))
            side.emptyTables();
    };
    emptySide(addresseeSide(), addressee);
    emptySide(senderSide(), !addressee);
    Pages.RecordCount = 0;
    rebuildTextsAndPreview();
    FormFields.FilePathText = noFileText();
    if (FormControls.FilePath)
        FormControls.FilePath->setText(noFileText());
    // Unlike the tables, both paths and both sections' "Path" values are always reset.
    AddressPath.clear();
    SenderPath.clear();
    for (const QString& section : {AddresseeTraits::section(), SenderTraits::section()})
        store().writeString(section, QStringLiteral("Path"), noFileText());
}

// When the ChooseDataFile hook is set, it replaces the dialog entirely. Either way an empty string
// means cancel, and every caller stops on it.
QString CMorvikView1::chooseDataFile(bool save, const QString& title)
{
    DataFileChoice choice;
    choice.save = save;
    choice.title = title;
    if (save)
        choice.proposedName = QStringLiteral("ここにファイル名を入力.csv");
    if (ChooseDataFile)
        return ChooseDataFile(choice);
    QFileDialog dialog(this, title, FormState.DocumentsFolder);
    dialog.setNameFilter(QStringLiteral("CSV(*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.selectFile(choice.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void CMorvikView1::onFileNewData()
{
    withEditedSide([&](auto side) {
        using Side = decltype(side);
        using Traits = typename Side::Traits;
        // The form record and the Shift-JIS check come before the dialog, so fields that cannot be
        // saved stop the command before any file is chosen.
        typename Side::Record record{};
        takeFormRecord(record);
        if (FormState.UnicodeFiles == 0 && !checkShiftJisFields())
            return;
        // Copy mode is left even when the dialog is then cancelled.
        FormState.CopyMode = 0;
        const QString path = chooseDataFile(true, Traits::noun() + QStringLiteral("ファイルを作成する"));
        if (path.isEmpty())
            return;

        // Only the one-row table is written. The side's tables are replaced only after the write
        // succeeds, so a failed write keeps the old file in use.
        typename Side::Table rows;
        rows[0] = record;
        if (!writeSideFile(rows, path, true, false, 1))
            return;
        side.emptyTables();
        side.pageTable[0] = record;
        side.fileTable[0] = record;
        side.resetPageMap();
        side.fileEmpty = 0;
        side.page = 1;
        noteDataFilePath(path);
        tablesHoldFile_[Traits::Index] = true;
        // The page-one load and range come after the path and tables are set, so loadPage reads
        // the record just written.
        markDataFileExperience();

        Pages.RecordCount = 1;
        fillRegisteredNames();
        loadPage(1);
        setPageRange(1, 1);
        enableNavigation(true);
        platform::messageBox(this, QStringLiteral("新しいファイルを作成し、現在のデータを保存しました。"),
                             platform::MbButtons::Ok, platform::MbIcon::Information,
                             Traits::noun() + QStringLiteral("ファイル作成"));
        FormState.FormDirty = 0;
        FormFields.NewEntry = 0;
        if (FormControls.NewEntry) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(false);
        }
    });
}

void CMorvikView1::markDataFileExperience()
{
    // From now on the preview shows the page instead of the first-use help.
    FormState.FileSakuseiKeiken = 1;
    store().writeInt(Common, QStringLiteral("File Sakusei Keiken"), 1);
    if (PreviewState* preview = PreviewWindow ? PreviewWindow->state() : nullptr)
        preview->DataFileCreated = 1;
}

void CMorvikView1::onFileOpenData()
{
    if (!askBeforeLeaving(QStringLiteral("このままファイルを切り替えてもいいですか？"), UnsavedEditGuard::FileRule::NeedsFile))
        return;
    withEditedSide([&](auto side) {
        using Traits = typename decltype(side)::Traits;
        const QString path = chooseDataFile(false, Traits::noun() + QStringLiteral("ファイルを開く"));
        if (path.isEmpty())
            return;
        // The path is noted before the read, and tablesHoldFile_ stays false until a read fills
        // the tables.
        noteDataFilePath(path);
        tablesHoldFile_[Traits::Index] = false;
        FormState.FormDirty = 0;
        emptyRecordForm();
        enableNavigation(true);
        Pages.RecordCount = 0;
        side.emptyTables();
        side.page = 1;
        // Index 0 is the addressee side; single-record printing becomes available there only in
        // envelope mode.
        if (Traits::Index == 0 && Labels.LabelMode == 0)
            FormState.OneRecordPrintAvailable = 1;
        markDataFileExperience();
        // true is passed without checking the path: for the addressee the read waits for the
        // refresh timer.
        readChosenFile(true);
    });
}

void CMorvikView1::onRecentFile(int id)
{
    // withEditedSide returns the lambda's value, so the list used is the edited side's own.
    const QStringList paths = RibbonRecentFiles::paths(
        store(), withEditedSide([](auto side) { return decltype(side)::Traits::recentList(); }));
    const int n = static_cast<int>(paths.size());
    // For example, with 3 paths, ids 3401–3403 open them and any id from 3404 on opens the delete
    // dialog.
    if (id > RecentFirst - 1 + n) {
        DlgDeleteRecent dialog(this);
        dialog.m_nParty = FormFields.SwitchNumber;
        dialog.m_nFormKind = 0;
        dialog.setRegistry(&store());
        if (services_.rebuildRecentFileMenu)
            dialog.setRebuildRecentFileMenu(services_.rebuildRecentFileMenu);
        runModal(dialog);
        return;
    }
    if (id >= RecentFirst)
        switchDataFile(paths[id - RecentFirst]);
}

// Unlike Open, the path comes from the recent list, and fileInUse decides whether it is read. A
// path that fails that check is still noted, but the form stays empty.
void CMorvikView1::switchDataFile(const QString& path)
{
    if (!askBeforeLeaving(QStringLiteral("このままファイルを切り替えてもいいですか？"), UnsavedEditGuard::FileRule::NeedsFile))
        return;
    FormState.FormDirty = 0;
    emptyRecordForm();
    enableNavigation(true);
    // The old file's count must not outlive its records: with a file that
    // cannot be read, nothing may be overwritten, deleted or paged to.
    Pages.RecordCount = 0;
    withEditedSide([&](auto side) {
        using Traits = typename decltype(side)::Traits;
        side.emptyTables();
        noteDataFilePath(path);
        tablesHoldFile_[Traits::Index] = false;
        side.page = 1;
    });
    readChosenFile(fileInUse(path));
}

void CMorvikView1::onFileCloseData()
{
    if (!askBeforeLeaving(QStringLiteral("このままファイルを閉じていいですか？"), UnsavedEditGuard::FileRule::NeedsFile))
        return;
    FormState.FormDirty = 0;
    const bool addressee = FormFields.SwitchNumber == 0;
    FormFields.FilePathText = noFileText();
    if (FormControls.FilePath)
        FormControls.FilePath->setText(noFileText());
    // Only the edited side loses its path; the other side keeps its file and tables.
    withEditedSide([&](auto side) {
        side.path = noFileText();
        store().writeString(decltype(side)::Traits::section(), QStringLiteral("Path"), noFileText());
    });
    emptyRecordForm();
    // In envelope mode, closing the file returns printing to the single record on the form.
    if (Labels.LabelMode == 0)
        FormState.OneRecordPrint = 1;
    FormState.OneRecordPrintAvailable = 0;
    enableNavigation(false);
    Pages.RecordCount = 0;
    // The small-honorific box is hidden only on the addressee side.
    if (addressee && FormControls.KeishoIkiSmall)
        FormControls.KeishoIkiSmall->hide();
    withEditedSide([](auto side) { side.emptyTables(); });
    rebuildTextsAndPreview();
    if (FormFields.NewEntry != 0) {
        FormFields.NewEntry = 0;
        if (FormControls.NewEntry) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(false);
        }
    }
}

void CMorvikView1::onFileSaveAsData()
{
    if (FormState.CopyMode != 0)
        return;
    const bool addressee = FormFields.SwitchNumber == 0;
    // While the addressee read is still pending, the tables do not yet hold the file, so copying
    // them would write an empty or stale file.
    if (addressee && addressReadPending()) {
        platform::beep();
        return;
    }
    bool typingNew = false;
    const bool written = withEditedSide([&](auto side) {
        using Side = decltype(side);
        using Traits = typename Side::Traits;
        const QString path
            = chooseDataFile(true, QStringLiteral("別名の") + Traits::noun() + QStringLiteral("ファイルを作成する"));
        if (path.isEmpty())
            return false;
        typename Side::Record record{};
        takeFormRecord(record);
        if (FormState.UnicodeFiles == 0 && !checkShiftJisFields())
            return false;

        // For example, n == 0 gives file row 0, so the form's record becomes the copy's only row.
        // A new entry typed over records gives -1, so no row takes the typing. Otherwise the page
        // is mapped to its file row.
        const int n = side.fileCount();
        // A new entry being typed is not the record of the current page (that
        // is why overwrite is off meanwhile): it must not take that record's
        // place in the copy. The records are saved as they are; the typing
        // stays in the form, to be added to the new file.
        typingNew = FormFields.NewEntry != 0 && n > 0;
        const int fileRow = n == 0 ? 0 : typingNew ? -1 : side.fileRowOfPage(side.page, n);
        // The copy is written from a local table; the side's tables take the form's values only
        // after the write succeeds.
        typename Side::Table rows = side.fileTable;
        if (n == 0)
            rows.clear();
        if (fileRow >= 0)
            Side::copyFormFields(record, rows[fileRow]);
        if (!writeSideFile(rows, path, true, false, 2))
            return false;
        if (fileRow >= 0) {
            // The page row is always page − 1, while the file row can differ through the
            // page-to-row map.
            const int pageRow = n == 0 ? 0 : side.page - 1;
            side.fileTable[fileRow] = rows[fileRow];
            Side::copyFormFields(record, side.pageTable[pageRow]);
        }
        if (n == 0) {
            Pages.RecordCount = 1;
            side.page = 1;
            side.fileEmpty = 0;
        }
        noteDataFilePath(path);
        tablesHoldFile_[Traits::Index] = true;
        return true;
    });
    if (!written)
        return;
    // The page is read after the lambda, which may have reset it to 1.
    const int page = addressee ? Pages.AddressPage : Pages.SenderPage;
    fillRegisteredNames();
    // loadPage is skipped so the typed entry stays in the form, and FormDirty stays set, so the
    // entry still counts as unsaved.
    if (typingNew) {
        // The new entry was not saved: it stays in the form, still edited.
        setPageRange(Pages.RecordCount, page);
        enableNavigation(true);
        return;
    }
    loadPage(page);
    setPageRange(Pages.RecordCount, page);
    enableNavigation(true);
    FormState.FormDirty = 0;
}

} // namespace morvik
