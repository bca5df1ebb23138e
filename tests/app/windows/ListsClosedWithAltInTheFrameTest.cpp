// A form's or a dialog's list opened, moved in and closed, in the program as
// it starts, keys sent as X sends them (to the open list's window while it
// is open). Closed with Alt+Up, Alt+Down, Return, or F4 in a dialog after
// the arrows, the entry moved to is the box's choice and everything a pick
// does follows (the envelope size changes, the noshi size changes, the
// honorific is taken into the form, the side note's preset loads); Escape
// closes the list on the old choice, and so does F4 in a form, where it is
// the postcode search's key; Return takes the side note the pointer
// highlighted; a list closed on the choice it shows, or never moved in,
// changes nothing and asks nothing: a side note or a label preset changed
// and not yet stored, or a noshi width typed, stays.

#include "ModalWatch.h"
#include "SeenForm.h"
#include "StartedProgram.h"

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgLabelSettei.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgPrintOptionPresets.h"
#include "noshi/NoshiView.h"
#include "tests/support/WindowClicks.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using test::ModalWatch;
using test::Seen;
using test::StartedProgram;
namespace ids = AddressFormIds;

using test::HeldKey;
using namespace test::listkeys;

// What the form took as its choice: the address form's size number, the
// honorific it holds, the noshi form's size number.
QString choiceOf(platform::FormView& view, int field)
{
    if (auto* address = dynamic_cast<CMorvikView1*>(&view))
        return field == ids::SizeList ? QString::number(address->FormFields.FutoSize) : address->FormFields.Keisho;
    if (auto* noshi = dynamic_cast<CMorvikView2*>(&view))
        return QString::number(noshi->State.sizeNumber);
    return {};
}

struct ListCase {
    const char* name;
    int form;
    int field;
    std::vector<HeldKey> keys;
    int entry;       // the box's entry after the keys
    QString choice;  // what the form holds as its choice then
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// The address form opens on 長３号 with 様 as the honorific (its second
// entry, 殿 the third); the noshi form on のし袋 (0), のし紙 next.
const ListCase kCases[] = {
    {"SizeAltUpAfterDown", 1, ids::SizeList, {AltDown, Down, AltUp}, 1, u"1"_s},
    {"SizeAltDownAfterTwoDowns", 1, ids::SizeList, {AltDown, Down, Down, AltDown}, 2, u"2"_s},
    {"SizeEscapeAfterDown", 1, ids::SizeList, {AltDown, Down, Escape}, 0, u"0"_s},
    {"SizeClosedWhereItOpened", 1, ids::SizeList, {AltDown, Down, Up, AltUp}, 0, u"0"_s},
    {"SizeReturnAfterDown", 1, ids::SizeList, {AltDown, Down, Return}, 1, u"1"_s},
    {"SizeReturnOnTheSizeShown", 1, ids::SizeList, {AltDown, Return}, 0, u"0"_s},
    {"SizeF4AfterDown", 1, ids::SizeList, {AltDown, Down, F4}, 0, u"0"_s},
    {"HonorificAltUpAfterDown", 1, ids::Keisho, {AltDown, Down, AltUp}, 2, {}},
    {"HonorificReturnOnTheOneShown", 1, ids::Keisho, {AltDown, Return}, 1, {}},
    {"NoshiSizeAltUpAfterDown", 2, 16232, {AltDown, Down, AltUp}, 1, u"1"_s},
    {"NoshiSizeEscapeAfterDown", 2, 16232, {AltDown, Down, Escape}, 0, u"0"_s},
    {"NoshiSizeF4AfterDown", 2, 16232, {AltDown, Down, F4}, 0, u"0"_s},
};

class ListClosedWithAltInTheFrame : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListClosedWithAltInTheFrame, TakesTheEntryMovedTo)
{
    const ListCase& c = GetParam();
    StartedProgram program(c.form);
    ASSERT_TRUE(program.cameUp());
    auto* box = qobject_cast<QComboBox*>(program.view().control(c.field));
    ASSERT_NE(box, nullptr);
    if (c.field == ids::Keisho) {
        box->setCurrentIndex(1);
        program.view().updateData(true);
    }
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const int opened = box->currentIndex();
    const Seen before(program);

