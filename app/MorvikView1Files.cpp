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
constexpr int UnicodeCommand = 3761;
constexpr int NewFileCommand = 3262;
constexpr int OpenFileCommand = 3263;
constexpr int CloseFileCommand = 3261;
constexpr int SaveAsCommand = 3264;
constexpr int RecentFirst = 3401;
constexpr int RecentLast = 3421;

using AddressRow = AddressFormTables::AddressRow;
using SenderRow = AddressFormTables::SenderRow;

const QString Common = QStringLiteral("Common");

struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString sectionOfSide(bool addressee)
{
    return addressee ? QStringLiteral("FileAtesaki") : QStringLiteral("FileSashidas");
}

QString recentOfSide(bool addressee)
{
    return addressee ? QStringLiteral("Common\\RecentAte") : QStringLiteral("Common\\RecentSashi");
}

template <class Row> void emptyTable(std::vector<Row>& table)
{
    std::fill(table.begin(), table.end(), Row{});
}

void setComboText(QComboBox* box, QString& field, int entry)
{
    field = box && entry < box->count() ? box->itemText(entry) : QString();
}

// The fields of all records read that are longer than the form takes.
template <class Table> std::vector<int> fieldsOverLimit(const Table& table, int count)
{
    std::set<int> fields;
    for (int i = 0; i < count; ++i)
        for (int f : RecordChecks::fieldsOverLimit(table[i]))
            fields.insert(f);
    return {fields.begin(), fields.end()};
}
} // namespace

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

void CMorvikView1::emptyRecordForm()
{
    if (FormControls.Torokumei) {
        const QSignalBlocker block(FormControls.Torokumei);
        FormControls.Torokumei->clear();
    }
    setPageRange(1, 1);
    emptyFieldsForNewEntry();
}

void CMorvikView1::noteDataFilePath(const QString& path)
{
    const bool addressee = FormFields.SwitchNumber == 0;
    FormFields.FilePathText = path;
    if (FormControls.FilePath)
        FormControls.FilePath->setText(path);
    (addressee ? AddressPath : SenderPath) = path;
    store().writeString(sectionOfSide(addressee), QStringLiteral("Path"), path);
    RecentFileList::pushFront(store(), recentOfSide(addressee), path);
    if (services_.rebuildRecentFileMenu)
        services_.rebuildRecentFileMenu();
}

// ---- reading ---------------------------------------------------------------

void CMorvikView1::readAddressFile()
{
    const WaitCursor wait;
    const bool edited = FormFields.SwitchNumber == 0;
    AddressFormFields& f = FormFields;
    if (edited) {
        for (QString* s : {&f.Yubin, &f.Jusho1, &f.Jusho2, &f.Kaisha1, &f.Kaisha2, &f.Mibun, &f.Namae, &f.Renmei1,
                           &f.Renmei2, &f.Renmei3, &f.Bikou1, &f.Bikou2})
            s->clear();
        setComboText(FormControls.Keisho, f.Keisho, 0);
        setComboText(FormControls.Keisho1, f.Keisho1, 0);
        setComboText(FormControls.Keisho2, f.Keisho2, 0);
        setComboText(FormControls.Keisho3, f.Keisho3, 0);
        f.Torokumei.clear();
        if (FormControls.Torokumei) {
            const QSignalBlocker block(FormControls.Torokumei);
            FormControls.Torokumei->clear();
        }
        updateData(false);
    }
    if (!fileInUse(AddressPath))
        return;

    Tables.allocate();
    AddressRecordTable pageTable;
    AddressRecordTable fileTable;
    PageToRowMap map{};
    std::copy_n(Tables.PageToRowMap.begin(), map.size(), map.begin());
    const ReadResult result = DataFileReader::readAddressFile(
        AddressPath, static_cast<DataEncoding>(FormState.UnicodeFiles != 0), pageTable, fileTable, map);
    tablesHoldFile_[0] = result.ok() || result.status == ReadStatus::Empty;
    if (result.status == ReadStatus::Empty) {
        FormState.AddressFileEmpty = 1;
        return;
    }
    if (const auto m = DataFileMessages::forRead(DataSide::Address, result))
        showDataMessage(this, *m);
    if (!result.ok() || result.recordCount == 0)
        return;

    for (int i = 0; i < AddressFormTables::Rows; ++i) {
        Tables.AddressTable[static_cast<size_t>(i)] = pageTable[i].fields;
        Tables.AddressFileTable[static_cast<size_t>(i)] = fileTable[i].fields;
    }
    std::copy(map.begin(), map.end(), Tables.PageToRowMap.begin());
    Pages.RecordCount = result.recordCount;
    FormState.AddressFileEmpty = 0;

    const std::vector<int> cut = fieldsOverLimit(pageTable, result.recordCount);
    if (!cut.empty() && fieldsCutToldFor_[0] != AddressPath) {
        fieldsCutToldFor_[0] = AddressPath;
        showDataMessage(this, DataFileMessages::fieldsCut(DataSide::Address, cut));
    }

    if (edited) {
        // A stored page beyond a file that has since been shortened shows
        // the last record.
        Pages.AddressPage = std::clamp(Pages.AddressPage, 1, result.recordCount);
        fillRegisteredNames();
        loadPage(Pages.AddressPage);
        setPageRange(result.recordCount, Pages.AddressPage);
    }
    PostcodeOptions.NewSearch = 1;
    if (f.NewEntry != 0 && f.ASDojiPrint == 0) {
        f.NewEntry = 0;
        if (FormControls.NewEntry) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(false);
        }
    }
    // The label sheets follow the records just read.
    if (Labels.LabelMode != 0 && services_.countLabelPages)
        services_.countLabelPages(*this);
}

