// The record commands of the address form: add (Shift: insert at the current
// page; F9 copy: add the captured record), overwrite and delete, each writing
// the whole data file anew.
//
// The tables are never left empty while a read-back is pending: after a
// successful write the page-order table is made what the read-back will give
// (the file order, pages mapping to themselves), so a second command that
// arrives before the refresh timer works on the records the file holds.
// A failed write puts the tables back as they were: the file was not
// changed, and the next write must not carry a record the user was told was
// not saved.

#include "app/AddressFormIds.h"
#include "app/FormFieldOrder.h"
#include "app/MorvikView1.h"
#include "data/DataFileMessages.h"
#include "data/DataFileWriter.h"
#include "data/RecordChecks.h"
#include "data/RecordCommands.h"
#include "dialogs/DlgSosaOptionKakunin.h"
#include "dialogs/DlgSosaOptionShinki.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>

namespace morvik {

namespace ids = AddressFormIds;

namespace {
constexpr int AddCommand = 3233;
constexpr int OverwriteCommand = 3234;
constexpr int DeleteCommand = 3231;

const QString Common = QStringLiteral("Common");

platform::MbIcon iconOf(DataMessage::Icon icon)
{
    switch (icon) {
    case DataMessage::Icon::Information:
        return platform::MbIcon::Information;
    case DataMessage::Icon::None:
        return platform::MbIcon::None;
    case DataMessage::Icon::Exclamation:
        break;
    }
    return platform::MbIcon::Exclamation;
}

// Returns true after showing the refusal, captioned with the first field that cannot be written as
// Shift-JIS; returns false and shows nothing when every field can be. Callers stop their command
// on true.
template <class Record> bool shiftJisRefused(QWidget* parent, const Record& record)
{
    const ShiftJisFault fault = RecordChecks::firstShiftJisFault(record);
    if (!fault.found())
        return false;
    const DataMessage m = DataFileMessages::shiftJisRefusal(Record::caption(fault.field));
    platform::messageBox(parent, m.text, platform::MbButtons::Ok, platform::MbIcon::None, m.caption);
    return true;
}

} // namespace

// Every data-file message has only an OK button; its icon goes through iconOf.
void showDataMessage(QWidget* parent, const DataMessage& m)
{
    platform::messageBox(parent, m.text, platform::MbButtons::Ok, iconOf(m.icon), m.caption);
}

namespace {
// The file has content the form never loaded (its read failed): the same
// refusal as for a file whose content cannot be read now.
void refuseUnloadedRewrite(QWidget* parent, DataSide side)
{
    // A WriteResult with ExistingFileUnreadable is made up so that forWrite words this refusal
    // like the real one. When forWrite gives no message, nothing is shown.
    WriteResult refused;
    refused.status = WriteStatus::ExistingFileUnreadable;
    if (const auto m = DataFileMessages::forWrite(side, DataFileMessages::WriteCommand::Rewrite, refused))
        showDataMessage(parent, *m);
}
} // namespace

void CMorvikView1::registerRecordCommands()
{
    // Each command id is bound to its handler here. Delete is enabled by the same test as
    // overwrite, since both need a loaded record on a page.
    commandMap().on(AddCommand, [this] { onDataAdd(); });
    commandMap().on(OverwriteCommand, [this] { onDataOverwrite(); });
    commandMap().on(DeleteCommand, [this] { onDataDelete(); });
    commandMap().onUpdate(AddCommand, [this](platform::CommandUi& ui) { ui.enable(dataAddAvailable()); });
    commandMap().onUpdate(OverwriteCommand, [this](platform::CommandUi& ui) { ui.enable(dataOverwriteAvailable()); });
    commandMap().onUpdate(DeleteCommand, [this](platform::CommandUi& ui) { ui.enable(dataOverwriteAvailable()); });
}

bool CMorvikView1::dataAddAvailable() const
{
    // A pending addressee read-back blocks adding only while the addressee side is edited. The
    // sender side has no such wait because it is read again at once after each write.
    if (FormFields.SwitchNumber == 0 && addressReadPending())
        return false;
    return Pages.RecordCount < AddressFormTables::MaxRecords && fileInUse(FormFields.FilePathText);
}

bool CMorvikView1::dataOverwriteAvailable() const
{
    // The empty mark is taken from the side being edited, so an empty addressee file does not
    // block overwriting senders, and the other way round.
    const int emptyMark = FormFields.SwitchNumber == 0 ? FormState.AddressFileEmpty : FormState.SenderFileEmpty;
    if (FormFields.SwitchNumber == 0 && addressReadPending())
        return false;
    // Tables without records (a file that could not be read) offer nothing
    // to overwrite or delete.
    return FormFields.NewEntry == 0 && FormState.CopyMode == 0 && fileInUse(FormFields.FilePathText)
        && emptyMark == 0 && Pages.RecordCount > 0;
}

int CMorvikView1::runModal(QDialog& dialog)
{
    // When the RunModalDialog hook is set, it runs the dialog and its result is returned in place
    // of exec().
    return RunModalDialog ? RunModalDialog(dialog) : dialog.exec();
}

template <class Record> void CMorvikView1::takeFormRecord(Record& record)
{
    // updateData(true) runs before the fields are read. An empty registered name gets the
    // blank-name mark, and the combo box is made to show it too.
    updateData(true);
    if (FormFields.Torokumei.isEmpty()) {
        FormFields.Torokumei = RecordCommands::blankNameMark();
        if (FormControls.Torokumei)
            FormControls.Torokumei->setEditText(FormFields.Torokumei);
    }
    // Field i of the record is read through the i-th member pointer of the side's field order, so
    // the record must have at least as many fields as that order lists.
    const auto& order = AddressFormSideTraits<Record>::FieldOrder;
    for (size_t i = 0; i < order.size(); ++i)
        record.fields[i] = FormFields.*order[i];
}
template void CMorvikView1::takeFormRecord(AddressRecord& record);
template void CMorvikView1::takeFormRecord(SenderRecord& record);

bool CMorvikView1::checkShiftJisFields()
{
    // The result is that of the lambda: false when a field was refused, true otherwise.
    return withEditedSide([this](auto side) {
        typename decltype(side)::Record record{};
        takeFormRecord(record);
        return !shiftJisRefused(this, record);
    });
}

void CMorvikView1::fillRegisteredNames()
{
    // The list is rebuilt from column 0 of each page-table row, in page order. Signals are
    // blocked, and the text shown before clear() is put back so that the user's typing survives.
    if (!FormControls.Torokumei)
        return;
    const QSignalBlocker block(FormControls.Torokumei);
    const QString shown = FormControls.Torokumei->currentText();
    FormControls.Torokumei->clear();
    QStringList names;
    withEditedSide([&names](auto side) {
        const int n = side.pageCount();
        names.reserve(n);
        for (int i = 0; i < n; ++i)
            names << side.pageTable[i][0];
    });
    FormControls.Torokumei->addItems(names);
    FormControls.Torokumei->setEditText(shown);
}

void CMorvikView1::setPageRange(int count, int position)
{
    // The spin's range never falls below 1..1, even when the side has no records.
    if (FormControls.PageSpin)
        FormControls.PageSpin->setRange(1, std::max(count, 1));
    setPageControls(position);
}

template <class Record>
bool CMorvikView1::writeSideFile(const RecordTable<Record>& table, const QString& path, bool replace, bool backup,
                                 int command)
{
    using Traits = AddressFormSideTraits<Record>;
    // A rewrite of a non-empty file is refused when this side's tables do not hold that file's
    // content. For example, if the file's read failed and the file still has bytes, writing would
    // drop the records the form never loaded.
    if (!replace && !tablesHoldFile_[Traits::Index] && QFileInfo(path).size() > 0) {
        refuseUnloadedRewrite(this, Traits::Side);
        return false;
    }
    // Only the first count() rows are written. The encoding follows UnicodeFiles being nonzero,
    // and the mode depends on replace.
    const WriteResult result
        = DataFileWriter::write(table.rows().first(static_cast<size_t>(table.count())), path, static_cast<DataEncoding>(FormState.UnicodeFiles != 0),
                                replace ? DataFileWriter::Mode::Replace : DataFileWriter::Mode::Rewrite, backup);
    if (const auto m = DataFileMessages::forWrite(Traits::Side, static_cast<DataFileMessages::WriteCommand>(command),
                                                  result))
        showDataMessage(this, *m);
    // Callers roll their tables back on false.
    return result.ok();
}
template bool CMorvikView1::writeSideFile(const AddressRecordTable&, const QString&, bool, bool, int);
template bool CMorvikView1::writeSideFile(const SenderRecordTable&, const QString&, bool, bool, int);

void CMorvikView1::onDataAdd()
{
    if (!dataAddAvailable()) {
        // Unlike overwrite and delete, an add that is not available beeps.
        platform::beep();
        return;
    }
    const bool addressee = FormFields.SwitchNumber == 0;
    const bool shift = FormState.ShiftDown != 0;
    const bool backup = OperationOptions.FileBackup == 1;
    const QString caption = addressee ? QStringLiteral("宛先データ") : QStringLiteral("差出人データ");
    const bool checkShiftJis = FormState.UnicodeFiles == 0;

    // The record is gathered as an AddressRecord whatever the side. A sender's fields fill its
    // leading slots, and the lambda below copies back only as many fields as the side's record
    // holds.
    AddressRecord taken{};
    if (FormState.CopyMode != 0) {
        // Copy mode is used up here, before any check, so a refused or failed add still leaves
        // copy mode off.
        FormState.CopyMode = 0;
        taken = Tables.CopyBuffer;
        if (taken[0].isEmpty())
            taken[0] = RecordCommands::blankNameMark();
    } else if (addressee) {
        takeFormRecord(taken);
    } else {
        SenderRecord s{};
        takeFormRecord(s);
        std::copy(s.fields.begin(), s.fields.end(), taken.fields.begin());
    }
    // No added record keeps a check mark, whether it was typed or copied.
    taken[AddressRecord::CheckMark].clear();

    int newPage = 0;
    int count = 0;
    const bool added = withEditedSide([&](auto side) {
        using Side = decltype(side);
        typename Side::Record record{};
        std::copy_n(taken.fields.begin(), record.fields.size(), record.fields.begin());
        if (checkShiftJis && shiftJisRefused(this, record))
            return false;
        // These copies are what a failed insert or write restores, so the tables match the
        // unchanged file.
        const auto savedPages = side.pageTable;
        const auto savedFile = side.fileTable;
        // When the side's file is marked empty, its tables are emptied first.
        if (side.fileEmpty != 0)
            side.emptyTables();
        const int n = side.pageCount();
        // For example, with 5 records and Shift held on page 3, at is 2, so the new record becomes
        // page 3. Without Shift, at is 5 and the record is appended as page 6. With Shift on page
        // 0, the clamp gives 0.
        const int at = std::clamp(shift ? side.page - 1 : n, 0, n);
        if (!RecordCommands::insert(side.pageTable.rows(), at, record)
            || !RecordCommands::insert(side.fileTable.rows(), at, record)
            || !writeSideFile(side.fileTable, side.path, false, backup, 0)) {
            side.pageTable = savedPages;
            side.fileTable = savedFile;
            return false;
        }
        // The page table is made to follow the file table, as the read-back will give it.
        side.pagesFollowFile();
        side.fileEmpty = 0;
        count = side.fileCount();
        newPage = at + 1;
        side.page = newPage;
        return true;
    });
    if (!added)
        return;

    // These steps run only after the file was written.
    FormState.FormDirty = 0;
    enableNavigation(true);
    Pages.RecordCount = count;
    setPageRange(count, newPage);
    // The notice shows once the limit is reached; from then on, dataAddAvailable disables the
    // command.
    if (count >= AddressFormTables::MaxRecords)
        platform::messageBox(this, QStringLiteral("登録数が上限の 3000 に達しました。"), platform::MbButtons::Ok,
                             platform::MbIcon::Information, caption);

    // Addressee adds load the new page now and leave the read-back to the refresh timer, with
    // AddedFlag set for it. Sender adds read the file again at once and show the notices straight
    // away.
    if (addressee) {
        fillRegisteredNames();
        loadPage(newPage);
        FormState.AddedFlag = 1;
        timers().set(ids::RefreshTimer, ids::RefreshDelayMs);
    } else {
        readSenderFile();
        rebuildTextsAndPreview();
        showAddNotices();
    }
}

bool CMorvikView1::showSavedNotice(int& shown, const QString& text)
{
    // The notice runs only when its option is 1; the return value tells whether it ran. Ticking
    // the dialog's box sets the option to 0, so later saves skip the notice.
    if (shown != 1)
        return false;
    platform::beep(platform::BeepSound::Information);
    DlgSosaOptionKakunin dialog(this);
    dialog.setRegistry(&store());
    dialog.m_strMessage = text;
    runModal(dialog);
    // The dialog has already written the value when its box was ticked.
    if (dialog.m_nNoShow != 0)
        shown = 0;
    return true;
}

void CMorvikView1::showAddNotices()
{
    // Shift is released only when the added notice was shown.
    if (showSavedNotice(OperationOptions.TsuikaMessage, QStringLiteral("追加しました。")))
        FormState.ShiftDown = 0;
    FormState.AddedFlag = 0;
    FormState.FormDirty = 0;
    // The flag is written before the dialog runs, so the question about new entry after adding is
    // asked once per store, even if the dialog is dismissed.
    if (store().readInt(Common, QStringLiteral("SosaOptionShinki"), 0) == 0) {
        store().writeInt(Common, QStringLiteral("SosaOptionShinki"), 1);
        DlgSosaOptionShinki dialog(this);
        dialog.setRegistry(&store());
        dialog.m_nTsuikaGoShinki = OperationOptions.TsuikaGoShinki;
        runModal(dialog);
        OperationOptions.TsuikaGoShinki = dialog.m_nTsuikaGoShinki;
    }
    FormFields.NewEntry = 0;
    // The new-entry box is unticked with signals blocked, so unticking it does not start its own
    // handler.
    if (FormControls.NewEntry) {
        const QSignalBlocker block(FormControls.NewEntry);
        FormControls.NewEntry->setChecked(false);
    }
    // With the option on, the form enters new-entry mode as if the user had ticked the box.
    if (OperationOptions.TsuikaGoShinki == 1) {
        // New-entry mode as the box's click enters it: box ticked first.
        if (FormControls.NewEntry) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(true);
        }
        onNewEntry();
    }
}

