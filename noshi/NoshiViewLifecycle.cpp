// The noshi form's start, close, keys, timers and form switch.

#include "forms/DataFormStart.h"
#include "forms/EditLineBreaks.h"
#include "forms/FormWindowPlace.h"
#include "noshi/NoshiPaperSize.h"
#include "noshi/NoshiSettings.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/ui/AltKeyText.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "settings/CommonSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace morvik {

namespace {

// Command identifiers that registerCommands binds to help and the form switch.
constexpr int HelpCommand = 3111;
constexpr int PrintAddressCommand = 3225;
constexpr int PrintLabelCommand = 3226;
constexpr int TransferFormCommand = 3228;

} // namespace

// Stored as the file path to mean that no file is used.
QString CMorvikView2::noFileText()
{
    return QStringLiteral("ファイルを使用しない");
}

// For example, "" and the marker give false, and "a.nos" gives true.
bool CMorvikView2::fileInUse(const QString& path)
{
    return !path.isEmpty() && path != noFileText();
}

NoshiViewServices NoshiViewServices::system()
{
    NoshiViewServices s;
    s.useSystemShell();
    return s;
}

// The timer set routes each expiry to onTimer. Controls are built before they are connected and
// before commands are registered.
CMorvikView2::CMorvikView2(platform::Registry& store, NoshiViewServices services, QWidget* parent)
    : platform::FormView(QSize(TemplateWidthDlu, TemplateHeightDlu), parent),
      store_(&store),
      services_(std::move(services))
{
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);
    buildTemplate();
    connectControls();
    registerCommands();
}

// onDestroy is guarded, so a run of it that already happened makes this call do nothing before the
// preview is destroyed.
CMorvikView2::~CMorvikView2()
{
    onDestroy();
    destroyPreview();
}

int CMorvikView2::runModal(QDialog& dialog)
{
    // The RunModalDialog hook, when set, replaces exec.
    return RunModalDialog ? RunModalDialog(dialog) : dialog.exec();
}

// ---- data exchange ------------------------------------------------------------------

void CMorvikView2::doDataExchange(platform::DataExchange& dx)
{
    // Maps fields and State in both directions. Frame texts are left out because takeFromControls
    // and showInControls convert their line breaks.
    NoshiFormControls& c = controls_;
    NoshiFormState& s = State;
    dx.number(c.Haba, s.haba);
    dx.number(c.Nagasa, s.nagasa);
    dx.number(c.Futa, s.futa);
    QList<QAbstractButton*> muki;
    for (QRadioButton* r : c.Muki)
        muki << r;
    dx.radio(muki, s.muki);
    dx.text(c.FilePath, s.filePath);
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f) {
        NoshiFrameState& fs = s.frames[size_t(f)];
        const NoshiFormControls::Frame& fc = c.Frames[size_t(f)];
        dx.check(fc.Centering, fs.centering);
        dx.text(fc.Face, fs.face);
        dx.check(fc.Kotei, fs.kotei);
    }
    dx.check(c.RendoLeft, s.rendoLeft);
    dx.check(c.Bitmap, s.bitmapOn);
    dx.text(c.BitmapFile, s.bitmapFile);
    dx.check(c.BitmapSize, s.bitmapSizeOn);
    dx.number(c.BitmapWidth, s.bitmapWidth);
    dx.number(c.BitmapHeight, s.bitmapHeight);
}

void CMorvikView2::takeFromControls()
{
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f)
        State.frames[size_t(f)].text = memberTextFromEdit(controls_.Frames[size_t(f)].Text->toPlainText());
    updateData(true);
}

void CMorvikView2::showInControls()
{
    // fillingTexts_ stays true while the texts are replaced. A text is set only when it differs,
    // which avoids needless change notifications.
    fillingTexts_ = true;
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f) {
        QPlainTextEdit* edit = controls_.Frames[size_t(f)].Text;
        const QString shown = editTextFromMember(State.frames[size_t(f)].text);
        if (edit->toPlainText() != shown)
            edit->setPlainText(shown);
    }
    fillingTexts_ = false;
    updateData(false);
    for (int f = 0; f < NoshiFormState::kFrameCount; ++f)
        paintFaceField(f);
}

