/*
 * Drives the address form CMorvikView1 through its data exchange, its first showing, its key
 * filter and its closing. It runs against an in-memory registry, a MessageBoxRecorder and service
 * callbacks supplied by Harness. Each test builds its own Harness, so the store, the recorder and
 * the counters start empty. makeForm leaves onInitialUpdate to the caller, and shownForm runs it;
 * that call reads the settings, arms the timers and writes the version. Results are read back from
 * the store through allValues, from the recorder, from the form's public field groups and from its
 * timer set.
 */
#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

using test::typeInto;

namespace ids = AddressFormIds;

// Services for a form under test: a fixed day, a Documents folder of the
// test's choosing and counters for the calls out.
struct Harness {
    // Every form the harness builds uses this store. Tests write values into it before shownForm
    // so that onInitialUpdate reads them, and read it afterwards to see what the form wrote.
    platform::Registry store;  // in memory
    // Never passed to the form here. Tests still read its count, texts and beeps to learn which
    // boxes the form showed and which sounds it made.
    platform::MessageBoxRecorder boxes;
    // The documentsFolder service reads this on every call, so a test may change or clear it
    // before the form asks. Clearing it takes the postcode features off.
    QString documents = QStringLiteral("/tmp/morvik-form-test-documents");
    // Counts readAddressFile calls, so a test can tell whether the address file was read at once
    // or only when the refresh timer fired.
    int addressReads = 0;
    // Records every topic passed to openHelp, in call order.
    QStringList helpTopics;

    // Builds a fresh service set on each call. The documentsFolder, openHelp and readAddressFile
    // lambdas capture this, so the Harness must outlive any form built from them.
    AddressFormServices services()
    {
        AddressFormServices s;
        s.documentsFolder = [this] { return documents; };
        s.programFolder = [] { return QStringLiteral("/opt/morvik/"); };
        // A fixed day makes FormState.Today predictable.
        s.today = [] { return QDate(2026, 3, 15); };
        s.openHelp = [this](const QString& topic) {
            helpTopics << topic;
            // An empty return means there is no error text. HelpWithoutInstalledHelpSaysSo returns
            // a non-empty text and expects it to be shown in a box.
            return QString();
        };
        s.readAddressFile = [this](CMorvikView1&) { ++addressReads; };
        return s;
    }

    // Constructs the form without calling onInitialUpdate, so no settings are read and no timers
    // are armed until the caller runs it.
    std::unique_ptr<CMorvikView1> makeForm() { return std::make_unique<CMorvikView1>(store, services()); }

    std::unique_ptr<CMorvikView1> shownForm()
    {
        auto form = makeForm();
        // This call reads the settings, writes Common/Version and arms the timers, as
        // FirstStartReadsDefaultsAndWritesOnlyTheVersion checks.
        form->onInitialUpdate();
        return form;
    }
};

// Every value name in the store, as "section/name".
QStringList allValues(const platform::Registry& store, const QString& section = QString())
{
    // Lists each value as "section/name". At the top level the section is empty, so a top-level
    // value would read "/name".
    QStringList out;
    for (const QString& name : store.valueNames(section))
        out << section + "/" + name;
    // Recurses into each subkey and joins path parts with a backslash below the top level. For
    // example, FilePath0 under Common then RecentAte reads "Common\RecentAte/FilePath0", and Path
    // under FileAtesaki reads "FileAtesaki/Path".
    for (const QString& key : store.subKeys(section))
        out << allValues(store, section.isEmpty() ? key : section + "\\" + key);
    return out;
}

// Sends a synthetic press or release straight into the form's key filter and returns what the
// filter returns. Tests expect true for keys the form consumes.
bool pressKey(CMorvikView1& form, int key, bool press = true)
{
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
    return form.preTranslateKeyEvent(&event);
}

// ---- data exchange ---------------------------------------------------------------

