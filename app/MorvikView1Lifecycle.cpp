// The address form's first showing, closing, keys, help and its two one-shot
// timers.

#include "app/AddressFormCloseWriter.h"
#include "app/AddressFormCopy.h"
#include "app/AddressFormIds.h"
#include "app/AddressFormKeys.h"
#include "app/AddressFormPostcodeAge.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgGetmetrics.h"
#include "platform/registry/Registry.h"
#include "platform/ui/AltKeyText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "preview/PreviewBaseScale.h"
#include "settings/CheckedSettings.h"
#include "settings/SettingsVersion.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

namespace morvik {

namespace ids = AddressFormIds;

namespace {
const QString Common = QStringLiteral("Common");
const QString HelpTopic = QStringLiteral("Morvik.chm::/Konnichiwa.htm");
} // namespace

void CMorvikView1::onInitialUpdate()
{
    // The base form's first update runs before any of the form's own setup below.
    platform::FormView::onInitialUpdate();
    raise();

    // The base scale comes from the window the form sits in, and the preview scale is that base
    // times the current zoom, so a later zoom change only needs PreviewScale rebuilt from
    // BaseScale.
    FormState.BaseScale = previewBaseScale(window());
    FormState.PreviewScale = FormState.BaseScale * FormState.PreviewZoom;

    {
        // Measured once: the preview window is sized from it.
        const QSize frame = CDlgGetmetrics::measureFrame(this);
        FormState.DialogFrameWidth = frame.width();
        FormState.DialogFrameHeight = frame.height();
    }

    // The settings store is brought to the form's settings version before any value below is read
    // from it.
    FormState.SettingsVersion = SettingsVersion::applyAddressForm(*store_);

    // Both folder services are optional: a missing service leaves the folder empty, and an empty
    // Documents folder turns the postcode tables off just below.
    FormState.ProgramFolder = services_.programFolder ? services_.programFolder() : QString();
    FormState.DocumentsFolder = services_.documentsFolder ? services_.documentsFolder() : QString();
    if (FormState.DocumentsFolder.isEmpty()) {
        // The postcode tables live in the Documents folder; without one the
        // postcode features stay off rather than look for them elsewhere.
        PostcodeOptions.TablesAvailable = 0;
        platform::messageBox(this, QStringLiteral("マイドキュメントパスの取得に失敗したため\n郵便番号検索ができません"),
                             platform::MbButtons::Ok, platform::MbIcon::Exclamation);
    }

    // A today service, when given, fixes the date the form works with; otherwise the system date
    // is used.
    const QDate today = services_.today ? services_.today() : QDate::currentDate();
    FormState.Today.Day = today.day();
    FormState.Today.Month = today.month();
    // The year is kept as years since 1900, and onPostcodeAgeTimer adds the 1900 back when it
    // rebuilds the date.
    FormState.Today.Year1900 = today.year() - 1900;

    // One-shot in effect: onPostcodeAgeTimer kills this timer the first time it fires.
    timers_->set(ids::PostcodeAgeTimer, ids::PostcodeAgeDelayMs);

    // Both sides start on page 1, and postcode search starts on.
    FormFields.PageNumber = 1;
    Pages.AddressPage = 1;
    Pages.SenderPage = 1;
    PostcodeOptions.SearchEnabled = 1;

    // Order matters: readCommonSettings sets LabelMode and SwitchNumber, which applyModeVisibility
    // and the branch below both read.
    readCommonSettings();
    applyModeVisibility();

    // In label mode the envelope controls (size list, width, length, flap, both-sides and
    // upside-down) are hidden but left enabled, and the page caption reads as a data number. In
    // envelope mode the label-sheet, count and start controls are hidden instead.
    if (Labels.LabelMode != 0) {
        showAndEnable({ids::BothSides, ids::LabelSizeGroup, ids::SizeList, ids::LabelWidth, ids::Width, ids::WidthSpin,
                       ids::LabelWidthUnit, ids::LabelLength, ids::Length, ids::LengthSpin, ids::LabelLengthUnit,
                       ids::UpSideDown, ids::LabelFlap, ids::Flap, ids::FlapSpin, ids::LabelFlapUnit},
                      false, true);
        FormControls.PageCaption->setText(QStringLiteral("データ番号(&P)"));
        loadLabelSettings();
    } else {
        showAndEnable({ids::LabelSheetFirst, ids::LabelSheetFirst + 1, ids::LabelSheetFirst + 2,
                       ids::LabelSheetFirst + 3, ids::LabelSheetFirst + 4, ids::LabelSheetLast, ids::LabelCount,
                       ids::LabelCountSpin, ids::LabelStart, ids::LabelStartSpin},
                      false, true);
        loadEnvelopeSettings();
    }
}

// Every value comes from the Common section; a key that is missing gets the default given with it,
// 0 for most and 1 for the warnings and backups.
void CMorvikView1::readCommonSettings()
{
    platform::Registry& s = *store_;
    FormState.FileSakuseiKeiken = s.readInt(Common, QStringLiteral("File Sakusei Keiken"), 0);
    Pages.ZeroZipMessage = s.readInt(Common, QStringLiteral("ZeroZipMessage"), 0);
    Labels.LabelMode = s.readInt(Common, QStringLiteral("Label"), 0);
    FormState.UnicodeFiles = s.readInt(Common, QStringLiteral("Unicode"), 0);
    // A zero Unicode setting hides the marker label; any other value paints it.
    if (FormState.UnicodeFiles == 0)
        FormControls.Unicode->hide();
    else
        paintUnicodeLabel();
    PostcodeOptions.ZipFile = s.readInt(Common, QStringLiteral("Zip File"), 0);
    PostcodeOptions.ZipSearchSilent = s.readInt(Common, QStringLiteral("ZipSearch Silent"), 0);
    PostcodeOptions.TodofukenCut = s.readInt(Common, QStringLiteral("Todofuken Cut"), 0);
    PostcodeOptions.TodofukenTokyoKuNoCut = s.readInt(Common, QStringLiteral("Todofuken TokyoKu NoCut"), 0);
    PostcodeOptions.TodofukenGunNoCut = s.readInt(Common, QStringLiteral("Todofuken Gun NoCut"), 0);
    OperationOptions.TsuikaGoShinki = s.readInt(Common, QStringLiteral("TsuikaGoShinki"), 0);
    OperationOptions.DirtyWarning = s.readInt(Common, QStringLiteral("DirtyWarning"), 1);
    OperationOptions.TsuikaMessage = s.readInt(Common, QStringLiteral("TsuikaMessage"), 1);
    OperationOptions.UwagakiMessage = s.readInt(Common, QStringLiteral("UwagakiMessage"), 1);
    OperationOptions.SakujoMessage = s.readInt(Common, QStringLiteral("SakujoMessage"), 1);
    OperationOptions.FileBackup = s.readInt(Common, QStringLiteral("FileBackup"), 1);
    OperationOptions.TorokumeiTensha = s.readInt(Common, QStringLiteral("TorokumeiTensha"), 1);
    // Only 0 and 1 name a mode; anything else reads as the addressee mode.
    FormFields.SwitchNumber = CheckedSettings::switchNumber(s);
}

// SwitchNumber 0 hides the sender-only controls and reads the addressee's list-print settings. Any
// other value hides the addressee-only controls and turns one-record print on and side notes off.
void CMorvikView1::applyModeVisibility()
{
    platform::Registry& s = *store_;
    if (FormFields.SwitchNumber == 0) {
        showAndEnable({ids::LabelSonota1, ids::LabelSonota2, ids::LabelSashidashibi, ids::Sonota1, ids::Sonota2,
                       ids::Sashidashibi},
                      false, false);
        // Shown by the honorific handlers when a 行 or 宛 is chosen.
        FormControls.KeishoIkiSmall->hide();
        // The small-honorific box is checked from the stored value even while hidden, so it shows
        // the right state when an honorific handler brings it up.
        FormFields.KeishoIkiSmall = s.readInt(Common, QStringLiteral("Keisho Iki Small"), 0);
        FormControls.KeishoIkiSmall->setChecked(FormFields.KeishoIkiSmall != 0);
        // Both sides' TorokumeiTensha defaults to 6 when the key is missing.
        OperationOptions.SideTorokumeiTensha = s.readInt(Common, QStringLiteral("A TorokumeiTensha"), 6);
        FormSettings.ListPrintPageYoshiMuki = s.readInt(Common, QStringLiteral("A ListPrintPageYoshiMuki"), 0);
        FormSettings.ListPrintPageBikou1 = s.readInt(Common, QStringLiteral("A ListPrintPageBikou1"), 0);
        FormSettings.ListPrintPageBikou2 = s.readInt(Common, QStringLiteral("A ListPrintPageBikou2"), 0);
    } else {
        FormControls.BothSides->setEnabled(false);
        FormState.OneRecordPrint = 1;
        FormState.SideNoteAvailable = 0;
        showAndEnable({ids::LabelMibunRow, ids::MibunAbove, ids::MibunRight, ids::LabelRenmei1, ids::LabelRenmei2,
                       ids::LabelRenmei3, ids::Renmei1, ids::Renmei2, ids::Renmei3, ids::Keisho, ids::Keisho1,
                       ids::Keisho2, ids::Keisho3, ids::LabelRecordFirst + 3},
                      false, false);
        // The captions of the joint names' honorifics have no id; they go
        // with their combo boxes.
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("敬称 ")))
                l->hide();
        FormControls.KeishoIkiSmall->hide();
        showAndEnable({ids::LabelBikou1, ids::LabelBikou2, ids::Bikou1, ids::Bikou2}, false, false);
        OperationOptions.SideTorokumeiTensha = s.readInt(Common, QStringLiteral("S TorokumeiTensha"), 6);
    }
}

