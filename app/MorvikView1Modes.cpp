// The side being edited (addressee or sender), printing both sides on one
// envelope, and the print-target switch back from label sheets to envelopes.
// Also wires the form's mode, size, page and field controls to their handlers.

#include "app/AddressFormIds.h"
#include "app/FormFieldOrder.h"
#include "app/MorvikView1.h"
#include "platform/registry/Registry.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WaitCursor.h"
#include "settings/FileSettings.h"
#include "settings/LineAttributeFamily.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

using platform::WaitCursor;

// The section that holds the settings shared by both sides and all layouts.
const QString Common = QStringLiteral("Common");
constexpr int PrintAddressCommand = 3225;
constexpr int NoshiFormCommand = 3227;
constexpr int TransferFormCommand = 3228;

// Each question carries the unsaved-edit note. The envelope question carries a second note as
// well.
const QString ToSenderQuestion = UnsavedEditGuard::withNote(QStringLiteral("このまま差出人に切り替えますか？"));
const QString ToAddresseeQuestion = UnsavedEditGuard::withNote(QStringLiteral("このまま宛先に切り替えますか？"));
const QString ToNoshiQuestion
    = UnsavedEditGuard::withNote(QStringLiteral("このまま、のし袋・のし紙印刷に切り替えますか？"));
const QString ToTransferQuestion
    = UnsavedEditGuard::withNote(QStringLiteral("このまま、郵便振替用紙印刷に切り替えますか？"));
const QString ToEnvelopeQuestion = UnsavedEditGuard::withNote(QStringLiteral("このまま宛名印刷に切り替えますか？"),
                                                               QStringLiteral("保存しなければファイルは書き換えられません。"));

} // namespace

void CMorvikView1::registerModeCommands()
{
    // Print-address is enabled only in label mode, since it is the switch back to envelopes.
    commandMap().on(PrintAddressCommand, [this] { onPrintAddress(); });
    commandMap().onUpdate(PrintAddressCommand, [this](platform::CommandUi& ui) { ui.enable(printAddressAvailable()); });
    registerLabelCommands();
    // のし印刷 and 郵便振替用紙印刷 leave the address form: off in copy mode.
    for (const int command : {NoshiFormCommand, TransferFormCommand}) {
        // Form 2 is the のし form and form 3 the transfer form; onSwitchToOtherForm passes the
        // number on to the switchForm service.
        const int form = command == NoshiFormCommand ? 2 : 3;
        commandMap().on(command, [this, form] { onSwitchToOtherForm(form); });
        // This update handler only ever disables. Outside copy mode it leaves the command's state
        // as it is.
        commandMap().onUpdate(command, [this](platform::CommandUi& ui) {
            if (FormState.CopyMode != 0)
                ui.enable(false);
        });
    }

    AddressFormControls& c = FormControls;
    connect(c.SwitchAddressee, &QRadioButton::clicked, this, [this] { onSwitchToAddressee(); });
    connect(c.SwitchSender, &QRadioButton::clicked, this, [this] { onSwitchToSender(); });
    connect(c.BothSides, &QCheckBox::clicked, this, [this] { onToggleSimultaneousPrint(); });
    connect(c.SizeList, &QComboBox::activated, this, [this] { onEnvelopeSizeChange(); });
    // A number field changes by typing or by its arrows; what the form puts
    // into the field itself is not a change of the user's and runs nothing.
    auto onNumber = [this](QLineEdit* field, platform::UpDown* spin, void (CMorvikView1::*handler)()) {
        connect(field, &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(); });
        connect(spin, &platform::UpDown::stepped, this, [this, handler] { (this->*handler)(); });
    };
    onNumber(c.Width, c.WidthSpin, &CMorvikView1::onFreeWidthChange);
    onNumber(c.Length, c.LengthSpin, &CMorvikView1::onFreeLengthChange);
    onNumber(c.Flap, c.FlapSpin, &CMorvikView1::onFlapMarginChange);
    onNumber(c.LabelCount, c.LabelCountSpin, &CMorvikView1::onLabelCountChange);
    onNumber(c.LabelStart, c.LabelStartSpin, &CMorvikView1::onLabelStartChange);
    onNumber(c.Page, c.PageSpin, &CMorvikView1::onPageFieldChange);
    connect(c.UpSideDown, &QCheckBox::clicked, this, [this] { onToggleUpsideDown(); });
    connect(c.PagePrevious, &QPushButton::clicked, this, [this] { onFirstPage(); });
    connect(c.PageNext, &QPushButton::clicked, this, [this] { onLastPage(); });
    connect(c.Torokumei, &QComboBox::activated, this, [this] { onRegisteredNameSelect(); });
    // lineEdit() is null unless the combo box is editable, so Torokumei and the four honorific
    // boxes must be editable when this runs.
    connect(c.Torokumei->lineEdit(), &QLineEdit::textEdited, this, [this] { onRegisteredNameEdit(); });
    connect(c.NewEntry, &QCheckBox::clicked, this, [this] { onNewEntry(); });

    for (QLineEdit* e : {c.Yubin, c.Jusho1, c.Jusho2, c.Kaisha1, c.Kaisha2, c.Mibun, c.Namae, c.Renmei1, c.Renmei2,
                         c.Renmei3, c.Bikou1, c.Bikou2, c.Sonota1, c.Sonota2}) {
        // The id is captured by value, so each field's handler receives that field's own id.
        const int id = controlId(e);
        connect(e, &QLineEdit::textEdited, this, [this, id] { onFieldEdited(id); });
    }
    for (QComboBox* b : {c.Keisho, c.Keisho1, c.Keisho2, c.Keisho3}) {
        const int id = controlId(b);
        connect(b, &QComboBox::activated, this, [this, id] { onHonorificChosen(id); });
        // Choosing from the list and typing into the box both run the same handler.
        connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, id] { onHonorificChosen(id); });
    }
    connect(c.MibunAbove, &QRadioButton::clicked, this, [this] { onTitlePosition(0); });
    connect(c.MibunRight, &QRadioButton::clicked, this, [this] { onTitlePosition(1); });
    connect(c.KeishoIkiSmall, &QCheckBox::clicked, this, [this] { onToggleSmallHonorific(); });
    connect(c.Sashidashibi, &QLineEdit::textEdited, this, [this] { onDateFieldChange(); });
    // Every change of the postcode field, typed or loaded (a page, a record
    // printed, the address list, a found postcode), reaches the control:
    // F3 then searches the new postcode afresh.
    connect(c.Yubin, &QLineEdit::textChanged, this, [this] { startPostcodeSearchAfresh(); });

    // The handlers exist now: the controls the template held back work.
    for (QWidget* w : std::initializer_list<QWidget*>{c.SwitchAddressee, c.SwitchSender, c.BothSides, c.SizeList,
                                                      c.NewEntry})
        w->setEnabled(true);
}

