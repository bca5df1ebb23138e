// Moving through the records of the current side (page field, "<<", ">>",
// the registered-name list) and the new-entry box, each protected by the
// unsaved-edit question.

#include "app/AddressFormIds.h"
#include "app/FormFieldOrder.h"
#include "app/HonorificLists.h"
#include "app/MorvikView1.h"
#include "app/PageNavigation.h"
#include "data/AddressRecord.h"
#include "data/SenderRecord.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

const QString PageQuestion = UnsavedEditGuard::withNote(QStringLiteral("このままページを切り替えますか？"));
const QString NewEntryQuestion = UnsavedEditGuard::withNote(QStringLiteral("このまま新規入力に切り替えますか？"));
const QString BackToPageQuestion = QStringLiteral("このまま元のページに戻りますか？");
const QString ClearFieldsQuestion = QStringLiteral("各欄のデータを消去していいですか？");

} // namespace

// Wraps the dirty-edit dialog in an asker for UnsavedEditGuard::run, along with the dirty flag,
// the warning option, whether a data file is in use and the file rule, and returns true only when
// the outcome is Proceed. The beep is handed to run as a callback, so whether it sounds is decided
// there.
bool CMorvikView1::askBeforeLeaving(const QString& question, UnsavedEditGuard::FileRule rule)
{
    // Each question builds a fresh dialog bound to store_. The reply pairs the answer (Accepted
    // means yes) with whether the dialog's m_nNoShow field came back nonzero.
    const UnsavedEditGuard::Asker ask = [this](const QString& message) {
        DlgSosaOptionDirty dialog(this);
        dialog.setRegistry(store_);
        dialog.m_strQuestion = message;
        const bool yes = runModal(dialog) == QDialog::Accepted;
        return UnsavedEditGuard::Reply{yes, dialog.m_nNoShow != 0};
    };
    return UnsavedEditGuard::run(FormState.FormDirty, OperationOptions.DirtyWarning,
                                 fileInUse(FormFields.FilePathText), rule, question, ask,
                                 [] { platform::beep(platform::BeepSound::Question); })
           == UnsavedEditGuard::Outcome::Proceed;
}

void CMorvikView1::setPageControls(int page)
{
    FormFields.PageNumber = page;
    // Only typing and the arrows run the page handler, so the form can show
    // a page number without the handler seeing it as a change.
    const QSignalBlocker block(FormControls.Page);
    FormControls.PageSpin->setPos(page);
    // The text is rewritten only when it differs, so a field that already reads the page number is
    // left untouched.
    if (FormControls.Page->text() != QString::number(page))
        FormControls.Page->setText(QString::number(page));
}

void CMorvikView1::enableNavigation(bool enabled)
{
    // Ids for which control() returns null are skipped.
    for (int id : {ids::LabelPage, ids::Page, ids::PageSpin, ids::PagePrevious, ids::PageNext})
        if (QWidget* w = control(id))
            w->setEnabled(enabled);
}

void CMorvikView1::updateSmallHonorificBox()
{
    const AddressFormFields& f = FormFields;
    // Only the addressee side (SwitchNumber 0) can show the small box, and only when the four
    // honorifics and the Kokusai setting pass smallHonorificOffered.
    const bool offered = f.SwitchNumber == 0
                         && HonorificLists::smallHonorificOffered({f.Keisho, f.Keisho1, f.Keisho2, f.Keisho3},
                                                                  FormSettings.Kokusai != 0);
    FormControls.KeishoIkiSmall->setVisible(offered);
}

// Copies one table row into FormFields through the member-pointer order, pushes the fields to the
// controls, syncs the registered-name list and RegisteredNameIndex, then rebuilds the texts and
// preview.
void CMorvikView1::loadPage(int page)
{
    AddressFormFields& f = FormFields;
    const bool addressee = f.SwitchNumber == 0;
    // A page the tables do not reach changes nothing; page 0 (the side's
    // last record was just deleted) shows an empty record.
    if (page > AddressFormTables::Rows)
        return;
    // Page 3 reads row 2. Page 0 gives row 0, which then only feeds RegisteredNameIndex, because
    // the record comes from the local empty one.
    const int row = std::max(page - 1, 0);
    // A file may hold longer fields than the form takes; the form shows them
    // cut to its limit (the read has told the user so).
    if (addressee) {
        const AddressRecord empty{};
        // Binding page 0 to a default-built record means the table is never indexed at −1.
        const AddressRecord& r = page >= 1 ? Tables.AddressTable[row] : empty;
        // Field i of the record goes to the member at position i of the order, cut to
        // inputLimit(i).
        for (std::size_t i = 0; i < FormFieldOrder::Addressee.size(); ++i)
            f.*FormFieldOrder::Addressee[i] = r[i].left(AddressRecord::inputLimit(static_cast<int>(i)));
    } else {
        const SenderRecord empty{};
        const SenderRecord& r = page >= 1 ? Tables.SenderTable[row] : empty;
        for (std::size_t i = 0; i < FormFieldOrder::Sender.size(); ++i)
            f.*FormFieldOrder::Sender[i] = r[i].left(SenderRecord::inputLimit(static_cast<int>(i)));
    }
    {
        const QSignalBlocker block(FormControls.Page);
        // updateData(false) writes the fields into the controls; blocking Page keeps that write
        // from reaching the page handler.
        updateData(false);
    }
    {
        const QSignalBlocker block(FormControls.Torokumei);
        // The list index is set only when the page falls inside the list. The edit text is always
        // set, so page 0 or a list shorter than the table still shows f.Torokumei.
        if (page >= 1 && page <= FormControls.Torokumei->count())
            FormControls.Torokumei->setCurrentIndex(page - 1);
        FormControls.Torokumei->setEditText(f.Torokumei);
    }
    // onRegisteredNameSelect restores this index when the user declines to leave.
    Pages.RegisteredNameIndex = static_cast<int>(row);
    if (addressee)
        updateSmallHonorificBox();
    rebuildTextsAndPreview();
}