// Ids with no control are skipped. Each control found gets both flags, so a control can be hidden
// yet left enabled.
void CMorvikView1::showAndEnable(std::initializer_list<int> controlIds, bool shown, bool enabled)
{
    for (int id : controlIds) {
        if (QWidget* w = control(id)) {
            w->setVisible(shown);
            w->setEnabled(enabled);
        }
    }
}

void CMorvikView1::setEnabledIds(std::initializer_list<int> controlIds, bool enabled)
{
    for (int id : controlIds)
        if (QWidget* w = control(id))
            w->setEnabled(enabled);
}

void CMorvikView1::paintUnicodeLabel()
{
    // The label's ground is red and its text red, drawn on text cells of the
    // form's own face colour (as a static control that is given a red brush
    // and a red text colour draws): a red marker that still reads "UNICODE"
    // beside the file path while UTF-16 data files are in use.
    QLabel* l = FormControls.Unicode;
    // Without autofill the label would not paint its Window colour, and the red ground would not
    // show.
    l->setAutoFillBackground(true);
    const QColor face = palette().color(QPalette::Window);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, FormState.HighlightColour);
    p.setColor(QPalette::WindowText, FormState.HighlightColour);
    l->setPalette(p);
    l->setTextFormat(Qt::RichText);
    // %1 is the highlight colour and %2 the form's face colour, taken from the form's palette
    // rather than the label's.
    l->setText(QStringLiteral("<span style=\"color:%1; background-color:%2\">UNICODE&nbsp;</span>")
                   .arg(FormState.HighlightColour.name(), face.name()));
}