// The two availabilities are opposites: one holds only in label mode, the other only in envelope
// mode.
bool CMorvikView1::printAddressAvailable() const
{
    return Labels.LabelMode != 0;
}

bool CMorvikView1::printLabelAvailable() const
{
    return Labels.LabelMode == 0;
}

// The position is written to Common and to the layout section alike.
void CMorvikView1::storeWindowPlacement(const QString& section)
{
    const QPoint at = window()->pos();
    for (const QString& where : {Common, section}) {
        store_->writeInt(where, QStringLiteral("Window Left"), at.x());
        store_->writeInt(where, QStringLiteral("Window Top"), at.y());
    }
    // The side the preview stands on, so that the next layout brings it up
    // where the user left it.
    if (PreviewWindow) {
        // The preview counts as on the right when its left edge lies right of the main window's
        // left edge. With the window at x 100 and the preview at 900, 1 is written.
        const int rightSide = PreviewWindow->screenLeft() > at.x() ? 1 : 0;
        for (const QString& where : {Common, section})
            store_->writeInt(where, QStringLiteral("Right Side Preview"), rightSide);
    }
}

// Fields are copied by position in FormFieldOrder, so working text i always pairs with order entry
// i. The sender's date goes to slot 10, which fillFromWorkingTexts reads back.
void CMorvikView1::keepWorkingTexts(int side)
{
    const AddressFormFields& f = FormFields;
    if (side == 0) {
        for (std::size_t i = 0; i < FormFieldOrder::Addressee.size(); ++i)
            AddresseeWorkingTexts[i] = f.*FormFieldOrder::Addressee[i];
    } else {
        for (std::size_t i = 0; i < FormFieldOrder::Sender.size(); ++i)
            SenderWorkingTexts[i] = f.*FormFieldOrder::Sender[i];
        SenderWorkingTexts[10] = f.Sashidashibi;
    }
}

