// A name typed into a combo box with an edit, in the program as it starts,
// with keys from the window system and the text committed as an input method
// commits it: a name that equals another entry of the list is no choice. On
// the address form (登録名 on a book of 山田, 鈴木, 佐藤) Tab, Return or a click
// elsewhere asks nothing and loads no record, browsing, in 新規入力 and with
// the unsaved-edit warning off; what was typed stays and the form is edited.
// In ラベル印刷の設定 the other preset's name registers nothing (名称が重複して
// います。 only) and switches no preset; in 印刷オプション another side note's
// name loads nothing. A pick from the list, by keys, the pointer and Return,
// or a click, and Down on the closed box still change the record.

#include "ModalWatch.h"
#include "StartedProgram.h"

#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgLabelSettei.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgPrintOptionPresets.h"
#include "tests/support/Settling.h"
#include "tests/support/WindowClicks.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <tuple>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using test::cameToFront;
using test::commit;
using test::pressKey;
using test::StartedProgram;

using Names = std::array<QString, 3>;
const Names kNames = {u"山田"_s, u"鈴木"_s, u"佐藤"_s};

// A book whose registered names are `names` (each record's name is its
// registered name and 太郎), open on its first record, with the unsaved-edit
// warning on or off. A name outside Shift_JIS (髙) is kept in a Unicode book.
std::function<void(platform::Registry&)> book(int dirtyWarning, const Names& names = kNames)
{
    return [dirtyWarning, names](platform::Registry& store) {
        std::vector<AddressRecord> records(3);
        for (int i = 0; i < 3; ++i) {
            records[i][AddressRecord::Torokumei] = names[i];
            records[i][AddressRecord::Namae] = names[i] + u"太郎"_s;
            records[i][AddressRecord::Keisho] = u"様"_s;
        }
        const bool unicode = names != kNames;
        const QString path = test::scratchDir() + u"/names.csv"_s;
        ASSERT_TRUE(DataFileWriter::write(records, path,
                                          unicode ? DataEncoding::Utf16 : DataEncoding::ShiftJis,
                                          DataFileWriter::Mode::Replace, false)
                        .ok());
        store.writeInt(u"Common"_s, u"Unicode"_s, unicode ? 1 : 0);
        store.writeInt(u"Common"_s, u"FutoSize"_s, 0);
        store.writeInt(u"Common"_s, u"DirtyWarning"_s, dirtyWarning);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        store.writeInt(u"FileAtesaki"_s, u"Page"_s, 1);
    };
}

void tab(QWidget* window) { pressKey(window->windowHandle(), Qt::Key_Tab, {}, u"\t"_s); }