    ModalWatch dialogs;
    test::pressInTurn(program.frame->windowHandle(), c.keys);
    // A new size makes the preview again once the size checks ran.
    ASSERT_TRUE(program.settled());

    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentIndex(), c.entry) << box->currentText().toStdString();
    const QString choice = c.choice.isNull() ? box->itemText(c.entry) : c.choice;
    EXPECT_EQ(choiceOf(program.view(), c.field).toStdString(), choice.toStdString());
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(u", "_s).toStdString();
    EXPECT_TRUE(program.boxes.texts().isEmpty()) << program.boxes.texts().join(u", "_s).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box);
    if (c.entry == opened) {
        const std::string changed = Seen(program).differences(before);
        EXPECT_TRUE(changed.empty()) << "changed:" << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(EachList, ListClosedWithAltInTheFrame, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ａ４判 chosen, 250 typed over its width of 297: the list opened with a
// click and closed with Return takes nothing, and the width typed stays.
TEST(NoshiSizeList, ReturnOnTheSizeShownKeepsTheWidthTyped)
{
    StartedProgram program(2, [](platform::Registry& store) {
        store.writeInt(u"SizeNoshi"_s, u"NoshiSizeNumber"_s, 3);
    });
    ASSERT_TRUE(program.cameUp());
    auto* sizes = program.view().controlAs<QComboBox>(16232);
    auto* width = program.view().controlAs<QLineEdit>(21353);
    ASSERT_NE(sizes, nullptr);
    ASSERT_NE(width, nullptr);
    ASSERT_EQ(sizes->currentText(), u"Ａ４判"_s);
    ASSERT_EQ(width->text(), u"297"_s);
    width->setFocus(Qt::TabFocusReason);
    width->selectAll();
    for (const auto& [key, digit] :
         {std::pair{Qt::Key_2, u"2"_s}, {Qt::Key_5, u"5"_s}, {Qt::Key_0, u"0"_s}})
        test::pressKey(program.frame->windowHandle(), key, Qt::NoModifier, digit);
    ASSERT_TRUE(program.settled());
    ASSERT_EQ(width->text(), u"250"_s);

    ModalWatch dialogs;
    QTest::mouseClick(sizes, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sizes->view()->window(), test::kPatienceMs));
    test::pressInTurn(program.frame->windowHandle(), {Return});
    ASSERT_TRUE(program.settled());

    EXPECT_FALSE(sizes->view()->isVisible());
    EXPECT_EQ(sizes->currentIndex(), 3);
    EXPECT_EQ(dynamic_cast<CMorvikView2&>(program.view()).State.sizeNumber, 3);
    EXPECT_EQ(width->text(), u"250"_s);
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(u", "_s).toStdString();
}

// The address form runs the dialog that `command` opens, and `drive` takes
// its turn while it is up; the dialog is then closed with キャンセル.
template <class Dialog>
void inTheDialog(StartedProgram& program, int command, const std::function<void(Dialog&)>& drive)
{
    auto* form = dynamic_cast<CMorvikView1*>(&program.view());
    ASSERT_NE(form, nullptr);
    bool ran = false;
    form->RunModalDialog = [&](QDialog& d) {
        auto* dialog = qobject_cast<Dialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        ran = true;
        dialog->open();
        EXPECT_TRUE(test::cameToFront(dialog));
        drive(*dialog);
        dialog->done(QDialog::Rejected);
        return dialog->result();
    };
    ASSERT_TRUE(form->commandMap().dispatch(command));
    EXPECT_TRUE(ran);
}

// 印刷オプション's side notes, the first one current; 脇付印刷(&W) ticked and
// the focus on the list by its mnemonic 文字(&M).
void sideNotes(StartedProgram& program, const QStringList& texts,
               const std::function<void(CDlgPrintOption&)>& drive)
{
    SideNotePresetStore presets(program.store);
    for (int i = 0; i < texts.size(); ++i) {
        SideNotePreset preset;
        preset.text = texts[i];
        preset.size = 20 + 10 * i;
        presets.write(i, preset);
    }
    inTheDialog<CDlgPrintOption>(program, 3526, [&](CDlgPrintOption& d) {
        QTest::mouseClick(d.control<QCheckBox>(14391), Qt::LeftButton);
        ASSERT_TRUE(d.control<QComboBox>(16291)->isEnabled());
        drive(d);
    });
}

void toTheSideNoteList(CDlgPrintOption& d)
{
    test::pressKey(d.windowHandle(), Qt::Key_M, Qt::AltModifier, u"m"_s);
    ASSERT_EQ(QApplication::focusWidget(), d.control<QComboBox>(16291));
}

TEST(SideNoteList, F4AfterDownTakesTheSideNoteMovedTo)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    sideNotes(program, {u"親展"_s, u"写真在中"_s}, [&](CDlgPrintOption& d) {
        auto* list = d.control<QComboBox>(16291);
        ASSERT_EQ(list->currentText(), u"親展"_s);
        toTheSideNoteList(d);
        test::pressInTurn(d.windowHandle(), {AltDown, Down, F4});

        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentText(), u"写真在中"_s);
        EXPECT_EQ(d.m_WakiIndex, 1);
        EXPECT_EQ(d.control<QLineEdit>(21337)->text(), u"30"_s) << "the preset's size is loaded";
        EXPECT_TRUE(program.boxes.texts().isEmpty())
            << program.boxes.texts().join(u", "_s).toStdString();
    });
}