// This is the inverse of keepWorkingTexts and uses the same orders and the same slot 10 for the
// date.
void CMorvikView1::fillFromWorkingTexts(int side)
{
    AddressFormFields& f = FormFields;
    if (side == 0) {
        for (std::size_t i = 0; i < FormFieldOrder::Addressee.size(); ++i)
            f.*FormFieldOrder::Addressee[i] = AddresseeWorkingTexts[i];
    } else {
        for (std::size_t i = 0; i < FormFieldOrder::Sender.size(); ++i)
            f.*FormFieldOrder::Sender[i] = SenderWorkingTexts[i];
        f.Sashidashibi = SenderWorkingTexts[10];
    }
}

void CMorvikView1::applySideControls()
{
    const bool sender = FormFields.SwitchNumber == 1;
    const bool label = Labels.LabelMode != 0;
    AddressFormControls& c = FormControls;

    // These controls are shown and enabled only on the addressee side; the Sonota and date set
    // below is the opposite.
    const std::initializer_list<int> addresseeOnly = {
        ids::LabelMibunRow, ids::MibunAbove, ids::MibunRight, ids::LabelRenmei1, ids::LabelRenmei2, ids::LabelRenmei3,
        ids::Renmei1,       ids::Renmei2,    ids::Renmei3,    ids::Keisho,       ids::Keisho1,      ids::Keisho2,
        ids::Keisho3,       ids::LabelRecordFirst + 3,        ids::LabelBikou1,  ids::LabelBikou2,  ids::Bikou1,
        ids::Bikou2};
    for (int id : addresseeOnly)
        if (QWidget* w = control(id)) {
            w->setVisible(!sender);
            w->setEnabled(!sender);
        }
    // The joint names' honorific captions have no id; they go with their boxes.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("敬称 ")))
            l->setVisible(!sender);
    for (int id : {ids::LabelSonota1, ids::LabelSonota2, ids::LabelSashidashibi, ids::Sonota1, ids::Sonota2,
                   ids::Sashidashibi})
        if (QWidget* w = control(id)) {
            w->setVisible(sender);
            w->setEnabled(sender);
        }
    if (sender) {
        c.KeishoIkiSmall->hide();
        // On the sender side both-sides print can't be changed, and upside-down is locked while
        // both sides print together.
        c.BothSides->setEnabled(false);
        if (FormFields.ASDojiPrint != 0)
            c.UpSideDown->setEnabled(false);
        // The sender always gets page navigation.
        for (int id : {ids::LabelPage, ids::Page, ids::PageSpin, ids::PagePrevious, ids::PageNext})
            if (QWidget* w = control(id))
                w->show();
        enableNavigation(true);
    } else {
        c.UpSideDown->setEnabled(true);
        c.BothSides->setEnabled(true);
        // Both-sides print is an envelope option, so it is hidden in label mode.
        c.BothSides->setVisible(!label);
        updateSmallHonorificBox();
    }
}

// Returns false when the user declines the question. The side then stays and gets a fresh preview.
// On true the dirty flag is cleared and the fields are taken again.
bool CMorvikView1::beginSideSwitch(int from, const QString& question)
{
    AddressFormFields& f = FormFields;
    updateData(true);
    // SwitchNumber is set back to the side being left after each take, because the take may have
    // read the radio button the user just clicked.
    f.SwitchNumber = from;

    // The preview is destroyed before the question; a decline builds a new one.
    destroyPreviewWindow();
    // With no file in use, the file-made flag is set before leaving.
    if (f.FilePathText == noFileText())
        FormState.FileSakuseiKeiken = 1;
    // The side's typing is kept as its working texts, so it comes back when
    // the user returns (the addressee's prints beside the sender meanwhile).
    keepWorkingTexts(from);

    if (!askBeforeLeaving(question, UnsavedEditGuard::FileRule::NeedsFile)) {
        f.SwitchNumber = from;
        QRadioButton* stay = from == 0 ? FormControls.SwitchAddressee : FormControls.SwitchSender;
        // The radio's signals are blocked, so checking it again does not start a switch.
        const QSignalBlocker block(stay);
        stay->setChecked(true);
        stay->setFocus();
        // The side stays as it was, in a new preview that shows (and
        // prints) what the form holds.
        placePreviewWindow();
        pushSettingsToPreview();
        rebuildTextsAndPreview();
        return false;
    }
    FormState.FormDirty = 0;
    updateData(true);
    f.SwitchNumber = from;
    return true;
}