// The program on the address form over the book; every dialog the form runs
// is noted and answered as its default button does (はい).
struct Program {
    explicit Program(int dirtyWarning = 1, const Names& names = kNames)
        : program(1, book(dirtyWarning, names))
    {
        form = dynamic_cast<CMorvikView1*>(&program.view());
        if (form)
            form->RunModalDialog = [this](QDialog& d) {
                if (runDialog)
                    return runDialog(d);
                asked << d.metaObject()->className();
                return int(QDialog::Accepted);
            };
    }
    // The start waits for the book's read.
    bool cameUp()
    {
        return form && program.cameUp() && form->FormControls.Torokumei->count() == 3 && form->Pages.AddressPage == 1;
    }
    const AddressFormControls& c() const { return form->FormControls; }
    QWidget* window() const { return program.frame.get(); }
    QWindow* keyWindow() const { return test::keyWindow(window()->windowHandle()); }
    // The focus on 登録名 with its text selected, as Tab puts it there.
    void focusName() const
    {
        c().Torokumei->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    StartedProgram program;
    CMorvikView1* form = nullptr;
    QStringList asked;
    std::function<int(QDialog&)> runDialog;
};

struct Ending {
    const char* name;
    void (*end)(Program&);
};

const Ending kEndings[] = {
    {"Tab", [](Program& p) { tab(p.window()); }},
    {"Return", [](Program& p) { pressKey(p.window()->windowHandle(), Qt::Key_Return, {}, u"\r"_s); }},
    {"AClickElsewhere", [](Program& p) { QTest::mouseClick(p.c().Jusho1, Qt::LeftButton); }},
};

enum class Mode { Browsing, NewEntry, NoWarning };

struct NameCase {
    Mode mode;
    Ending ending;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    const char* modes[] = {"browsing", "new entry", "no warning"};
    *os << modes[int(c.mode)] << ", " << c.ending.name;
}

std::vector<NameCase> nameCases()
{
    std::vector<NameCase> cases;
    for (Mode mode : {Mode::Browsing, Mode::NewEntry, Mode::NoWarning})
        for (const Ending& ending : kEndings)
            cases.push_back({mode, ending});
    return cases;
}

class TypedRegisteredName : public ::testing::TestWithParam<NameCase> {};

// 鈴木 typed over record 1's 山田 (or into the emptied new entry), then the
// typing ends: only the edit's handler ran.
TEST_P(TypedRegisteredName, AsksNothingAndLoadsNoRecord)
{
    const NameCase& c = GetParam();
    Program p(c.mode == Mode::NoWarning ? 0 : 1);
    ASSERT_TRUE(p.cameUp());
    ASSERT_EQ(p.c().Torokumei->currentText(), u"山田"_s);
    if (c.mode == Mode::NewEntry) {
        QTest::mouseClick(p.c().NewEntry, Qt::LeftButton);
        ASSERT_EQ(p.form->FormFields.NewEntry, 1);
    }
    const QString name = p.c().Namae->text();
    p.focusName();
    commit(u"鈴木"_s);
    c.ending.end(p);

    EXPECT_EQ(p.asked, QStringList());
    EXPECT_EQ(p.program.boxes.count(), 0);
    EXPECT_EQ(p.form->Pages.AddressPage, 1);
    EXPECT_EQ(p.form->FormFields.NewEntry, c.mode == Mode::NewEntry ? 1 : 0);
    EXPECT_EQ(p.c().Torokumei->currentText(), u"鈴木"_s);
    EXPECT_EQ(p.c().Namae->text(), name) << "the record's other fields stay";
    EXPECT_EQ(p.form->FormFields.Torokumei, u"鈴木"_s);
    EXPECT_EQ(p.form->FormState.FormDirty, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, TypedRegisteredName, ::testing::ValuesIn(nameCases()));

struct Pick {
    const char* name;
    QString typed;  // typed into 登録名 before the pick: the form is edited
    void (*pick)(Program&);
    int page;
    Names names = kNames;  // the book's registered names
};

void PrintTo(const Pick& p, std::ostream* os) { *os << p.name; }

// Keys as X sends them: to the open list's window while a list is open.
void press(Program& p, const std::vector<test::HeldKey>& keys)
{
    test::pressInTurn(p.window()->windowHandle(), keys);
}
using namespace test::listkeys;

// A click on entry `row` of 登録名's open list, the mouse moved there first.
void clickInTheOpenList(Program& p, int row)
{
    QAbstractItemView* list = p.c().Torokumei->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), test::kPatienceMs));
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    test::moveMouseTo(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// 登録名's list opened with Alt+Down, the pointer resting on 住所 clear of it.
void openTheList(Program& p)
{
    test::moveMouseTo(p.c().Jusho1, {5, 5});
    press(p, {AltDown});
}

// The pointer moved onto each entry of `rows` in turn in 登録名's open list.
void pointInTheOpenList(Program& p, std::initializer_list<int> rows)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.c().Torokumei->view()->window(), test::kPatienceMs));
    for (const int row : rows) {
        test::pointAtListEntry(*p.c().Torokumei, row);
        ASSERT_EQ(p.c().Torokumei->view()->currentIndex().row(), row);
    }
}

const Names kQuoted = {u"引用"_s, u"髙橋"_s, u"佐藤"_s};