TEST(MorvikView1Exchange, TextLimitsHoldForTypingInTheRealControls)
{
    Harness h;
    auto form = h.makeForm();
    // Fills the controls from the fields first, so the limits are checked on widgets already set
    // up by the exchange.
    ASSERT_TRUE(form->updateData(false));
    const AddressFormControls& c = form->FormControls;

    struct Case {
        const char* what;
        QWidget* control;
        int limit;
    };
    const Case cases[] = {
        {"住所", c.Jusho1, 100},
        {"登録名", c.Torokumei->lineEdit(), 100},
        {"名前+敬称", c.Namae, 100},
        {"敬称", c.Keisho->lineEdit(), 20},
        {"敬称 ３", c.Keisho3->lineEdit(), 20},
        {"差出日", c.Sashidashibi, 100},
    };
    for (const Case& k : cases) {
        // Each combo box contributes its line edit, so every case casts to QLineEdit. A null
        // result fails the case by name.
        auto* edit = qobject_cast<QLineEdit*>(k.control);
        ASSERT_NE(edit, nullptr) << k.what;
        edit->clear();
        // Types limit+1 wide characters. For the 20-character honorific, 21 are typed and 20 must
        // remain, so the limit counts characters, not UTF-8 bytes, since each of these is one
        // UTF-16 unit but three bytes.
        typeInto(edit, QString(k.limit + 1, QChar(u'あ')));
        EXPECT_EQ(edit->text().size(), k.limit) << k.what << ": the character past the limit is refused";
    }
}

TEST(MorvikView1Exchange, NumberThatDoesNotParseStopsTheExchange)
{
    Harness h;
    auto form = h.makeForm();
    form->FormFields.FutoHaba = 120;
    form->FormFields.Futa = 7;
    // Loads 120 and 7 into the Width and Flap controls before the Width text is spoiled.
    ASSERT_TRUE(form->updateData(false));
    form->FormControls.Width->setText("12a");
    form->FormControls.Flap->setText("9");

    // The exchange fails on the first field that will not parse and shows exactly one box. Neither
    // that field nor the Flap field read after it changes.
    EXPECT_FALSE(form->updateData(true));
    ASSERT_EQ(h.boxes.count(), 1);
    EXPECT_EQ(h.boxes.texts().front(), "整数を入力してください。");
    EXPECT_EQ(form->FormFields.FutoHaba, 120) << "the refused field keeps its value";
    EXPECT_EQ(form->FormFields.Futa, 7) << "fields after the refused one keep theirs";
}

TEST(MorvikView1Exchange, IndexesAndChecksRoundTrip)
{
    Harness h;
    auto form = h.makeForm();
    AddressFormFields& f = form->FormFields;
    const AddressFormControls& c = form->FormControls;
    // The form was never shown, so its size list is filled by hand. FutoSize 2 then selects the
    // third entry.
    c.SizeList->addItems({"長３号", "長４０号", "長４号"});

    // SwitchNumber 1 checks the sender radio and MibunPosition 1 checks MibunRight. The two groups
    // must not clear each other.
    f.SwitchNumber = 1;
    f.MibunPosition = 1;
    f.FutoSize = 2;
    f.UpSideDown = 1;
    f.Keisho = "御中";
    f.Keisho2 = "自由な敬称";
    ASSERT_TRUE(form->updateData(false));
    EXPECT_TRUE(c.SwitchSender->isChecked());
    EXPECT_FALSE(c.SwitchAddressee->isChecked());
    EXPECT_TRUE(c.MibunRight->isChecked());
    EXPECT_FALSE(c.MibunAbove->isChecked()) << "the two radio groups are separate";
    EXPECT_EQ(c.SizeList->currentIndex(), 2);
    EXPECT_EQ(c.Keisho->currentText(), "御中");
    EXPECT_EQ(c.Keisho2->currentText(), "自由な敬称");

    c.MibunAbove->setChecked(true);
    c.SizeList->setCurrentIndex(0);
    c.UpSideDown->setChecked(false);
    // Reading back gives MibunAbove → 0, list index 0 → FutoSize 0 and unchecked UpSideDown → 0.
    // SwitchNumber stays 1 because its radios were left alone.
    ASSERT_TRUE(form->updateData(true));
    EXPECT_EQ(f.MibunPosition, 0);
    EXPECT_EQ(f.SwitchNumber, 1);
    EXPECT_EQ(f.FutoSize, 0);
    EXPECT_EQ(f.UpSideDown, 0);
}