void CMorvikView1::readSenderFile()
{
    const bool edited = FormFields.SwitchNumber == 1;
    AddressFormFields& f = FormFields;
    if (edited) {
        for (QString* s : {&f.Torokumei, &f.Yubin, &f.Jusho1, &f.Jusho2, &f.Kaisha1, &f.Kaisha2, &f.Mibun, &f.Namae,
                           &f.Sonota1, &f.Sonota2})
            s->clear();
        if (FormControls.Torokumei) {
            const QSignalBlocker block(FormControls.Torokumei);
            FormControls.Torokumei->clear();
        }
        updateData(false);
    }
    if (!fileInUse(SenderPath))
        return;

    Tables.allocate();
    SenderRecordTable pageTable;
    SenderRecordTable fileTable;
    const ReadResult result = DataFileReader::readSenderFile(
        SenderPath, static_cast<DataEncoding>(FormState.UnicodeFiles != 0), pageTable, fileTable);
    tablesHoldFile_[1] = result.ok() || result.status == ReadStatus::Empty;
    if (result.status == ReadStatus::Empty) {
        FormState.SenderFileEmpty = 1;
        return;
    }
    if (const auto m = DataFileMessages::forRead(DataSide::Sender, result))
        showDataMessage(this, *m);
    if (!result.ok() || result.recordCount == 0)
        return;

    for (int i = 0; i < AddressFormTables::Rows; ++i) {
        Tables.SenderTable[static_cast<size_t>(i)] = pageTable[i].fields;
        Tables.SenderFileTable[static_cast<size_t>(i)] = fileTable[i].fields;
    }
    Pages.RecordCount = result.recordCount;
    FormState.SenderFileEmpty = 0;

    const std::vector<int> cut = fieldsOverLimit(pageTable, result.recordCount);
    if (!cut.empty() && fieldsCutToldFor_[1] != SenderPath) {
        fieldsCutToldFor_[1] = SenderPath;
        showDataMessage(this, DataFileMessages::fieldsCut(DataSide::Sender, cut));
    }

    if (edited) {
        Pages.SenderPage = std::clamp(Pages.SenderPage, 1, result.recordCount);
        fillRegisteredNames();
        loadPage(Pages.SenderPage);
        setPageRange(result.recordCount, Pages.SenderPage);
    }
    PostcodeOptions.NewSearch = 1;
    if (f.NewEntry != 0 && f.ASDojiPrint == 0) {
        f.NewEntry = 0;
        if (FormControls.NewEntry) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(false);
        }
    }
}

// ---- commands ----------------------------------------------------------------

