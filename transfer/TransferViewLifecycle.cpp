// The transfer form's start, close, colours, keys and form switch.

#include "data/DataFileFormat.h"
#include "forms/DataFormStart.h"
#include "forms/EditLineBreaks.h"
#include "forms/FormWindowPlace.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/ui/AltKeyText.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "preview/CDlgPreview.h"
#include "settings/CommonSettings.h"
#include "transfer/TransferFieldRules.h"
#include "transfer/TransferFormSettings.h"
#include "transfer/TransferRequesterPrinting.h"
#include "transfer/TransferView.h"
#include "transfer/TransferViewMessages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace morvik {

namespace {

// Command ids handled by registerCommands: HelpCommand opens help, and the other three each go to
// switchToForm, which turns them into a Label value and a switchForm argument.
constexpr int HelpCommand = 3111;
constexpr int AddressFormCommand = 3225;
constexpr int LabelPrintingCommand = 3226;
constexpr int NoshiFormCommand = 3227;

// Registry section used by startDataForm at start and by writeFormWindowPlace on a form switch.
const QString kSection = QStringLiteral("YFurikae");

// Both roles are set so one call colours any widget: edits draw their text with Text, labels with
// WindowText.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

// Used as the in-use test for openFileAtStart and for the print job title.
bool CMorvikView3::fileInUse(const QString& path)
{
    return isDataFileInUse(path);
}

// Services wired to the system shell; tests or callers can build their own instead.
TransferViewServices TransferViewServices::system()
{
    TransferViewServices s;
    s.useSystemShell();
    return s;
}

// buildTemplate must run first, because connectControls and registerCommands use the control
// pointers it fills in controls_.
CMorvikView3::CMorvikView3(platform::Registry& store, TransferViewServices services, QWidget* parent)
    : platform::FormView(QSize(TemplateWidthDlu, TemplateHeightDlu), parent),
      store_(&store),
      services_(std::move(services))
{
    buildTemplate();
    connectControls();
    registerCommands();
}

CMorvikView3::~CMorvikView3()
{
    // onDestroy returns at once if it has already run, so an earlier destroy and this destructor
    // save the form values only once; the values are saved before the preview is taken down.
    onDestroy();
    destroyPreview();
}

int CMorvikView3::runModal(QDialog& dialog)
{
    // When the RunModalDialog hook is set, its result replaces dialog.exec().
    return RunModalDialog ? RunModalDialog(dialog) : dialog.exec();
}

// ---- data exchange ------------------------------------------------------------------

void CMorvikView3::doDataExchange(platform::DataExchange& dx)
{
    TransferFormControls& c = controls_;
    TransferFormState& s = State;
    // Radio index 0 is AsIs and 1 is Rotated, the same ids the button group gives them.
    dx.radio({c.AsIs, c.Rotated}, s.yoshimuki);
    dx.text(c.FilePath, FilePath);
    dx.text(c.Kouzabangou, s.kouzabangou);
    dx.text(c.Kingaku, s.kingaku);
    dx.text(c.Yubinbango, s.yubinbango);
    dx.text(c.Denwabango, s.denwabango);
    dx.text(c.FontName, s.font);
    // The check boxes exchange ints, so the bools go through ints; they are written back only on a
    // save, and on a show the ints carry State into the boxes.
    int yen = s.yenmark ? 1 : 0;
    int jusho = s.printJusho ? 1 : 0;
    int sashidas = s.sashidasFile ? 1 : 0;
    dx.check(c.Yenmark, yen);
    dx.check(c.PrintJusho, jusho);
    dx.check(c.SashidasFile, sashidas);
    if (dx.saveAndValidate()) {
        s.yenmark = yen != 0;
        s.printJusho = jusho != 0;
        s.sashidasFile = sashidas != 0;
    }
}

void CMorvikView3::takeFromControls()
{
    const TransferFormControls& c = controls_;
    // The multi-line edits are not part of doDataExchange, so their text is read here and
    // converted from the edit's line-break form to the member's form.
    State.kanyushamei = memberTextFromEdit(c.Kanyushamei->toPlainText());
    State.tsushinran = memberTextFromEdit(c.Tsushinran->toPlainText());
    State.haraikominin = memberTextFromEdit(c.Haraikominin->toPlainText());
    State.haraikominin2 = memberTextFromEdit(c.Haraikominin2->toPlainText());
    // The page is kept by the page handler; the page edit is not read here.
    updateData(true);
}

void CMorvikView3::showInControls()
{
    const TransferFormControls& c = controls_;
    // While fillingTexts_ is true, the multi-line textChanged handlers in connectControls do
    // nothing, so refilling the texts is not taken as a user edit.
    fillingTexts_ = true;
    const std::array<std::pair<QPlainTextEdit*, const QString*>, 4> texts{{
        {c.Kanyushamei, &State.kanyushamei},
        {c.Tsushinran, &State.tsushinran},
        {c.Haraikominin, &State.haraikominin},
        {c.Haraikominin2, &State.haraikominin2},
    }};
    for (const auto& [edit, member] : texts) {
        const QString shown = editTextFromMember(*member);
        // An edit is rewritten only when its text differs, which avoids a change signal and keeps
        // the cursor of an unchanged edit.
        if (edit->toPlainText() != shown)
            edit->setPlainText(shown);
    }
    fillingTexts_ = false;
    // The one-line edits run their handlers for each text that changes.
    showingValues_ = true;
    // showingValues_ is true only during this call, so the one-line handlers it triggers can tell
    // a shown value from a typed one.
    updateData(false);
    showingValues_ = false;
    // With pageUpdating_ set, onChangeRequesterPage returns early, so writing the page number does
    // not show a requester page again.
    pageUpdating_ = true;
    const QString page = QString::number(State.page);
    if (c.Page->text() != page)
        c.Page->setText(page);
    pageUpdating_ = false;
    // Runs last because it reads sashidasFile and amountState after they are shown.
    paintFields();
}

// The requester fields are read-only while requester printing shows a
// requester, the amount only for a requester with an amount of its own.
void CMorvikView3::paintFields()
{
    const TransferFormControls& c = controls_;
    // Example: with requester printing on and amountState Own, the amount is read-only and blue;
    // with NotANumber it stays editable with a pink background and InvalidKingaku is 1; with
    // printing off, every field is editable in the plain colour.
    const bool on = State.sashidasFile;
    for (QLineEdit* e : {c.Yubinbango, c.Denwabango})
        e->setReadOnly(on);
    for (QPlainTextEdit* e : {c.Haraikominin, c.Haraikominin2})
        e->setReadOnly(on);
    c.Kingaku->setReadOnly(on && State.amountState == AmountState::Own);
    InvalidKingaku = on && State.amountState == AmountState::NotANumber ? 1 : 0;

    const QColor blue(0, 0, 255);
    // The plain colour comes from the view's palette, not the edit's, because the edit's palette
    // may still hold the blue set by an earlier call.
    const QColor plain = palette().color(QPalette::Text);
    setTextColour(c.Yubinbango, on ? blue : plain);
    setTextColour(c.Denwabango, on ? blue : plain);
    setTextColour(c.Haraikominin, on ? blue : plain);
    setTextColour(c.Haraikominin2, on ? blue : plain);
    // Follows the read-only state set above, so it must come after that line.
    setTextColour(c.Kingaku, c.Kingaku->isReadOnly() ? blue : plain);
    QPalette amount = c.Kingaku->palette();
    amount.setColor(QPalette::Base, InvalidKingaku == 1 ? QColor(255, 223, 223) : palette().color(QPalette::Base));
    c.Kingaku->setPalette(amount);

    setTextColour(c.Unicode, QColor(255, 0, 0));
    // The red UNICODE label shows only when the Unicode setting is 1.
    c.Unicode->setVisible(Unicode == 1);
}

// ---- start ----------------------------------------------------------------------------

void CMorvikView3::onInitialUpdate()
{
    platform::FormView::onInitialUpdate();
    platform::Registry& s = store();
    // Supplies the scale, frame borders, version, program folder and overwrite message this form
    // keeps.
    const DataFormStart start = startDataForm(*this, s, common::Version3, kSection, services_);
    BaseScale = start.baseScale;
    FrameBorderX = start.frameBorderX;
    FrameBorderY = start.frameBorderY;
    Version3 = start.version;
    ProgramFolder = start.programFolder;
    UwagakiMessage = start.overwriteMessage;
    Unicode = common::Unicode.read(s);

    // State is loaded before the page controls and edits are shown, since both read it.
    State = TransferFormSettings::load(s);
    enablePageControls(State.sashidasFile);
    showInControls();

    // The callback records the path in the recent list and OpenFilePath before it reads the form
    // file.
    openFileAtStart(s, QStringLiteral("FileYF"), FilePath, controls_.FilePath, &fileInUse, [this] {
        pushRecent(FilePath);
        OpenFilePath = FilePath;
        readTransferFormFile();
    });

    // resume can change sashidasFile and the page, so the page controls and edits are set again
    // from its outcome.
    if (State.sashidasFile) {
        const RequesterPrintingResult r = TransferRequesterPrinting::resume(
            State, requesters_, s, Unicode == 1 ? DataEncoding::Utf16 : DataEncoding::ShiftJis);
        for (const DataMessage& m : r.messages)
            showTransferMessage(this, m);
        enablePageControls(State.sashidasFile);
        if (State.sashidasFile && requesters_.count() > 0) {
            // Example: 5 requesters give a range of 1 to 5.
            controls_.PageSpin->setRange(1, requesters_.count());
            controls_.PageSpin->setPos(State.page);
        }
        showInControls();
    }

    // The preview comes last so that it starts from the final State.
    showTransferPreview();
}

void CMorvikView3::enablePageControls(bool on)
{
    const TransferFormControls& c = controls_;
    for (QWidget* w : std::initializer_list<QWidget*>{c.PageLabel, c.Page, c.PageSpin, c.PagePrev, c.PageNext})
        w->setEnabled(on);
    c.SashidasFile->setChecked(on);
    // When printing is off, the spin is reset to 0..0, under pageUpdating_, so the page edit's
    // change does not show a requester.
    if (!on) {
        pageUpdating_ = true;
        c.PageSpin->setRange(0, 0);
        c.PageSpin->setPos(0);
        pageUpdating_ = false;
    }
}

// ---- close ----------------------------------------------------------------------------

void CMorvikView3::writeFormValues()
{
    // The controls are read first, so edits not yet copied into State are saved too.
    takeFromControls();
    TransferFormSettings::save(State, store());
}

void CMorvikView3::onDestroy()
{
    // Runs once; a second call (for example from the destructor) returns here.
    if (destroyed_)
        return;
    destroyed_ = true;
    // When ImportedFlag is 1, the values are not written on destroy.
    if (ImportedFlag == 1)
        return;
    writeFormValues();
}

// ---- keys and help ---------------------------------------------------------------------

bool CMorvikView3::preTranslateKeyEvent(QKeyEvent* event)
{
    // F1 with Alt goes on to the accelerators, which have no such key.
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_F1
        && !platform::heldWithAlt(event->modifiers())) {
        // The key is consumed (true), so F1 does not reach the accelerators.
        onHelp();
        return true;
    }
    return false;
}