void CMorvikView1::showEditedSidePage()
{
    // Only while the side left has no file: its fields are not the ones shown.
    const QString& otherPath = FormFields.SwitchNumber == 0 ? SenderPath : AddressPath;
    // The lambda receives the side being edited with its path, page, page table and field order.
    withEditedSide([&](auto side) {
        if (fileInUse(otherPath) || !fileInUse(side.path))
            return;
        const int page = side.page;
        // Pages outside 1 to the table's capacity show nothing, which also guards the page - 1
        // index below.
        if (page < 1 || page > decltype(side)::Table::Capacity)
            return;
        const auto& row = side.pageTable[page - 1];
        const auto& order = decltype(side)::Traits::FieldOrder;
        for (std::size_t i = 0; i < order.size(); ++i)
            FormFields.*order[i] = row[i];
        {
            // The page field's signals are blocked while the fields are put back into the
            // controls.
            const QSignalBlocker block(FormControls.Page);
            updateData(false);
        }
        // The page shown is a record load: the layouts draw its texts.
        rebuildTextsAndPreview();
    });
}

void CMorvikView1::storeSharedEnvelopeValues()
{
    const AddressFormFields& f = FormFields;
    platform::Registry& s = *store_;
    const QString& section = LayoutSectionName;
    // Width and length are written only for a free size; every other size keeps its stored values.
    if (Envelope.freeSize) {
        s.writeInt(section, QStringLiteral("FutoHaba"), f.FutoHaba);
        s.writeInt(section, QStringLiteral("FutoNagasa"), f.FutoNagasa);
    }
    s.writeInt(section, QStringLiteral("ASDojiPrint"), f.ASDojiPrint);
    s.writeInt(section, QStringLiteral("Futa"), f.Futa);
}

void CMorvikView1::enterSide(int side)
{
    AddressFormFields& f = FormFields;
    f.SwitchNumber = side;
    // The side is saved at once under the key that readCommonSettings reads at the next start.
    store_->writeInt(Common, QStringLiteral("SwitchNumber"), side);
    f.NewEntry = 0;
    {
        // The registered-name list is emptied with its signals blocked, so no select handler runs
        // on the cleared list.
        const QSignalBlocker block(FormControls.Torokumei);
        FormControls.Torokumei->clear();
    }
    fillFromWorkingTexts(side);
    // A side starts with one page until its file is read.
    FormControls.PageSpin->setRange(1, 1);
    f.PageNumber = 1;
}