void CMorvikView1::onUnicodeFile()
{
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
    if (!current && !fileInUse(SenderPath) && !fileInUse(AddressPath))
        return;
    if (current) {
        emptyRecordForm();
        FormState.OneRecordPrintAvailable = 0;
        enableNavigation(false);
    }
    const bool addressee = FormFields.SwitchNumber == 0;
    const bool both = FormFields.ASDojiPrint != 0;
    Tables.allocate();
    if ((addressee && current) || (!addressee && both && fileInUse(AddressPath))) {
        emptyTable(Tables.AddressTable);
        emptyTable(Tables.AddressFileTable);
    }
    if ((!addressee && current) || (addressee && both && fileInUse(SenderPath))) {
        emptyTable(Tables.SenderTable);
        emptyTable(Tables.SenderFileTable);
    }
    Pages.RecordCount = 0;
    rebuildTextsAndPreview();
    FormFields.FilePathText = noFileText();
    if (FormControls.FilePath)
        FormControls.FilePath->setText(noFileText());
    AddressPath.clear();
    SenderPath.clear();
    store().writeString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), noFileText());
    store().writeString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), noFileText());
}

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
    const bool addressee = FormFields.SwitchNumber == 0;
    AddressRow address{};
    SenderRow sender{};
    if (addressee)
        takeFormRecord(address);
    else
        takeFormRecord(sender);
    if (FormState.UnicodeFiles == 0 && !checkShiftJisFields())
        return;
    FormState.CopyMode = 0;
    const QString path = chooseDataFile(true, addressee ? QStringLiteral("宛先ファイルを作成する")
                                                        : QStringLiteral("差出人ファイルを作成する"));
    if (path.isEmpty())
        return;

    Tables.allocate();
    if (addressee) {
        std::vector<AddressRow> rows(AddressFormTables::Rows);
        rows[0] = address;
        if (!writeAddressFile(rows, path, true, false, 1))
            return;
        emptyTable(Tables.AddressTable);
        emptyTable(Tables.AddressFileTable);
        Tables.AddressTable[0] = address;
        Tables.AddressFileTable[0] = address;
        for (size_t i = 0; i < Tables.PageToRowMap.size(); ++i)
            Tables.PageToRowMap[i] = static_cast<int>(i) + 1;
        FormState.AddressFileEmpty = 0;
        Pages.AddressPage = 1;
    } else {
        std::vector<SenderRow> rows(AddressFormTables::Rows);
        rows[0] = sender;
        if (!writeSenderFile(rows, path, true, false, 1))
            return;
        emptyTable(Tables.SenderTable);
        emptyTable(Tables.SenderFileTable);
        Tables.SenderTable[0] = sender;
        Tables.SenderFileTable[0] = sender;
        FormState.SenderFileEmpty = 0;
        Pages.SenderPage = 1;
    }
    noteDataFilePath(path);
    tablesHoldFile_[addressee ? 0 : 1] = true;
    FormState.FileSakuseiKeiken = 1;
    store().writeInt(Common, QStringLiteral("File Sakusei Keiken"), 1);

    Pages.RecordCount = 1;
    fillRegisteredNames();
    loadPage(1);
    setPageRange(1, 1);
    enableNavigation(true);
    platform::messageBox(this, QStringLiteral("新しいファイルを作成し、現在のデータを保存しました。"),
                         platform::MbButtons::Ok, platform::MbIcon::Information,
                         addressee ? QStringLiteral("宛先ファイル作成") : QStringLiteral("差出人ファイル作成"));
    FormState.FormDirty = 0;
    FormFields.NewEntry = 0;
    if (FormControls.NewEntry) {
        const QSignalBlocker block(FormControls.NewEntry);
        FormControls.NewEntry->setChecked(false);
    }
}

void CMorvikView1::onFileOpenData()
{
    if (!askBeforeLeaving(QStringLiteral("このままファイルを切り替えてもいいですか？"), UnsavedEditGuard::FileRule::NeedsFile))
        return;
    const bool addressee = FormFields.SwitchNumber == 0;
    const QString path = chooseDataFile(false, addressee ? QStringLiteral("宛先ファイルを開く")
                                                         : QStringLiteral("差出人ファイルを開く"));
    if (path.isEmpty())
        return;
    noteDataFilePath(path);
    tablesHoldFile_[addressee ? 0 : 1] = false;
    FormState.FormDirty = 0;
    emptyRecordForm();
    enableNavigation(true);
    Pages.RecordCount = 0;
    Tables.allocate();
    if (addressee) {
        emptyTable(Tables.AddressTable);
        emptyTable(Tables.AddressFileTable);
        Pages.AddressPage = 1;
        if (Labels.LabelMode == 0)
            FormState.OneRecordPrintAvailable = 1;
    } else {
        emptyTable(Tables.SenderTable);
        emptyTable(Tables.SenderFileTable);
        Pages.SenderPage = 1;
    }
    FormState.FileSakuseiKeiken = 1;
    store().writeInt(Common, QStringLiteral("File Sakusei Keiken"), 1);
    if (addressee) {
        FormState.AddedFlag = 0;
        FormState.DeletedFlag = 0;
        timers().set(ids::RefreshTimer, ids::RefreshDelayMs);
    } else {
        readSenderFile();
        rebuildTextsAndPreview();
    }
}

