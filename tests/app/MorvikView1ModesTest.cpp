// The address form's modes, sizes, navigation and field editing, driven
// through the real form offscreen.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgFutoSizeFree.h"
#include "dialogs/DlgSosaOption.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "dialogs/DlgSosaOptionKakunin.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace morvik {
namespace {

using test::typeInto;
using test::retype;

namespace ids = AddressFormIds;

// Preview that counts its draw() calls and its setFormEdited() calls into counters owned by the
// Harness, and reports a fixed screen x; the shift flag and the date text are dropped.
struct FakePreview : AddressFormPreview {
    // Points into Harness::draws. Each test declares its Harness before its form, so the counter
    // outlives the form and the preview it owns.
    int* draws;
    int* editedMarks;
    // Copied from Harness::previewLeft when the preview is created. Changing previewLeft later
    // does not move a preview that already exists.
    int left;
    FakePreview(int* d, int* e, int l) : draws(d), editedMarks(e), left(l) {}
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override { ++*draws; }
    int screenLeft() const override { return left; }
    void setFormEdited() override { ++*editedMarks; }
};

// Owns the registry the form reads and writes, the message box recorder, and counters that the
// form's service callbacks bump. services() and shownForm() capture `this`, so a form built from
// them must not outlive its Harness.
struct Harness {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    int draws = 0;
    int editedMarks = 0;   // the preview told that the form was typed into
    int previewLeft = 0;   // screen x of every preview made
    // Counts createPreview calls. A switch that rebuilds the preview raises it, and a switch that
    // does nothing leaves it unchanged.
    int previewsMade = 0;
    // Counts countLabelPages calls, which the label count and start fields trigger while a preview
    // exists.
    int labelRecounts = 0;
    int senderReads = 0;
    // Question texts of every DlgSosaOptionDirty run, in the order they were asked. Other dialogs
    // are not recorded.
    QStringList questions;
    // The answer to those questions: Accepted when true, Rejected when false.
    bool answerYes = false;

    // Builds a fresh set of callbacks each call, with fixed folders and a fixed today.
    // readAddressFile does nothing, so records reach the form only through loadRecords.
    AddressFormServices services()
    {
        AddressFormServices s;
        s.documentsFolder = [] { return QStringLiteral("/tmp/morvik-modes-test-documents"); };
        s.programFolder = [] { return QStringLiteral("/opt/morvik/"); };
        s.today = [] { return QDate(2026, 3, 15); };
        s.openHelp = [](const QString&) { return QString(); };
        s.readAddressFile = [](CMorvikView1&) {};
        s.readSenderFile = [this](CMorvikView1&) { ++senderReads; };
        s.countLabelPages = [this](CMorvikView1&) { ++labelRecounts; };
        // Each preview takes the previewLeft value current at the moment it is made, so tests set
        // previewLeft before the form is shown.
        s.createPreview = [this](CMorvikView1&) {
            ++previewsMade;
            return std::make_unique<FakePreview>(&draws, &editedMarks, previewLeft);
        };
        return s;
    }