void CMorvikView1::onSwitchToSender()
{
    AddressFormFields& f = FormFields;
    platform::Registry& s = *store_;
    // Clicking the side already shown does nothing.
    if (f.SwitchNumber == 1)
        return;
    if (!beginSideSwitch(0, ToSenderQuestion))
        return;

    const QString& section = LayoutSectionName;
    if (Labels.LabelMode == 0) {
        storeSharedEnvelopeValues();
        // The envelope's orientation goes to the sender only when the sender already has a stored
        // nonzero one. The sender then also writes across, and orientation 2 also turns the
        // sender's international style off.
        if (FormSettings.FutoMuki > 0 && s.readInt(section, QStringLiteral("S FutoMuki"), 0) != 0) {
            s.writeInt(section, QStringLiteral("S FutoMuki"), FormSettings.FutoMuki);
            FormSettings.SMojiMuki = 1;
            s.writeInt(section, QStringLiteral("S MojiMuki"), 1);
            if (FormSettings.FutoMuki == 2)
                s.writeInt(section, QStringLiteral("S Kokusai"), 0);
        }
        // A writing-across addressee that prints together with the sender makes the sender write
        // across too.
        if (FormSettings.AMojiMuki == 1 && f.ASDojiPrint != 0) {
            FormSettings.SMojiMuki = 1;
            s.writeInt(section, QStringLiteral("S MojiMuki"), 1);
        }
        s.writeInt(section, QStringLiteral("A UpsideDown"), f.UpSideDown);
    }
    s.writeInt(section, QStringLiteral("A Mibun"), f.MibunPosition);
    s.writeInt(Common, QStringLiteral("Keisho Iki Small"), f.KeishoIkiSmall);

    s.writeString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), f.FilePathText);
    if (f.NewEntry == 0) {
        const auto& map = Tables.PageToRowMap;
        const int page = Pages.AddressPage;
        // The saved page is the file row the page maps to. With a map of {4, 2, 9}, page 1 saves
        // 4, and page 5, beyond the map's three entries, saves 5 unchanged.
        const int row = page >= 1 && page <= static_cast<int>(map.size()) ? map[page - 1] : page;
        s.writeInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), row);
    }
    // The addressee's value is saved before the switch, and the sender's is read back after it.
    s.writeInt(Common, QStringLiteral("A TorokumeiTensha"), OperationOptions.SideTorokumeiTensha);
    // The side is entered first, then its texts go into the controls, and only then are the
    // controls rearranged for it.
    enterSide(1);
    {
        const QSignalBlocker block(FormControls.Page);
        updateData(false);
    }
    applySideControls();

    if (Labels.LabelMode == 0) {
        FormState.OneRecordPrint = 1;
        FormState.OneRecordPrintAvailable = 0;
        FormState.SideNoteOnFace = 0;
    }
    OperationOptions.SideTorokumeiTensha = s.readInt(Common, QStringLiteral("S TorokumeiTensha"), 6);

    // In label mode the sender starts at a label count of 1, within a range of 1 to 3000.
    if (Labels.LabelMode != 0) {
        loadLabelSettings();
        f.LabelCount = 1;
        FormControls.LabelCountSpin->setRange(1, 3000);
        FormControls.LabelCountSpin->setPos(1);
    } else {
        loadEnvelopeSettings();
    }
    if (services_.rebuildRecentFileMenu)
        services_.rebuildRecentFileMenu();
    // This runs last, after the settings are loaded, so the page it shows is not overwritten.
    showEditedSidePage();
}

void CMorvikView1::onSwitchToAddressee()
{
    AddressFormFields& f = FormFields;
    platform::Registry& s = *store_;
    if (f.SwitchNumber == 0)
        return;
    if (!beginSideSwitch(1, ToAddresseeQuestion))
        return;

    const QString& section = LayoutSectionName;
    if (Labels.LabelMode == 0) {
        storeSharedEnvelopeValues();
        if (FormSettings.FutoMuki > 0 && s.readInt(section, QStringLiteral("A FutoMuki"), 0) != 0)
            s.writeInt(section, QStringLiteral("A FutoMuki"), FormSettings.FutoMuki);
        s.writeInt(section, QStringLiteral("S UpsideDown"), f.UpSideDown);
        s.writeInt(section, QStringLiteral("S Date"), FormSettings.SenderDate);
        // The date text is saved only when the sender date is in use.
        if (FormSettings.SenderDate == 1)
            s.writeString(section, QStringLiteral("S DateMoji"), f.Sashidashibi);
    }

    s.writeString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), f.FilePathText);
    // The sender's page is saved as it is, without the page map used for the addressee.
    if (f.NewEntry == 0)
        s.writeInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), Pages.SenderPage);
    s.writeInt(Common, QStringLiteral("S TorokumeiTensha"), OperationOptions.SideTorokumeiTensha);
    // Both pages return to 1 and the page map is reset, as the addressee file is read afresh.
    enterSide(0);
    Pages.AddressPage = 1;
    Pages.SenderPage = 1;
    Tables.resetPageMap();
    // These are the same addressee settings, with the same defaults, that applyModeVisibility
    // reads at start.
    f.KeishoIkiSmall = s.readInt(Common, QStringLiteral("Keisho Iki Small"), 0);
    OperationOptions.SideTorokumeiTensha = s.readInt(Common, QStringLiteral("A TorokumeiTensha"), 6);
    FormSettings.ListPrintPageYoshiMuki = s.readInt(Common, QStringLiteral("A ListPrintPageYoshiMuki"), 0);
    FormSettings.ListPrintPageBikou1 = s.readInt(Common, QStringLiteral("A ListPrintPageBikou1"), 0);
    FormSettings.ListPrintPageBikou2 = s.readInt(Common, QStringLiteral("A ListPrintPageBikou2"), 0);
    {
        const QSignalBlocker block(FormControls.Page);
        updateData(false);
    }
    applySideControls();
    if (Labels.LabelMode == 0)
        FormState.OneRecordPrintAvailable = 1;

    if (Labels.LabelMode != 0) {
        loadLabelSettings();
    } else {
        loadEnvelopeSettings();
    }
    if (services_.rebuildRecentFileMenu)
        services_.rebuildRecentFileMenu();
    showEditedSidePage();
}