const Pick kPicks[] = {
    {"DownOnTheClosedBox", {}, [](Program& p) { press(p, {Down}); }, 2},
    {"KeysInTheOpenListAfterTyping", u"佐藤"_s,
     [](Program& p) {
         QWindow* w = p.window()->windowHandle();
         pressKey(w, Qt::Key_Down, Qt::AltModifier, {});
         pressKey(w, Qt::Key_Down, {}, {});
         pressKey(w, Qt::Key_Return, {}, u"\r"_s);
     },
     2},
    // Closed with Alt+Up or Alt+Down on the entry moved to; while the list
    // is open X sends the keys to its window.
    {"AltUpInTheOpenListAfterTyping", u"佐藤"_s,
     [](Program& p) {
         pressKey(p.window()->windowHandle(), Qt::Key_Down, Qt::AltModifier, {});
         pressKey(p.keyWindow(), Qt::Key_Down, {}, {});
         pressKey(p.keyWindow(), Qt::Key_Up, Qt::AltModifier, {});
     },
     2},
    {"AltDownInTheOpenList",
     {},
     [](Program& p) {
         pressKey(p.window()->windowHandle(), Qt::Key_Down, Qt::AltModifier, {});
         pressKey(p.keyWindow(), Qt::Key_Down, {}, {});
         pressKey(p.keyWindow(), Qt::Key_Down, {}, {});
         pressKey(p.keyWindow(), Qt::Key_Down, Qt::AltModifier, {});
     },
     3},
    {"AClickInTheOpenList",
     {},
     [](Program& p) {
         p.c().Torokumei->showPopup();
         clickInTheOpenList(p, 2);
     },
     3},
    // The record's own entry, moved away from and back to, is a pick when
    // the box no longer shows its name.
    {"AltUpBackOnTheNameTypedOver", u"山田x"_s,
     [](Program& p) {
         press(p, {AltDown, Down, Up, AltUp});
     },
     1},
    {"ReturnBackOnTheNameTypedOver", u"山田x"_s,
     [](Program& p) {
         press(p, {AltDown, Down, Up, Return});
     },
     1},
    // Another record's name typed is no choice; its entry taken from the
    // list is.
    {"TheNameTypedClickedInTheList", u"髙橋"_s,
     [](Program& p) {
         press(p, {AltDown});
         clickInTheOpenList(p, 1);
     },
     2, kQuoted},
    {"TheNameTypedTakenWithTheArrows", u"髙橋"_s,
     [](Program& p) {
         press(p, {AltDown, Down, Return});
     },
     2, kQuoted},
    // Return takes the name the pointer highlighted, as after the arrows.
    {"ReturnOnTheNameThePointerIsOn", {},
     [](Program& p) {
         openTheList(p);
         pointInTheOpenList(p, {1});
         press(p, {Return});
     },
     2, kQuoted},
    {"ReturnAfterThePointerMovedBackOntoTheRecordsName", u"髙橋"_s,
     [](Program& p) {
         openTheList(p);
         pointInTheOpenList(p, {1, 0});
         press(p, {Return});
     },
     1, kQuoted},
};

class RegisteredNamePick : public ::testing::TestWithParam<Pick> {};

// A pick loads its record, after the unsaved-edit question when the form was
// edited.
TEST_P(RegisteredNamePick, LoadsTheRecordPicked)
{
    const Pick& pick = GetParam();
    Program p(1, pick.names);
    ASSERT_TRUE(p.cameUp());
    p.focusName();
    if (!pick.typed.isEmpty()) {
        commit(pick.typed);
        ASSERT_EQ(p.c().Torokumei->currentText(), pick.typed);
        ASSERT_EQ(p.form->FormState.FormDirty, 1);
    }
    pick.pick(p);
    EXPECT_FALSE(p.c().Torokumei->view()->isVisible());
    EXPECT_EQ(p.asked,
              pick.typed.isEmpty() ? QStringList() : QStringList{u"morvik::DlgSosaOptionDirty"_s});
    EXPECT_EQ(p.form->Pages.AddressPage, pick.page);
    const QString& name = pick.names[pick.page - 1];
    EXPECT_EQ(p.c().Torokumei->currentText(), name);
    EXPECT_EQ(p.c().Namae->text(), name + u"太郎"_s);
    EXPECT_EQ(p.form->FormState.FormDirty, 0);
}