void CMorvikView3::onHelp()
{
    // openHelp returns a problem text, and an empty text means help was shown; with no service, a
    // fixed message is shown.
    const QString problem =
        services_.openHelp ? services_.openHelp(helpTopic()) : QStringLiteral("ヘルプを表示できません。");
    if (!problem.isEmpty())
        platform::messageBox(this, problem, platform::MbButtons::Ok, platform::MbIcon::Information);
}

// ---- form switch ---------------------------------------------------------------------------

void CMorvikView3::switchToForm(int command)
{
    platform::Registry& s = store();
    // The window place is stored, and the preview's onDestroy stores its blocks, before the values
    // are written.
    writeFormWindowPlace(s, kSection, window(), m_pPreview.get());
    destroyPreview();
    writeFormValues();
    // The address form sets Label to 0 and label printing sets it to 1; the noshi form leaves
    // Label as it is.
    if (command == AddressFormCommand)
        common::Label.write(0, s);
    else if (command == LabelPrintingCommand)
        common::Label.write(1, s);
    // The noshi form is switched to with 2, and any other command with 1.
    if (services_.switchForm)
        services_.switchForm(command == NoshiFormCommand ? 2 : 1);
}

// ---- commands ------------------------------------------------------------------------------

void CMorvikView3::registerCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(HelpCommand, [this] { onHelp(); });
    for (int command : {AddressFormCommand, LabelPrintingCommand, NoshiFormCommand})
        map.on(command, [this, command] { switchToForm(command); });
    // Adds the file commands to the same map.
    registerFileCommands();
}

} // namespace morvik