    // The modal hook is installed before onInitialUpdate, so a dialog raised during start-up
    // already goes through it. The timers are killed afterwards so the start-up refresh timer
    // cannot fire inside a later event-loop pass.
    std::unique_ptr<CMorvikView1> shownForm()
    {
        auto form = std::make_unique<CMorvikView1>(store, services());
        form->RunModalDialog = [this](QDialog& d) {
            // qobject_cast yields null for any other dialog class; those dialogs are accepted
            // without being recorded.
            auto* dirty = qobject_cast<DlgSosaOptionDirty*>(&d);
            if (!dirty)
                return static_cast<int>(QDialog::Accepted);
            questions << dirty->m_strQuestion;
            return static_cast<int>(answerYes ? QDialog::Accepted : QDialog::Rejected);
        };
        form->onInitialUpdate();
        // Without this, the refresh timer started by onInitialUpdate stays armed; the start-up
        // test checks that it is active right after onInitialUpdate.
        form->timers().killAll();
        return form;
    }
};

// A form on an addressee file of `count` records named "R1", "R2", …, with
// the page up and a preview.
void loadRecords(CMorvikView1& form, int count, const QString& path = QStringLiteral("/data/a.csv"))
{
    // Both the shown path and AddressPath are set, so the form behaves as if it has a data file.
    // With a data file, edits lead to questions before a page, side or file change.
    form.FormFields.FilePathText = path;
    form.AddressPath = path;
    // Cleared first so that list index i holds record i+1. onRegisteredNameSelect relies on this
    // mapping: index 1 leads to page 2.
    form.FormControls.Torokumei->clear();
    for (int i = 0; i < count; ++i) {
        // Row i is page i+1. Column 0 holds the list name, column 2 the first address line and
        // column 7 the name. For example, count 3 gives R1..R3, 住所1..住所3 and 名前1..名前3.
        auto& row = form.Tables.AddressTable[i];
        row[0] = QStringLiteral("R%1").arg(i + 1);
        row[2] = QStringLiteral("住所%1").arg(i + 1);
        row[7] = QStringLiteral("名前%1").arg(i + 1);
        form.FormControls.Torokumei->addItem(row[0]);
    }
    form.Pages.RecordCount = count;
    form.Pages.AddressPage = 1;
    // std::max keeps the range valid when count is 0: it becomes 1..1, not 1..0.
    form.FormControls.PageSpin->setRange(1, std::max(1, count));
    // What reading the file does: the record navigation works.
    for (QWidget* w : std::initializer_list<QWidget*>{form.FormControls.Page, form.FormControls.PageSpin,
                                                      form.FormControls.PagePrevious, form.FormControls.PageNext})
        w->setEnabled(true);
    // Gives the form its preview, as the comment above the function promises.
    form.placePreviewWindow();
    // With no records nothing is loaded, so fields typed before the call survive.
    // NothingToMoveToDoesNothing depends on this.
    if (count > 0)
        form.loadPage(1);
}

// ---- navigation -------------------------------------------------------------------

TEST(MorvikView1Navigation, ButtonsPageFieldAndListReachTheirRecords)
{
    Harness h;
    auto form = h.shownForm();
    loadRecords(*form, 3);
    const AddressFormControls& c = form->FormControls;

    // From page 1 of 3 the next button lands on 3, the last record, and fills both the field data
    // and the page box from row 2.
    c.PageNext->click();
    EXPECT_EQ(form->Pages.AddressPage, 3);
    EXPECT_EQ(form->FormFields.Jusho1, "住所3");
    EXPECT_EQ(c.Page->text(), "3");

    // From page 3 the previous button lands on page 1, not page 2.
    c.PagePrevious->click();
    EXPECT_EQ(form->Pages.AddressPage, 1);
    EXPECT_EQ(c.Namae->text(), "名前1");

    struct Case {
        const char* typed;
        int page;
    };
    // "0" is raised to page 1 and "9" is lowered to the record count, 3. Each case also checks
    // that the address line of the reached page was loaded.
    for (const Case k : {Case{"2", 2}, Case{"0", 1}, Case{"9", 3}}) {
        retype(c.Page, QString::fromLatin1(k.typed));
        EXPECT_EQ(form->Pages.AddressPage, k.page) << k.typed;
        EXPECT_EQ(form->FormFields.Jusho1, QStringLiteral("住所%1").arg(k.page)) << k.typed;
    }
    // Checked after the "9" case: the page box is rewritten with the clamped page.
    EXPECT_EQ(c.Page->text(), "3") << "a page past the end shows the last page";

    // Index 1 is "R2". The select handler is called explicitly, and it moves to page 2.
    c.Torokumei->setCurrentIndex(1);
    form->onRegisteredNameSelect();
    EXPECT_EQ(form->Pages.AddressPage, 2);
    EXPECT_EQ(form->FormFields.Namae, "名前2");
}

TEST(MorvikView1Navigation, NothingToMoveToDoesNothing)
{
    Harness h;
    auto form = h.shownForm();
    // A file with no records: first and last page and a typed page must neither load a row nor
    // move off page 1.
    loadRecords(*form, 0);
    form->FormFields.Jusho1 = QStringLiteral("typed");
    form->onLastPage();
    form->onFirstPage();
    retype(form->FormControls.Page, QStringLiteral("0"));
    EXPECT_EQ(form->FormFields.Jusho1, "typed");
    EXPECT_EQ(form->Pages.AddressPage, 1);

    loadRecords(*form, 2);
    // -1 means no entry is chosen, so the select handler must leave the page alone.
    form->FormControls.Torokumei->setCurrentIndex(-1);
    form->onRegisteredNameSelect();
    EXPECT_EQ(form->Pages.AddressPage, 1);
}

TEST(MorvikView1Navigation, NoKeepsTheTypingAndTheNextMoveDoesNotAsk)
{
    Harness h;
    auto form = h.shownForm();
    loadRecords(*form, 3);
    const AddressFormControls& c = form->FormControls;

    // Cleared first so the field holds only the new text after typing.
    c.Jusho1->clear();
    typeInto(c.Jusho1, QStringLiteral("新住所"));
    EXPECT_EQ(form->FormState.FormDirty, 1);
    EXPECT_EQ(form->FormFields.Jusho1, "新住所");

    h.answerYes = false;
    // The form is dirty and has a file, so changing the page asks once. No cancels the move: page
    // 1 stays, its number is written back, and the typed text is kept.
    retype(c.Page, QStringLiteral("3"));
    ASSERT_EQ(h.questions.size(), 1);
    EXPECT_TRUE(h.questions.first().startsWith("このままページを切り替えますか？"));
    EXPECT_EQ(form->Pages.AddressPage, 1);
    EXPECT_EQ(c.Page->text(), "1") << "the old page number is shown again";
    EXPECT_EQ(c.Jusho1->text(), "新住所");
    // No also drops the dirty mark. This is why the retype below goes through without a second
    // question.
    EXPECT_EQ(form->FormState.FormDirty, 0);

    retype(c.Page, QStringLiteral("3"));
    EXPECT_EQ(h.questions.size(), 1) << "the next change goes through without asking";
    EXPECT_EQ(form->Pages.AddressPage, 3);
}

TEST(MorvikView1Navigation, NewEntryEmptiesFieldsAndChoosesSama)
{
    Harness h;
    auto form = h.shownForm();
    loadRecords(*form, 3);
    // Turning new-entry mode on empties the fields, sets all four honorific boxes to 様, and stores
    // the current page, 1, under FileAtesaki/Page.
    form->FormControls.NewEntry->click();
    EXPECT_EQ(form->FormFields.NewEntry, 1);
    EXPECT_TRUE(form->FormFields.Jusho1.isEmpty());
    for (QComboBox* b : {form->FormControls.Keisho, form->FormControls.Keisho1, form->FormControls.Keisho2,
                         form->FormControls.Keisho3})
        EXPECT_EQ(b->currentText(), "様");
    EXPECT_EQ(h.store.readInt("FileAtesaki", "Page", 0), 1);

    // Turning it off reloads the page kept before, so 住所1 comes back.
    form->FormControls.NewEntry->click();  // off again: back to the page
    EXPECT_EQ(form->FormFields.NewEntry, 0);
    EXPECT_EQ(form->FormFields.Jusho1, "住所1");
}

TEST(MorvikView1Navigation, WithoutAFileNewEntryAsksToClearAndStaysOn)
{
    Harness h;
    auto form = h.shownForm();
    // No file is loaded, so new-entry mode turns on without a page to keep.
    form->FormControls.NewEntry->click();
    ASSERT_EQ(form->FormFields.NewEntry, 1);
    typeInto(form->FormControls.Namae, QStringLiteral("山田"));
    h.answerYes = true;
    // A second click with typed data asks to clear. Yes empties the fields, but the mode and the
    // button both stay on, unlike the case with a file.
    form->FormControls.NewEntry->click();
    ASSERT_EQ(h.questions.size(), 1);
    EXPECT_EQ(h.questions.first(), "各欄のデータを消去していいですか？");
    EXPECT_TRUE(form->FormFields.Namae.isEmpty());
    EXPECT_EQ(form->FormFields.NewEntry, 1);
    EXPECT_TRUE(form->FormControls.NewEntry->isChecked());
}

// ---- fields -----------------------------------------------------------------------

TEST(MorvikView1Fields, RegisteredNameFollowsItsCopyTarget)
{
    Harness h;
    h.store.writeInt("Common", "A TorokumeiTensha", 1);
    auto form = h.shownForm();
    typeInto(form->FormControls.Namae, QStringLiteral("山田"));
    EXPECT_TRUE(form->FormControls.Torokumei->currentText().isEmpty());
    typeInto(form->FormControls.Jusho1, QStringLiteral("札幌"));
    EXPECT_EQ(form->FormControls.Torokumei->currentText(), "札幌");
    EXPECT_EQ(form->FormFields.Torokumei, "札幌");
}

TEST(MorvikView1Fields, ZeroPostcodeHintShownOnceEver)
{
    Harness h;
    {
        auto form = h.shownForm();
        // A hyphenated number starting with 0 shows no hint.
        typeInto(form->FormControls.Yubin, QStringLiteral("064-0941"));
        EXPECT_EQ(h.boxes.count(), 0);
        form->FormControls.Yubin->clear();
        // Seven digits starting with 0 show one Information box. Further typing does not repeat
        // it, and the store records ZeroZipMessage=1.
        typeInto(form->FormControls.Yubin, QStringLiteral("0640941"));
        ASSERT_EQ(h.boxes.count(), 1);
        EXPECT_EQ(h.boxes.boxes().front().caption, "ゼロで始まる郵便番号");
        EXPECT_EQ(h.boxes.boxes().front().icon, platform::MbIcon::Information);
        typeInto(form->FormControls.Yubin, QStringLiteral("1"));
        EXPECT_EQ(h.boxes.count(), 1);
        EXPECT_EQ(h.store.readInt("Common", "ZeroZipMessage", 0), 1);
    }
    auto again = h.shownForm();
    typeInto(again->FormControls.Yubin, QStringLiteral("0640941"));
    EXPECT_EQ(h.boxes.count(), 1) << "not again after a restart";
}

TEST(MorvikView1Fields, SmallHonorificBoxAndNonEdits)
{
    Harness h;
    auto form = h.shownForm();
    const AddressFormControls& c = form->FormControls;
    // Shown so that isVisible reflects the box's own state; a child of a hidden window always
    // reports false.
    form->show();
    EXPECT_FALSE(c.KeishoIkiSmall->isVisible());
    // Choosing 行 in the second honorific box shows the small box. Kokusai=1 hides it again on the
    // next choice.
    c.Keisho2->setCurrentIndex(c.Keisho2->findText("行"));
    form->onHonorificChosen(ids::Keisho2);
    EXPECT_TRUE(c.KeishoIkiSmall->isVisible());
    form->FormSettings.Kokusai = 1;
    form->onHonorificChosen(ids::Keisho2);
    EXPECT_FALSE(c.KeishoIkiSmall->isVisible());

    // Reset so the checks below see only what the two clicks change.
    form->FormState.FormDirty = 0;
    c.MibunRight->click();
    c.KeishoIkiSmall->click();
    EXPECT_EQ(form->FormFields.MibunPosition, 1);
    EXPECT_EQ(form->FormState.FormDirty, 0) << "the title position and the small box are not edits";

    const int draws = h.draws;
    // Remarks mark the record dirty but do not redraw the preview.
    typeInto(c.Bikou1, QStringLiteral("メモ"));
    EXPECT_EQ(form->FormState.FormDirty, 1);
    EXPECT_EQ(h.draws, draws) << "remarks do not print";

    // 25 characters typed into the honorific edit are kept as 20 in the field data.
    typeInto(c.Keisho->lineEdit(), QString(25, u'x'));
    EXPECT_EQ(form->FormFields.Keisho.size(), 20);
    form->hide();
}

// Typing into a printed field tells the preview that the form is no longer
// blank and redraws it; a remark does neither; the title position, the small
// honorific box and the date field are not edits of the record.
TEST(MorvikView1Fields, PrintedEditsMarkThePreviewAndRemarksDoNot)
{
    // Each case gets its own Harness and form, so edited marks from one case cannot leak into the
    // next.
    struct Case {
        const char* what;
        std::function<void(const AddressFormControls&)> act;
        bool marks;
    };
    const Case cases[] = {
        {"postcode", [](const AddressFormControls& c) { typeInto(c.Yubin, QStringLiteral("1")); }, true},
        {"name", [](const AddressFormControls& c) { typeInto(c.Namae, QStringLiteral("山")); }, true},
        {"joint name", [](const AddressFormControls& c) { typeInto(c.Renmei2, QStringLiteral("花")); }, true},
        {"honorific typed", [](const AddressFormControls& c) { typeInto(c.Keisho1->lineEdit(), QStringLiteral("様")); },
         true},
        {"remark", [](const AddressFormControls& c) { typeInto(c.Bikou2, QStringLiteral("メモ")); }, false},
        {"title position", [](const AddressFormControls& c) { c.MibunRight->click(); }, false},
        {"small honorific box", [](const AddressFormControls& c) { c.KeishoIkiSmall->click(); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Harness h;
        auto form = h.shownForm();
        // Without a preview there is nothing for setFormEdited to reach, and a false result would
        // mean nothing.
        ASSERT_NE(form->PreviewWindow, nullptr);
        k.act(form->FormControls);
        // Only whether any mark happened is compared, because one keystroke may mark more than
        // once.
        EXPECT_EQ(h.editedMarks > 0, k.marks);
    }
}

TEST(MorvikView1Fields, PostcodeEditAsksForAFreshSearch)
{
    Harness h;
    auto form = h.shownForm();
    // Both flags are zeroed so the test sees which edit raises them. Typing an address does not;
    // typing a postcode digit sets both to 1.
    form->PostcodeOptions.NewSearch = 0;
    form->PostcodeOptions.SearchEnabled = 0;
    typeInto(form->FormControls.Jusho1, QStringLiteral("札幌"));
    EXPECT_EQ(form->PostcodeOptions.NewSearch, 0);
    typeInto(form->FormControls.Yubin, QStringLiteral("0"));
    EXPECT_EQ(form->PostcodeOptions.NewSearch, 1);
    EXPECT_EQ(form->PostcodeOptions.SearchEnabled, 1);
}

// ---- sides ------------------------------------------------------------------------

TEST(MorvikView1Modes, SwitchingSidesWithoutFilesKeepsWhatEachSideShowed)
{
    Harness h;
    auto form = h.shownForm();
    const AddressFormControls& c = form->FormControls;
    typeInto(c.Namae, QStringLiteral("宛先太郎"));
    // Without a data file the switch never asks. It stores SwitchNumber=1 at once, empties the
    // name, and disables BothSides while the sender side is shown.
    c.SwitchSender->click();
    EXPECT_TRUE(h.questions.isEmpty()) << "no data file: never asks";
    EXPECT_EQ(form->FormFields.SwitchNumber, 1);
    EXPECT_EQ(h.store.readInt("Common", "SwitchNumber", -1), 1);
    EXPECT_TRUE(c.Namae->text().isEmpty());
    EXPECT_FALSE(c.BothSides->isEnabled());
    EXPECT_EQ(h.store.readInt("Common", "File Sakusei Keiken", 0), 0) << "written when the form closes";
    // The flag is set in memory only. The store still reads 0 here because it is written when the
    // form closes.
    EXPECT_EQ(form->FormState.FileSakuseiKeiken, 1);

    // Each side keeps its own typing: switching back shows 宛先太郎, and switching again shows 差出花子.
    typeInto(c.Namae, QStringLiteral("差出花子"));
    c.SwitchAddressee->click();
    EXPECT_EQ(form->FormFields.SwitchNumber, 0);
    EXPECT_EQ(c.Namae->text(), "宛先太郎");
    c.SwitchSender->click();
    EXPECT_EQ(c.Namae->text(), "差出花子");

    const int previews = h.previewsMade;
    // Clicking the side already shown rebuilds nothing, so no preview is made.
    c.SwitchSender->click();
    EXPECT_EQ(h.previewsMade, previews) << "the side already shown: nothing happens";
}

TEST(MorvikView1Modes, SwitchWithAFileAsksAndNoKeepsTheSide)
{
    Harness h;
    auto form = h.shownForm();
    loadRecords(*form, 3);
    // The form is on page 3 and dirty, with a file, so the switch asks. No leaves SwitchNumber at
    // 0 and the addressee button checked.
    form->onLastPage();
    typeInto(form->FormControls.Namae, QStringLiteral("x"));
    h.answerYes = false;
    form->FormControls.SwitchSender->click();
    ASSERT_EQ(h.questions.size(), 1);
    EXPECT_TRUE(h.questions.first().startsWith("このまま差出人に切り替えますか？"));
    EXPECT_EQ(form->FormFields.SwitchNumber, 0);
    EXPECT_TRUE(form->FormControls.SwitchAddressee->isChecked());

    // The page shown is 3 and its entry at index 2 is set to row 7. When the side is left, the
    // stored Page is that row, 7, not the page number.
    form->Tables.PageToRowMap[2] = 7;  // the list reordered the pages
    form->FormControls.SwitchSender->click();
    // Switching goes through without asking again, because the No answer above also cleared the
    // dirty mark.
    EXPECT_EQ(h.questions.size(), 1) << "after いいえ the next switch does not ask";
    EXPECT_EQ(form->FormFields.SwitchNumber, 1);
    EXPECT_EQ(h.store.readInt("FileAtesaki", "Page", 0), 7) << "the file row of the page shown";
    EXPECT_EQ(h.store.readString("FileAtesaki", "Path"), "/data/a.csv");
}

TEST(MorvikView1Modes, LandscapeWithPostcodeLeftHandsOverToTheSender)
{
    Harness h;
    // With these stored values, entering the sender side rewrites the sender's FutoMuki to 2,
    // MojiMuki to 1 and Kokusai to 0.
    h.store.writeInt("SizeCho3", "A FutoMuki", 2);
    h.store.writeInt("SizeCho3", "S FutoMuki", 1);
    h.store.writeInt("SizeCho3", "S Kokusai", 1);
    auto form = h.shownForm();
    form->onSwitchToSender();
    EXPECT_EQ(h.store.readInt("SizeCho3", "S FutoMuki", 0), 2);
    EXPECT_EQ(h.store.readInt("SizeCho3", "S MojiMuki", 0), 1);
    EXPECT_EQ(h.store.readInt("SizeCho3", "S Kokusai", 1), 0);
}

TEST(MorvikView1Modes, BothSidesWithHorizontalAddresseeAndLegacySenderList)
{
    Harness h;
    // Turning both sides on copies the addressee's horizontal writing to SMojiMuki=1 and rewrites
    // S YubinIchi from 2 to 1.
    h.store.writeInt("SizeCho3", "A MojiMuki", 1);
    h.store.writeInt("SizeCho3", "S YubinIchi", 2);
    h.store.writeString("FileSashidas", "Path", "/data/s.csv");
    // An indexed list of older sender files. Number 5 has no entry, so the sender path stays
    // /data/s.csv.
    h.store.writeString("FileSashidas", "00", "/old/first.csv");
    h.store.writeString("FileSashidas", "01", "/old/second.csv");
    h.store.writeInt("FileSashidas", "Number", 5);  // no such entry
    auto form = h.shownForm();
    // Set by hand; both-sides printing must not reset the addressee record count.
    form->Pages.RecordCount = 4;
    form->FormControls.BothSides->click();
    EXPECT_EQ(form->FormFields.ASDojiPrint, 1);
    EXPECT_EQ(form->FormSettings.SMojiMuki, 1);
    EXPECT_EQ(h.store.readInt("SizeCho3", "S YubinIchi", 0), 1);
    EXPECT_EQ(form->SenderPath, "/data/s.csv") << "an invalid Number keeps the sender file";
    EXPECT_EQ(form->Pages.RecordCount, 4);

    // Turned off and on again so the sender file is chosen again, this time with Number 1, which
    // picks the entry under "01".
    form->FormControls.BothSides->click();
    h.store.writeInt("FileSashidas", "Number", 1);
    form->FormControls.BothSides->click();
    EXPECT_EQ(form->SenderPath, "/old/second.csv") << "Number 1 is the last entry";
    EXPECT_EQ(form->Pages.RecordCount, 4);
}

// ---- sizes ------------------------------------------------------------------------

TEST(MorvikView1Size, ChangingTheSizeStoresTheOldAndLoadsTheNew)
{
    Harness h;
    // Preset flap for the size being switched to, read back below as 30.
    h.store.writeInt("SizeKaku2", "Futa", 30);
    auto form = h.shownForm();
    const AddressFormControls& c = form->FormControls;
    // The upside-down flag goes to the old section only when the size changes. On its own it is
    // not written, as UpsideDownTogglesWithoutWriting shows.
    c.UpSideDown->click();
    c.SizeList->setCurrentIndex(12);
    // The old section SizeCho3 gets its width, 120, and the flag. Common gets FutoSize 12. The
    // form then loads SizeKaku2: width 240, flap 30, a read-only width, and a new preview.
    form->onEnvelopeSizeChange();
    EXPECT_EQ(h.store.readInt("Common", "FutoSize", -1), 12);
    EXPECT_EQ(h.store.readInt("SizeCho3", "A UpSideDown", 0), 1);
    EXPECT_EQ(h.store.readInt("SizeCho3", "FutoHaba", 0), 120);
    EXPECT_EQ(form->LayoutSectionName, "SizeKaku2");
    EXPECT_EQ(c.Width->text(), "240");
    EXPECT_EQ(c.Flap->text(), "30");
    EXPECT_TRUE(c.Width->isReadOnly());
    EXPECT_TRUE(form->PreviewWindow != nullptr);
}

// The side the preview stands on goes with the window position to Common and
// to the section being left; without a preview it is not touched.
TEST(MorvikView1Size, SizeChangeStoresThePreviewSide)
{
    struct Case {
        // Offsets +600, -400 and 0 give 1, 0 and 0. With no preview the key is not written at all,
        // while the window position is still stored in the section left.
        int previewOffset;  // preview left minus main window left
        bool preview;
        int stored;         // -1: not written
    };
    const Case cases[] = {{+600, true, 1}, {-400, true, 0}, {0, true, 0}, {+600, false, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.previewOffset);
        Harness h;
        h.store.writeInt("Common", "Window Left", 100);
        h.store.writeInt("Common", "Window Top", 50);
        h.previewLeft = 100 + k.previewOffset;
        auto form = h.shownForm();
        // Confirms that the stored window position was applied; otherwise the offsets would not be
        // measured from 100.
        ASSERT_EQ(form->window()->pos().x(), 100);
        // Destroyed before the size change, so there is no preview side to store.
        if (!k.preview)
            form->destroyPreviewWindow();
        form->FormControls.SizeList->setCurrentIndex(2);
        form->onEnvelopeSizeChange();
        EXPECT_EQ(h.store.readInt("SizeCho3", "Right Side Preview", -1), k.stored);
        EXPECT_EQ(h.store.readInt("Common", "Right Side Preview", -1), k.stored);
        EXPECT_EQ(h.store.readInt("SizeCho3", "Window Left", -1), 100);
    }
}

TEST(MorvikView1Size, RegistrationThatChoosesNothingFallsBackToCho3)
{
    Harness h;
    h.store.writeInt("Common", "FutoSize", 12);
    auto form = h.shownForm();
    int runs = 0;
    // Replaces the Harness hook for this test and counts only the free-size registration dialog.
    // Returning 0 leaves that dialog without a chosen size.
    form->RunModalDialog = [&](QDialog& d) {
        if (qobject_cast<DlgFutoSizeFree*>(&d))
            ++runs;
        return 0;
    };
    // This entry opens the free-size registration dialog. With nothing chosen, the form stores
    // FutoSize 0, loads SizeCho3, and the list keeps its 20 entries.
    form->FormControls.SizeList->setCurrentIndex(19);  // "自由サイズ登録"
    form->onEnvelopeSizeChange();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(h.store.readInt("Common", "FutoSize", -1), 0);
    EXPECT_EQ(form->LayoutSectionName, "SizeCho3");
    EXPECT_EQ(form->FormControls.SizeList->count(), 20);
}

TEST(MorvikView1Size, FreeWidthOutOfRangeRemovesThePreviewUntilValid)
{
    Harness h;
    h.store.writeInt("Common", "FutoSize", 19);
    // Together with FutoSize 19, this makes the form load section SizeFree5, whose width and
    // length default to 90 and 140 and stay editable.
    h.store.writeString("Common", "FreeSizeOrder", "!5");
    auto form = h.shownForm();
    const AddressFormControls& c = form->FormControls;
    ASSERT_EQ(form->LayoutSectionName, "SizeFree5");
    EXPECT_EQ(c.Width->text(), "90");
    EXPECT_EQ(c.Length->text(), "140");
    EXPECT_FALSE(c.Width->isReadOnly());
    // A width of 89 is out of range, and the preview is removed. Typing 90 again rebuilds it and
    // takes the width into FutoHaba.
    retype(c.Width, "89");
    EXPECT_EQ(form->PreviewWindow, nullptr);
    retype(c.Width, "90");
    EXPECT_NE(form->PreviewWindow, nullptr);
    EXPECT_EQ(form->FormFields.FutoHaba, 90);
}

TEST(MorvikView1Size, FlapIsClampedOnlyWhileAPreviewExists)
{
    Harness h;
    auto form = h.shownForm();
    const AddressFormControls& c = form->FormControls;
    ASSERT_NE(form->PreviewWindow, nullptr);
    // With a preview, 301 is lowered to 300 in both the field data and the box.
    retype(c.Flap, "301");
    EXPECT_EQ(form->FormFields.Futa, 300);
    EXPECT_EQ(c.Flap->text(), "300");
    form->destroyPreviewWindow();
    // Without a preview the flap edit is ignored, and Futa keeps 300.
    retype(c.Flap, "500");
    EXPECT_EQ(form->FormFields.Futa, 300);
}

// The label count and the start cell are clamped and recount the sheets,
// only while a preview exists.
TEST(MorvikView1Size, LabelCountAndStartRecountTheSheets)
{
    struct Case {
        const char* what;
        // Pointers to members let one loop drive either the count field or the start field
        // together with its field-data value.
        QLineEdit* AddressFormControls::*field;
        int AddressFormFields::*value;
        const char* typed;
        int taken;
    };
    const Case cases[] = {
        {"count within range", &AddressFormControls::LabelCount, &AddressFormFields::LabelCount, "12", 12},
        {"count above 3000", &AddressFormControls::LabelCount, &AddressFormFields::LabelCount, "3001", 3000},
        {"count 0", &AddressFormControls::LabelCount, &AddressFormFields::LabelCount, "0", 1},
        {"start beyond the sheet", &AddressFormControls::LabelStart, &AddressFormFields::LabelStart, "25", 24},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Harness h;
        auto form = h.shownForm();
        // Set so a start of 25 is lowered to the last cell, 24. The count is held to 1..3000: 0
        // becomes 1 and 3001 becomes 3000.
        form->LabelGridCells = 24;  // 3 columns × 8 rows
        ASSERT_NE(form->PreviewWindow, nullptr);
        QLineEdit* field = form->FormControls.*k.field;
        retype(field, QString::fromLatin1(k.typed));
        EXPECT_EQ(form->FormFields.*k.value, k.taken);
        EXPECT_EQ(field->text(), QString::number(k.taken));
        EXPECT_GT(h.labelRecounts, 0);

        // Once the preview is gone, typing 5 changes neither the value nor the recount counter.
        form->destroyPreviewWindow();
        const int recounts = h.labelRecounts;
        retype(field, QStringLiteral("5"));
        EXPECT_EQ(form->FormFields.*k.value, k.taken) << "nothing happens without a preview";
        EXPECT_EQ(h.labelRecounts, recounts);
    }
}

TEST(MorvikView1Size, UpsideDownTogglesWithoutWriting)
{
    Harness h;
    auto form = h.shownForm();
    const int draws = h.draws;
    // The toggle redraws the preview at once, but it writes nothing to the store.
    form->FormControls.UpSideDown->click();
    EXPECT_EQ(form->FormFields.UpSideDown, 1);
    EXPECT_GT(h.draws, draws);
    EXPECT_FALSE(h.store.hasValue("SizeCho3", "A UpSideDown"));
}

// ---- loader and print target ----------------------------------------------------

TEST(MorvikView1Layout, AddresseeFileGoesToTheRecentListOnceAndWaitsForTheTimer)
{
    Harness h;
    h.store.writeString("FileAtesaki", "Path", "/data/a.csv");
    h.store.writeString("Common\\RecentAte", "FilePath0", "/data/b.csv");
    h.store.writeString("Common\\RecentAte", "FilePath1", "/data/a.csv");
    // Built without shownForm, so the start-up refresh timer is left armed and can be checked.
    auto form = std::make_unique<CMorvikView1>(h.store, h.services());
    form->onInitialUpdate();
    // No preview exists until the timer fires.
    EXPECT_EQ(form->PreviewWindow, nullptr);
    EXPECT_TRUE(form->timers().isActive(ids::RefreshTimer));
    // The opened file moves to the front of the recent list. Its older copy is not kept as a
    // second entry, so only two entries remain.
    EXPECT_EQ(h.store.readString("Common\\RecentAte", "FilePath0"), "/data/a.csv");
    EXPECT_EQ(h.store.readString("Common\\RecentAte", "FilePath1"), "/data/b.csv");
    EXPECT_FALSE(h.store.hasValue("Common\\RecentAte", "FilePath2"));
    // Stops the timer before the form is destroyed.
    form->timers().killAll();
}

// While the program starts, the addressee file waits the timer's 500 ms; once
// the main window is up, a switch of print target, size or side reads it as
// soon as the switch has returned, and the page comes up from it.
TEST(MorvikView1Layout, WithTheWindowUpSwitchesReadTheAddresseeFileAtOnce)
{
    Harness h;
    h.store.writeString("FileAtesaki", "Path", "/data/a.csv");
    int reads = 0;
    AddressFormServices services = h.services();
    services.readAddressFile = [&reads](CMorvikView1&) { ++reads; };
    QWidget window;
    // Owned by `window` through the Qt parent, which deletes it when `window` goes out of scope. h
    // is declared first, so it outlives both.
    CMorvikView1* form = new CMorvikView1(h.store, std::move(services), &window);
    form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    form->onInitialUpdate();
    // During start-up the file read waits 500 ms. The handler is called directly here, instead of
    // waiting.
    EXPECT_EQ(form->timers().interval(ids::RefreshTimer), 500) << "starting";
    form->onRefreshTimer();
    ASSERT_EQ(reads, 1);
    // Showing the parent puts the main window up. From this point each switch below reads the file
    // without the delay.
    window.show();

    struct Switch {
        const char* what;
        std::function<void()> run;
    };
    // The first two commands switch the print target, to label and to address, by their command
    // ids. The others change the size or the side.
    const Switch switches[] = {
        {"ラベル (F8)", [form] { EXPECT_TRUE(form->commandMap().dispatch(3226)); }},
        {"宛名 (F7)", [form] { EXPECT_TRUE(form->commandMap().dispatch(3225)); }},
        {"ハガキ in the size list",
         [form] {
             form->FormControls.SizeList->setCurrentIndex(10);
             form->onEnvelopeSizeChange();
         }},
        {"長３号 with both sides printed",
         [form, &h] {
             // Stored before choosing 長３号, so that layout prints both sides and the sender case
             // after it runs in that state.
             h.store.writeInt("SizeCho3", "ASDojiPrint", 1);
             form->FormControls.SizeList->setCurrentIndex(0);
             form->onEnvelopeSizeChange();
         }},
        {"差出人 while both sides print", [form] { form->onSwitchToSender(); }},
    };
    for (const Switch& s : switches) {
        const int readsBefore = reads;
        s.run();
        // After a switch the read is queued with interval 0, and it has not run yet when the
        // switch returns. The next processEvents runs it exactly once, leaves the timer inactive,
        // and a preview exists.
        EXPECT_EQ(form->timers().interval(ids::RefreshTimer), 0) << s.what;
        EXPECT_EQ(reads, readsBefore) << s.what << ": read after the switch has returned";
        QCoreApplication::processEvents();
        EXPECT_EQ(reads, readsBefore + 1) << s.what;
        EXPECT_FALSE(form->timers().isActive(ids::RefreshTimer)) << s.what;
        EXPECT_TRUE(form->PreviewWindow) << s.what;
    }
}

TEST(MorvikView1Layout, PrintTargetCommandsFollowLabelMode)
{
    Harness h;
    auto form = h.shownForm();
    // Outside label mode the address target is unavailable, so command 3225 shows disabled, while
    // the label command 3226 stays enabled.
    EXPECT_FALSE(form->printAddressAvailable());
    EXPECT_TRUE(form->printLabelAvailable());
    platform::CommandUi ui(3225);
    ASSERT_TRUE(form->commandMap().update(ui));
    EXPECT_FALSE(ui.isEnabled());
    platform::CommandUi label(3226);
    ASSERT_TRUE(form->commandMap().update(label));
    EXPECT_TRUE(label.isEnabled()) << "ラベル outside label mode";

    // Label mode and its preset section are set by hand. onPrintAddress leaves label mode: it
    // stores Label=0, writes the window place into the preset's section, and returns to SizeCho3
    // with the page caption.
    form->Labels.LabelMode = 1;
    form->LayoutSectionName = "Label\\Settei00";
    form->onPrintAddress();
    EXPECT_EQ(form->Labels.LabelMode, 0);
    EXPECT_EQ(h.store.readInt("Common", "Label", -1), 0);
    EXPECT_TRUE(h.store.hasValue("Label\\Settei00", "Window Left"));
    EXPECT_EQ(form->LayoutSectionName, "SizeCho3");
    EXPECT_EQ(form->FormControls.PageCaption->text(), "ページ番号(&P)");
}


// ---- operation options --------------------------------------------------------------

// Runs the options dialog as the user would: opened (it reads the store),
// changed by `change`, then OK or Cancel.
void answerOptions(CMorvikView1& form, std::function<void(DlgSosaOption&)> change, bool ok, int* runs = nullptr)
{
    // The callback captures `change` by value because it runs after answerOptions has returned. It
    // returns the dialog's own result, so OK yields Accepted and Cancel yields Rejected. Any other
    // dialog is accepted.
    form.RunModalDialog = [change, ok, runs](QDialog& d) {
        auto* options = qobject_cast<DlgSosaOption*>(&d);
        if (!options)
            return static_cast<int>(QDialog::Accepted);
        // runs is optional; it counts only options dialogs.
        if (runs)
            ++*runs;
        options->show();
        change(*options);
        if (ok)
            options->okButton()->click();
        else
            options->cancelButton()->click();
        return options->result();
    };
}

TEST(MorvikView1Options, CommandOpensTheDialogAndOkReachesTheFormAtOnce)
{
    Harness h;
    // The form starts on the sender side, so the options are changed while senders are edited.
    h.store.writeInt("Common", "SwitchNumber", 1);
    auto form = h.shownForm();
    ASSERT_EQ(form->FormFields.SwitchNumber, 1);
    ASSERT_TRUE(form->commandMap().hasHandler(3543)) << "a command without a handler shows disabled";

    int runs = 0;
    bool firstStartShown = false;
    answerOptions(
        *form,
        [&](DlgSosaOption& d) {
            // Records the defaults from an empty store: TsuikaGoShinki off; TsuikaMessage and
            // FileBackup on; the sixth radio on for both sides.
            firstStartShown = !d.checkBox(DlgSosaOption::IdTsuikaGoShinki)->isChecked()
                              && d.checkBox(DlgSosaOption::IdTsuikaMessage)->isChecked()
                              && d.checkBox(DlgSosaOption::IdFileBackup)->isChecked()
                              && d.radio(true, 6)->isChecked() && d.radio(false, 6)->isChecked();
            EXPECT_EQ(d.m_strProgramFolder, "/opt/morvik/");
            // Each click flips one box. After OK, TsuikaGoShinki becomes 1 and DirtyWarning,
            // SakujoMessage and FileBackup become 0, while boxes left alone keep their values.
            d.checkBox(DlgSosaOption::IdTsuikaGoShinki)->click();
            d.checkBox(DlgSosaOption::IdDirtyWarning)->click();
            d.checkBox(DlgSosaOption::IdSakujoMessage)->click();
            d.checkBox(DlgSosaOption::IdFileBackup)->click();
            d.radio(true, 3)->click();   // addressee: company line 1
            d.radio(false, 1)->click();  // sender: address line 1
        },
        true, &runs);
    ASSERT_TRUE(form->commandMap().dispatch(3543));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(firstStartShown);

    const AddressFormOptions& o = form->OperationOptions;
    EXPECT_EQ(o.TsuikaGoShinki, 1);
    EXPECT_EQ(o.DirtyWarning, 0);
    EXPECT_EQ(o.TsuikaMessage, 1);
    EXPECT_EQ(o.UwagakiMessage, 1);
    EXPECT_EQ(o.SakujoMessage, 0);
    // Its box was not clicked, so the default 1 remains. The per-side radios are stored as A=3 and
    // S=1.
    EXPECT_EQ(o.TorokumeiTensha, 1);
    EXPECT_EQ(o.FileBackup, 0);
    EXPECT_EQ(o.SideTorokumeiTensha, 1) << "the sender's choice while senders are edited";
    EXPECT_EQ(h.store.readInt("Common", "A TorokumeiTensha", -1), 3);
    EXPECT_EQ(h.store.readInt("Common", "S TorokumeiTensha", -1), 1);

    // The new copy target works in the form straight away...
    typeInto(form->FormControls.Jusho1, QStringLiteral("札幌"));
    EXPECT_EQ(form->FormFields.Torokumei, "札幌");
    // ...and the addressee side brings its own choice.
    form->FormControls.SwitchAddressee->click();
    ASSERT_EQ(form->FormFields.SwitchNumber, 0);
    EXPECT_EQ(form->OperationOptions.SideTorokumeiTensha, 3);
}

TEST(MorvikView1Options, CancelLeavesFormAndStoreAsTheyWere)
{
    Harness h;
    h.store.writeInt("Common", "SakujoMessage", 0);
    auto form = h.shownForm();
    // Snapshot taken before Cancel, so the copy-target values can be compared afterwards.
    const AddressFormOptions before = form->OperationOptions;
    ASSERT_EQ(before.SakujoMessage, 0);
    answerOptions(
        *form,
        [](DlgSosaOption& d) {
            d.checkBox(DlgSosaOption::IdSakujoMessage)->click();
            d.checkBox(DlgSosaOption::IdTorokumeiTensha)->click();
            d.radio(true, 0)->click();
        },
        false);
    // Cancel must leave both the form and the store unchanged. SakujoMessage stays 0, and no
    // TorokumeiTensha key is written.
    form->onOperationOptions();
    EXPECT_EQ(form->OperationOptions.SakujoMessage, 0);
    EXPECT_EQ(form->OperationOptions.TorokumeiTensha, before.TorokumeiTensha);
    EXPECT_EQ(form->OperationOptions.SideTorokumeiTensha, before.SideTorokumeiTensha);
    EXPECT_EQ(h.store.readInt("Common", "SakujoMessage", -1), 0);
    EXPECT_FALSE(h.store.hasValue("Common", "TorokumeiTensha"));
    EXPECT_FALSE(h.store.hasValue("Common", "A TorokumeiTensha"));
}

TEST(MorvikView1Options, OptionsDialogTurnsATickedOffNoticeBackOn)
{
    // The delete notice was switched off from inside the notice; the options
    // dialog shows it off and, once ticked again, the form shows it again.
    Harness h;
    // A stored 0 shows the delete notice's box unticked. Ticking it and pressing OK sets
    // SakujoMessage to 1.
    h.store.writeInt("Common", "SakujoMessage", 0);
    auto form = h.shownForm();
    bool shownOff = false;
    answerOptions(
        *form,
        [&](DlgSosaOption& d) {
            shownOff = !d.checkBox(DlgSosaOption::IdSakujoMessage)->isChecked();
            d.checkBox(DlgSosaOption::IdSakujoMessage)->click();
        },
        true);
    form->onOperationOptions();
    EXPECT_TRUE(shownOff);
    EXPECT_EQ(form->OperationOptions.SakujoMessage, 1);

    QStringList notices;
    form->RunModalDialog = [&](QDialog& d) {
        if (auto* k = qobject_cast<DlgSosaOptionKakunin*>(&d))
            notices << k->m_strMessage;
        return static_cast<int>(QDialog::Accepted);
    };
    // With the flag set and the notice on again, showDeleteNotice runs DlgSosaOptionKakunin once
    // with the delete message.
    form->FormState.DeletedFlag = 1;
    form->showDeleteNotice();
    EXPECT_EQ(notices, QStringList{QStringLiteral("削除しました。")});
}

// In new-entry mode the side being left has no page of its own to keep:
// its stored page stays what it was.
TEST(MorvikView1Modes, NewEntryLeavesTheStoredPageOfTheSideLeft)
{
    Harness h;
    auto form = h.shownForm();
    loadRecords(*form, 3);
    // The form is on page 3 before entering new-entry mode.
    form->onLastPage();
    form->FormControls.NewEntry->click();
    ASSERT_EQ(form->FormFields.NewEntry, 1);
    // Written by hand while in new-entry mode. Switching sides must not overwrite it, and the
    // switch leaves new-entry mode.
    h.store.writeInt("FileAtesaki", "Page", 2);  // what was stored before
    form->FormControls.SwitchSender->click();
    ASSERT_EQ(form->FormFields.SwitchNumber, 1);
    EXPECT_EQ(h.store.readInt("FileAtesaki", "Page", 0), 2);
    EXPECT_EQ(form->FormFields.NewEntry, 0) << "the side switch leaves new-entry mode";

    form->FormControls.NewEntry->click();
    h.store.writeInt("FileSashidas", "Page", 5);
    form->FormControls.SwitchAddressee->click();
    ASSERT_EQ(form->FormFields.SwitchNumber, 0);
    EXPECT_EQ(h.store.readInt("FileSashidas", "Page", 0), 5);
    EXPECT_EQ(form->Pages.AddressPage, 2) << "the layout brings back the stored page";
}

// Leaving label printing: "A Mibun" goes to the label preset's section in
// addressee mode only; the window place goes to Common and that section.
TEST(MorvikView1Layout, BackToEnvelopesStoresTitlePositionOnlyForTheAddressee)
{
    struct Case {
        int side;
        bool mibunWritten;
    };
    // Side 0 writes A Mibun to the preset's section; side 1 does not. Both sides store the window
    // place in Common and in that section.
    for (const Case k : {Case{0, true}, Case{1, false}}) {
        Harness h;
        auto form = h.shownForm();
        // Done before label mode is set, so the side switch does not run inside label mode.
        if (k.side == 1)
            form->onSwitchToSender();
        form->Labels.LabelMode = 1;
        form->LayoutSectionName = "Label\\Settei03";
        typeInto(form->FormControls.Namae, QStringLiteral("x"));  // edited, but no file: no question
        form->onPrintAddress();
        EXPECT_TRUE(h.questions.isEmpty()) << k.side;
        EXPECT_EQ(h.store.hasValue("Label\\Settei03", "A Mibun"), k.mibunWritten) << k.side;
        EXPECT_TRUE(h.store.hasValue("Common", "Window Left")) << k.side;
        EXPECT_TRUE(h.store.hasValue("Label\\Settei03", "Window Top")) << k.side;
        // Leaving label mode without a file asks nothing, and it clears the dirty mark left by the
        // typing.
        EXPECT_EQ(form->FormState.FormDirty, 0) << k.side;
    }
}

TEST(MorvikView1Navigation, RegisteredNameIsCutAndMarksTheForm)
{
    Harness h;
    auto form = h.shownForm();
    // 150 characters are cut to 100 by the edit handler, which also marks the form dirty.
    form->FormControls.Torokumei->setEditText(QString(150, QChar(u'名')));
    form->onRegisteredNameEdit();
    EXPECT_EQ(form->FormFields.Torokumei.size(), 100);
    EXPECT_EQ(form->FormState.FormDirty, 1);
}

TEST(MorvikView1Navigation, LeavingAnEditedNewEntryReadsTheFileAgain)
{
    Harness h;
    int addressReads = 0;
    // The lambda runs at once and swaps in a counting file reader before the form is built.
    auto form = std::make_unique<CMorvikView1>(h.store, [&] {
        AddressFormServices s = h.services();
        s.readAddressFile = [&](CMorvikView1&) { ++addressReads; };
        return s;
    }());
    // Every dialog is accepted, so any question during the steps below is answered yes.
    form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    form->onInitialUpdate();
    form->timers().killAll();
    loadRecords(*form, 3);
    form->FormControls.NewEntry->click();
    typeInto(form->FormControls.Namae, QStringLiteral("新しい人"));
    // Reset after setup, so that only the read caused by leaving new-entry mode is counted.
    addressReads = 0;
    // Leaving an edited new entry reads the file once, turns the mode off and clears the dirty
    // mark.
    form->FormControls.NewEntry->click();
    EXPECT_EQ(addressReads, 1);
    EXPECT_EQ(form->FormFields.NewEntry, 0);
    EXPECT_EQ(form->FormState.FormDirty, 0);
}

TEST(MorvikView1Files, RecentFileSwitchAsksAndNoChangesNothing)
{
    Harness h;
    auto form = h.shownForm();
    loadRecords(*form, 3);
    typeInto(form->FormControls.Namae, QStringLiteral("x"));
    // With a dirty form and a file, switching files asks. No keeps the path and the loaded rows,
    // and the dirty mark.
    h.answerYes = false;
    form->switchDataFile(QStringLiteral("/data/b.csv"));
    ASSERT_EQ(h.questions.size(), 1);
    EXPECT_EQ(h.questions.first(), "このままファイルを切り替えてもいいですか？");
    EXPECT_EQ(form->FormFields.FilePathText, "/data/a.csv");
    EXPECT_EQ(form->Tables.AddressTable[0][0], "R1");
    EXPECT_EQ(form->FormState.FormDirty, 1) << "no 【ご注意】: the mark stays";

    h.answerYes = true;
    // Yes takes the new path into the form, the store and the front of the recent list. It empties
    // the table and the fields, resets the honorific to 様, and arms the refresh timer to read the
    // new file.
    form->switchDataFile(QStringLiteral("/data/b.csv"));
    EXPECT_EQ(form->FormFields.FilePathText, "/data/b.csv");
    EXPECT_EQ(form->AddressPath, "/data/b.csv");
    EXPECT_EQ(h.store.readString("FileAtesaki", "Path"), "/data/b.csv");
    EXPECT_EQ(h.store.readString("Common\\RecentAte", "FilePath0"), "/data/b.csv");
    EXPECT_TRUE(form->Tables.AddressTable[0][0].isEmpty());
    EXPECT_TRUE(form->FormFields.Namae.isEmpty());
    EXPECT_EQ(form->FormControls.Keisho->currentText(), "様");
    EXPECT_TRUE(form->timers().isActive(ids::RefreshTimer));
    // Stops that timer before the form is destroyed.
    form->timers().killAll();
}

} // namespace
} // namespace morvik