// ---- start ----------------------------------------------------------------------------

void CMorvikView2::onInitialUpdate()
{
    // startDataForm supplies the version, the program folder, the overwrite-message setting and
    // the scale and border values used below.
    platform::FormView::onInitialUpdate();
    platform::Registry& s = store();
    const DataFormStart start = startDataForm(*this, s, common::Version2, NoshiSettings::section(), services_);
    Version2 = start.version;
    ProgramFolder = start.programFolder;
    UwagakiMessage = start.overwriteMessage;
    ControlsReady = 1;
    // Stays disabled until a width or length timer enables it.
    controls_.Store->setEnabled(false);

    // The loaded settings keep the scale and the frame's border.
    State = NoshiSettings::load(s);
    State.baseScale = start.baseScale;
    State.frameBorderX = start.frameBorderX;
    State.frameBorderY = start.frameBorderY;
    fillSizeList();
    enablePictureControls();
    showInControls();
    // The first fill counts as a change of every size field, whatever it
    // shows: the platform's own initial update may already have put the same
    // numbers there. So about 100 ms after the start the size checks run
    // once, the preview is made again and "記憶" is enabled.
    for (int timer : {WidthTimer, LengthTimer, FlapTimer, PictureWidthTimer, PictureHeightTimer})
        armSizeTimer(timer);

    // Spin ranges come from NoshiPaperSize. The picture spins are limited to the current page
    // width and length.
    controls_.HabaSpin->setRange(NoshiPaperSize::kMinWidthMm, NoshiPaperSize::kMaxSizeMm);
    controls_.HabaSpin->setPos(State.haba);
    controls_.NagasaSpin->setRange(NoshiPaperSize::kMinLengthMm, NoshiPaperSize::kMaxSizeMm);
    controls_.NagasaSpin->setPos(State.nagasa);
    controls_.FutaSpin->setRange(0, NoshiPaperSize::kMaxFutaMm);
    controls_.FutaSpin->setPos(State.futa);
    controls_.BitmapWidthSpin->setRange(0, State.haba);
    controls_.BitmapWidthSpin->setPos(State.bitmapWidth);
    controls_.BitmapHeightSpin->setRange(0, State.nagasa);
    controls_.BitmapHeightSpin->setPos(State.bitmapHeight);

    // When a file is opened at start, it is added to the recent list, becomes currentFile and is
    // read.
    openFileAtStart(s, NoshiSettings::fileSection(), State.filePath, controls_.FilePath, &fileInUse, [this] {
        pushRecent(State.filePath);
        State.currentFile = State.filePath;
        readNoshiFile();
    });

    showNoshiPreview();
    if (m_pPreview)
        drawPreview();
}

// ---- close ----------------------------------------------------------------------------

void CMorvikView2::onDestroy()
{
    // Guards against a second run, since the destructor calls this too.
    if (destroyed_)
        return;
    destroyed_ = true;
    timers_->killAll();
    State.picture.reset();
    // After an import the form's state is not written, so the imported settings survive.
    if (ImportedFlag == 1)
        return;
    takeFromControls();
    NoshiSettings::writeOnClose(State, store());
}

// ---- keys and help ---------------------------------------------------------------------

bool CMorvikView2::preTranslateKeyEvent(QKeyEvent* event)
{
    // F1 with Alt goes on to the accelerators, which have no such key.
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_F1
        && !platform::heldWithAlt(event->modifiers())) {
        onHelp();
        return true;
    }
    return false;
}

void CMorvikView2::onHelp()
{
    // An empty returned string means help opened. Without the service, a fixed message is shown.
    const QString problem = services_.openHelp ? services_.openHelp(helpTopic()) : QStringLiteral("ヘルプを表示できません。");
    if (!problem.isEmpty())
        platform::messageBox(this, problem, platform::MbButtons::Ok, platform::MbIcon::Information);
}

// ---- timers ------------------------------------------------------------------------------