TEST(MorvikView1Exchange, OnlyTypingMarksTheFormAsEdited)
{
    Harness h;
    auto form = h.makeForm();
    form->FormFields.Jusho1 = "東京都";
    form->FormFields.Keisho = "様";
    ASSERT_TRUE(form->updateData(false));
    // Programmatic filling through updateData(false) must leave FormDirty at 0.
    EXPECT_EQ(form->FormState.FormDirty, 0) << "filling the controls is not an edit";

    typeInto(form->FormControls.Jusho1, "港区");
    EXPECT_EQ(form->FormState.FormDirty, 1);

    // Reset by hand so the next two typings can be told apart.
    form->FormState.FormDirty = 0;
    typeInto(form->FormControls.Sashidashibi, "令和");
    EXPECT_EQ(form->FormState.FormDirty, 0) << "the date field is not an edit of the record";
    typeInto(form->FormControls.Keisho->lineEdit(), "殿");
    EXPECT_EQ(form->FormState.FormDirty, 1) << "a typed honorific is an edit";
}

// ---- first showing -----------------------------------------------------------------

TEST(MorvikView1Startup, FirstStartReadsDefaultsAndWritesOnlyTheVersion)
{
    Harness h;
    auto form = h.shownForm();
    // On an empty store the form writes the version as its only value, and no box appears.
    EXPECT_EQ(allValues(h.store), QStringList{"Common/Version"});
    EXPECT_EQ(h.store.readInt("Common", "Version", 0), 2203);
    EXPECT_EQ(h.boxes.count(), 0);

    const AddressFormFields& f = form->FormFields;
    EXPECT_EQ(f.SwitchNumber, 0);
    EXPECT_EQ(f.PageNumber, 1);
    EXPECT_EQ(f.FutoSize, 0);
    EXPECT_EQ(f.FutoHaba, 120);
    EXPECT_EQ(f.FutoNagasa, 235);
    EXPECT_EQ(f.FilePathText, CMorvikView1::noFileText());
    EXPECT_EQ(form->LayoutSectionName, "SizeCho3");
    EXPECT_EQ(form->OperationOptions.DirtyWarning, 1);
    EXPECT_EQ(form->OperationOptions.TsuikaGoShinki, 0);
    EXPECT_EQ(form->OperationOptions.SideTorokumeiTensha, 6);
    EXPECT_EQ(form->FormState.OneRecordPrint, 1);
    EXPECT_EQ(form->FormState.OneRecordPrintAvailable, 0);
    EXPECT_EQ(form->FormControls.SizeList->count(), 20) << "19 sizes and the registration entry";
    EXPECT_EQ(form->Tables.PageToRowMap.at(2999), 3000);
    EXPECT_FALSE(form->FormControls.PageNext->isEnabled()) << "no file: no paging";
    EXPECT_TRUE(form->FormControls.Sonota1->isHidden()) << "sender rows hidden in addressee mode";
    EXPECT_FALSE(form->FormControls.Renmei1->isHidden());
    EXPECT_TRUE(form->FormControls.Unicode->isHidden());
    // Year1900 counts years from 1900, so the fixed day's year reads 126. Month is 1-based.
    EXPECT_EQ(form->FormState.Today.Year1900, 126);
    EXPECT_EQ(form->FormState.Today.Month, 3);
}