// ---- closing ------------------------------------------------------------------

void CMorvikView1::onDestroy()
{
    // The first call sets the flag before doing any work, so a second call returns at once and the
    // settings are written no more than once.
    if (destroyed_)
        return;
    destroyed_ = true;
    // The timers are stopped first, so neither one-shot handler can run against a form that is
    // going away.
    timers_->killAll();
    PrintPicture.reset();
    // A settings import is closing the program: the imported values must not
    // be overwritten by this form's state.
    if (ImportedFlag == 1)
        return;
    updateData(true);  // what could not be taken keeps its previous value

    // The writer gets the fields plus the form's page, layout and page-map state in one bundle.
    // The page map is passed by pointer, so it must outlive the write call.
    AddressFormCloseWriter::Input in(FormFields);
    in.fileSakuseiKeiken = FormState.FileSakuseiKeiken;
    in.labelMode = Labels.LabelMode;
    in.freeSizeOrder = FreeSizeOrder;
    in.layoutSection = LayoutSectionName;
    in.addressPage = Pages.AddressPage;
    in.senderPage = Pages.SenderPage;
    in.pageRenumbered = OperationOptions.PageRenumbered;
    in.pageToRowMap = &Tables.PageToRowMap;
    in.sideTorokumeiTensha = OperationOptions.SideTorokumeiTensha;
    AddressFormCloseWriter::write(*store_, in);
}