int CMorvikView2::leadingNumber(const QString& text)
{
    // Reads the digits at the start of the trimmed text and stops at the first non-digit, capping
    // the value at 1000000. For example, "12mm" gives 12, " 7 " gives 7, "abc" gives 0, and
    // "99999999" gives 1000000.
    qint64 value = 0;
    for (QChar c : text.trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), 1000000);
    }
    return int(value);
}

void CMorvikView2::armSizeTimer(int timer)
{
    // 100 ms. Because onTimer kills the timer first, each arming fires once.
    timers_->set(timer, 100);
}

void CMorvikView2::onTimer(int id)
{
    timers_->kill(id);
    NoshiFormControls& c = controls_;
    switch (id) {
    case WidthTimer:
        takeFromControls();
        c.Store->setEnabled(true);
        // A picture wider than the new page is cut to the page width.
        if (State.haba < State.bitmapWidth) {
            State.bitmapWidth = State.haba;
            c.BitmapWidth->setText(QString::number(State.bitmapWidth));
        }
        c.BitmapWidthSpin->setRange(0, State.haba);
        // The preview is remade only for a showable width. For length, the old preview is always
        // dropped, so an unshowable length leaves no preview.
        if (NoshiPaperSize::widthShowable(State.haba)) {
            destroyPreview();
            refreshPreview();
        }
        break;
    case LengthTimer:
        takeFromControls();
        c.Store->setEnabled(true);
        if (State.nagasa < State.bitmapHeight) {
            State.bitmapHeight = State.nagasa;
            c.BitmapHeight->setText(QString::number(State.bitmapHeight));
        }
        c.BitmapHeightSpin->setRange(0, State.nagasa);
        destroyPreview();
        if (NoshiPaperSize::lengthShowable(State.nagasa))
            refreshPreview();
        break;
    case FlapTimer:
        // The flap is read directly from the field and capped at kMaxFutaMm, which the spin then
        // shows.
        State.futa = leadingNumber(c.Futa->text());
        if (State.futa > NoshiPaperSize::kMaxFutaMm) {
            State.futa = NoshiPaperSize::kMaxFutaMm;
            c.FutaSpin->setPos(State.futa);
        }
        break;
    case SizeChosenTimer:
        c.Store->setEnabled(false);
        break;
    case PictureWidthTimer:
    case PictureHeightTimer: {
        const bool width = id == PictureWidthTimer;
        QLineEdit* field = width ? c.BitmapWidth : c.BitmapHeight;
        int& value = width ? State.bitmapWidth : State.bitmapHeight;
        const int limit = width ? State.haba : State.nagasa;
        value = leadingNumber(field->text());
        if (value > limit) {
            value = limit;
            field->setText(QString::number(value));
        }
        // Records which dimension was typed last so that onPictureAspect knows which one to
        // derive.
        PictureWidthEdited = width ? 1 : 0;
        PictureHeightEdited = width ? 0 : 1;
        if (m_pPreview) {
            copyToPreview();
            drawPreview();
        }
        break;
    }
    default:
        break;
    }
}

// ---- form switch ---------------------------------------------------------------------------

void CMorvikView2::switchToForm(int command)
{
    platform::Registry& s = store();
    // The window place, including the preview, is written before the preview is destroyed.
    writeFormWindowPlace(s, NoshiSettings::section(), window(), m_pPreview.data());
    destroyPreview();
    takeFromControls();
    NoshiSettings::writeOnSwitch(State, s);
    // The address command stores Label 0 and the label command stores 1. The transfer command
    // leaves Label unchanged.
    if (command == PrintAddressCommand)
        common::Label.write(0, s);
    else if (command == PrintLabelCommand)
        common::Label.write(1, s);
    // switchForm receives 3 for the transfer command and 1 for the other two.
    if (services_.switchForm)
        services_.switchForm(command == TransferFormCommand ? 3 : 1);
}

// ---- commands ------------------------------------------------------------------------------

void CMorvikView2::registerCommands()
{
    platform::CommandMap& map = commandMap();
    map.on(HelpCommand, [this] { onHelp(); });
    for (int command : {PrintAddressCommand, PrintLabelCommand, TransferFormCommand})
        map.on(command, [this, command] { switchToForm(command); });
    registerFileCommands();
    registerCalibrationCommands();
}

} // namespace morvik