void CMorvikView1::onPageFieldChange()
{
    // A reference, so assigning current updates the stored page of whichever side is shown.
    int& current = FormFields.SwitchNumber == 0 ? Pages.AddressPage : Pages.SenderPage;
    if (!askBeforeLeaving(PageQuestion, UnsavedEditGuard::FileRule::Always)) {
        setPageControls(current);
        return;
    }
    // The flag is cleared as soon as the user agrees, even if the returns below then load nothing.
    FormState.FormDirty = 0;
    if (!PreviewWindow)
        return;
    const std::optional<int> page = PageNavigation::fromPageField(FormControls.Page->text().trimmed().toInt(),
                                                                  Pages.RecordCount);
    if (!page)
        return;  // no records: nothing to show
    current = *page;
    // The field is rewritten only when the typed text differs from the page fromPageField settled
    // on; for example, "05" is shown again as "5".
    if (FormControls.Page->text().trimmed() != QString::number(*page))
        setPageControls(*page);
    FormFields.PageNumber = *page;
    // Moving to a stored record leaves new-entry mode, and the box is unchecked to match the flag.
    if (FormFields.NewEntry != 0) {
        FormFields.NewEntry = 0;
        FormControls.NewEntry->setChecked(false);
    }
    loadPage(*page);
}

void CMorvikView1::onFirstPage()
{
    goToEndPage(&PageNavigation::first);
}

void CMorvikView1::onLastPage()
{
    goToEndPage(&PageNavigation::last);
}

// Shared by the "<<" and ">>" handlers; target maps the record count to a page, or to nothing when
// there is none.
void CMorvikView1::goToEndPage(std::optional<int> (*target)(int recordCount))
{
    if (!askBeforeLeaving(PageQuestion, UnsavedEditGuard::FileRule::Always))
        return;
    FormState.FormDirty = 0;
    // New-entry mode is left before the record check, so with zero records the box is still
    // cleared although no page loads.
    if (FormFields.NewEntry != 0) {
        FormFields.NewEntry = 0;
        FormControls.NewEntry->setChecked(false);
    }
    const std::optional<int> page = target(Pages.RecordCount);
    if (!page)
        return;  // no records: there is no end page, and no row −1 to read
    (FormFields.SwitchNumber == 0 ? Pages.AddressPage : Pages.SenderPage) = *page;
    setPageControls(*page);
    loadPage(*page);
}

void CMorvikView1::onRegisteredNameSelect()
{
    QComboBox* list = FormControls.Torokumei;
    if (!askBeforeLeaving(PageQuestion, UnsavedEditGuard::FileRule::Always)) {
        // The blocker keeps the restored selection from re-entering this handler.
        const QSignalBlocker block(list);
        list->setCurrentIndex(Pages.RegisteredNameIndex);
        return;
    }
    FormState.FormDirty = 0;
    const std::optional<int> page = PageNavigation::fromListIndex(list->currentIndex(), Pages.RecordCount);
    if (!page)
        return;
    // List item n−1 is page n; choosing the third name gives page 3 and index 2.
    Pages.RegisteredNameIndex = *page - 1;
    (FormFields.SwitchNumber == 0 ? Pages.AddressPage : Pages.SenderPage) = *page;
    setPageControls(*page);
    loadPage(*page);
}

void CMorvikView1::onRegisteredNameEdit()
{
    FormState.FormDirty = 1;
    // Typing in the list's edit box marks the form dirty and keeps the name within FieldMax.
    FormFields.Torokumei = FormFieldRules::cut(FormControls.Torokumei->currentText(), FormFieldRules::FieldMax);
}