void CMorvikView1::onToggleSimultaneousPrint()
{
    AddressFormFields& f = FormFields;
    platform::Registry& s = *store_;
    const QString& section = LayoutSectionName;
    // Flips between 0 and 1; any nonzero value becomes 0.
    f.ASDojiPrint = f.ASDojiPrint == 0 ? 1 : 0;

    if (f.ASDojiPrint == 1) {
        // The combined print shows the unsaved form.
        const int page = Pages.AddressPage;
        if (page >= 1 && page <= AddressRecordTable::Capacity) {
            AddressRecord& r = Tables.AddressTable[page - 1];
            // The loop starts at 1, so entry 0 of the page's row keeps its table value, and only
            // pages within the table's capacity are written.
            for (std::size_t i = 1; i < FormFieldOrder::Addressee.size(); ++i)
                r[i] = f.*FormFieldOrder::Addressee[i];
        }

        LayoutValues& v = Envelope.values;
        v.sYubinIchi = s.readInt(section, QStringLiteral("S YubinIchi"), 1);
        FormSettings.SMojiMuki = s.readInt(section, QStringLiteral("S MojiMuki"), 0);
        // A writing-across addressee forces the sender to write across. A stored sender postcode
        // position of 2 is then turned into 1, in memory and in the store.
        if (FormSettings.AMojiMuki == 1) {
            FormSettings.SMojiMuki = 1;
            if (v.sYubinIchi == 2) {
                v.sYubinIchi = 1;
                s.writeInt(section, QStringLiteral("S YubinIchi"), 1);
            }
        } else {
            v.sYokoCenter = s.readInt(section, QStringLiteral("S YokoCenter"), 0);
        }
        Envelope.sMojiMuki = FormSettings.SMojiMuki;
        v.sZipSmall = s.readInt(section, QStringLiteral("S ZipSmall"), 0);
        v.sZipYokoStyle = s.readInt(section, QStringLiteral("S ZipYokoStyle"), 0);
        v.sYubinWakuPrint = s.readInt(section, QStringLiteral("S YubinwakuPrint"), 0);
        v.sZipLine = s.readInt(section, QStringLiteral("S ZipLine"), 0);
        v.aSashidasOnaji = s.readInt(section, QStringLiteral("A SashidasOnaji"), 0);
        // The sender's own postcode frame is read only when the addressee's frame is not shared
        // with it.
        if (v.aSashidasOnaji == 0) {
            v.sFrame.shape = s.readInt(section, QStringLiteral("S YubinwakuShape"), 0);
            v.sFrame.colorChoice = s.readInt(section, QStringLiteral("S YubinwakuColor"), 0);
            v.sFrame.fill = s.readInt(section, QStringLiteral("S YubinwakuNuritsubushi"), 0);
            v.sFrame.noFrame = s.readInt(section, QStringLiteral("S YubinwakuWakunashi"), 0);
            v.sFrame.color = s.readInt(section, QStringLiteral("S YubinwakuIro"), 255);
            v.sFrame.background = s.readInt(section, QStringLiteral("S YubinwakuBG"), 16777215);
        }
        Envelope.senderFrame = v.senderFrameInUse();
        v.sDate = s.readInt(section, QStringLiteral("S Date"), 0);
        FormSettings.SenderDate = v.sDate;
        v.sDateType = s.readInt(section, QStringLiteral("S DateType"), 0);
        v.sDateTypeNen = s.readInt(section, QStringLiteral("S DateTypeNen"), 0);
        v.sDateSize = s.readInt(section, QStringLiteral("S DateSize"), 16);
        v.sDateCharSet = s.readInt(section, QStringLiteral("S DateCharSet"), 128);
        v.sDateFont = s.readString(section, QStringLiteral("S DateFont"), QStringLiteral("ＭＳ ゴシック"));
        v.sDateColor = s.readInt(section, QStringLiteral("S DateColor"), 0);

        // International style wins first; otherwise a sender writing across gets horizontal
        // writing and any other value gets vertical.
        const WritingStyle style = FormSettings.Kokusai != 0      ? WritingStyle::Kokusai
                                   : FormSettings.SMojiMuki == 1 ? WritingStyle::Yokogaki
                                                                 : WritingStyle::Tategaki;
        LineAttributeFamily::load(s, section, Party::Sender, style, f.FutoSize, Labels.LabelMode != 0,
                                  Envelope.senderAttributes);
        Envelope.senderAttributesLoaded = true;

        // The sender list of old versions: "00", "01", … and the one chosen
        // by "Number", counted from the end.
        QStringList legacy;
        // Up to 100 entries are read, stopping at the first empty one, so a gap hides every later
        // entry.
        for (int n = 0; n < 100; ++n) {
            const QString entry = s.readString(QStringLiteral("FileSashidas"), files::sashidasNumberedName(n));
            if (entry.isEmpty())
                break;
            legacy << entry;
        }
        if (!legacy.isEmpty()) {
            const int number = s.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Number"), 0);
            // An invalid choice keeps the sender file already in use instead
            // of dropping it.
            if (number >= 1 && number <= legacy.size())
                SenderPath = legacy.at(legacy.size() - number);
            if (fileInUse(SenderPath) && services_.readSenderFile) {
                // The record count is kept around the sender read, so reading the sender file does
                // not change the addressee's count.
                const int count = Pages.RecordCount;
                services_.readSenderFile(*this);
                Pages.RecordCount = count;
            }
        }
    }

    // In both directions of the toggle, the print date is rebuilt when the sender date is in use,
    // and the preview is made anew.
    if (Envelope.values.sDate == 1)
        BuildPrintDate();
    makePreviewAnew();
}