void CMorvikView1::showDeleteNotice()
{
    // The flags are cleared whether or not the notice was shown.
    showSavedNotice(OperationOptions.SakujoMessage, QStringLiteral("削除しました。"));
    FormState.DeletedFlag = 0;
    FormState.FormDirty = 0;
}

void CMorvikView1::onDataOverwrite()
{
    // An unavailable overwrite returns silently; the user must confirm with OK before anything is
    // written.
    if (!dataOverwriteAvailable())
        return;
    const bool addressee = FormFields.SwitchNumber == 0;
    const QString caption = addressee ? QStringLiteral("宛先データ") : QStringLiteral("差出人データ");
    if (platform::messageBox(this, QStringLiteral("上書きしてよろしいですか？"), platform::MbButtons::OkCancel,
                             platform::MbIcon::Question, caption)
        != platform::MbResult::Ok)
        return;
    const bool backup = OperationOptions.FileBackup == 1;
    const bool checkShiftJis = FormState.UnicodeFiles == 0;

    const bool written = withEditedSide([&](auto side) {
        using Side = decltype(side);
        typename Side::Record record{};
        takeFormRecord(record);
        if (checkShiftJis && shiftJisRefused<typename Side::Record>(this, record))
            return false;
        // Pages are 1-based. fileRowOfPage gives the file row behind page p, or a negative value
        // when there is none, and that cancels the overwrite.
        const int p = side.page;
        const int fileRow = side.fileRowOfPage(p, side.fileCount());
        if (p < 1 || p > side.pageCount() || fileRow < 0)
            return false;
        const auto savedPages = side.pageTable;
        const auto savedFile = side.fileTable;
        // The form's fields go into both the page row and the file row, so the two tables agree
        // before the file is written.
        Side::copyFormFields(record, side.pageTable[p - 1]);
        Side::copyFormFields(record, side.fileTable[fileRow]);
        if (!writeSideFile(side.fileTable, side.path, false, backup, 0)) {
            side.pageTable = savedPages;
            side.fileTable = savedFile;
            return false;
        }
        // Names and page are refreshed only after a successful write.
        fillRegisteredNames();
        loadPage(p);
        return true;
    });
    if (!written)
        return;

    showSavedNotice(OperationOptions.UwagakiMessage, QStringLiteral("上書きしました。"));
    // The form counts as saved once the write succeeded, whether or not the notice was shown.
    FormState.FormDirty = 0;
}