// ---- keys -----------------------------------------------------------------------

bool CMorvikView1::preTranslateKeyEvent(QKeyEvent* event)
{
    // Only key presses and releases are looked at; any other event is passed on by returning
    // false.
    const bool pressed = event->type() == QEvent::KeyPress;
    if (!pressed && event->type() != QEvent::KeyRelease)
        return false;
    // Repeats of a held Shift are swallowed here, so ShiftDown and the preview's flag are set only
    // on the real press and release.
    if (event->isAutoRepeat() && event->key() == Qt::Key_Shift)
        return true;
    using Action = AddressFormKeys::Action;
    switch (AddressFormKeys::decide(pressed, event->key(), FormState.ShiftDown != 0,
                                    platform::heldWithAlt(event->modifiers()), FormState.FormKind)) {
    case Action::PassOn:
        return false;
    case Action::Swallow:
        return true;
    case Action::ShiftPressed:
    case Action::ShiftReleased:
        // Both Shift actions share this branch; whether the event was a press decides the new
        // state.
        FormState.ShiftDown = pressed ? 1 : 0;
        if (PreviewWindow)
            PreviewWindow->setShiftFlag(pressed);
        return true;
    case Action::Help:
        onHelp();
        return true;
    case Action::ToggleCopy:
        toggleCopyMode();
        return true;
    case Action::ToggleZipFile:
        toggleZipFile();
        return true;
    }
    // Reached only if decide returns a value with no case above; the key is then passed on.
    return false;
}

void CMorvikView1::toggleCopyMode()
{
    // Copy mode is a toggle. Turning it off only beeps. Turning it on beeps, takes the typing from
    // the controls, then copies the fields into CopyBuffer.
    if (FormState.CopyMode != 0) {
        FormState.CopyMode = 0;
        platform::beep(platform::BeepSound::Plain);
        return;
    }
    platform::beep(platform::BeepSound::Information);
    FormState.CopyMode = 1;
    updateData(true);
    AddressFormCopy::take(FormFields, Tables.CopyBuffer);
}

void CMorvikView1::toggleZipFile()
{
    // Flips between the two tables: 0 becomes 1, and any other value becomes 0.
    PostcodeOptions.ZipFile = PostcodeOptions.ZipFile == 0 ? 1 : 0;
    // The hits F3 steps through belong to the other table.
    PostcodeOptions.NewSearch = 1;
    // The ribbon caption service is optional; when given, the search button's caption is changed
    // to match the table now in use.
    if (services_.setRibbonCaption)
        services_.setRibbonCaption(3582, PostcodeOptions.ZipFile == 0 ? QStringLiteral("住所を検索\nR")
                                                                      : QStringLiteral("事業所を検索\nR"));
    // Saved at once under the same key that readCommonSettings reads, so the choice holds at the
    // next start.
    store_->writeInt(Common, QStringLiteral("Zip File"), PostcodeOptions.ZipFile);
}