void CMorvikView1::onSwitchToOtherForm(int form)
{
    if (!askBeforeLeaving(form == 2 ? ToNoshiQuestion : ToTransferQuestion,
                          UnsavedEditGuard::FileRule::NeedsFile))
        return;
    {
        // The wait cursor lasts to the end of this block, through the take, the store and the
        // preview teardown.
        const WaitCursor wait;
        FormState.FormDirty = 0;
        updateData(true);
        // The layout left keeps the main window's place and the preview's
        // side; the rest of the form's state is written as its view goes.
        storeWindowPlacement(LayoutSectionName);
        destroyPreviewWindow();
    }
    // Without a frame to replace it the form stays, with its preview back.
    if (!services_.switchForm || !services_.switchForm(form))
        makePreviewAnew();
}

void CMorvikView1::onPrintAddress()
{
    // Only a label-mode form switches back to envelopes.
    if (Labels.LabelMode == 0)
        return;
    if (!askBeforeLeaving(ToEnvelopeQuestion, UnsavedEditGuard::FileRule::NeedsFile))
        return;
    FormState.FormDirty = 0;
    updateData(true);
    // The title position is saved only from the addressee side.
    if (FormFields.SwitchNumber == 0)
        store_->writeInt(LayoutSectionName, QStringLiteral("A Mibun"), FormFields.MibunPosition);
    storeWindowPlacement(LayoutSectionName);
    destroyPreviewWindow();
    // Label mode is turned off in memory and in the store, so the next start opens on envelopes.
    Labels.LabelMode = 0;
    store_->writeInt(Common, QStringLiteral("Label"), 0);

    // Every id from the first to the last label-sheet control is hidden, including ids between
    // them that have no control of their own.
    for (int id = ids::LabelSheetFirst; id <= ids::LabelSheetLast; ++id)
        if (QWidget* w = control(id))
            w->hide();
    for (int id : {ids::LabelCount, ids::LabelCountSpin, ids::LabelStart, ids::LabelStartSpin})
        if (QWidget* w = control(id))
            w->hide();
    // These controls are only shown here; their enabled state stays as it was set earlier.
    for (int id : {ids::BothSides, ids::LabelSizeGroup, ids::SizeList, ids::LabelWidth, ids::Width, ids::WidthSpin,
                   ids::LabelWidthUnit, ids::LabelLength, ids::Length, ids::LengthSpin, ids::LabelLengthUnit,
                   ids::UpSideDown, ids::LabelFlap, ids::Flap, ids::FlapSpin, ids::LabelFlapUnit})
        if (QWidget* w = control(id))
            w->show();
    FormControls.PageCaption->setText(QStringLiteral("ページ番号(&P)"));
    // The envelope settings load last, after the controls are shown and captioned.
    loadEnvelopeSettings();
}

} // namespace morvik