TEST(MorvikView1Startup, VersionStepsAsTheFormAppliesThem)
{
    struct Case {
        std::optional<int> stored;
        int kept;
        int experience;  // the form's "File Sakusei Keiken" afterwards
    };
    const Case cases[] = {
        {std::nullopt, 2203, 0}, {0, 2203, 0}, {1499, 2203, 1}, {1500, 2203, 1},
        {2100, 2203, 1},         {2203, 2203, 0}, {2500, 2500, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        if (c.stored)
            h.store.writeInt("Common", "Version", *c.stored);
        auto form = h.shownForm();
        // Used only to label failure messages, with -1 standing for no stored value.
        const int stored = c.stored.value_or(-1);
        EXPECT_EQ(form->FormState.SettingsVersion, c.kept) << stored;
        EXPECT_EQ(h.store.readInt("Common", "Version", 0), c.kept) << stored;
        EXPECT_EQ(form->FormState.FileSakuseiKeiken, c.experience) << stored;
    }
}

TEST(MorvikView1Startup, OutOfRangeModeAndSizeReadAsDefaults)
{
    Harness h;
    // SwitchNumber 7, FutoSize 21 (past the 20 list entries) and a malformed FreeSizeOrder all
    // fall back to defaults. The layout section then follows size 0.
    h.store.writeInt("Common", "SwitchNumber", 7);
    h.store.writeInt("Common", "FutoSize", 21);
    h.store.writeString("Common", "FreeSizeOrder", "!3");
    auto form = h.shownForm();
    EXPECT_EQ(form->FormFields.SwitchNumber, 0);
    EXPECT_EQ(form->FormFields.FutoSize, 0);
    EXPECT_EQ(form->LayoutSectionName, "SizeCho3");
}

TEST(MorvikView1Startup, TimersAreArmedByWhatMustBeReadFirst)
{
    {
        Harness h;
        auto form = h.shownForm();
        EXPECT_TRUE(form->timers().isActive(ids::PostcodeAgeTimer));
        // The postcode age check is armed on every start, here with a 1200 ms interval.
        EXPECT_EQ(form->timers().interval(ids::PostcodeAgeTimer), 1200);
        EXPECT_FALSE(form->timers().isActive(ids::RefreshTimer)) << "no data file: the page comes up at once";
    }
    {
        Harness h;
        // A stored address file path arms RefreshTimer at 500 ms and enters the path into recent
        // slot 0. The file itself is read only when the timer fires.
        h.store.writeString("FileAtesaki", "Path", "/data/宛先.csv");
        h.store.writeInt("FileAtesaki", "Page", 4);
        auto form = h.shownForm();
        EXPECT_EQ(form->timers().interval(ids::RefreshTimer), 500);
        EXPECT_EQ(h.store.readString("Common\\RecentAte", "FilePath0"), "/data/宛先.csv");
        EXPECT_EQ(form->Pages.AddressPage, 4);
        EXPECT_EQ(form->FormState.OneRecordPrintAvailable, 1);
        EXPECT_EQ(h.addressReads, 0) << "the file is read by the timer, not at once";

        // Fires the timer by hand. The handler reads the file once and kills the timer, so it will
        // not read again.
        form->onTimer(ids::RefreshTimer);
        EXPECT_EQ(h.addressReads, 1);
        EXPECT_FALSE(form->timers().isActive(ids::RefreshTimer)) << "the handler kills its timer";
    }
    {
        Harness h;
        // In sender mode a stored addressee path arms no refresh. The sender rows show and the
        // addressee and note rows hide.
        h.store.writeInt("Common", "SwitchNumber", 1);
        h.store.writeString("FileAtesaki", "Path", "/data/宛先.csv");
        auto form = h.shownForm();
        EXPECT_FALSE(form->timers().isActive(ids::RefreshTimer))
            << "sender mode alone does not wait for the addressee file";
        EXPECT_FALSE(form->FormControls.Sonota1->isHidden());
        EXPECT_TRUE(form->FormControls.Renmei1->isHidden());
        EXPECT_TRUE(form->FormControls.Bikou1->isHidden());
    }
}

TEST(MorvikView1Startup, WithoutDocumentsFolderThePostcodeFeaturesSaySoAndStayOff)
{
    Harness h;
    h.documents.clear();
    bool downloadAsked = false;
    AddressFormServices s = h.services();
    // Records whether a download is ever offered. With no Documents folder it must not be.
    s.downloadPostcodeFiles = [&](CMorvikView1&) {
        downloadAsked = true;
        return true;
    };
    CMorvikView1 form(h.store, s);
    form.onInitialUpdate();
    ASSERT_EQ(h.boxes.count(), 1);
    EXPECT_EQ(h.boxes.texts().front(), "マイドキュメントパスの取得に失敗したため\n郵便番号検索ができません");
    EXPECT_EQ(form.PostcodeOptions.TablesAvailable, 0);

    // With the tables marked unavailable, the age timer is killed without asking anything.
    form.onTimer(ids::PostcodeAgeTimer);
    EXPECT_FALSE(form.timers().isActive(ids::PostcodeAgeTimer));
    EXPECT_EQ(h.boxes.count(), 1) << "no question about tables that cannot be there";
    EXPECT_FALSE(downloadAsked);
}

TEST(MorvikView1Startup, BaseScaleIsNeverZero)
{
    Harness h;
    // A window that was never shown has zero height, yet the computed scale must still be
    // positive.
    auto form = h.makeForm();  // never shown: its window has no height yet
    form->onInitialUpdate();
    EXPECT_GT(form->FormState.BaseScale, 0.0);
}

TEST(MorvikView1Template, EveryControlLiesInsideTheTemplate)
{
    // The main window is exactly the template's size, so a control placed
    // past its edge can never be reached.
    Harness h;
    auto form = h.makeForm();
    const QRect templateRect(QPoint(0, 0), form->templateSizePixels());
    // Only direct children are checked. Top-level windows are skipped because Qt gives their
    // geometry relative to the screen, not to the form.
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        EXPECT_TRUE(templateRect.contains(w->geometry()))
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " at "
            << w->geometry().x() << "," << w->geometry().y() << " " << w->geometry().width() << "x"
            << w->geometry().height();
    }
}