void CMorvikView1::onDataDelete()
{
    if (!dataOverwriteAvailable())
        return;
    const bool addressee = FormFields.SwitchNumber == 0;
    if (platform::messageBox(this,
                             addressee ? QStringLiteral("この宛先を削除しますか？")
                                       : QStringLiteral("この差出人を削除しますか？"),
                             platform::MbButtons::OkCancel, platform::MbIcon::Question,
                             addressee ? QStringLiteral("宛先データ") : QStringLiteral("差出人データ"))
        != platform::MbResult::Ok)
        return;
    const bool backup = OperationOptions.FileBackup == 1;

    int count = 0;
    const bool deleted = withEditedSide([&](auto side) {
        const int p = side.page;
        const int fileRow = side.fileRowOfPage(p, side.fileCount());
        // A page without a file row, or one past the last page, deletes nothing.
        if (fileRow < 0 || p > side.pageCount())
            return false;
        const auto savedPages = side.pageTable;
        const auto savedFile = side.fileTable;
        RecordCommands::remove(side.pageTable.rows(), p - 1);
        RecordCommands::remove(side.fileTable.rows(), fileRow);
        if (!writeSideFile(side.fileTable, side.path, false, backup, 0)) {
            side.pageTable = savedPages;
            side.fileTable = savedFile;
            return false;
        }
        side.pagesFollowFile();
        count = side.fileCount();
        // The page is kept, or pulled back to the new last page. For example, deleting page 5 of 5
        // leaves page 4; deleting the only record leaves page 0.
        if (count < side.page)
            side.page = count;
        return true;
    });
    if (!deleted)
        return;

    Pages.RecordCount = count;
    const int page = addressee ? Pages.AddressPage : Pages.SenderPage;
    // The spin is given at least page 1, even when no record is left.
    setPageRange(count, std::max(page, 1));
    FormFields.NewEntry = 0;
    fillRegisteredNames();
    loadPage(page);

    // As with adding, the addressee side waits for the refresh timer, while the sender side is
    // read again at once.
    if (addressee) {
        FormState.DeletedFlag = 1;
        timers().set(ids::RefreshTimer, ids::RefreshDelayMs);
    } else {
        readSenderFile();
        showDeleteNotice();
        rebuildTextsAndPreview();
    }
}

} // namespace morvik