void CMorvikView1::emptyFieldsForNewEntry()
{
    AddressFormFields& f = FormFields;
    if (f.SwitchNumber == 0) {
        // The loop starts at position 1 and so leaves the first addressee field alone. Torokumei
        // is cleared below for both sides.
        for (std::size_t i = 1; i < FormFieldOrder::Addressee.size(); ++i)
            f.*FormFieldOrder::Addressee[i] = QString();
        // All four honorifics are reset to the default entry of the main list.
        const QString sama = HonorificLists::main().at(HonorificLists::DefaultIndex);
        f.Keisho = f.Keisho1 = f.Keisho2 = f.Keisho3 = sama;
    } else {
        for (const FormFieldOrder::Field field : FormFieldOrder::Sender)
            f.*field = QString();
    }
    f.Torokumei.clear();
    {
        const QSignalBlocker block(FormControls.Page);
        updateData(false);
    }
    const QSignalBlocker block(FormControls.Torokumei);
    FormControls.Torokumei->setEditText(QString());
    if (f.SwitchNumber == 0)
        updateSmallHonorificBox();
}

void CMorvikView1::onNewEntry()
{
    AddressFormFields& f = FormFields;
    platform::Registry& s = *store_;
    // Holds the flag from before the click: off means the box is being turned on, on means it is
    // being turned off.
    const bool wasOn = f.NewEntry != 0;

    if (!wasOn) {
        if (!askBeforeLeaving(NewEntryQuestion, UnsavedEditGuard::FileRule::Always)) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(false);
            f.NewEntry = 0;
            FormState.FormDirty = 0;
            return;
        }
        f.NewEntry = 1;
        FormState.FormDirty = 0;
        FormControls.Yubin->setFocus();
        if (f.SwitchNumber == 0) {
            const int page = Pages.AddressPage;
            const auto& map = Tables.PageToRowMap;
            // The addressee page is saved as a row through PageToRowMap when it is inside the map,
            // otherwise as is; with the map {4, 7}, page 2 stores 7 and page 0 stores 0.
            const int row = page >= 1 && page <= static_cast<int>(map.size()) ? map[page - 1] : page;
            s.writeInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), row);
            f.PageNumber = page;
        } else {
            // The sender page is saved without mapping.
            s.writeInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), Pages.SenderPage);
            f.PageNumber = Pages.SenderPage;
        }
        emptyFieldsForNewEntry();
        rebuildTextsAndPreview();
        return;
    }

    // With a data file open, turning the box off returns to the page saved when new entry began.
    if (fileInUse(f.FilePathText)) {
        if (!askBeforeLeaving(BackToPageQuestion, UnsavedEditGuard::FileRule::Always)) {
            const QSignalBlocker block(FormControls.NewEntry);
            FormControls.NewEntry->setChecked(true);
            return;
        }
        f.NewEntry = 0;
        const bool addressee = f.SwitchNumber == 0;
        // Reading with a default of 1 and taking the max means a missing or 0 entry both give page
        // 1.
        const int page = std::max(1, s.readInt(addressee ? QStringLiteral("FileAtesaki") : QStringLiteral("FileSashidas"),
                                               QStringLiteral("Page"), 1));
        (addressee ? Pages.AddressPage : Pages.SenderPage) = page;
        // A dirty form rereads the side's file through the service callbacks. A clean one refills
        // the list from column 0 of the table and loads the saved page.
        if (FormState.FormDirty != 0) {
            // The typed record is dropped: the file is read again.
            if (addressee && services_.readAddressFile)
                services_.readAddressFile(*this);
            else if (!addressee && services_.readSenderFile)
                services_.readSenderFile(*this);
        } else {
            QComboBox* list = FormControls.Torokumei;
            const QSignalBlocker block(list);
            list->clear();
            if (addressee) {
                for (int i = 0, n = Tables.AddressTable.count(); i < n; ++i)
                    list->addItem(Tables.AddressTable[i][0]);
            } else {
                for (int i = 0, n = Tables.SenderTable.count(); i < n; ++i)
                    list->addItem(Tables.SenderTable[i][0]);
            }
            setPageControls(page);
            loadPage(page);
        }
        rebuildTextsAndPreview();
        // Cleared after the reread or reload, since the form now matches the stored data.
        FormState.FormDirty = 0;
        return;
    }

    // Without a data file the form stays in new-entry mode; the box only
    // empties the fields.
    if (!askBeforeLeaving(ClearFieldsQuestion, UnsavedEditGuard::FileRule::Always)) {
        const QSignalBlocker block(FormControls.NewEntry);
        FormControls.NewEntry->setChecked(true);
        return;
    }
    FormState.FormDirty = 0;
    FormControls.Yubin->setFocus();
    emptyFieldsForNewEntry();
    // The click unchecked the box; the flag and the box are set back on, with the blocker keeping
    // this from re-entering the handler.
    f.NewEntry = 1;
    {
        const QSignalBlocker block(FormControls.NewEntry);
        FormControls.NewEntry->setChecked(true);
    }
    rebuildTextsAndPreview();
}

} // namespace morvik