// The side note list opened on 親展, the pointer moved onto 重要: Return takes
// 重要 and loads its size.
TEST(SideNoteList, ReturnTakesTheSideNoteThePointerIsOn)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    sideNotes(program, {u"親展"_s, u"写真在中"_s, u"重要"_s}, [&](CDlgPrintOption& d) {
        auto* list = d.control<QComboBox>(16291);
        ASSERT_EQ(list->currentText(), u"親展"_s);
        toTheSideNoteList(d);
        // The pointer rests on 文字サイズ, clear of the list.
        test::moveMouseTo(d.control<QLineEdit>(21337), {5, 5});
        test::pressInTurn(d.windowHandle(), {AltDown});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window(), test::kPatienceMs));
        test::pointAtListEntry(*list, 2);
        ASSERT_EQ(list->view()->currentIndex().row(), 2);
        test::pressInTurn(d.windowHandle(), {Return});

        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentText(), u"重要"_s);
        EXPECT_EQ(d.m_WakiIndex, 2);
        EXPECT_EQ(d.control<QLineEdit>(21337)->text(), u"40"_s) << "the preset's size is loaded";
        EXPECT_TRUE(program.boxes.texts().isEmpty())
            << program.boxes.texts().join(u", "_s).toStdString();
    });
}

// 文字サイズ changed and not stored: Return on the side note shown asks
// nothing and the change stays.
TEST(SideNoteList, ReturnOnTheSideNoteShownAsksNothing)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    sideNotes(program, {u"写真在中"_s, u"親展"_s}, [&](CDlgPrintOption& d) {
        auto* list = d.control<QComboBox>(16291);
        auto* size = d.control<QLineEdit>(21337);
        size->setFocus(Qt::TabFocusReason);
        size->selectAll();
        test::pressKey(d.windowHandle(), Qt::Key_4, Qt::NoModifier, u"4"_s);
        test::pressKey(d.windowHandle(), Qt::Key_0, Qt::NoModifier, u"0"_s);
        toTheSideNoteList(d);
        // Leaving the size field marks the side note changed a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&d] { return d.m_WakiChanged == 1; }, test::kPatienceMs));
        test::pressInTurn(d.windowHandle(), {AltDown, Return});

        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_TRUE(program.boxes.texts().isEmpty())
            << program.boxes.texts().join(u", "_s).toStdString();
        EXPECT_EQ(list->currentText(), u"写真在中"_s);
        EXPECT_EQ(d.m_WakiIndex, 0);
        EXPECT_EQ(size->text(), u"40"_s);
        EXPECT_EQ(d.m_WakiChanged, 1);
    });
}

// ラベル設定 on ラベルB with 段数 changed to 7: Return on the preset shown
// asks nothing and the change stays.
TEST(LabelPresetList, ReturnOnThePresetShownAsksNothing)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    platform::Registry& store = program.store;
    for (const auto& [number, name] : {std::pair{0, u"ラベルA"_s}, std::pair{1, u"ラベルB"_s}})
        store.writeString(u"Label\\Settei%1"_s.arg(number, 2, 10, QLatin1Char('0')),
                          u"LabelSetteiName"_s, name);
    store.writeString(u"Label"_s, u"LabelOrder"_s, u"0001"_s);
    store.writeInt(u"Label"_s, u"SetteiIndex"_s, 1);
    auto* form = dynamic_cast<CMorvikView1*>(&program.view());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->commandMap().dispatch(3226));  // ラベル印刷
    inTheDialog<CDlgLabelSettei>(program, 3523, [&](CDlgLabelSettei& d) {
        ASSERT_TRUE(QTest::qWaitFor([&d] { return d.m_nReady != 0; }, test::kPatienceMs));
        ASSERT_EQ(d.nameBox()->currentText(), u"ラベルB"_s);
        d.rowsEdit()->setFocus(Qt::TabFocusReason);
        d.rowsEdit()->selectAll();
        test::pressKey(d.windowHandle(), Qt::Key_7, Qt::NoModifier, u"7"_s);
        ASSERT_EQ(d.m_nChanged, 1);
        test::pressKey(d.windowHandle(), Qt::Key_S, Qt::AltModifier, u"s"_s);  // 設定名(&S)
        ASSERT_EQ(QApplication::focusWidget(), d.nameBox());
        test::pressInTurn(d.windowHandle(), {AltDown, Return});

        EXPECT_FALSE(d.nameBox()->view()->isVisible());
        EXPECT_TRUE(program.boxes.texts().isEmpty())
            << program.boxes.texts().join(u", "_s).toStdString();
        EXPECT_EQ(d.nameBox()->currentText(), u"ラベルB"_s);
        EXPECT_EQ(d.rowsEdit()->text(), u"7"_s);
        EXPECT_EQ(d.m_nChanged, 1);
        EXPECT_EQ(store.readInt(u"Label"_s, u"SetteiIndex"_s, -1), 1);
    });
}

} // namespace
} // namespace morvik