INSTANTIATE_TEST_SUITE_P(Picks, RegisteredNamePick, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoPick {
    const char* name;
    std::vector<test::HeldKey> keys;
};

void PrintTo(const NoPick& c, std::ostream* os)
{
    *os << c.name;
}

// F4 is the form's postcode search; with the list open it only closes it.
const NoPick kNoPicks[] = {
    {"ReturnOnTheNameShown", {AltDown, Return}},
    {"ReturnAfterMovingBack", {AltDown, Down, Up, Return}},
    {"F4AfterDown", {AltDown, Down, F4}},
    {"EscapeAfterDown", {AltDown, Down, Escape}},
};

class RegisteredNameListClosed : public ::testing::TestWithParam<NoPick> {};

// The form edited in 住所, then 登録名's list opened and closed without a
// pick: nothing is asked or loaded, and the edit stays.
TEST_P(RegisteredNameListClosed, AsksNothingAndKeepsTheEdit)
{
    Program p;
    ASSERT_TRUE(p.cameUp());
    p.c().Jusho1->setFocus(Qt::TabFocusReason);
    commit(u"東京都"_s);
    ASSERT_EQ(p.form->FormState.FormDirty, 1);
    p.focusName();

    test::ModalWatch dialogs;
    press(p, GetParam().keys);
    ASSERT_TRUE(p.program.settled());

    EXPECT_FALSE(p.c().Torokumei->view()->isVisible());
    EXPECT_EQ(p.asked, QStringList());
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(u", "_s).toStdString();
    EXPECT_EQ(p.program.boxes.count(), 0);
    EXPECT_EQ(p.form->Pages.AddressPage, 1);
    EXPECT_EQ(p.c().Torokumei->currentText(), u"山田"_s);
    EXPECT_EQ(p.c().Jusho1->text(), u"東京都"_s);
    EXPECT_EQ(p.form->FormState.FormDirty, 1);
}

INSTANTIATE_TEST_SUITE_P(Closes, RegisteredNameListClosed, ::testing::ValuesIn(kNoPicks),
                         [](const auto& info) { return std::string(info.param.name); });

// 髙橋 typed over 引用, the list opened on 引用 and the pointer moved about on
// 引用 alone: the highlight never moved, and Return only closes the list.
TEST(RegisteredNameList, ReturnAfterThePointerStayedOnTheNameItOpenedOnLoadsNothing)
{
    Program p(1, kQuoted);
    ASSERT_TRUE(p.cameUp());
    p.focusName();
    commit(u"髙橋"_s);
    ASSERT_EQ(p.form->FormState.FormDirty, 1);

    openTheList(p);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.c().Torokumei->view()->window(), test::kPatienceMs));
    for (const bool nearBottom : {false, true, false})
        test::pointAtListEntry(*p.c().Torokumei, 0, nearBottom);
    press(p, {Return});
    ASSERT_TRUE(p.program.settled());

    EXPECT_FALSE(p.c().Torokumei->view()->isVisible());
    EXPECT_EQ(p.asked, QStringList());
    EXPECT_EQ(p.form->Pages.AddressPage, 1);
    EXPECT_EQ(p.c().Torokumei->currentText(), u"髙橋"_s);
    EXPECT_EQ(p.c().Namae->text(), u"引用太郎"_s);
    EXPECT_EQ(p.form->FormState.FormDirty, 1);
}