void CMorvikView1::onRecentFile(int id)
{
    const bool addressee = FormFields.SwitchNumber == 0;
    const QStringList paths = RibbonRecentFiles::paths(store(), recentOfSide(addressee));
    const int n = static_cast<int>(paths.size());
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

void CMorvikView1::switchDataFile(const QString& path)
{
    if (!askBeforeLeaving(QStringLiteral("このままファイルを切り替えてもいいですか？"), UnsavedEditGuard::FileRule::NeedsFile))
        return;
    FormState.FormDirty = 0;
    const bool addressee = FormFields.SwitchNumber == 0;
    emptyRecordForm();
    enableNavigation(true);
    Tables.allocate();
    if (addressee) {
        emptyTable(Tables.AddressTable);
        emptyTable(Tables.AddressFileTable);
    } else {
        emptyTable(Tables.SenderTable);
        emptyTable(Tables.SenderFileTable);
    }
    noteDataFilePath(path);
    tablesHoldFile_[addressee ? 0 : 1] = false;
    if (addressee) {
        Pages.AddressPage = 1;
        FormState.AddedFlag = 0;
        FormState.DeletedFlag = 0;
        if (fileInUse(path))
            timers().set(ids::RefreshTimer, ids::RefreshDelayMs);
    } else {
        Pages.SenderPage = 1;
        if (fileInUse(path))
            readSenderFile();
        rebuildTextsAndPreview();
    }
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
    (addressee ? AddressPath : SenderPath) = noFileText();
    store().writeString(sectionOfSide(addressee), QStringLiteral("Path"), noFileText());
    emptyRecordForm();
    if (Labels.LabelMode == 0)
        FormState.OneRecordPrint = 1;
    FormState.OneRecordPrintAvailable = 0;
    enableNavigation(false);
    Pages.RecordCount = 0;
    Tables.allocate();
    if (addressee) {
        if (FormControls.KeishoIkiSmall)
            FormControls.KeishoIkiSmall->hide();
        emptyTable(Tables.AddressTable);
        emptyTable(Tables.AddressFileTable);
    } else {
        emptyTable(Tables.SenderTable);
        emptyTable(Tables.SenderFileTable);
    }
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
    if (addressee && addressReadPending()) {
        platform::beep();
        return;
    }
    const QString path = chooseDataFile(true, addressee ? QStringLiteral("別名の宛先ファイルを作成する")
                                                        : QStringLiteral("別名の差出人ファイルを作成する"));
    if (path.isEmpty())
        return;
    AddressRow address{};
    SenderRow sender{};
    if (addressee)
        takeFormRecord(address);
    else
        takeFormRecord(sender);
    if (FormState.UnicodeFiles == 0 && !checkShiftJisFields())
        return;
    Tables.allocate();

    if (addressee) {
        const int n = RecordCommands::count(std::span<const AddressRow>(Tables.AddressFileTable));
        const int page = Pages.AddressPage;
        const int fileRow = n == 0 ? 0 : RecordCommands::fileRow(Tables.PageToRowMap, page, n);
        std::vector<AddressRow> rows = Tables.AddressFileTable;
        if (n == 0)
            std::fill(rows.begin(), rows.end(), AddressRow{});
        if (fileRow >= 0)
            for (int i = 0; i < AddressRecord::CheckMark; ++i)
                rows[static_cast<size_t>(fileRow)][static_cast<size_t>(i)] = address[static_cast<size_t>(i)];
        if (!writeAddressFile(rows, path, true, false, 2))
            return;
        if (fileRow >= 0) {
            const int pageRow = n == 0 ? 0 : page - 1;
            Tables.AddressFileTable[static_cast<size_t>(fileRow)] = rows[static_cast<size_t>(fileRow)];
            AddressRow& shown = Tables.AddressTable[static_cast<size_t>(pageRow)];
            for (int i = 0; i < AddressRecord::CheckMark; ++i)
                shown[static_cast<size_t>(i)] = address[static_cast<size_t>(i)];
        }
        if (n == 0) {
            Pages.RecordCount = 1;
            Pages.AddressPage = 1;
            FormState.AddressFileEmpty = 0;
        }
    } else {
        const int n = RecordCommands::count(std::span<const SenderRow>(Tables.SenderFileTable));
        const int page = Pages.SenderPage;
        const int row = n == 0 ? 0 : (page >= 1 && page <= n ? page - 1 : -1);
        std::vector<SenderRow> rows = Tables.SenderFileTable;
        if (n == 0)
            std::fill(rows.begin(), rows.end(), SenderRow{});
        if (row >= 0)
            rows[static_cast<size_t>(row)] = sender;
        if (!writeSenderFile(rows, path, true, false, 2))
            return;
        if (row >= 0) {
            Tables.SenderFileTable[static_cast<size_t>(row)] = sender;
            Tables.SenderTable[static_cast<size_t>(row)] = sender;
        }
        if (n == 0) {
            Pages.RecordCount = 1;
            Pages.SenderPage = 1;
            FormState.SenderFileEmpty = 0;
        }
    }
    noteDataFilePath(path);
    tablesHoldFile_[addressee ? 0 : 1] = true;
    const int page = addressee ? Pages.AddressPage : Pages.SenderPage;
    fillRegisteredNames();
    loadPage(page);
    setPageRange(Pages.RecordCount, page);
    enableNavigation(true);
    FormState.FormDirty = 0;
}

} // namespace morvik