void CMorvikView1::onHelp()
{
    // The help opener takes the topic's folder itself; the process's current
    // folder is left alone.
    const QString problem = services_.openHelp ? services_.openHelp(HelpTopic)
                                               : QStringLiteral("ヘルプを表示できません。");
    if (!problem.isEmpty())
        platform::messageBox(this, problem, platform::MbButtons::Ok, platform::MbIcon::Information);
}

// ---- timers ---------------------------------------------------------------------

void CMorvikView1::onTimer(int id)
{
    // Timer ids other than these two are ignored.
    if (id == ids::PostcodeAgeTimer)
        onPostcodeAgeTimer();
    else if (id == ids::RefreshTimer)
        onRefreshTimer();
}

void CMorvikView1::onPostcodeAgeTimer()
{
    // Killed before anything else, so the check and its questions run only once.
    timers_->kill(ids::PostcodeAgeTimer);
    const QDate today(FormState.Today.Year1900 + 1900, FormState.Today.Month, FormState.Today.Day);
    // Nothing is asked when the postcode tables are off, for example after no Documents folder was
    // found, or when the tables are not outdated for the stored date.
    if (PostcodeOptions.TablesAvailable == 0 || !AddressFormPostcodeAge::outdated(FormState.DocumentsFolder, today))
        return;
    // Without the downloader there is nothing to offer.
    if (!services_.downloadPostcodeFiles)
        return;
    // Two confirmations come before the download; any answer but Yes to the first, or Ok to the
    // second, ends here.
    if (platform::messageBox(this, QStringLiteral("月が変わりました。\n郵便番号ファイルを今すぐ更新しますか？"),
                             platform::MbButtons::YesNo, platform::MbIcon::Question)
        != platform::MbResult::Yes)
        return;
    if (platform::messageBox(this, QStringLiteral("インターネット接続を確認してください。"), platform::MbButtons::OkCancel,
                             platform::MbIcon::Information)
        != platform::MbResult::Ok)
        return;
    // The download's result picks which of the two messages follows it.
    const bool renewed = services_.downloadPostcodeFiles(*this);
    platform::messageBox(this,
                         renewed ? QStringLiteral("郵便番号ファイルが更新されました。")
                                 : QStringLiteral("郵便番号ファイルは更新されませんでした。"),
                         platform::MbButtons::Ok, platform::MbIcon::Exclamation);
}

void CMorvikView1::onRefreshTimer()
{
    // Killed first, so the refresh runs once per set.
    timers_->kill(ids::RefreshTimer);
    if (services_.readAddressFile)
        services_.readAddressFile(*this);

    // On the addressee side, a preview is created only when none exists. The sender's date is
    // given to it only for a both-sides envelope print with the sender date on. The add and delete
    // notices follow the rebuilt preview.
    if (FormFields.SwitchNumber == 0) {
        if (!PreviewWindow) {
            placePreviewWindow();
            pushSettingsToPreview();
        }
        if (FormFields.ASDojiPrint != 0 && Labels.LabelMode == 0 && FormSettings.SenderDate != 0 && PreviewWindow)
            PreviewWindow->setDateText(FormFields.Sashidashibi);
        rebuildTextsAndPreview();
        if (FormState.AddedFlag != 0)
            showAddNotices();
        if (FormState.DeletedFlag != 0)
            showDeleteNotice();
    } else if (FormFields.SwitchNumber == 1) {
        // On the sender side, the record count is set from the saved count before the preview is
        // built, and the size-change flag is cleared afterwards.
        Pages.RecordCount = Pages.SavedRecordCount;
        if (!PreviewWindow) {
            placePreviewWindow();
            pushSettingsToPreview();
        }
        if (Labels.LabelMode == 0 && FormSettings.SenderDate != 0 && PreviewWindow)
            PreviewWindow->setDateText(FormFields.Sashidashibi);
        rebuildTextsAndPreview();
        FormState.SizeChanging = 0;
    }
}

} // namespace morvik