// Presets A (current) and B in label mode; ラベル設定 opens the dialog, the
// other preset's name is typed and `end` ends the typing. What the dialog
// said is returned.
QStringList typeThePresetNameInTheLabelDialog(const std::function<void(CDlgLabelSettei&)>& end, int& index)
{
    Program p;
    EXPECT_TRUE(p.cameUp());
    platform::Registry& store = p.program.store;
    for (const auto& [number, name] : {std::pair{0, u"A"_s}, std::pair{1, u"B"_s}})
        store.writeString(u"Label\\Settei%1"_s.arg(number, 2, 10, QLatin1Char('0')), u"LabelSetteiName"_s, name);
    store.writeString(u"Label"_s, u"LabelOrder"_s, u"0001"_s);
    store.writeInt(u"Label"_s, u"SetteiIndex"_s, 0);
    EXPECT_TRUE(p.form->commandMap().dispatch(3226));  // ラベル印刷
    QStringList said;
    p.runDialog = [&](QDialog& d) {
        auto* dialog = qobject_cast<CDlgLabelSettei*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->open();
        EXPECT_TRUE(cameToFront(dialog));
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->m_nReady != 0; }, test::kPatienceMs));
        EXPECT_EQ(dialog->nameBox()->currentText(), u"A"_s);
        dialog->nameBox()->setFocus(Qt::TabFocusReason);
        commit(u"B"_s);
        end(*dialog);
        said = p.program.boxes.texts();
        index = store.readInt(u"Label"_s, u"SetteiIndex"_s, -1);
        EXPECT_EQ(dialog->nameBox()->count(), 2);
        dialog->done(QDialog::Rejected);
        return dialog->result();
    };
    EXPECT_TRUE(p.form->commandMap().dispatch(3523));  // ラベル設定
    return said;
}

TEST(TypedPresetName, RegisteringItSaysOnlyThatItIsTakenAndSwitchesNothing)
{
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Alt+N" : "a click");
        int index = -1;
        const QStringList said = typeThePresetNameInTheLabelDialog(
            [byKey](CDlgLabelSettei& d) {
                if (byKey) {
                    pressKey(d.windowHandle(), Qt::Key_N, Qt::AltModifier, u"n"_s);
                    EXPECT_TRUE(test::buttonClicksDone(d));  // the mnemonic clicks a moment after the key
                } else {
                    QTest::mouseClick(d.registerButton(), Qt::LeftButton);
                }
            },
            index);
        EXPECT_EQ(said, QStringList{u"名称が重複しています。"_s});
        EXPECT_EQ(index, 0);
    }
}

TEST(TypedPresetName, TabAsksNothingAndSwitchesNothing)
{
    int index = -1;
    const QStringList said = typeThePresetNameInTheLabelDialog([](CDlgLabelSettei& d) { tab(&d); }, index);
    EXPECT_EQ(said, QStringList());
    EXPECT_EQ(index, 0);
}

// Side notes 親展 (current, 20 points) and 至急 (40 points); 至急 typed into the
// side note box of 印刷オプション, then Tab.
TEST(TypedSideNote, TabAsksNothingAndLoadsNothing)
{
    Program p;
    ASSERT_TRUE(p.cameUp());
    SideNotePresetStore presets(p.program.store);
    for (const auto& [number, text, size] : {std::tuple{0, u"親展"_s, 20}, std::tuple{1, u"至急"_s, 40}}) {
        SideNotePreset preset;
        preset.text = text;
        preset.size = size;
        presets.write(number, preset);
    }
    bool ran = false;
    p.runDialog = [&](QDialog& d) {
        auto* dialog = qobject_cast<CDlgPrintOption*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        ran = true;
        dialog->open();
        EXPECT_TRUE(cameToFront(dialog));
        QTest::mouseClick(dialog->control<QCheckBox>(14391), Qt::LeftButton);  // 脇付印刷(&W)
        auto* list = dialog->control<QComboBox>(16291);
        EXPECT_TRUE(list->isEnabled());
        EXPECT_EQ(list->currentText(), u"親展"_s);
        const QString size = dialog->control<QLineEdit>(21337)->text();
        list->setFocus(Qt::TabFocusReason);
        commit(u"至急"_s);
        tab(dialog);
        EXPECT_EQ(p.program.boxes.texts(), QStringList());
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(list->currentText(), u"至急"_s);
        EXPECT_EQ(dialog->m_WakiIndex, 0);
        EXPECT_EQ(dialog->control<QLineEdit>(21337)->text(), size) << "the side note's size stays";
        EXPECT_EQ(list->count(), 2);
        dialog->done(QDialog::Rejected);
        return dialog->result();
    };
    ASSERT_TRUE(p.form->commandMap().dispatch(3526));  // 印刷オプション
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace morvik