TEST(MorvikView1Startup, UnicodeLabelShowsRedWhileUtf16FilesAreInUse)
{
    Harness h;
    h.store.writeInt("Common", "Unicode", 1);
    auto form = h.shownForm();
    QLabel* label = form->FormControls.Unicode;
    EXPECT_FALSE(label->isHidden());
    // Both the text and the background roles are red.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// ---- keys --------------------------------------------------------------------------

TEST(MorvikView1Keys, F9TakesACopyAndASecondPressOnlySwitchesOff)
{
    Harness h;
    auto form = h.shownForm();
    form->FormControls.Namae->setText("山田太郎");
    form->FormControls.Jusho1->setText("大阪府");

    // The first F9 sounds Information, copies the shown fields into CopyBuffer (Namae into slot 7,
    // Jusho1 into slot 2) and turns copy mode on.
    EXPECT_TRUE(pressKey(*form, Qt::Key_F9));
    EXPECT_EQ(form->FormState.CopyMode, 1);
    EXPECT_EQ(form->Tables.CopyBuffer[7], "山田太郎");
    EXPECT_EQ(form->Tables.CopyBuffer[2], "大阪府");

    form->FormControls.Namae->setText("別人");
    // A second F9 sounds Plain and only turns copy mode off. The later Namae edit does not reach
    // the buffer.
    EXPECT_TRUE(pressKey(*form, Qt::Key_F9));
    EXPECT_EQ(form->FormState.CopyMode, 0);
    EXPECT_EQ(form->Tables.CopyBuffer[7], "山田太郎") << "switching off keeps the copy";
    const std::vector<platform::BeepSound> beeps = {platform::BeepSound::Information, platform::BeepSound::Plain};
    EXPECT_EQ(h.boxes.beeps(), beeps);
}

TEST(MorvikView1Keys, FilteredKeysAndTheirEffects)
{
    Harness h;
    auto form = h.shownForm();
    // Return is consumed so that it never presses the focused button. An ordinary letter passes
    // through.
    EXPECT_TRUE(pressKey(*form, Qt::Key_Return)) << "Enter never reaches a button";
    EXPECT_FALSE(pressKey(*form, Qt::Key_A));

    EXPECT_TRUE(pressKey(*form, Qt::Key_F11));
    EXPECT_FALSE(h.store.hasValue("Common", "Zip File")) << "F11 without Shift does nothing";

    // Shift is tracked in FormState.ShiftDown. F11 toggles "Zip File" only while it is set:
    // absent, then 1, then 0.
    EXPECT_TRUE(pressKey(*form, Qt::Key_Shift));
    EXPECT_EQ(form->FormState.ShiftDown, 1);
    EXPECT_TRUE(pressKey(*form, Qt::Key_F11));
    EXPECT_EQ(h.store.readInt("Common", "Zip File", -1), 1);
    EXPECT_TRUE(pressKey(*form, Qt::Key_F11));
    EXPECT_EQ(h.store.readInt("Common", "Zip File", -1), 0);
    EXPECT_TRUE(pressKey(*form, Qt::Key_Shift, false));
    EXPECT_EQ(form->FormState.ShiftDown, 0);

    // F1 opens one fixed help topic through the openHelp service.
    EXPECT_TRUE(pressKey(*form, Qt::Key_F1));
    EXPECT_EQ(h.helpTopics, QStringList{"Morvik.chm::/Konnichiwa.htm"});
}

TEST(MorvikView1Keys, HelpWithoutInstalledHelpSaysSo)
{
    Harness h;
    AddressFormServices s = h.services();
    s.openHelp = [](const QString&) { return QStringLiteral("ヘルプがインストールされていません。"); };
    CMorvikView1 form(h.store, s);
    // Whatever text openHelp returns is shown as a single box.
    form.onHelp();
    EXPECT_EQ(h.boxes.texts(), QStringList{"ヘルプがインストールされていません。"});
}

// ---- closing -----------------------------------------------------------------------

TEST(MorvikView1Close, WritesTheFormStateUnlessASettingsImportIsClosing)
{
    for (int imported : {0, 1}) {
        Harness h;
        h.store.writeString("FileAtesaki", "Path", "/data/宛先.csv");
        auto form = h.shownForm();
        // Snapshot of the store after startup, compared with the store after closing when an
        // import is in progress.
        const QStringList before = allValues(h.store);
        form->ImportedFlag = imported;
        // Set only on the control. A saved value of 1 proves onDestroy reads the controls before
        // writing.
        form->FormControls.MibunRight->setChecked(true);
        form->onDestroy();
        if (imported) {
            EXPECT_EQ(allValues(h.store), before) << "nothing is written after an import";
        } else {
            EXPECT_EQ(h.store.readString("FileAtesaki", "Path"), "/data/宛先.csv");
            // The page is saved as 1 because no page was stored before the form opened.
            EXPECT_EQ(h.store.readInt("FileAtesaki", "Page", -1), 1);
            EXPECT_EQ(h.store.readInt("SizeCho3", "A Mibun", -1), 1) << "the controls' values are taken first";
            EXPECT_EQ(h.store.readInt("Common", "SwitchNumber", -1), 0);
        }
    }
}

TEST(MorvikView1Close, DestroyingTheFormSavesOnceAndClearsTheGlobalPointer)
{
    Harness h;
    auto form = h.shownForm();
    // Showing the form registers it as the global address form.
    EXPECT_EQ(CMorvikView1::addressForm(), form.get());
    form->onDestroy();
    // Removed after the explicit save. If the destructor saved again, this value would come back.
    h.store.deleteValue("Common", "SwitchNumber");
    form.reset();  // the destructor does not save a second time
    EXPECT_FALSE(h.store.hasValue("Common", "SwitchNumber"));
    EXPECT_EQ(CMorvikView1::addressForm(), nullptr);
}

} // namespace
} // namespace morvik
